#include "game/weapons.h"

#include "effects/frlogic.h"
#include "game/particles.h"
#include "game/player.h"
#include "main/globals.h"

int TWeapons::crearBala(const TImage& ImagenBala, float balax, float Balay, float yspeedBala, int idBala, float EscX,
                        float EscY, int Balablend, const TSound& snd) {
  auto b = std::make_shared<Tbala>();
  b->BalaX = balax;
  b->BalaY = Balay;
  // Until its first step the bullet is drawn between a point 20 units ahead
  // and its start.
  const float sign = yspeedBala > 0 ? 1.0f : (yspeedBala < 0 ? -1.0f : 0.0f);
  b->OldY = Balay + 20.0f * sign;
  b->BalaID = b->BalaFrame = idBala;
  b->BalaEscX = EscX;
  b->BalaEscY = EscY;
  if (ImagenBala) b->BalaImg = ImagenBala;
  b->Mezcla = Balablend;
  b->yspeedBala = yspeedBala;
  b->sonido = snd;
  if (b->sonido) {
    b->canal = CueSound(b->sonido);
    SetChannelVolume(b->canal, Volumen_FX);
    ResumeChannel(b->canal);
  }
  ListaDisparos->AddLast(b);
  return 0;
}

int TWeapons::update(const TImage& Imagen, const std::shared_ptr<TEnvioNaveT>& UEnvio, const TImage& imagen1,
                     const TImage& imagen2, const std::shared_ptr<TdispensaBonus>& Dbonus,
                     const std::shared_ptr<Tplayer>& Dplayer, const TImage& Ibonuss, const TSound& BBsonidoBonus,
                     const std::shared_ptr<Tola>&, const std::shared_ptr<Tlevel>&) {
  (void)UEnvio, (void)imagen1, (void)imagen2, (void)Dbonus, (void)Ibonuss, (void)BBsonidoBonus;
  if (Dplayer && Dplayer->ZonaInvadida == 1) {
    ListaDisparos->Clear();
    return 0;
  }
  ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
    b->OldY = b->BalaY;
    if (b->BalaID == 5)
      Tparticulas::crearParticula(Imagen, b->BalaX - 2, b->BalaY, 5, 60, 60, 25, 6, 10, 25, 10, 9.8f, 100, 0, 4, 2, 0,
                                  255, 0, 1, 0);
    b->BalaY += FRlogic::PixelPerSecond(b->yspeedBala);
    if (b->BalaY < -25 || b->BalaY > 500) ListaDisparos->Remove(b);
    if (b->canal && !ChannelPlaying(b->canal)) b->canal = nullptr;
    // wired when the bonus ship lands: test this bullet (player kinds only, at BalaX/OldY) against each bonus ship
  });
  return 0;
}

int TWeapons::Render() {
  ListaDisparos->ForEach([](const std::shared_ptr<Tbala>& b) {
    if (!b->BalaImg) return;
    SetBlend(b->Mezcla);
    // The normal shot is drawn narrower than it is tested.
    if (b->BalaID == 4)
      SetScale(b->BalaEscX - 0.2f, b->BalaEscY - 0.1f);
    else
      SetScale(b->BalaEscX, b->BalaEscY);
    DrawImage(b->BalaImg, b->BalaX, FRlogic::Between(b->BalaY, b->OldY), b->BalaFrame);
    SetScale(1, 1);
  });
  return 0;
}
