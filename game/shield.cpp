/*
 * Runs the bubble shield. crear adds a bubble and starts its sound. update follows the ship, grows
 * the bubble, absorbs enemy bullets that touch it and shrinks it once worn out. render draws it,
 * redder with each hit. All bubbles live in ListaEscudo, which update clears as a whole.
 */
#include "game/shield.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/weapons.h"
#include "state/globals.h"

int TactivaEscudo::crear(const TImage& Imagen, float PosicionX, float posicionY, const TSound& sonidoEscudo) {
  auto e = std::make_shared<TEscudoBurbuja>();
  e->x = PosicionX - 3;
  e->y = posicionY - 17;
  e->oldx = PosicionX;
  e->img = Imagen;
  e->alfa = e->oldalfa = 0.2f;
  e->impactos = 0;
  e->Rescale = e->oldRescale = 0;
  if (sonidoEscudo) {
    e->sonido = sonidoEscudo;
    e->canal = StartSound(e->sonido, Volumen_FX);
  }
  ListaEscudo->AddLast(e);
  return 0;
}

int TactivaEscudo::update(const std::shared_ptr<Tplayer>& player, const std::shared_ptr<TWeapons>& Municion,
                          const TImage& ImgBalazos) {
  ListaEscudo->ForEach([&](const std::shared_ptr<TEscudoBurbuja>& e) {
    // The previous position is saved before x follows the ship, with the same -3 offset that
    // render applies to x.
    e->oldx = e->x - 3;
    e->oldalfa = e->alfa;
    e->x = player->x;
    if (e->canal && !ChannelPlaying(e->canal)) {
      e->canal = nullptr;
      e->sonido = nullptr;
    }
    // Growth runs before the removal test below, so a new bubble at scale 0 reaches 0.4 at once
    // and is not cleared; it reaches 0.8 on the second step.
    if (e->impactos < e->LimiteEscudo) {
      e->alfa = float(Rnd(0.3, 0.7));
      e->oldRescale = e->Rescale;
      e->Rescale += 0.4f;
      if (e->Rescale >= 0.8f) e->Rescale = 0.8f;
    }
    if (Municion && e->img) {
      Municion->ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
        const float testX = FRlogic::Between(e->x, e->oldx);
        const float drawnY = FRlogic::Between(b->BalaY, b->OldY);
        ResetCollisions(0);
        if (IsPlayerBullet(b->BalaID)) return;  // the ship's own shots pass through
        if (!ImagesCollide2(b->BalaImg, int(b->BalaX), int(b->BalaY), b->BalaFrame, 0, b->BalaEscX, b->BalaEscY,
                            e->img, int(testX), int(e->y), 0, 0, e->Rescale, e->Rescale))
          return;
        Burst(ImgBalazos, b->BalaX, drawnY, kShieldStopDebris);
        Municion->ListaDisparos->Remove(b);
        e->impactos += 1;
      });
    }
    // At exactly five hits the bubble neither grows nor shrinks; the sixth hit starts a shrink of
    // 0.1 per step.
    if (e->impactos > e->LimiteEscudo) {
      e->oldRescale = e->Rescale;
      e->Rescale -= 0.1f;
    }
    if (e->Rescale < 0.2f || player->x < 0) ListaEscudo->Clear();
  });
  return 0;
}

int TactivaEscudo::render() {
  ListaEscudo->ForEach([](const std::shared_ptr<TEscudoBurbuja>& e) {
    if (!e->img) return;
    SetAlpha(FRlogic::Between(e->alfa, e->oldalfa));
    const float s = FRlogic::Between(e->Rescale, e->oldRescale);
    SetScale(s, s);
    SetBlend(LIGHTBLEND);
    const float drawnX = FRlogic::Between(e->x - 3, e->oldx);
    // Redder with every absorbed bullet; the colour clamps at 0.
    int c = 255 - 50 * e->impactos;
    // e.g. 5 hits give 5, while 6 hits would give -45 and clamp to 0.
    if (c < 0) c = 0;
    SetColor(255, c, c);
    // Twice at one place: the light blend adds the bubble up.
    DrawImage(e->img, drawnX, e->y, 0);
    DrawImage(e->img, drawnX, e->y, 0);
  });
  SetScale(1, 1);
  SetBlend(ALPHABLEND);
  SetAlpha(1);
  SetColor(255, 255, 255);
  return 0;
}
