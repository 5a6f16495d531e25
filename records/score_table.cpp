#include "records/score_table.h"

#include <vector>

#include "records/data_files.h"
#include "records/scrambling.h"

namespace {
constexpr int kRows = 10;
constexpr int kParts = 4;
}  // namespace

ThighScoreRegister ParseScoreLine(const std::string& line) {
  std::string parts[kParts];
  int part = 0;
  for (char c : line) {
    if (c == ' ')
      ++part;
    else if (part < kParts)  // anything after a fourth blank is not ours
      parts[part] += c;
  }
  ThighScoreRegister record;
  record.Original = line;
  record.name = parts[0];
  record.score = TextToInt(parts[1]);
  record.Level = TextToInt(parts[2]);
  record.wave = TextToInt(parts[3]);
  return record;
}

int TtablaDeScores::IniciarDefaultTable() {
  ListaScores->Clear();
  std::vector<std::string> lines = DefaultScoreLines();
  lines[9] = "VESPERI 5000 1 1";  // the built-in table's own spelling
  for (const auto& line : lines) CrearListaRegistros(line);
  return 0;
}

int TtablaDeScores::IniciarTabla() {
  ListaScores->Clear();
  const std::string path = ScoreFilePath();
  std::string why;
  unreadableFile_ = InspectFile(path, &why) == FileCondition::Unreadable;
  if (unreadableFile_) ReportUnreadable(path, why);
  TStream stream = OpenFile(path, 1, 0);
  if (!stream) return 0;
  // The table has ten rows; lines after the tenth are never used.
  for (int read = 0; read < kRows && !Eof(stream); ++read) CrearListaRegistros(generarCodigo(ReadLine(stream)));
  CloseStream(stream);
  return 0;
}

int TtablaDeScores::CrearListaRegistros(const std::string& cadena) {
  ListaScores->AddLast(std::make_shared<ThighScoreRegister>(ParseScoreLine(cadena)));
  return 0;
}

int TtablaDeScores::CargarListaEnScore() {
  int row = 0;
  ListaScores->ForEach([&](const std::shared_ptr<ThighScoreRegister>& record) {
    if (row >= kRows) return;
    puesto[row] = row + 1;
    Nombre[row] = record->name;
    puntos[row] = record->score;
    nivel[row] = record->Level;
    wave[row] = record->wave;
    ++row;
  });
  return 0;
}

std::string TtablaDeScores::creaCadenaSimple(const std::string& nombre, int puntos_, int nivel_, int wave_) {
  return nombre + " " + std::to_string(puntos_) + " " + std::to_string(nivel_) + " " + std::to_string(wave_);
}

int TablePosition(const ScoreRow& puntos, const ScoreRow& nivel, const ScoreRow& wave, int ppuntos, int pnivel,
                  int pwave) {
  // Only the first row with an equal score is compared; a game that does not
  // beat it goes just below it, above any later row with the same score.
  for (int r = 0; r < kRows; ++r) {
    if (puntos[r] != ppuntos) continue;
    if (pnivel > nivel[r] || (pnivel == nivel[r] && pwave > wave[r])) return r + 1;
    return r + 1 < kRows ? r + 2 : 0;
  }
  for (int r = 0; r < kRows; ++r)
    if (puntos[r] < ppuntos) return r + 1;
  return 0;
}

int TtablaDeScores::InsertarRecord(const std::string& pnombre, int ppuntos, int pnivel, int pwave) {
  const int position = TablePosition(puntos, nivel, wave, ppuntos, pnivel, pwave);
  if (position == 0) return 0;
  const int at = position - 1;
  for (int r = kRows - 1; r > at; --r) {
    Nombre[r] = Nombre[r - 1];
    puntos[r] = puntos[r - 1];
    nivel[r] = nivel[r - 1];
    wave[r] = wave[r - 1];
  }
  Nombre[at] = pnombre;
  puntos[at] = ppuntos;
  nivel[at] = pnivel;
  wave[at] = pwave;

  std::vector<std::string> lines;
  for (int r = 0; r < kRows; ++r) lines.push_back(generarCodigo(creaCadenaSimple(Nombre[r], puntos[r], nivel[r], wave[r])));
  Print("grabando nuevos records");
  // The old file stays whole until the new one is complete, so a failed or
  // interrupted rewrite never loses the table. Rows that never came from a
  // file we could read must not replace it.
  if (!unreadableFile_) SaveDataFile(ScoreFilePath(), lines);
  return 0;
}
