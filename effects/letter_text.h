// Text drawn from a sheet of 64x64 letter cells (0-9 digits, 10-35 A-Z):
// one object per letter, glowing additively and pulsing in scale.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

class TcaracterFrase {
 public:
  float x = 0, y = 0;        // centre of the letter
  float oldx = 0, oldy = 0;
  int frame = 0;
  TImage imagen;
  float xscale = 0, oldXscale = 0;
  int dirEscala = 1;
  float interScaleA = 0, interScaleB = 0;  // upper and lower turning points
  int Escalar = 0;
  float alfa = 0, oldalfa = 0;
  int colorR = 0, colorG = 0, colorB = 0;
  float VelociEscale = 0;
};

struct TextColour {
  int r = 255, g = 255, b = 255;
};
// The colours the screens share.
inline constexpr TextColour kItemGreen{0, 255, 0};      // items that can be chosen
inline constexpr TextColour kValueOrange{210, 100, 10};  // labels and values
inline constexpr TextColour kTitleMagenta{255, 0, 255};  // headings and the entered name

// A phrase's look, written with designated initialisers. The defaults are
// the layout and pulse every screen uses: 64-unit cells 2 apart, pulsing
// 0.1 either side of the scale from a random start.
struct LetterStyle {
  float scale = 0.4f;
  TextColour colour{};
  float pulseRange = 0.1f;
  float gap = 2;
  float cell = 64;
  int pulses = 1;
  int randomStart = 1;
};

class TTextoGrafico {
 public:
  std::shared_ptr<TList<TcaracterFrase>> listaFrase = CreateList<TcaracterFrase>();
  int Fadein = 0;   // set before crear: new letters start nearly transparent and fade in
  int FadeOut = 0;  // fades every letter out, then empties the list

  // Appends one phrase; (xdesfase, posy) is the centre of its first
  // character. yscale and sizeY are accepted but the layout does not use them.
  int crear(const std::string& fraseOriginal, const TImage& Img, float xdesfase, float posy, float xscale,
            float yscale, float interEscala, float separacion, float sizeX, float sizeY, int Escalar,
            int scaleCaos, int r, int g, int b);
  // The same with a named style: crear(text, sheet, x, y, {.scale = 0.3f}).
  int crear(const std::string& fraseOriginal, const TImage& Img, float xdesfase, float posy, const LetterStyle& style);
  int update();  // one logic step for every letter
  int render();  // every letter; leaves white, scale 1, alpha blend
};

// The letter sheet every screen loads: 39 cells of 64x64.
TImage LoadLetterSheet();
