// The display, the drawing state and Flip in test mode.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class Display : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
    ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  }
  void TearDown() override { headless::Reset(); }
};

TEST_F(Display, OpeningResetsTheDrawingStateToItsDefaults) {
  SetColor(10, 20, 30);
  SetAlpha(0.5);
  SetBlend(LIGHTBLEND);
  SetScale(2, 3);
  SetRotation(45);
  SetOrigin(5, 6);
  ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  int r, g, b;
  GetColor(r, g, b);
  double sx, sy, ox, oy;
  GetScale(sx, sy);
  GetOrigin(ox, oy);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(GetAlpha(), 1.0);
  EXPECT_EQ(GetBlend(), MASKBLEND);
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(sy, 1.0);
  EXPECT_EQ(GetRotation(), 0.0);
  EXPECT_EQ(ox, 0.0);
  EXPECT_EQ(oy, 0.0);
}

TEST_F(Display, FlipPresentsTheBackBufferAndAdvancesTheClock) {
  SetBlend(SOLIDBLEND);
  SetColor(255, 0, 0);
  DrawRect(10, 20, 30, 40);
  EXPECT_EQ(headless::BackBufferPixel(10, 20), 0xFFFF0000u);
  EXPECT_TRUE(headless::ReadBackBuffer().empty());
  int before = MilliSecs();
  Flip(1);
  auto frame = headless::ReadBackBuffer();
  ASSERT_EQ(frame.size(), 640u * 480u);
  EXPECT_EQ(frame[20 * 640 + 10], 0xFFFF0000u);
  EXPECT_EQ(frame[59 * 640 + 39], 0xFFFF0000u);
  EXPECT_EQ(frame[60 * 640 + 39], 0xFF000000u);
  EXPECT_EQ(frame[59 * 640 + 40], 0xFF000000u);
  EXPECT_EQ(MilliSecs() - before, 17);
  EXPECT_EQ(headless::FrameCount(), 1);
}

}  // namespace
