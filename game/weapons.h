// Every bullet of both sides, in one list. A bullet's kind is its cell in the
// bullet strip: cells 0-3 are enemy bullets, 4 the ship's normal shot, 5 its
// charge shot; every test treats a cell above 3 as a player bullet.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tola;
class Tlevel;
class Tplayer;
class TEnvioNaveT;
class TdispensaBonus;

// Bullet kinds, by their cell in the bullet strip.
inline constexpr int kEnemyBullet = 0;  // the formation fires cell 0; cells 0-3 are the enemies'
inline constexpr int kNormalShot = 4;
inline constexpr int kChargeShot = 5;
inline bool IsPlayerBullet(int cell) { return cell >= kNormalShot; }

// How a kind of bullet flies and is drawn, for crearBala.
struct BulletKind {
  int cell = kEnemyBullet;
  float speed = 0;  // units per second; negative moves up
  float scale = 1;
  int blend = LIGHTBLEND;
};
inline constexpr BulletKind kShipShot{.cell = kNormalShot, .speed = -285};
inline constexpr BulletKind kShipChargeShot{.cell = kChargeShot, .speed = -320};
// The formation's shot; its speed is the wave's VelocidadAtaque.
inline constexpr BulletKind kFormationShot{.cell = kEnemyBullet, .scale = 0.4f};

class Tbala {
 public:
  float BalaX = 0;   // centre x; never changes
  float BalaY = 0;   // centre y (logic value)
  float OldY = 0;    // BalaY of the previous step
  float yspeedBala = 0;  // units per second; negative moves up
  int BalaID = 0;
  TImage BalaImg;
  int BalaFrame = 0;
  float BalaEscX = 0, BalaEscY = 0;
  int Mezcla = 0;  // blend mode
  TSound sonido;
  TChannel canal;
};

class TWeapons {
 public:
  std::shared_ptr<TList<Tbala>> ListaDisparos = CreateList<Tbala>();

  // Adds a bullet and plays its sound (snd may be null) on a channel of its own.
  int crearBala(const TImage& ImagenBala, float balax, float Balay, float yspeedBala, int idBala, float EscX,
                float EscY, int Balablend, const TSound& snd);
  int crearBala(const TImage& ImagenBala, float balax, float Balay, const BulletKind& kind, const TSound& snd);
  // One logic step: moves every bullet, drops those off screen, tests the
  // player's bullets against the bonus ship. The formation and the level
  // counter are passed along but not read.
  int update(const TImage& Imagen, const std::shared_ptr<TEnvioNaveT>& UEnvio, const TImage& imagen1,
             const TImage& imagen2, const std::shared_ptr<TdispensaBonus>& Dbonus,
             const std::shared_ptr<Tplayer>& Dplayer, const TImage& Ibonuss, const TSound& BBsonidoBonus,
             const std::shared_ptr<Tola>& oleada = nullptr, const std::shared_ptr<Tlevel>& nivel = nullptr);
  int Render();

 private:
  void HitBonusShips(const std::shared_ptr<Tbala>& b, TEnvioNaveT& envio, const TImage& imagen1,
                     const TImage& imagen2, const std::shared_ptr<TdispensaBonus>& Dbonus,
                     const std::shared_ptr<Tplayer>& Dplayer, const TImage& Ibonuss, const TSound& BBsonidoBonus);
};
