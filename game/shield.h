// The bubble shield: a translucent bubble around the ship that absorbs enemy
// bullets. Full size up to five absorbed bullets; from the sixth it shrinks
// away.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tplayer;
class TWeapons;

class TEscudoBurbuja {
 public:
  float x = 0;     // the ship's x
  float y = 0;     // centre; fixed
  float oldx = 0;  // previous x - 3
  TImage img;
  float alfa = 0, oldalfa = 0;
  int impactos = 0;
  float Rescale = 0, oldRescale = 0;
  int LimiteEscudo = 5;
  TSound sonido;
  TChannel canal;  // null once the switch-on sound has ended
};

class TactivaEscudo {
 public:
  std::shared_ptr<TList<TEscudoBurbuja>> ListaEscudo = CreateList<TEscudoBurbuja>();

  int crear(const TImage& Imagen, float PosicionX, float posicionY, const TSound& sonidoEscudo);
  int update(const std::shared_ptr<Tplayer>& player, const std::shared_ptr<TWeapons>& Municion,
             const TImage& ImgBalazos);
  int render();
};
