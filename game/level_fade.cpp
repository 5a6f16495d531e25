#include "game/level_fade.h"

#include "effects/frlogic.h"
#include "state/assets.h"

int Tfundido::Iniciar(float W, float H) {
  Fadear = 1;
  Ancho = W;
  alto = H;
  alfa = OldAlfa = 0.1f;
  direccion = 1;
  ValorAlfa = 0.3f;
  CambiarEsc = 0;
  return 0;
}

int Tfundido::Update() {
  if (direccion < 0) CambiarEsc = 0;
  OldAlfa = alfa;
  alfa += ValorAlfa * direccion;
  if (alfa > 1.6f) CambiarEsc = 1;
  if (alfa > 2) direccion = -1;
  if (alfa < 0) Fadear = 0;
  return 0;
}

int Tfundido::Render() {
  SetAlpha(FRlogic::Between(alfa, OldAlfa));
  SetBlend(ALPHABLEND);
  SetColor(0, 0, 0);
  DrawRect(-5, -5, Ancho + 5, alto + 5);
  SetColor(255, 255, 255);
  return 0;
}

const char* Tbso::ThemeName(int nivel) {
  switch (nivel) {
    case 1: case 7: return asset::bso::tema1;
    case 2: case 6: return asset::bso::tema2;
    case 3: case 9: return asset::bso::tema3;
    case 4: case 8: return asset::bso::tema4;
    case 5: case 0: return asset::bso::tema5;
    default: return "";
  }
}

// Only the theme that is played gets decoded: this runs inside one frame
// behind the level-change fade, and decoding all five would hold that frame
// long enough to pile up more than one logic step of backlog.
TSound Tbso::BsoFondo(int nivel) {
  const char* name = ThemeName(nivel);
  if (!*name) return nullptr;
  return LoadSound(name, 0);
}
