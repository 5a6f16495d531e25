// The jolt of the picture when the ship is hit: eight random offsets of
// falling size, one every 70 ms or more, used as the drawing origin.
#pragma once

class Tshake {
 public:
  Tshake();
  int Coord[2] = {0, 0};   // current offset, whole units
  int TiempoSacudida = 0;  // the next step waits until the clock is past this
  int Sacudidas = 0;
  int LimiteSacudidas = 7;
  int Sacudir = 0;  // 1 while a shake runs; the ship sets it
  float Offset = 4.0f;
  float InterOffset = 4.0f / 7.0f;

  int Shake();
  // Once per frame while shaking and not paused.
  int ShakeScreen();
};
