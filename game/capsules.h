// Capsules released by a destroyed bonus ship: they fall straight down and the
// ship collects one by touching it. Kinds (also the cell drawn): 0 eight
// charge shots, 1 bubble shield, 2 superlaser, 3 extra life.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tplayer;
class TPanel;

class Tbonus {
 public:
  float x = 0;  // centre; fixed
  float y = 0;
  float oldy = 0;
  float yspeedb = 0;  // units per second, downward
  float xscale = 0, yscale = 0;
  TImage img;
  int frame = 0;  // kind and cell
  TSound sonido;
  TChannel canal;  // cued paused, resumed at pickup
};

class TdispensaBonus {
 public:
  std::shared_ptr<TList<Tbonus>> ListaBonus = CreateList<Tbonus>();
  int tempframe = 0;     // kind drawn by the last crear
  float tempBonusY = 0;  // scratch; nothing reads it

  int crear(const TImage& imagen, float posicionx, float posiciony, const std::shared_ptr<Tplayer>& Bplayer,
            const TSound& BBonusSonido);
  int update(const std::shared_ptr<Tplayer>& Uplayer, const TImage& Bestrella, const std::shared_ptr<TPanel>& Panel);
  int render();
};
