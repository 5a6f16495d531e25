// The superlaser: a thin vertical beam over the ship for 2100 ms of play. It
// kills what it touches (the formation and the bonus ship test against it)
// and blocks the ship's normal shots while it stands.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tplayer;
struct Tfundido;

class TsuperLaser {
 public:
  float x = 0;     // the ship's x - 1
  float y = 0;     // centre; fixed
  float oldx = 0;  // the ship's previous x - 1
  TImage img;
  TSound sonido;
  TChannel canal;  // null once the sound has ended or the beam is over
};

class TArmarSuperlaser {
 public:
  std::shared_ptr<TList<TsuperLaser>> ListaSuperLaser = CreateList<TsuperLaser>();
  int tiempoGranLaser = 0;  // clock time after which the beam ends
  int LanzarSuperLaser = 0;
  int RestoGranLaser = 0;   // ms left, kept across the pause menu

  // Starts a beam over (posx, posy) unless one is already standing.
  int crear(const TImage& Imagen, float posx, float posy, const TSound& SuperLaserSonido);
  int update(const std::shared_ptr<Tplayer>& player, const std::shared_ptr<Tfundido>& MiFundido, int pausa);
  int Render();
};
