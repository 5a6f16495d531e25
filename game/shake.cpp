/*
 * Produces the screen shake: eight random offsets of shrinking range, one per 70 ms tick.
 */
#include "game/shake.h"

#include "platform/platform.h"

Tshake::Tshake() : TiempoSacudida(MilliSecs() + 70) { InterOffset = Offset / float(LimiteSacudidas); }

int Tshake::Shake() {
  Coord[0] = int(Rnd(-Offset, Offset));
  Coord[1] = int(Rnd(-Offset, Offset));
  return 0;
}

// Step k uses range 4 - (k-1)*4/7, so the eighth is about 0; Sacudidas then exceeds 7 and
// everything resets.
int Tshake::ShakeScreen() {
  if (MilliSecs() > TiempoSacudida && Sacudir == 1) {
    TiempoSacudida = MilliSecs() + 70;
    Shake();
    Sacudidas += 1;
    Offset -= InterOffset;
  }
  if (Sacudidas > LimiteSacudidas) {
    Sacudir = 0;
    Coord[0] = Coord[1] = 0;
    Sacudidas = 0;
    Offset = 4.0f;
  }
  return 0;
}
