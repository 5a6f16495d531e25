// Where a game stands: level (from 1, no end) and wave within it (1 to 3).
#pragma once

#include <memory>

struct TLanzarMensajeFinal;

class Tlevel {
 public:
  int Level = 0;
  int LevelIndex = 1;   // scenery index: last digit of Level, written by the game screen
  int wave = 0;
  int LevelCambio = 0;  // 1 until the scenery has been swapped for a new level

  int Iniciar();
  // At a wave change. TIdmensaje is the message launcher's "wave won" flag:
  // 1 advances the wave (and the level after wave 3), 0 replays it; it is
  // always left at 1.
  int Update(int& TIdmensaje);
  int Update(TLanzarMensajeFinal& msg);
};
