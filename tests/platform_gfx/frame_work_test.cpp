// What the display leaves out or puts off must not show: cells drawn from
// their visible part land where the whole cell would, draws that cannot
// change a pixel are left out but solid ones are not, a clear comes before
// whatever follows it, the presented frame stays readable while the next
// one is drawn, and a scaled cell drawn again at the same size (kept
// stretched by the software renderer) changes the same pixels in the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tests/platform_gfx/gfx_fixture.h"

namespace {

class FrameWork : public GfxTest {
 protected:
  // 40x30, transparent but for a 6x4 block at (25, 9) and one faint texel
  // (alpha 1) at (3, 27), which must still be drawn.
  static TImage Bordered() {
    std::vector<uint32_t> px(40 * 30, 0x00FFFFFFu);
    for (int y = 9; y < 13; ++y)
      for (int x = 25; x < 31; ++x) px[y * 40 + x] = 0xFF20C040u;
    px[27 * 40 + 3] = 0x01FFFFFFu;
    auto png = testpng::Rgba(40, 30, px);
    return LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, 0);
  }
};

TEST_F(FrameWork, CellsLandWhereTheWholeCellWould) {
  TImage img = Bordered();
  SetImageHandle(img, 20, 15);
  SetBlend(LIGHTBLEND);
  SetOrigin(3, 2);
  DrawImage(img, 100.4, 200.6);  // cell's corner at pixel (83, 188)
  EXPECT_EQ(At(83 + 25, 188 + 9), 0xFF20C040u);
  EXPECT_EQ(At(83 + 30, 188 + 12), 0xFF20C040u);
  EXPECT_EQ(At(83 + 24, 188 + 9), 0xFF000000u);
  EXPECT_EQ(At(83 + 31, 188 + 12), 0xFF000000u);
  EXPECT_EQ(At(83 + 25, 188 + 13), 0xFF000000u);
  EXPECT_EQ(At(83 + 3, 188 + 27), 0xFF010101u);  // the faint texel widens the part drawn
  // Mirrored, the block mirrors around the handle too.
  Cls();
  SetOrigin(0, 0);
  SetScale(-1, 1);
  DrawImage(img, 100, 100);  // cell spans x 80..119, mirrored: texel x at 119 - x
  EXPECT_EQ(At(119 - 25, 100 - 15 + 9), 0xFF20C040u);
  EXPECT_EQ(At(119 - 30, 100 - 15 + 12), 0xFF20C040u);
  EXPECT_EQ(At(119 - 31, 100 - 15 + 12), 0xFF000000u);
  // Turned half a turn around the handle: the block lands mirrored both ways.
  Cls();
  SetScale(1, 1);
  SetRotation(180);
  DrawImage(img, 100, 100);
  // (texel x lands on pixel 100 - (x - 20) - 1; inner texels, as turning may
  // move an edge by a pixel)
  EXPECT_TRUE(Near(At(100 - (26 - 20) - 1, 100 - (10 - 15) - 1), 0xFF20C040u, 2));
  EXPECT_TRUE(Near(At(100 - (29 - 20) - 1, 100 - (11 - 15) - 1), 0xFF20C040u, 2));
  EXPECT_EQ(At(100 - (32 - 20) - 1, 100 - (11 - 15) - 1), 0xFF000000u);
  EXPECT_EQ(At(100 - (27 - 20) - 1, 100 - (14 - 15) - 1), 0xFF000000u);
}

TEST_F(FrameWork, OnlyDrawsThatCannotChangeAPixelAreLeftOut) {
  TImage white = Picture(20, 20, 0xFFFFFFFFu);
  SetBlend(SOLIDBLEND);
  SetColor(90, 90, 90);
  DrawRect(0, 0, 640, 480);
  struct Case {
    int blend;
    double alpha;
    int red;
    uint32_t expected;
  } cases[] = {
      {ALPHABLEND, 0.0, 255, 0xFF5A5A5Au},  {MASKBLEND, 0.0, 255, 0xFF5A5A5Au},
      {LIGHTBLEND, 0.0, 255, 0xFF5A5A5Au},  {LIGHTBLEND, 1.0, 0, 0xFF5A5A5Au},
      {SOLIDBLEND, 0.0, 255, 0xFFFF0000u},  // solid replaces whatever its alpha
      {ALPHABLEND, 1.0, 255, 0xFFFF0000u},
  };
  int x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(x);
    SetBlend(c.blend);
    SetAlpha(c.alpha);
    SetColor(c.red, 0, 0);
    DrawImage(white, x, 0);
    DrawRect(x, 100, 20, 20);
    EXPECT_EQ(At(x + 10, 10), c.expected);
    EXPECT_EQ(At(x + 10, 110), c.expected);
    x += 40;
  }
}

TEST_F(FrameWork, PresentedFrameStaysWhileTheNextIsClearedAndCovered) {
  TImage cover = Picture(640, 480, 0xFF3050A0u);
  SetBlend(SOLIDBLEND);
  SetColor(200, 10, 10);
  DrawRect(0, 0, 10, 10);
  Flip(1);
  // A clear followed by an opaque picture over the whole screen.
  SetClsColor(0, 255, 0);
  Cls();
  SetBlend(ALPHABLEND);
  SetColor(255, 255, 255);
  DrawImage(cover, 0, 0);
  EXPECT_EQ(headless::PresentedPixel(5, 5), 0xFFC80A0Au);
  EXPECT_EQ(headless::PresentedPixel(50, 50), 0xFF000000u);
  EXPECT_EQ(At(5, 5), 0xFF3050A0u);
  Flip(1);
  EXPECT_EQ(headless::PresentedPixel(5, 5), 0xFF3050A0u);
  // Two clears and nothing drawn: the frame shows the last clear colour.
  Cls();
  SetClsColor(0, 0, 255);
  Cls();
  Flip(1);
  EXPECT_EQ(headless::PresentedPixel(320, 240), 0xFF0000FFu);
  // A clear then a draw: the clear is under the draw.
  SetClsColor(0, 0, 0);
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(255, 255, 255);
  DrawRect(0, 0, 5, 5);
  EXPECT_EQ(headless::PresentedPixel(320, 240), 0xFF0000FFu);
  EXPECT_EQ(At(2, 2), 0xFFFFFFFFu);
  EXPECT_EQ(At(320, 240), 0xFF000000u);
}

// A smoothly scaled cell is stretched on every draw, unless kept stretched
// from an earlier draw at the same size: both must give the same frame.
TEST_F(FrameWork, AScaledCellDrawsTheSameEveryFrame) {
  std::vector<uint32_t> px(120 * 90);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 120; ++x) {
      int d = (x - 60) * (x - 60) + (y - 45) * (y - 45);  // a soft ring, transparent round it
      uint32_t a = d > 400 && d < 1600 ? uint32_t(255 - std::abs(d - 1000) / 3) : 0;
      px[y * 120 + x] = a << 24 | uint32_t(x * 2) << 16 | uint32_t(y * 2) << 8 | 0x80;
    }
  auto png = testpng::Rgba(120, 90, px);
  TImage ring = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, -1);
  MidHandleImage(ring);
  struct Case {
    int blend;
    double scale, alpha, x, y;
  } cases[] = {
      {LIGHTBLEND, 0.75, 0.6, 320.3, 200.6},  // inside the screen
      {ALPHABLEND, 1.5, 1.0, 30, 20.5},       // over the top-left corner
      {MASKBLEND, 0.8, 1.0, 600, 470},        // over the bottom-right corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blend);
    std::vector<uint32_t> first;
    for (int frame = 0; frame < 3; ++frame) {
      SetBlend(SOLIDBLEND);
      SetAlpha(1);
      SetScale(1, 1);
      SetColor(40, 90, 140);
      DrawRect(0, 0, 640, 480);
      SetBlend(c.blend);
      SetAlpha(c.alpha);
      SetColor(255, 200, 120);
      SetScale(c.scale, c.scale);
      DrawImage(ring, c.x, c.y);
      Flip(0);
      std::vector<uint32_t> now = headless::ReadBackBuffer();
      if (frame == 0) {
        first = now;
        EXPECT_NE(std::count(now.begin(), now.end(), now[0]), std::ptrdiff_t(now.size()));  // the ring shows
      } else {
        EXPECT_EQ(now, first) << "frame " << frame;
      }
    }
  }
  SetScale(1, 1);
  SetColor(255, 255, 255);
}

}  // namespace
