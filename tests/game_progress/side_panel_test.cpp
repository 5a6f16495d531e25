// The side panel's veil and weapon-slot glow.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/side_panel.h"
#include "platform/headless.h"

TEST(SidePanel, VeilRisesInFourStepsOnceTheGameIsLost) {
  TPanel p;
  p.update();
  EXPECT_FLOAT_EQ(p.Alfa, 0);
  p.Quitar = 1;
  const float expected[] = {0.3f, 0.6f, 0.9f, 1.0f, 1.0f};
  for (float e : expected) {
    p.update();
    EXPECT_NEAR(p.Alfa, e, 1e-6);
  }
  EXPECT_FLOAT_EQ(p.oldalfa, 1);
}

TEST(SidePanel, SlotGlowStepsOncePerFrameAndTurnsPastItsLimit) {
  headless::SetClock(1000);
  TPanel p;
  // Frames 16 ms apart: one degree per frame, up to one past the limit, then
  // down to -1 and up again: 94 frames for the charge shots.
  int clock = 1000, frames = 0, peak = 0, low = 0;
  for (; frames < 94; ++frames) {
    clock += 16;
    headless::SetClock(clock);
    p.DibujarArmaVertical(8);
    peak = std::max(peak, p.ValorVariable);
    low = std::min(low, p.ValorVariable);
  }
  EXPECT_EQ(peak, 46);
  EXPECT_EQ(low, -1);
  EXPECT_EQ(p.ValorVariable, 0);
  EXPECT_EQ(p.direccion, 1);
  // Two renders within 5 ms step once.
  int before = p.ValorVariable;
  headless::SetClock(clock + 16);
  p.DibujarEscudo();
  p.DibujarNodata();
  EXPECT_EQ(p.ValorVariable, before + 1);
}

namespace {

// Digit strip whose cells are lit only in their leftmost pixels, so every
// drawn digit leaves a thin bright column at its x.
TImage MarkedDigits() {
  auto img = std::make_shared<Image>();
  img->width = 120;
  img->height = 192;
  img->cellWidth = 40;
  img->cellHeight = 48;
  img->cellCount = 12;
  img->hasAlpha = true;
  img->rgba.assign(size_t(img->width) * img->height * 4, 0);
  for (int y = 0; y < img->height; ++y)
    for (int x = 0; x < img->width; ++x)
      if (x % 40 < 3) {
        uint8_t* px = &img->rgba[(size_t(y) * img->width + x) * 4];
        px[0] = px[1] = px[2] = px[3] = 255;
      }
  return img;
}

int Red(int x, int y) { return int((headless::BackBufferPixel(x, y) >> 16) & 0xFF); }

class SidePanelDrawing : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
    panel.Ipanel = panel.rejilla = panel.nodata = panel.BonusImgP = nullptr;
    panel.Inumeros = MarkedDigits();
  }
  void TearDown() override { headless::Reset(); }
  TPanel panel;
};

}  // namespace

TEST_F(SidePanelDrawing, DigitsSitRightAlignedOverTheirUnlitEights) {
  struct Case {
    int score, level;
    std::vector<int> litScoreX, ghostOnlyScoreX, litLevelX, ghostOnlyLevelX;
  } cases[] = {
      {950, 12, {592, 602, 612}, {582, 523}, {550, 563}, {537}},
      {0, 7, {612}, {602, 592}, {563}, {537, 550}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.score);
    Cls();
    // The shake offset must not move the panel.
    SetOrigin(3, 3);
    PanelReading r;
    r.puntos = c.score;
    r.Level = c.level;
    panel.Render(r);
    const int scoreY = 155, levelY = 65;
    for (int x : c.litScoreX) EXPECT_GT(Red(x, scoreY), 80) << x;
    for (int x : c.ghostOnlyScoreX) {
      EXPECT_GT(Red(x, scoreY), 10) << x;
      EXPECT_LT(Red(x, scoreY), 60) << x;
    }
    for (int x : c.litLevelX) EXPECT_GT(Red(x, levelY), 120) << x;
    for (int x : c.ghostOnlyLevelX) EXPECT_LT(Red(x, levelY), 60) << x;
    double ox, oy;
    GetOrigin(ox, oy);
    EXPECT_EQ(ox, 0);
    EXPECT_EQ(oy, 0);
  }
}

TEST_F(SidePanelDrawing, VeilBlackensTheWholeScreenOnceTheGameIsLost) {
  PanelReading r;
  r.puntos = 950;
  Cls();
  panel.Render(r);
  ASSERT_GT(Red(612, 155), 80);
  panel.Quitar = 1;
  for (int i = 0; i < 5; ++i) panel.update();  // black from the fourth step on
  Cls();
  SetColor(255, 255, 255);
  DrawRect(0, 0, 640, 480);  // a lit playfield beneath
  panel.Render(r);
  EXPECT_EQ(Red(612, 155), 0);
  EXPECT_EQ(Red(100, 100), 0);
}
