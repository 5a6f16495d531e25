/*
 * Counts the game's progress: Iniciar starts at level 1, wave 1, and Update moves through three
 * waves per level.
 */
#include "game/level.h"

#include <string>

#include "state/globals.h"

int Tlevel::Iniciar() {
  wave = 1;
  Level = 1;
  return 0;
}

int Tlevel::Update(int& TIdmensaje) {
  if (TIdmensaje == 1) wave = wave + 1;
  if (wave > 3) {
    wave = 1;
    Level = Level + 1;
    LevelCambio = 1;
    const std::string digits = std::to_string(Level);
    // Keeps the level's last digit: level 17 gives 7, and level 10 gives 0, which ThemeName maps
    // to theme 5.
    IndexTEma = digits.back() - '0';
  }
  TIdmensaje = 1;
  return 0;
}
