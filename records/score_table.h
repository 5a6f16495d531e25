// The high-score table: ten rows of name, score, level and wave, row 1 best,
// loaded from the score file (or the built-in rows) and rewritten whenever a
// finished game enters it.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/platform.h"

// One parsed score line, an item of the loading list.
class ThighScoreRegister {
 public:
  std::string Original;  // the whole line as parsed (unscrambled)
  std::string name;
  int score = 0;
  int Level = 0;
  int wave = 0;
};

using ScoreRow = std::array<int, 10>;

class TtablaDeScores {
 public:
  std::shared_ptr<TList<ThighScoreRegister>> ListaScores = CreateList<ThighScoreRegister>();
  ScoreRow puesto{};  // position number shown for each row
  std::array<std::string, 10> Nombre{};
  ScoreRow puntos{};
  ScoreRow nivel{};
  ScoreRow wave{};

  // Loads the built-in rows into the loading list (row 10 named "VESPERI").
  int IniciarDefaultTable();
  // Loads the loading list from the score file; a file that does not open
  // leaves it empty (one that exists but cannot be read is reported once).
  // Only the first ten lines are read.
  int IniciarTabla();
  // Parses one score line and appends it to the loading list.
  int CrearListaRegistros(const std::string& cadena);
  // Copies the loading list into the rows, first item to row 1; rows past
  // the end of the list keep what they held.
  int CargarListaEnScore();
  // "name score level wave".
  std::string creaCadenaSimple(const std::string& nombre, int puntos, int nivel, int wave);
  // Places a finished game by the ranking rule; when it entered, prints
  // "grabando nuevos records" and rewrites the score file (never when the
  // game cannot save, nor over a score file it could not read).
  int InsertarRecord(const std::string& pnombre, int ppuntos, int pnivel, int pwave);

 private:
  // The score file existed but could not be read: the table lives in memory
  // only and never replaces it.
  bool unreadableFile_ = false;
};

// Row 1..10 that a finished game would take, or 0 when it does not enter.
int TablePosition(const ScoreRow& puntos, const ScoreRow& nivel, const ScoreRow& wave, int ppuntos,
                  int pnivel, int pwave);

// Parses a score line: name, score, level and wave separated by single
// blanks; parts past the fourth are ignored.
ThighScoreRegister ParseScoreLine(const std::string& line);
