/*
 * Drives the superlaser beam. crear places one beam above the ship and sets a 2100 ms deadline.
 * update keeps it on the ship's current and previous x and ends it together with its sound. Render
 * draws it with light blending.
 */
#include "game/superlaser.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/level_fade.h"
#include "game/player.h"
#include "state/globals.h"

int TArmarSuperlaser::crear(const TImage& Imagen, float posx, float posy, const TSound& SuperLaserSonido) {
  if (!ListaSuperLaser->IsEmpty()) return 0;  // the running beam keeps its deadline
  auto s = std::make_shared<TsuperLaser>();
  s->x = posx - 1;
  // Raised above posy by half the picture height plus 5; e.g. a 400-high picture at posy 400 gives
  // y 195.
  s->y = posy - float(ImageHeight(Imagen) / 2 + 5);
  s->oldx = posx - 1;
  s->img = Imagen;
  if (SuperLaserSonido) {
    s->sonido = SuperLaserSonido;
    s->canal = StartSound(s->sonido, Volumen_FX);
  }
  ListaSuperLaser->AddLast(s);
  tiempoGranLaser = MilliSecs() + 2100;
  RestoGranLaser = 0;
  return 0;
}

int TArmarSuperlaser::update(const std::shared_ptr<Tplayer>& player, const std::shared_ptr<Tfundido>& MiFundido,
                             int) {
  ListaSuperLaser->ForEach([&](const std::shared_ptr<TsuperLaser>& s) {
    s->x = player->x - 1;
    // oldx comes from the ship's own previous x, so Render interpolates along with it.
    s->oldx = player->Player_OldX - 1;
    if (s->canal && !ChannelPlaying(s->canal)) {
      StopChannel(s->canal);
      s->canal = nullptr;
      s->sonido = nullptr;
    }
    // Over on time, when the ship is lost (it waits at x -50) or when the
    // level-change fade swaps the scenery.
    const bool swapping = MiFundido && MiFundido->CambiarEsc != 0;
    if (MilliSecs() > tiempoGranLaser || player->x < 0 || swapping) {
      if (s->canal) {
        SetChannelVolume(s->canal, 0);
        StopChannel(s->canal);
        s->canal = nullptr;
        s->sonido = nullptr;
      }
      // Clearing the list ends every beam, so the next crear is accepted again.
      ListaSuperLaser->Clear();
    }
  });
  return 0;
}

int TArmarSuperlaser::Render() {
  ListaSuperLaser->ForEach([](const std::shared_ptr<TsuperLaser>& s) {
    if (!s->img) return;
    SetAlpha(1);
    SetBlend(LIGHTBLEND);
    SetScale(1, 1);
    DrawImage(s->img, FRlogic::Between(s->x, s->oldx), s->y, 0);
    SetBlend(ALPHABLEND);
  });
  return 0;
}
