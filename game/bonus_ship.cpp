/*
 * Launches and runs the bonus ship, a sprite that crosses the top of the screen from left to
 * right. When a superlaser beam hits it, it drops a bonus capsule, throws particle bursts and
 * plays its explosion. LanzarNaveBonus arms and fires the launch from two shared fields, the
 * TiempoBonus deadline and the TiempoLazarBonus flag. update moves each ship, animates it and
 * tests it against every beam, and render draws it between its last two positions. A ship that
 * leaves the screen and a ship that is shot down both restart the IntervaloBonus wait.
 */
#include "game/bonus_ship.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/capsules.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/superlaser.h"
#include "state/globals.h"

// The first launch can be armed no sooner than 12 s after construction.
TEnvioNaveT::TEnvioNaveT() : TiempoBonus(MilliSecs() + 12 * 1000), CambioFrame(MilliSecs() + 50) {}

int TEnvioNaveT::LanzarNaveBonus(const TImage& sprites, const TImage& spriteReal, int oleadaSalto,
                                 const std::shared_ptr<TEnvioNaveT>& EnvioNaveT, const TSound& SonidoExplosion) {
  // Launch only once the formation has turned at the edges more than three
  // times in this wave.
  if (oleadaSalto > 3 && TiempoLazarBonus == 1) {
    // Launches through the shared pointer passed in, then disarms and starts the
    // IntervaloBonus-second wait.
    if (EnvioNaveT) EnvioNaveT->crear(sprites, spriteReal, SonidoExplosion);
    TiempoLazarBonus = 0;
    TiempoBonus = MilliSecs() + IntervaloBonus * 1000;
  }
  // The launch is re-armed only after the wait has passed and while no ship is on screen.
  if (MilliSecs() > TiempoBonus && listaNaveT->IsEmpty()) TiempoLazarBonus = 1;
  return 0;
}

int TEnvioNaveT::crear(const TImage& imagen, const TImage& rimagen, const TSound& NaveSonidoExplosion) {
  auto n = std::make_shared<TNaveT>();
  n->x = -50;
  n->y = 50;
  n->oldx = -50;
  n->img = imagen;
  n->rimg = rimagen;
  n->xspeedT = 160;
  n->escalaX = n->escalay = 0.6f;
  if (NaveSonidoExplosion) {
    n->sonido = NaveSonidoExplosion;
    n->canal = PrepareSound(n->sonido, Volumen_FX);  // played when it is shot down
  }
  listaNaveT->AddLast(n);
  return 0;
}

int TEnvioNaveT::update(const std::shared_ptr<TArmarSuperlaser>& Slaser, const TImage& ibonuss,
                        const std::shared_ptr<Tplayer>& Dplayer, const std::shared_ptr<TdispensaBonus>& Dbonus,
                        const TImage& imagen1, const TImage& Imagen2, const TSound& SonidoBonus) {
  listaNaveT->ForEach([&](const std::shared_ptr<TNaveT>& n) {
    n->oldx = n->x;
    // Moves 160 pixels per second, converted by FRlogic into this step's move. oldx keeps the
    // previous x for interpolated drawing.
    n->x = int(float(n->x) + FRlogic::PixelPerSecond(n->xspeedT));
    // CambioFrame is one timer for the whole list, and each animation step renews it 40 ms ahead.
    if (MilliSecs() > CambioFrame) {
      n->frame += 1;
      CambioFrame = MilliSecs() + 40;
    }
    if (n->frame > n->maxframe) n->frame = 0;
    // Past x 580 the ship is gone, and the next launch waits a full interval.
    if (n->x > 580) {
      listaNaveT->Remove(n);
      TiempoBonus = MilliSecs() + IntervaloBonus * 1000;
      TiempoLazarBonus = 0;
    }
    if (!Slaser || Slaser->ListaSuperLaser->IsEmpty()) return;
    Slaser->ListaSuperLaser->ForEach([&](const std::shared_ptr<TsuperLaser>& s) {
      if (!s->img) return;  // a beam without a picture touches nothing
      // The hit test uses the interpolated x, the same position render draws, so a hit matches
      // what is seen.
      const float drawnX = FRlogic::Between(float(n->x), float(n->oldx));
      ResetCollisions(0);
      if (!ImagesCollide2(n->img, int(drawnX), n->y, 12, 0, n->escalaX, n->escalay, s->img, int(s->x), int(s->y), 0,
                          0, 3, 1))
        return;
      if (Dbonus) Dbonus->crear(ibonuss, drawnX, float(n->y - 20), Dplayer, SonidoBonus);
      const float y = float(n->y);
      Burst(imagen1, drawnX, y - 10, kBonusShipBeamSparks);
      Burst(imagen1, drawnX, y + 10, kBonusShipBlueSparks);
      Burst(Imagen2, drawnX, y + 5, kBonusShipBeamSmoke);
      Burst(Imagen2, drawnX, y + 5, kBonusShipBeamSmallSmoke);
      // The explosion channel was prepared at creation; resuming it here plays the sound.
      if (n->canal) ResumeChannel(n->canal);
      listaNaveT->Clear();
      TiempoBonus = MilliSecs() + IntervaloBonus * 1000;
      TiempoLazarBonus = 0;
    });
  });
  return 0;
}

int TEnvioNaveT::render() {
  listaNaveT->ForEach([](const std::shared_ptr<TNaveT>& n) {
    if (!n->rimg) return;
    const float drawnX = FRlogic::Between(float(n->x), float(n->oldx));
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(n->escalaX, n->escalay);
    DrawImage(n->rimg, drawnX, float(n->y), n->frame);
  });
  // Scale is reset once, after all ships are drawn, so later drawing is at 1:1.
  SetScale(1, 1);
  return 0;
}
