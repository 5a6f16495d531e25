/*
 * Keeps every bullet of both sides in ListaDisparos. crearBala adds one and starts its sound on a
 * channel of its own. Once per logic step, update saves each bullet's y, moves it, drops it past
 * the screen's edges, lets go of an ended channel and tests player bullets against the bonus
 * ships. Render then draws each bullet between its last two positions. While the player's zone is
 * invaded, update empties the list instead.
 */
#include "game/weapons.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"
#include "state/globals.h"

int TWeapons::crearBala(const TImage& ImagenBala, float balax, float Balay, float yspeedBala, int idBala, float EscX,
                        float EscY, int Balablend, const TSound& snd) {
  auto b = std::make_shared<Tbala>();
  b->BalaX = balax;
  b->BalaY = Balay;
  // Until its first step the bullet is drawn between a point 20 units ahead
  // and its start.
  const float sign = yspeedBala > 0 ? 1.0f : (yspeedBala < 0 ? -1.0f : 0.0f);
  // For example, a ship shot fired from y 400 at speed -285 starts with OldY 380; a speed of zero
  // gives an OldY equal to the start.
  b->OldY = Balay + 20.0f * sign;
  b->BalaID = b->BalaFrame = idBala;
  b->BalaEscX = EscX;
  b->BalaEscY = EscY;
  if (ImagenBala) b->BalaImg = ImagenBala;
  b->Mezcla = Balablend;
  b->yspeedBala = yspeedBala;
  b->sonido = snd;
  if (b->sonido) {
    // The channel stays in the bullet until update sees that it has ended and drops it.
    b->canal = StartSound(b->sonido, Volumen_FX);
  }
  ListaDisparos->AddLast(b);
  return 0;
}

int TWeapons::crearBala(const TImage& ImagenBala, float balax, float Balay, const BulletKind& kind,
                        const TSound& snd) {
  // The kind's one scale serves both axes: a formation shot is drawn and tested at 0.4 by 0.4.
  return crearBala(ImagenBala, balax, Balay, kind.speed, kind.cell, kind.scale, kind.scale, kind.blend, snd);
}

// A player bullet at its position before this step's move against each bonus
// ship at its x before its own last move: a hit brings down the ship and
// releases a capsule.
void TWeapons::HitBonusShips(const std::shared_ptr<Tbala>& b, TEnvioNaveT& envio, const TImage& imagen1,
                             const TImage& imagen2, const std::shared_ptr<TdispensaBonus>& Dbonus,
                             const std::shared_ptr<Tplayer>& Dplayer, const TImage& Ibonuss,
                             const TSound& BBsonidoBonus) {
  envio.listaNaveT->ForEach([&](const std::shared_ptr<TNaveT>& n) {
    ResetCollisions(0);
    if (!ImagesCollide2(b->BalaImg, int(b->BalaX), int(b->OldY), b->BalaFrame, 0, b->BalaEscX, b->BalaEscY, n->rimg,
                        n->oldx, n->y, 1, 0, n->escalaX, n->escalay) ||
        !IsPlayerBullet(b->BalaFrame))
      return;
    if (n->canal) ResumeChannel(n->canal);
    ListaDisparos->Remove(b);
    envio.listaNaveT->Remove(n);
    // The capsule starts 5 units right of the ship's old x and 10 units above its y.
    if (Dbonus) Dbonus->crear(Ibonuss, float(n->oldx + 5), float(n->y - 10), Dplayer, BBsonidoBonus);
    const float ox = float(n->oldx), y = float(n->y);
    Burst(imagen1, ox, y - 10, kBonusShipShotSparks);
    Burst(imagen1, ox, y + 10, kBonusShipBlueSparks);
    Burst(imagen2, ox, y + 5, kBonusShipShotSmoke);
    Burst(imagen2, ox, y + 5, kBonusShipShotSmallSmoke);
    Burst(imagen1, b->BalaX, b->OldY, kHitDebris);
  });
}

int TWeapons::update(const TImage& Imagen, const std::shared_ptr<TEnvioNaveT>& UEnvio, const TImage& imagen1,
                     const TImage& imagen2, const std::shared_ptr<TdispensaBonus>& Dbonus,
                     const std::shared_ptr<Tplayer>& Dplayer, const TImage& Ibonuss, const TSound& BBsonidoBonus,
                     const std::shared_ptr<Tola>&, const std::shared_ptr<Tlevel>&) {
  // An invaded zone empties the list on every step, so no bullet moves, hits or is drawn while the
  // flag stays at 1.
  if (Dplayer && Dplayer->ZonaInvadida == 1) {
    ListaDisparos->Clear();
    return 0;
  }
  ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
    // This is saved before the move: Render draws between the two values, and the bonus-ship test
    // uses this older y.
    b->OldY = b->BalaY;
    if (b->BalaID == kChargeShot)
      Burst(Imagen, b->BalaX - 2, b->BalaY, kChargeShotTrail);
    b->BalaY += FRlogic::PixelPerSecond(b->yspeedBala);
    // A y above -25 or below 500, in screen terms, keeps the bullet.
    if (b->BalaY < -25 || b->BalaY > 500) ListaDisparos->Remove(b);
    if (b->canal && !ChannelPlaying(b->canal)) b->canal = nullptr;
    if (UEnvio) HitBonusShips(b, *UEnvio, imagen1, imagen2, Dbonus, Dplayer, Ibonuss, BBsonidoBonus);
  });
  return 0;
}

int TWeapons::Render() {
  ListaDisparos->ForEach([](const std::shared_ptr<Tbala>& b) {
    if (!b->BalaImg) return;
    SetBlend(b->Mezcla);
    // The normal shot is drawn narrower than it is tested.
    if (b->BalaID == kNormalShot)
      SetScale(b->BalaEscX - 0.2f, b->BalaEscY - 0.1f);
    else
      SetScale(b->BalaEscX, b->BalaEscY);
    DrawImage(b->BalaImg, b->BalaX, FRlogic::Between(b->BalaY, b->OldY), b->BalaFrame);
    // Scale goes back to 1 so that later drawing is not scaled by this bullet's values.
    SetScale(1, 1);
  });
  return 0;
}
