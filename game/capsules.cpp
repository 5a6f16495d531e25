/*
 * Drops reward capsules and settles their pickup. crear rolls a kind, cues its pickup sound paused
 * and appends the capsule. update moves each capsule down and tests it against the player's ship;
 * on a catch it resumes the sound, empties the list and grants the reward. render draws each
 * capsule at the same blended position that the hit test uses.
 */
#include "game/capsules.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/side_panel.h"
#include "state/globals.h"

int TdispensaBonus::crear(const TImage& imagen, float posicionx, float posiciony,
                          const std::shared_ptr<Tplayer>& Bplayer, const TSound& BBonusSonido) {
  auto c = std::make_shared<Tbonus>();
  c->x = posicionx;
  c->y = posiciony;
  c->img = imagen;
  // An extra life only comes to a player down to the last life.
  if (Bplayer && Bplayer->lives < 2) {
    // With fewer than 2 lives the roll spans 0..4, and the clamp folds a result of 4 into 3, so
    // kinds 0-3 can come. Otherwise the roll spans 0..3 and has no clamp.
    tempframe = int(Rnd(0, 4));
    if (tempframe > 3) tempframe = 3;
  } else {
    tempframe = int(Rnd(0, 3));
  }
  c->frame = tempframe;
  c->yspeedb = 100;
  c->xscale = c->yscale = 1;
  if (BBonusSonido) {
    c->sonido = BBonusSonido;
    c->canal = PrepareSound(c->sonido, Volumen_FX);  // played on pickup
  }
  ListaBonus->AddLast(c);
  return 0;
}

namespace {

void Stars(const TImage& star, float x, float y, int r1, int g1, int b1, int r2, int g2, int b2) {
  Burst(star, x, y, Coloured(kPickupStars, {r1, g1, b1}));
  Burst(star, x, y, Coloured(kPickupSmallStars, {r2, g2, b2}));
}

}  // namespace

int TdispensaBonus::update(const std::shared_ptr<Tplayer>& Uplayer, const TImage& Bestrella,
                           const std::shared_ptr<TPanel>& Panel) {
  ListaBonus->ForEach([&](const std::shared_ptr<Tbonus>& c) {
    c->oldy = c->y;
    c->y += FRlogic::PixelPerSecond(c->yspeedb);
    if (c->y > 490) ListaBonus->Remove(c);
    tempBonusY = c->frame == 1 ? c->oldy + 10 : c->oldy;
    if (!Uplayer || !c->img) return;
    // Ship x and capsule y are both blended between their old and new values, so the test uses the
    // positions drawn this frame. The capsule's x-scale is cut to 0.9 to narrow its hit shape, and
    // the ship is tested as cell 13.
    const float shipX = FRlogic::Between(Uplayer->x, Uplayer->Player_OldX);
    const float capY = FRlogic::Between(c->y, c->oldy);
    ResetCollisions(0);
    if (!ImagesCollide2(c->img, int(c->x), int(capY), c->frame, 0, c->xscale * 0.9f, c->yscale,
                        Uplayer->Player_imagen, int(shipX), int(Uplayer->y), 13, 0, Uplayer->xscale,
                        Uplayer->yscale))
      return;
    // A capsule more than 5 below the ship's y is not caught. With the ship at 440, a capsule at
    // 446 returns here even though the images overlap.
    if (capY > Uplayer->y + 5) return;  // too low to be caught
    if (Panel) Panel->ValorVariable = 0;
    if (c->canal) {
      SetChannelVolume(c->canal, Volumen_FX);
      ResumeChannel(c->canal);
    }
    // One catch empties the whole list, so any other capsule still falling is lost too.
    ListaBonus->Clear();
    const float sx = Uplayer->x, sy = Uplayer->y - 25;
    switch (c->frame) {
      case 3:
        // At 5 lives the extra-life capsule is still used up, but it gives nothing and shows no
        // stars.
        if (Uplayer->lives < 5) {
          Uplayer->lives += 1;
          Stars(Bestrella, sx, sy, 255, 0, 0, 255, 100, 100);
        }
        break;
      case 2:
        Uplayer->Slot2 = SpecialWeapon::Superlaser;
        Stars(Bestrella, sx, sy, 0, 0, 255, 255, 255, 255);
        break;
      case 1:
        Uplayer->Slot2 = SpecialWeapon::BubbleShield;
        Stars(Bestrella, sx, sy, 255, 210, 48, 255, 246, 41);
        break;
      default:
        Uplayer->ItemsSlot2 = 8;
        Uplayer->Slot2 = SpecialWeapon::ChargeShots;
        Stars(Bestrella, sx, sy, 0, 255, 0, 0, 0, 255);
        break;
    }
  });
  return 0;
}

int TdispensaBonus::render() {
  ListaBonus->ForEach([](const std::shared_ptr<Tbonus>& c) {
    if (!c->img) return;
    SetScale(c->xscale, c->yscale);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
    DrawImage(c->img, c->x, FRlogic::Between(c->y, c->oldy), c->frame);
  });
  return 0;
}
