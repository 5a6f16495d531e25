// The bonus ship: from time to time a saucer crosses the top of the playfield
// from left to right; destroying it releases a capsule. TEnvioNaveT decides
// when one starts and keeps the flying ship (at most one) in its list.
#pragma once

#include <memory>

#include "platform/platform.h"

class TArmarSuperlaser;
class Tplayer;
class TdispensaBonus;

class TNaveT {
 public:
  int x = 0;  // centre
  int y = 0;
  int oldx = 0;
  TImage img;   // cell 12 is the shape the superlaser is tested against
  TImage rimg;  // animation strip: drawn, and hit by the player's shots
  int frame = 0;
  int maxframe = 3;
  float xspeedT = 0;  // units per second, to the right
  float escalaX = 0, escalay = 0;
  TSound sonido;
  TChannel canal;  // cued paused, resumed when the ship is destroyed
};

class TEnvioNaveT {
 public:
  std::shared_ptr<TList<TNaveT>> listaNaveT = CreateList<TNaveT>();
  int TiempoLazarBonus = 0;  // 1 while armed
  int IntervaloBonus = 12;   // rest between ships, seconds
  int TiempoBonus;           // clock time after which the launcher arms
  int pausaResto = 0;        // ms left to TiempoBonus, kept across the pause menu
  int CambioFrame;           // clock time after which the animation may advance

  TEnvioNaveT();
  // Called every frame while the formation has enemies and no ship flies.
  // The game screen hands this launcher itself as `EnvioNaveT`.
  int LanzarNaveBonus(const TImage& sprites, const TImage& spriteReal, int oleadaSalto,
                      const std::shared_ptr<TEnvioNaveT>& EnvioNaveT, const TSound& SonidoExplosion);
  int crear(const TImage& imagen, const TImage& rimagen, const TSound& NaveSonidoExplosion);
  int update(const std::shared_ptr<TArmarSuperlaser>& Slaser, const TImage& ibonuss,
             const std::shared_ptr<Tplayer>& Dplayer, const std::shared_ptr<TdispensaBonus>& Dbonus,
             const TImage& imagen1, const TImage& Imagen2, const TSound& SonidoBonus);
  int render();
};
