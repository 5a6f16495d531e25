/*
 * Keeps at most one warning line. crear replaces it, update pulses its alpha and plays the alarm
 * while AlturaMalo is at or past LIMITE_BARRERA, and renderf tiles it across the playfield.
 */
#include "game/warning_line.h"

#include "effects/frlogic.h"
#include "state/globals.h"

int TlanzaBarrera::crear(const TImage& imagen, const TSound& csonido) {
  ListaBarrera->Clear();
  auto b = std::make_shared<Tbarrera>();
  b->x = 0;
  b->y = 400;
  b->alfa = b->oldalfa = 0.4f;
  b->direccion = 1;
  b->imagen = imagen;
  b->sonido = csonido;
  if (csonido) b->canal = CueSound(csonido);
  ListaBarrera->AddLast(b);
  return 0;
}

int TlanzaBarrera::update(const std::shared_ptr<Tola>&) {
  ListaBarrera->ForEach([&](const std::shared_ptr<Tbarrera>& b) {
    if (b->alfa < 0) b->alfa = 0;
    b->oldalfa = b->alfa;
    b->alfa += AlfaIncremento * b->direccion;
    if (AlturaMalo >= LIMITE_BARRERA) {
      if (b->canal && !ChannelPlaying(b->canal)) {
        SetChannelVolume(b->canal, Volumen_FX);
        ResumeChannel(b->canal);
      }
      // The test follows the step, so the alpha may pass outside 0.4..0.8 by up to one 0.2 step
      // before turning.
      if (b->alfa > 0.8f || b->alfa < 0.4f) b->direccion = -b->direccion;
    } else {
      // Silenced for good: a line that turns back to pulsing stays quiet.
      if (b->canal) SetChannelVolume(b->canal, 0);
      b->canal = nullptr;
      b->sonido = nullptr;
      b->direccion = -1;
    }
    // Below 0.2 the line is removed; with direction -1 this ends the fade-out begun in the branch
    // above.
    if (b->alfa < 0.2f) ListaBarrera->Clear();
  });
  return 0;
}

int TlanzaBarrera::renderf() {
  ListaBarrera->ForEach([](const std::shared_ptr<Tbarrera>& b) {
    if (!b->imagen) return;
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    SetAlpha(FRlogic::Between(b->alfa, b->oldalfa));
    // Eighteen tiles 33 apart, at x 0 to 561.
    for (int tx = 0; tx <= 566; tx += 33) DrawImage(b->imagen, float(tx), b->y, 0);
    SetAlpha(1);
  });
  return 0;
}
