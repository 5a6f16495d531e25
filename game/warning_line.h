// The pulsing warning line across the playfield, with its looping alarm,
// shown while the formation's lowest row is low. It only warns: nothing
// collides with it.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tola;

class Tbarrera {
 public:
  float x = 0;  // tiles are laid from here to the right
  float y = 0;  // top edge of the tiles
  float alfa = 0, oldalfa = 0;
  float direccion = 0;  // +1 while the alpha rises, -1 while it falls
  TImage imagen;
  TSound sonido;
  TChannel canal;  // null once the alarm has been silenced
};

class TlanzaBarrera {
 public:
  std::shared_ptr<TList<Tbarrera>> ListaBarrera = CreateList<Tbarrera>();
  float AlfaIncremento = 0.2f;
  float AlturaMalo = 0;  // row line of the formation's lowest row; the formation writes it

  // Replaces any line with a new one; its alarm is cued paused and starts on
  // the first update.
  int crear(const TImage& imagen, const TSound& csonido);
  int update(const std::shared_ptr<Tola>& Malos);
  int renderf();
};
