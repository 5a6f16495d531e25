#include <gtest/gtest.h>

#include <vector>

#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/effects/drawing_fixture.h"

namespace {

std::vector<std::shared_ptr<TcaracterFrase>> Letters(TTextoGrafico& text) {
  std::vector<std::shared_ptr<TcaracterFrase>> out;
  text.listaFrase->ForEach([&](const std::shared_ptr<TcaracterFrase>& l) { out.push_back(l); });
  return out;
}

// The layout every screen uses: pulse 0.1, gap 2, 64-unit cells.
void Crear(TTextoGrafico& text, const std::string& phrase, float x, float scale, int caos = 1) {
  text.crear(phrase, nullptr, x, 50, scale, scale, 0.1f, 2, 64, 64, 1, caos, 0, 255, 0);
}

struct Layout {
  const char* phrase;
  float x, scale;
  std::vector<float> xs;
  std::vector<int> cells;
};

TEST(LetterText, PitchBlanksAndCells) {
  const Layout cases[] = {
      {"AB 12", 100, 0.4f, {100, 114.8f, 144.4f, 159.2f}, {10, 11, 1, 2}},
      {"ab 12", 100, 0.4f, {100, 114.8f, 144.4f, 159.2f}, {10, 11, 1, 2}},  // lower case: same cells
      {"  Z", 0, 0.5f, {36}, {35}},                                          // leading blanks keep their pitch
      {"09", 10, 0.3f, {10, 21.6f}, {0, 9}},
      {"-", 0, 0.4f, {0}, {4}},  // a stray character falls onto another cell
      {"", 0, 0.4f, {}, {}},
      {"   ", 0, 0.4f, {}, {}},
  };
  for (const Layout& c : cases) {
    SCOPED_TRACE(c.phrase);
    TTextoGrafico text;
    Crear(text, c.phrase, c.x, c.scale);
    auto letters = Letters(text);
    ASSERT_EQ(letters.size(), c.xs.size());
    for (size_t i = 0; i < letters.size(); ++i) {
      EXPECT_NEAR(letters[i]->x, c.xs[i], 1e-4);
      EXPECT_EQ(letters[i]->oldx, letters[i]->x);
      EXPECT_EQ(letters[i]->y, 50.0f);
      EXPECT_EQ(letters[i]->frame, c.cells[i]);
      EXPECT_EQ(letters[i]->colorG, 255);
    }
  }
}

TEST(LetterText, PhrasesAppendAndStartScalesAreRandomWithinThePulse) {
  TTextoGrafico text;
  Crear(text, "SAME", 200, 0.4f);
  Crear(text, "SAME", 200, 0.4f);
  auto letters = Letters(text);
  ASSERT_EQ(letters.size(), 8u);
  bool anyDiffers = false;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(letters[i]->x, letters[i + 4]->x);
    if (letters[i]->xscale != letters[i + 4]->xscale) anyDiffers = true;
  }
  EXPECT_TRUE(anyDiffers);
  for (auto& l : letters) {
    EXPECT_GE(l->xscale, 0.3f);
    EXPECT_LT(l->xscale, 0.5f);
    EXPECT_EQ(l->oldXscale, l->xscale);
    EXPECT_FLOAT_EQ(l->interScaleA, 0.5f);  // limits from the argument, not the start
    EXPECT_FLOAT_EQ(l->interScaleB, 0.3f);
    EXPECT_EQ(l->dirEscala, 1);
    EXPECT_EQ(l->alfa, 1.0f);
  }
}

TEST(LetterText, PulseTurnsJustPastEachLimit) {
  TTextoGrafico text;
  Crear(text, "A", 0, 0.4f, 0);
  auto l = Letters(text).front();
  EXPECT_EQ(l->xscale, 0.4f);
  std::vector<int> turnSteps;
  int lastDir = 1;
  for (int step = 1; step <= 48; ++step) {
    text.update();
    EXPECT_NEAR(l->xscale - l->oldXscale, 0.02f * lastDir, 1e-5);
    if (l->dirEscala != lastDir) {
      turnSteps.push_back(step);
      // Past the limit, by less than one step.
      const float beyond = lastDir == 1 ? l->xscale - 0.5f : 0.3f - l->xscale;
      EXPECT_GT(beyond, 0.0f);
      EXPECT_LT(beyond, 0.02f);
    } else {
      EXPECT_LE(l->xscale, 0.5f + 1e-6f);
      EXPECT_GE(l->xscale, 0.3f - 1e-6f);
    }
    lastDir = l->dirEscala;
  }
  // 32-bit sums land just past the limits, so each half swing is ten steps.
  EXPECT_EQ(turnSteps, (std::vector<int>{5, 15, 25, 35, 45}));
}

TEST(LetterText, FadeInRaisesEveryLetterUntilTheFirstIsFull) {
  TTextoGrafico text;
  text.Fadein = 1;
  Crear(text, "ABC", 0, 0.4f);
  auto letters = Letters(text);
  for (auto& l : letters) EXPECT_FLOAT_EQ(l->alfa, 0.01f);
  for (int step = 0; step < 10; ++step) text.update();
  EXPECT_EQ(text.Fadein, 0);
  EXPECT_EQ(letters[0]->alfa, 1.0f);
  EXPECT_NEAR(letters[1]->alfa, 0.91f, 1e-5);
  EXPECT_NEAR(letters[2]->alfa, 0.91f, 1e-5);
  text.update();
  EXPECT_NEAR(letters[2]->alfa, 0.91f, 1e-5);  // and they stay there

  Crear(text, "D", 0, 0.4f);  // the flag is down: later phrases start opaque
  EXPECT_EQ(Letters(text).back()->alfa, 1.0f);
}

TEST(LetterText, FadeOutEmptiesTheListWhenTheFirstLetterIsGone) {
  TTextoGrafico text;
  Crear(text, "AB", 0, 0.4f);
  text.FadeOut = 1;
  int steps = 0;
  while (!text.listaFrase->IsEmpty() && steps < 50) {
    text.update();
    ++steps;
  }
  EXPECT_EQ(steps, 10);  // ten 32-bit steps of 0.1 take 1.0 just below 0
  EXPECT_EQ(text.FadeOut, 0);
}

struct LetterDrawing : DrawingTest {};

TEST_F(LetterDrawing, RenderTintsAdditivelyAndLeavesWhiteScaleOneAlphaBlend) {
  // A white 64x64 sheet of one cell, grabbed from the back buffer.
  TImage sheet = WhiteSquare(64);
  ASSERT_TRUE(sheet);

  TTextoGrafico text;
  text.crear("0", sheet, 100, 100, 0.5f, 0.5f, 0.1f, 2, 64, 64, 1, 0, 0, 200, 0);
  text.update();  // the first step centres the cell's handle
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(0, 0, 100);
  DrawRect(0, 0, 640, 480);
  FRlogic::Accumulator = 0;  // drawn at the previous step's scale, 0.5: 32x32 around (100, 100)
  text.render();
  EXPECT_EQ(headless::BackBufferPixel(100, 100) & 0xFFFFFF, 0x00C864u);  // green added to blue
  EXPECT_EQ(headless::BackBufferPixel(100, 120) & 0xFFFFFF, 0x000064u);
  EXPECT_EQ(headless::BackBufferPixel(70, 100) & 0xFFFFFF, 0x000064u);

  int r, g, b;
  GetColor(r, g, b);
  double sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(r + g + b, 765);
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
}

}  // namespace
