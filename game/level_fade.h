// The level-change fade over the playfield (also used, undrawn, as the timer
// at the end of a lost game) and the level music themes.
#pragma once

#include "platform/platform.h"

struct Tfundido {
  float Ancho = 0;
  float alto = 0;
  float alfa = 0;
  float OldAlfa = 0;
  float direccion = 0;
  float ValorAlfa = 0;
  float Fadear = 0;   // not 0 while the fade runs
  int CambiarEsc = 0;  // 1 while the playfield is black: swap the scenery now

  int Iniciar(float W, float H);
  int Update();
  int Render();
};

struct Tbso {
  // The theme for a level digit: 1/7 -> 1, 2/6 -> 2, 3/9 -> 3, 4/8 -> 4,
  // 5/0 -> 5; null for any other value or when the theme does not load.
  static TSound BsoFondo(int nivel);
  // Embedded name of that theme; empty for any other value.
  static const char* ThemeName(int nivel);
};
