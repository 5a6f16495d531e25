/*
 * Tests the pulsing marker layers and the menu glow layers: how each update moves a layer's alpha
 * and turns it round, which layers stay put, and what Render leaves in the headless back buffer
 * and the drawing state. Reversals builds one layer with no picture at alpha 0.5 and checks every
 * update against the value stored before it. The drawing fixture clears the screen and supplies a
 * 20-unit white square.
 */
#include <gtest/gtest.h>

#include "effects/frlogic.h"
#include "effects/menu_marker.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/effects/drawing_fixture.h"

namespace {

// Steps (from 1) on which a pulsing layer's direction reversed.
std::vector<int> Reversals(float speed, int steps, float* lo = nullptr, float* hi = nullptr) {
  TblinkMarca marca;
  marca.crear(nullptr, speed, 1, 0.5f, LIGHTBLEND);
  auto layer = marca.Lista->First();
  EXPECT_EQ(layer->alfa, 0.5f);
  std::vector<int> out;
  int dir = layer->Direccion;
  // Sentinels outside any alpha a layer reaches, so the first step sets both.
  float mn = 9, mx = -9;
  for (int step = 1; step <= steps; ++step) {
    marca.update();
    // Each step adds speed times the direction held before it to the stored old alpha, compared
    // exactly in float.
    EXPECT_EQ(layer->oldalfa + speed * float(dir), layer->alfa);
    // A reversal belongs to the step whose update changed Direccion, so steps count from 1.
    if (layer->Direccion != dir) out.push_back(step);
    dir = layer->Direccion;
    mn = std::min(mn, layer->alfa);
    mx = std::max(mx, layer->alfa);
  }
  if (lo) *lo = mn;
  if (hi) *hi = mx;
  return out;
}

TEST(MenuLayers, PulseReversesOnTheStoredValue) {
  float lo, hi;
  // With 0.09 from 0.5, the turn on step 12 is at 0.5 + 12 × 0.09 = 1.58, and 16 steps later it is
  // at 1.58 − 1.44 = 0.14.
  EXPECT_EQ(Reversals(0.09f, 64, &lo, &hi), (std::vector<int>{12, 28, 44, 60}));  // a 32-step cycle
  EXPECT_NEAR(hi, 1.58f, 1e-5);
  EXPECT_NEAR(lo, 0.14f, 1e-5);
  // The 32-bit sums land just above 1.5, so these turn on the step that reaches it.
  EXPECT_EQ(Reversals(0.1f, 10).front(), 10);
  EXPECT_EQ(Reversals(0.2f, 5).front(), 5);
}

TEST(MenuLayers, SteadyLayersStayAtFullAlphaAndGlowsKeepTheirPlace) {
  TblinkMenus glow;
  // The first layer passes 0 where the second passes 1. Twenty updates must leave its alpha,
  // position, scale and blend as created.
  glow.crear(nullptr, 320, 140, 0.05f, 0, 0.75f, ALPHABLEND);
  glow.crear(nullptr, 321, 140, 0.09f, 1, 0.75f, LIGHTBLEND);
  auto steady = glow.Lista->First();
  for (int i = 0; i < 20; ++i) glow.update();
  EXPECT_EQ(steady->alfa, 1.0f);
  EXPECT_EQ(steady->oldalfa, 1.0f);
  EXPECT_EQ(steady->x, 320.0f);
  EXPECT_EQ(steady->Scale, 0.75f);
  EXPECT_EQ(steady->mezcla, ALPHABLEND);
  EXPECT_EQ(glow.Lista->Count(), 2);
}

struct LayerDrawing : DrawingTest {
  void SetUp() override {
    DrawingTest::SetUp();
    square = WhiteSquare(20);
    Cls();
  }
  // The top byte is masked off, so only colour counts as lit.
  static bool Lit(int x, int y) { return (headless::BackBufferPixel(x, y) & 0xFFFFFF) != 0; }
  TImage square;
};

TEST_F(LayerDrawing, MarkerDrawsAtThePointGivenAndGlowsAtTheirOwn) {
  TblinkMarca marca;
  marca.crear(square, 0.1f, 0, 1.0f, LIGHTBLEND);
  marca.crear(nullptr, 0.1f, 1, 1.0f, LIGHTBLEND);  // no picture: skipped
  TblinkMenus glow;
  glow.crear(square, 400, 300, 0.1f, 0, 2.0f, ALPHABLEND);
  marca.Render(100, 50);
  glow.Render();
  EXPECT_TRUE(Lit(105, 55));
  // The square is 20 wide, so x 105 falls inside it and x 125 falls outside.
  EXPECT_FALSE(Lit(125, 55));
  EXPECT_FALSE(Lit(5, 5));  // marker layers keep no position of their own
  EXPECT_TRUE(Lit(435, 335));  // scale 2: 40x40 from the handle
  EXPECT_FALSE(Lit(445, 345));
  double sx, sy;
  GetScale(sx, sy);
  // After both renders, scale and alpha are expected back at 1 and the blend at ALPHABLEND.
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(GetAlpha(), 1.0);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
}

TEST_F(LayerDrawing, AnEmptyMarkerLeavesTheDrawingStateAlone) {
  SetScale(3, 3);
  SetAlpha(0.25);
  SetBlend(LIGHTBLEND);
  TblinkMarca marca;
  marca.update();
  marca.Render(10, 10);
  double sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(sx, 3.0);
  EXPECT_EQ(GetAlpha(), 0.25);
  EXPECT_EQ(GetBlend(), LIGHTBLEND);
}

TEST_F(LayerDrawing, PulsingLayerIsDrawnAtTheInterpolatedAlpha) {
  TblinkMarca marca;
  marca.crear(square, 0.2f, 1, 1.0f, LIGHTBLEND);  // 0.5 -> 0.7
  marca.update();
  // Accumulator 0 draws at the old alpha, 0.5, which is about 128 of 255.
  FRlogic::Accumulator = 0;
  marca.Render(0, 0);
  // The low byte is one colour channel of the white square.
  const uint32_t atStep = headless::BackBufferPixel(10, 10) & 0xFF;
  Cls();
  // Accumulator 125 is a whole logic step, so the layer is drawn at the new alpha, 0.7, which is
  // about 179.
  FRlogic::Accumulator = 125;
  marca.Render(0, 0);
  const uint32_t atNext = headless::BackBufferPixel(10, 10) & 0xFF;
  EXPECT_NEAR(int(atStep), 128, 2);  // 0.5 of white
  EXPECT_NEAR(int(atNext), 179, 2);  // 0.7 of white
}

}  // namespace
