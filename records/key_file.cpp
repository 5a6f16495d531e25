#include "records/key_file.h"

#include <string>
#include <vector>

#include "state/globals.h"
#include "platform/platform.h"
#include "records/data_files.h"

void LeerFicheroTeclas() {
  TStream stream = OpenFile(KeyFilePath(), 1, 1);
  if (!stream) return;
  int* const controls[7] = {&TeclaUp, &TeclaDown, &TeclaLeft, &Teclaright, &disparo1, &disparo2, &disparo3};
  // The end is tested only before each group, so a group is read whole; reads
  // past the end give empty lines, which count as 0.
  while (!Eof(stream))
    for (int* control : controls) *control = TextToInt(ReadLine(stream));
  CloseStream(stream);
}

bool GuardarTeclas() {
  if (!Escribible()) return false;
  GenerarFicheros();  // on a first run this only creates the folder
  if (GenerarFicheros() != 1) return false;
  const std::vector<std::string> lines = {
      std::to_string(TeclaUp),  std::to_string(TeclaDown), std::to_string(TeclaLeft), std::to_string(Teclaright),
      std::to_string(disparo1), std::to_string(disparo2),  std::to_string(disparo3)};
  return ReplaceFileWithLines(KeyFilePath(), lines);
}
