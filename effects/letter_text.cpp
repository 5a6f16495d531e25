/*
 * Turns a string into one object per character on a fixed pitch; update advances scale pulses and
 * fades by one logic step and render draws every letter at values interpolated between steps.
 * Fadein and FadeOut are text-wide flags that update reads and clears.
 */
#include "effects/letter_text.h"

#include <cstdlib>

#include "effects/frlogic.h"
#include "state/assets.h"

int TTextoGrafico::crear(const std::string& fraseOriginal, const TImage& Img, float xdesfase, float posy,
                         const LetterStyle& style) {
  // The style's single scale and cell size feed both axes' parameters.
  return crear(fraseOriginal, Img, xdesfase, posy, style.scale, style.scale, style.pulseRange, style.gap, style.cell,
               style.cell, style.pulses, style.randomStart, style.colour.r, style.colour.g, style.colour.b);
}

int TTextoGrafico::crear(const std::string& fraseOriginal, const TImage& Img, float xdesfase, float posy, float xscale,
                         float /*yscale*/, float interEscala, float separacion, float sizeX, float /*sizeY*/,
                         int Escalar, int scaleCaos, int r, int g, int b) {
  const std::string frase = Upper(fraseOriginal);
  // Half the scaled cell plus the gap: the default 64 cell at 0.4 with gap 2 gives 14.8 units per
  // character.
  const float pitch = (sizeX * xscale) / 2.0f + separacion;
  for (size_t i = 0; i < frase.size(); ++i) {
    const int code = static_cast<unsigned char>(frase[i]);
    // A blank makes no letter but still takes its pitch.
    if (code == ' ') continue;
    // Digits map straight to cells 0-9; for letters the extra 7 skips the seven characters between
    // '9' and 'A', so 'A' (65) gives |17-7| = 10 and 'Z' gives 35.
    const int d = (code >= 48 && code <= 57) ? 0 : 7;
    auto letra = std::make_shared<TcaracterFrase>();
    if (Img) letra->imagen = Img;
    letra->frame = std::abs(std::abs(code - 48) - d);
    letra->colorR = r;
    letra->colorG = g;
    letra->colorB = b;
    letra->x = pitch * float(i) + xdesfase;
    letra->y = posy;
    letra->oldx = letra->x;
    letra->oldy = letra->y;
    letra->xscale = scaleCaos == 1 ? float(Rnd(xscale - interEscala, xscale + interEscala)) : xscale;
    letra->oldXscale = letra->xscale;
    // The pulse limits come from the argument, not from the random start.
    letra->interScaleA = xscale + interEscala;
    letra->interScaleB = xscale - interEscala;
    letra->VelociEscale = 0.02f;
    letra->Escalar = Escalar;
    letra->alfa = Fadein == 1 ? 0.01f : 1.0f;
    letra->oldalfa = letra->alfa;
    listaFrase->AddLast(letra);
  }
  return 0;
}

int TTextoGrafico::update() {
  listaFrase->ForEach([this](const std::shared_ptr<TcaracterFrase>& letra) {
    letra->oldx = letra->x;
    letra->oldy = letra->y;
    if (letra->Escalar == 1) {
      // Letters scale about their centres.
      if (letra->imagen) MidHandleImage(letra->imagen);
      letra->oldXscale = letra->xscale;
      letra->xscale += letra->VelociEscale * float(letra->dirEscala);
      // Steps of 0.02 between the limits: at scale 0.4 and range 0.1 the scale turns just past 0.5
      // and just below 0.3.
      if (letra->xscale > letra->interScaleA || letra->xscale < letra->interScaleB) letra->dirEscala = -letra->dirEscala;
    }
    letra->oldalfa = letra->alfa;
    // From 0.01, ten steps of 0.1 pass 1 and clamp.
    if (Fadein == 1) letra->alfa += 0.1f;
    // The flag belongs to the whole text: once the first letter is full the
    // fade stops for the others too.
    if (letra->alfa > 1.0f) {
      letra->alfa = 1.0f;
      Fadein = 0;
    }
    if (FadeOut == 1) letra->alfa -= 0.1f;
    // A letter falling below 0 empties the whole phrase and clears FadeOut, so fading out from
    // full takes about ten steps.
    if (letra->alfa < 0.0f) {
      letra->alfa = 0.0f;
      listaFrase->Clear();
      FadeOut = 0;
    }
  });
  return 0;
}

int TTextoGrafico::render() {
  listaFrase->ForEach([](const std::shared_ptr<TcaracterFrase>& letra) {
    if (!letra->imagen) return;
    SetBlend(LIGHTBLEND);
    SetColor(letra->colorR, letra->colorG, letra->colorB);
    const float scale = FRlogic::Between(letra->xscale, letra->oldXscale);
    const float x = FRlogic::Between(letra->x, letra->oldx);
    const float y = FRlogic::Between(letra->y, letra->oldy);
    const float alpha = FRlogic::Between(letra->alfa, letra->oldalfa);
    SetAlpha(alpha);
    SetScale(scale, scale);
    DrawImage(letra->imagen, x, y, letra->frame);
  });
  // Alpha is left at the last letter's value.
  SetColor(255, 255, 255);
  SetScale(1, 1);
  SetBlend(ALPHABLEND);
  return 0;
}

TImage LoadLetterSheet() { return LoadAnimImage(asset::gfx::textosgris, 64, 64, 0, 39); }
