#include "records/key_file.h"

#include <string>
#include <vector>

#include "state/globals.h"
#include "platform/platform.h"
#include "records/data_files.h"

bool LeerFicheroTeclas() {
  const std::string path = KeyFilePath();
  std::string why;
  if (InspectFile(path, &why) == FileCondition::Unreadable) ReportUnreadable(path, why);
  TStream stream = OpenFile(path, 1, 0);
  if (!stream) return false;
  int* const controls[7] = {&TeclaUp, &TeclaDown, &TeclaLeft, &Teclaright, &disparo1, &disparo2, &disparo3};
  const int defaults[7] = {DEFAULT_UP,      DEFAULT_DOWN,    DEFAULT_LEFT,   DEFAULT_RIGHT,
                           DEFAULT_BUTTON1, DEFAULT_BUTTON2, DEFAULT_BUTTON3};
  // The end is tested only before each group, so a group is read whole; reads
  // past the end give empty lines, which count as 0.
  bool anyGroup = false;
  while (!Eof(stream)) {
    anyGroup = true;
    for (int* control : controls) *control = TextToInt(ReadLine(stream));
  }
  CloseStream(stream);
  if (!anyGroup) return false;
  // A control with no key would leave the player unable to move, fire or
  // leave the menus.
  bool fellBack = false;
  for (int i = 0; i < 7; ++i) {
    if (KeyOnKeyboard(*controls[i])) continue;
    *controls[i] = defaults[i];
    fellBack = true;
  }
  return fellBack;
}

bool GuardarTeclas() {
  if (cdrom != 0 || !Escribible()) return false;
  GenerarFicheros();  // on a first run this only creates the folder
  if (GenerarFicheros() != 1) return false;
  const std::vector<std::string> lines = {
      std::to_string(TeclaUp),  std::to_string(TeclaDown), std::to_string(TeclaLeft), std::to_string(Teclaright),
      std::to_string(disparo1), std::to_string(disparo2),  std::to_string(disparo3)};
  return SaveDataFile(KeyFilePath(), lines);
}
