/*
 * Drives the player's ship through its ShipState cycle. update dispatches on estadoPlayer: waiting
 * off screen, sliding in to CenterX, and then, on each Playing step, steering, firing, using the
 * stored special weapon and testing for losses. A bullet or the formation reaching the ship takes
 * a life, sets off the bursts, the explosion and the shake, and parks the ship at x -50. Losing
 * the last life shows message 1 and takes the ship out. Each move first stores the previous x, so
 * render and the hit test use the x blended between logic steps.
 */
#include "game/player.h"

#include <cmath>

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/final_message.h"
#include "game/level_fade.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/shake.h"
#include "game/shield.h"
#include "game/side_panel.h"
#include "game/superlaser.h"
#include "game/weapons.h"

int Tplayer::MarcarTiempo() {
  // The end of the wait is stored as an absolute clock time.
  marcaDeTiempo = MilliSecs() + tiempoEspera;
  return 0;
}

int Tplayer::crear(const TImage& imagen, int, const TSound& ExplosionPlayer) {
  Player_imagen = imagen;
  sonido = ExplosionPlayer;
  // The explosion waits on its own channel, so PlayExplosion only has to resume it.
  canal = PrepareSound(sonido, Volumen_FX);
  return 0;
}

void Tplayer::PlayExplosion() {
  if (!canal) return;
  SetChannelVolume(canal, Volumen_FX);
  // Only a channel that is not playing is resumed.
  if (!ChannelPlaying(canal)) ResumeChannel(canal);
}

// The three bursts of a lost ship, at its drawn x.
static void ShipBursts(float drawnX, float y, const TImage& debris, const TImage& cloud) {
  // All three bursts start 20 units above the ship's y.
  Burst(debris, drawnX, y - 20, kShipDebris);
  Burst(debris, drawnX, y - 20, kShipEmbers);
  Burst(cloud, drawnX, y - 20, kShipSmoke);
}

void Tplayer::LoseToBullets(const std::shared_ptr<TWeapons>& mimunicion, const TImage& debris, const TImage& cloud,
                            const std::shared_ptr<TactivaEscudo>& escudo, const std::shared_ptr<Tshake>& terremoto) {
  if (!mimunicion) return;
  mimunicion->ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
    // The ship is tested where it is drawn in this frame, the bullet at its
    // logic position.
    const float drawnX = FRlogic::Between(x, Player_OldX);
    ResetCollisions(0);
    // The ship is tested as cell 13 at its own scale, and the bullet with its own frame and scale;
    // the ship's y is Player_OldY.
    const bool touches = ImagesCollide2(Player_imagen, int(drawnX), int(Player_OldY), 13, 0, xscale, yscale,
                                        b->BalaImg, int(b->BalaX), int(b->BalaY), b->BalaFrame, 0, b->BalaEscX,
                                        b->BalaEscY);
    const bool shielded = escudo && !ListIsEmpty(escudo->ListaEscudo);  // the bubble takes it
    // Misses, the player's own shots and hits on an active shield are ignored, and such bullets
    // stay in flight.
    if (!touches || IsPlayerBullet(b->BalaFrame) || shielded) return;
    destruido = 1;
    // Only the bullet that hit is removed.
    mimunicion->ListaDisparos->Remove(b);
    Burst(debris, b->BalaX, b->BalaY, kShipHitSpark);
    ShipBursts(drawnX, y, debris, cloud);
    PlayExplosion();
    // lives never drops below 0.
    if (lives > 0) lives -= 1;
    if (terremoto) terremoto->Sacudir = 1;
    estadoPlayer = ShipState::Waiting;
    // Old x is parked too, so the slide-in starts at -50 instead of being blended from the place
    // of the loss.
    x = -50;
    Player_OldX = -50;
  });
}

void Tplayer::LoseToZone(float drawnX, const TImage& debris, const TImage& cloud,
                         const std::shared_ptr<Tshake>& terremoto, const std::shared_ptr<TLanzarMensajeFinal>& msn,
                         const TImage& Icaracteres1) {
  PlayExplosion();
  ShipBursts(drawnX, y, debris, cloud);
  destruido = 1;
  if (lives > 0) lives -= 1;
  if (terremoto) terremoto->Sacudir = 1;
  x = -50;
  Player_OldX = -50;
  // Resets the slide-in target to 225.
  CenterX = 225;
  estadoPlayer = ShipState::Out;
  // Cleared so that one zone invasion costs only one life.
  ZonaInvadida = 0;
  // Message 2 shows only while lives remain; for the last life, update shows message 1.
  if (lives > 0 && msn) msn->MensajePartida(2, Icaracteres1);
}

void Tplayer::WaitToSlideIn() {
  // The ship cannot be hit while waiting.
  Vulnerable = 0;
  // Only the first wait of a game sets a new end time, 2200 ms ahead. Later waits find the old
  // mark already passed, so the ship slides in on the next step.
  if (MilliSecs() > marcaDeTiempo && FijarTiempo == 1) {
    MarcarTiempo();
    FijarTiempo = 0;
  }
  if (marcaDeTiempo < MilliSecs()) {
    estadoPlayer = ShipState::SlidingIn;
    destruido = 0;
  }
}

void Tplayer::SlideIn() {
  // Moves right at 500 units per second and stops at CenterX; from -50 to 225 takes 275/500 = 0.55
  // s.
  if (x < CenterX) {
    Player_OldX = x;
    x += FRlogic::PixelPerSecond(500);
    if (x > CenterX) x = CenterX;
    return;
  }
  // On arrival the inertia is reset and firing and the special are disarmed; the Playing step's
  // clock check arms firing again.
  x = CenterX;
  Player_OldX = x;
  estadoPlayer = ShipState::Playing;
  Vulnerable = 1;
  Valor_Sin_Velocidad = 0;
  disparo_posible = 0;
  Slot2_posible = 0;
  if (sonido) canal = CueSound(sonido);  // a fresh explosion for the next loss
}

// Left or right from the keys, the stick at full deflection or the hat; the
// speed follows the sine of an angle that grows while steering and falls
// while coasting.
void Tplayer::Steer() {
  int axis = 0;
  bool hatRight = false, hatLeft = false;
  if (TieneJoystick == 1) {
    // Truncation to int leaves only full deflection as -1 or 1.
    axis = int(JoyX(0));
    const double hat = JoyHat(0);
    if (hat != 0) {
      // Hat values strictly between 0 and 0.5 steer right and values above 0.5 steer left; 0 and
      // 0.5 do neither.
      hatRight = hat > 0 && hat < 0.5;
      hatLeft = hat > 0.5;
    }
  }
  pulsado = 0;
  if (KeyDown(TeclaLeft) || axis == -1 || hatLeft) {
    player_dir = -1;
    pulsado = 1;
  }
  // Right is tested after left, so holding both steers right.
  if (KeyDown(Teclaright) || axis == 1 || hatRight) {
    player_dir = 1;
    pulsado = 1;
  }
  // The angle steps by 25 through 0, 25, 50, 75 and 100 while held, the last step passing 90, and
  // falls by 25 per step on release. Speed is about 193 at 75° and 197 at 100°. player_dir keeps
  // the last direction, so the ship coasts on while the angle falls.
  if (pulsado == 1 && Valor_Sin_Velocidad < 90) Valor_Sin_Velocidad += 25;
  if (pulsado == 0 && Valor_Sin_Velocidad > 0) Valor_Sin_Velocidad -= 25;
  Player_Xspeed = float(std::sin(Valor_Sin_Velocidad * M_PI / 180.0) * Player_Multiplicador_Velocidad * player_dir);
  Player_OldX = x;
  x += FRlogic::PixelPerSecond(Player_Xspeed);
  // Clamped to the two playfield limits.
  if (x >= PLAYER_LIMITED) x = PLAYER_LIMITED;
  if (x <= PLAYER_LIMITEI) x = PLAYER_LIMITEI;
}

// A fresh fire press (key or joystick button 1, index 0) shoots when armed and no
// beam stands; a press while disarmed is used up.
void Tplayer::Fire(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala, const TSound& LaserNormal,
                   const std::shared_ptr<TArmarSuperlaser>& Slaser) {
  const int joyFire = TieneJoystick == 1 ? JoyHit(0, 0) : 0;
  const int firePress = KeyHit(disparo1);
  const bool beamRunning = Slaser && !ListIsEmpty(Slaser->ListaSuperLaser);
  // Both press counts are read before this test, so a press made while disarmed or under a beam is
  // used up.
  if ((firePress == 0 && joyFire == 0) || disparo_posible != 1 || beamRunning) return;
  // Firing stays disarmed until this time passes, 118 ms by default.
  tiempo_disparo = MilliSecs() + intervalo_disparos;
  BulletKind shot = kShipShot;
  shot.cell = Tipo_de_Bala;
  // The bullet leaves from the previous step's x, 35 units above the ship.
  if (mimunicion) mimunicion->crearBala(GraficoBala, Player_OldX, y - 35, shot, LaserNormal);
}

// A fresh special press (key or joystick button 2, index 1) uses the stored weapon,
// not under the level-change fade nor on the step after the pause.
void Tplayer::UseSpecialWeapon(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala,
                               const TSound& CargaVertical, const TImage& SuperLaser,
                               const std::shared_ptr<TArmarSuperlaser>& Slaser, const TSound& SonidoSuperLaser,
                               const std::shared_ptr<TactivaEscudo>& escudo, const TImage& escudoburbuja,
                               const TSound& sonidoEscudo, const std::shared_ptr<Tfundido>& fundido) {
  const int joySpecial = TieneJoystick == 1 ? JoyHit(1, 0) : 0;
  const int specialPress = KeyHit(disparo2);
  const bool fadeRunning = fundido && fundido->Fadear != 0;
  if ((specialPress == 0 && joySpecial == 0) || Slot2_posible != 1 || fadeRunning || EnPausa != 0) return;
  // Charge shots share the normal shot's cadence.
  if (disparo_posible == 1 && Slot2 == SpecialWeapon::ChargeShots && ItemsSlot2 > 0) {
    tiempo_disparo = MilliSecs() + intervalo_disparos;
    if (mimunicion) mimunicion->crearBala(GraficoBala, Player_OldX, y - 35, kShipChargeShot, CargaVertical);
    ItemsSlot2 -= 1;
    // The last charge shot empties the slot.
    if (ItemsSlot2 == 0) Slot2 = SpecialWeapon::None;
  }
  // A stored superlaser is used up even while a beam still stands.
  if (Slot2 == SpecialWeapon::Superlaser) {
    if (Slaser) Slaser->crear(SuperLaser, x, y, SonidoSuperLaser);
    Slot2 = SpecialWeapon::None;
  }
  // A stored shield waits while one is up.
  if (Slot2 == SpecialWeapon::BubbleShield && escudo && ListIsEmpty(escudo->ListaEscudo)) {
    escudo->crear(escudoburbuja, x, y, sonidoEscudo);
    Slot2 = SpecialWeapon::None;
  }
}

int Tplayer::update(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala,
                    const TImage& ImagenAparicion, const TImage& ExplosionImagen, const TImage& SuperLaser,
                    const std::shared_ptr<TArmarSuperlaser>& Slaser, const std::shared_ptr<TactivaEscudo>& escudo,
                    const TImage& escudoburbuja, const TSound& LaserNormal, const TSound& CargaVertical,
                    const TSound& SonidoSuperLaser, const TSound& sonidoEscudo,
                    const std::shared_ptr<Tshake>& terremoto, const std::shared_ptr<TLanzarMensajeFinal>& msn,
                    const TImage& Icaracteres1, int, const std::shared_ptr<TPanel>& panel,
                    const std::shared_ptr<Tfundido>& fundido) {
  // Only the Playing state steers, fires and can be hit.
  switch (estadoPlayer) {
    case ShipState::Out:
      FlushKeys();  // nothing pressed while a message runs counts later
      break;
    case ShipState::Waiting:
      WaitToSlideIn();
      break;
    case ShipState::SlidingIn:
      SlideIn();
      break;
    case ShipState::Playing: {
      Vulnerable = 1;
      Steer();
      if (disparo_posible == 1) Slot2_posible = 1;  // the special key arms a step after firing does
      Fire(mimunicion, GraficoBala, LaserNormal, Slaser);
      // On the step just after a pause the special is held off; EnPausa is cleared below, once
      // both weapons have been checked.
      if (EnPausa == 1) Slot2_posible = 0;
      UseSpecialWeapon(mimunicion, GraficoBala, CargaVertical, SuperLaser, Slaser, SonidoSuperLaser, escudo,
                       escudoburbuja, sonidoEscudo, fundido);
      // Re-arms firing once the clock reaches tiempo_disparo.
      disparo_posible = MilliSecs() >= tiempo_disparo ? 1 : 0;
      // Taken before the loss tests, which move x to -50.
      const float drawnX = FRlogic::Between(x, Player_OldX);
      if (EnPausa == 1) EnPausa = 0;

      LoseToBullets(mimunicion, ImagenAparicion, ExplosionImagen, escudo, terremoto);
      if (ZonaInvadida == 1) LoseToZone(drawnX, ImagenAparicion, ExplosionImagen, terremoto, msn, Icaracteres1);
      // Checked after both loss tests, so a life lost on this step can end the game at once.
      if (lives == 0) {
        if (msn) msn->MensajePartida(1, Icaracteres1);
        estadoPlayer = ShipState::Out;
        if (panel) panel->Quitar = 1;
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

int Tplayer::render() {
  SetScale(xscale, yscale);
  SetBlend(ALPHABLEND);
  // Drawn as cell 13 at the blended x, and hidden from a loss until the next slide-in.
  if (destruido == 0 && Player_imagen) DrawImage(Player_imagen, FRlogic::Between(x, Player_OldX), y, 13);
  // Only the scale is reset; the blend mode stays at alpha.
  SetScale(1, 1);
  return 0;
}
