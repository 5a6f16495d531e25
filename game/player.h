// The player's ship, keeper of lives and score.
#pragma once

#include <memory>

#include "game/weapons.h"
#include "platform/platform.h"
#include "state/globals.h"

class TArmarSuperlaser;
class TactivaEscudo;
class Tshake;
struct TLanzarMensajeFinal;
class TPanel;
struct Tfundido;

// Tplayer::estadoPlayer.
namespace ShipState {
enum : int {
  SlidingIn = 1,  // gliding in from the left to CenterX
  Playing = 2,    // steered, firing, can be hit
  Waiting = 3,    // off screen after a loss (and before the first slide-in)
  Out = 4,        // gone while a flying-letter message runs
};
}  // namespace ShipState

// Tplayer::Slot2: the stored special weapon.
namespace SpecialWeapon {
enum : int {
  None = -1,
  ChargeShots = 0,  // ItemsSlot2 shots left
  BubbleShield = 1,
  Superlaser = 2,
};
}  // namespace SpecialWeapon

class Tplayer {
 public:
  float x = -50;           // logic x of the ship's centre; -50 is off screen
  float CenterX = 225;     // where the slide-in stops
  float y = PLAYER_Y_INICIAL;  // never changes
  float Player_OldX = -50;     // x of the previous step, for drawing between steps
  float Player_OldY = PLAYER_Y_INICIAL;  // the y the hit test uses
  float Player_Xspeed = 0;     // this step's speed, units per second
  int lives = 3;               // at most 5
  int puntos = 0;              // the score
  TImage Player_imagen;        // the wave-1 sheet; cell 13 is the ship
  int Player_frame = 0;        // unused: the ship always draws cell 13
  float xscale = 0.7f, yscale = 0.8f;  // drawing and hit-test scale
  int Valor_Sin_Velocidad = 0;  // inertia angle in degrees (0..100); speed follows its sine
  int pulsado = 0;              // 1 when left or right was held this step
  int player_dir = 0;           // last steering direction: -1 left, 1 right
  float Player_Multiplicador_Velocidad = 200;  // top speed, units per second
  int disparo_posible = 1;      // 1 when firing is armed
  int tiempo_disparo = 0;       // clock time from which firing re-arms
  int intervalo_disparos = 118;  // ms between shots
  int Tipo_de_Bala = kNormalShot;  // bullet cell of the normal shot
  int estadoPlayer = ShipState::Waiting;  // a ShipState
  int tiempoEspera = 2200;      // the first wait of a game, ms
  int marcaDeTiempo = 0;        // clock time at which that wait ends
  int FijarTiempo = 1;          // 1 until the first wait's end has been set (once per game)
  int Vulnerable = 0;           // 1 while playing: the zone test needs it
  int destruido = 0;            // 1 from a loss until the next slide-in: not drawn
  int Slot2 = SpecialWeapon::None;  // a SpecialWeapon
  int ItemsSlot2 = 8;           // charge shots left
  TSound sonido;                // the ship's explosion
  TChannel canal;               // its paused channel, cued afresh for each life
  int ZonaInvadida = 0;         // set by the game screen when the formation reached the ship
  int Slot2_posible = 0;        // 1 when the special key may act (one step after arming)

  int MarcarTiempo();
  int crear(const TImage& imagen, int frame, const TSound& ExplosionPlayer);
  int update(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala, const TImage& ImagenAparicion,
             const TImage& ExplosionImagen, const TImage& SuperLaser, const std::shared_ptr<TArmarSuperlaser>& Slaser,
             const std::shared_ptr<TactivaEscudo>& escudo, const TImage& escudoburbuja, const TSound& LaserNormal,
             const TSound& CargaVertical, const TSound& SonidoSuperLaser, const TSound& sonidoEscudo,
             const std::shared_ptr<Tshake>& terremoto, const std::shared_ptr<TLanzarMensajeFinal>& msn,
             const TImage& Icaracteres1, int NumeroMalos, const std::shared_ptr<TPanel>& panel,
             const std::shared_ptr<Tfundido>& fundido);
  int render();

 private:
  // The playing step, in the order it runs.
  void Steer();
  void Fire(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala, const TSound& LaserNormal,
            const std::shared_ptr<TArmarSuperlaser>& Slaser);
  void UseSpecialWeapon(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala,
                        const TSound& CargaVertical, const TImage& SuperLaser,
                        const std::shared_ptr<TArmarSuperlaser>& Slaser, const TSound& SonidoSuperLaser,
                        const std::shared_ptr<TactivaEscudo>& escudo, const TImage& escudoburbuja,
                        const TSound& sonidoEscudo, const std::shared_ptr<Tfundido>& fundido);
  void WaitToSlideIn();
  void SlideIn();

  void PlayExplosion();
  void LoseToBullets(const std::shared_ptr<TWeapons>& mimunicion, const TImage& debris, const TImage& cloud,
                     const std::shared_ptr<TactivaEscudo>& escudo, const std::shared_ptr<Tshake>& terremoto);
  void LoseToZone(float drawnX, const TImage& debris, const TImage& cloud, const std::shared_ptr<Tshake>& terremoto,
                  const std::shared_ptr<TLanzarMensajeFinal>& msn, const TImage& Icaracteres1);
};
