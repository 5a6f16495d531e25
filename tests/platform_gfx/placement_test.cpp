// Where a drawn cell lands: position rounding, origin, handle, scale, rotation.
#include "tests/platform_gfx/gfx_fixture.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Pixels of the 100x100 top-left area that are not black.
Pixels Lit() {
  Pixels lit;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if ((headless::BackBufferPixel(x, y) & 0xFFFFFF) != 0) lit.insert({x, y});
  return lit;
}

Pixels Box(int x0, int y0, int x1, int y1) {  // inclusive-exclusive
  Pixels box;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) box.insert({x, y});
  return box;
}

struct PlacementCase {
  const char* name;
  double x, y;
  double originX, originY;
  bool midHandle;
  double scaleX, scaleY;
  double rotation;
  int x0, y0, x1, y1;  // expected lit box
};

class Placement : public GfxTest, public testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, CoversTheExpectedPixels) {
  const PlacementCase& c = GetParam();
  // A 4 by 6 picture, so each unturned, unscaled case below expects a lit box 4 wide and 6 high,
  // scaled by the case's factors.
  TImage image = Picture(4, 6, 0xFFFFFFFF, 0);
  ASSERT_TRUE(image);
  // The mid handle moves the drawing point to the picture's centre. For the "mid handle" case, the
  // handle is at (2,3), so drawing at 30,30 lights 28..32 by 27..33.
  if (c.midHandle) MidHandleImage(image);
  SetBlend(ALPHABLEND);
  SetOrigin(c.originX, c.originY);
  SetScale(c.scaleX, c.scaleY);
  SetRotation(c.rotation);
  DrawImage(image, c.x, c.y);
  // The case name goes with the failure message, so a mismatch says which case broke.
  EXPECT_EQ(Lit(), Box(c.x0, c.y0, c.x1, c.y1)) << c.name;
}

// Worked traces: "rounded" 10.4,20.6 becomes 10,21; "origin" adds 5,-3 to 10,20, giving 15,17;
// "quarter turn" about the top-left corner swings the 6-high side to the left, giving 44..50 by
// 50..54.
INSTANTIATE_TEST_SUITE_P(
    Cases, Placement,
    testing::Values(PlacementCase{"whole", 10, 20, 0, 0, false, 1, 1, 0, 10, 20, 14, 26},
                    PlacementCase{"rounded", 10.4, 20.6, 0, 0, false, 1, 1, 0, 10, 21, 14, 27},
                    PlacementCase{"half rounds up", 10.5, 19.5, 0, 0, false, 1, 1, 0, 11, 20, 15, 26},
                    PlacementCase{"origin", 10, 20, 5, -3, false, 1, 1, 0, 15, 17, 19, 23},
                    PlacementCase{"mid handle", 30, 30, 0, 0, true, 1, 1, 0, 28, 27, 32, 33},
                    PlacementCase{"scaled", 10, 10, 0, 0, false, 2, 3, 0, 10, 10, 18, 28},
                    PlacementCase{"scaled around handle", 40, 40, 0, 0, true, 2, 2, 0, 36, 34, 44, 46},
                    PlacementCase{"half size", 40, 40, 0, 0, true, 0.5, 0.5, 0, 39, 39, 41, 42},
                    PlacementCase{"full turn", 10, 20, 0, 0, false, 1, 1, 360, 10, 20, 14, 26},
                    PlacementCase{"quarter turn", 50, 50, 0, 0, false, 1, 1, 90, 44, 50, 50, 54},
                    PlacementCase{"half turn", 50, 50, 0, 0, false, 1, 1, 180, 46, 44, 50, 50},
                    PlacementCase{"quarter turn centred", 50, 50, 0, 0, true, 1, 1, 90, 47, 48, 53, 52},
                    PlacementCase{"mirrored", 20, 20, 0, 0, false, -1, 1, 0, 16, 20, 20, 26}),
    [](const testing::TestParamInfo<PlacementCase>& testCase) {
      // Test names may hold only letters, digits and underscores, so "half rounds up" becomes
      // "half_rounds_up".
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(GfxTest, RotationTurnsClockwiseOnScreen) {
  // First column red, the rest green; a quarter turn clockwise puts the red
  // column along the top edge.
  std::vector<uint32_t> px;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) px.push_back(x == 0 ? 0xFFFF0000 : 0xFF00FF00);
  auto png = testpng::Rgba(4, 4, px);
  TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, 0);
  MidHandleImage(image);
  SetBlend(ALPHABLEND);
  SetRotation(90);
  DrawImage(image, 50, 50);
  // The turn is about the centre at 50,50, so the 4 by 4 picture covers 48..52. Its top row, 48,
  // must be red and row 49 green.
  for (int x = 48; x < 52; ++x) {
    EXPECT_EQ(At(x, 48), 0xFFFF0000u) << x;
    EXPECT_EQ(At(x, 49), 0xFF00FF00u) << x;
  }
}

TEST_F(GfxTest, RectanglesFollowOriginAndScale) {
  SetBlend(SOLIDBLEND);
  SetOrigin(3, 4);
  SetScale(2, 0.5);
  // Trace: x is 3 plus 10.4 rounded to 10, giving 13, and the width of 5 times 2 reaches 23. y is
  // 4 plus 10, giving 14, and the height of 8 times 0.5 reaches 18.
  DrawRect(10.4, 10, 5, 8);
  EXPECT_EQ(Lit(), Box(13, 14, 23, 18));
}

TEST_F(GfxTest, RotatedRectangleTurnsAroundItsCorner) {
  SetBlend(SOLIDBLEND);
  SetRotation(90);
  // A 6 by 4 rectangle turned a quarter about 50,50 lies 4 wide to the left, 46..50, and 6 high
  // downward, 50..56.
  DrawRect(50, 50, 6, 4);
  EXPECT_EQ(Lit(), Box(46, 50, 50, 56));
}

TEST_F(GfxTest, DebugTextDrawsInTheCurrentColour) {
  SetBlend(ALPHABLEND);
  SetColor(0, 255, 0);
  DrawText("I", 10, 10);
  Pixels lit = Lit();
  ASSERT_FALSE(lit.empty());
  for (auto [x, y] : lit) {
    // The lit pixels are expected to stay within one 8 by 8 cell from 10,10.
    EXPECT_TRUE(x >= 10 && x < 18 && y >= 10 && y < 18) << x << "," << y;
    EXPECT_EQ(At(x, y), 0xFF00FF00u);
  }
  Cls();
  DrawText("A B", 10, 10);
  Pixels ab = Lit();
  int left = 0, right = 0;
  // Lit pixels are counted on each side of x 18, where the first cell ends.
  for (auto [x, y] : ab) (x < 18 ? left : right)++;
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  // "A B" takes three cells: A at 10..18, the blank at 18..26, and B from 26 on.
  for (auto [x, y] : ab) EXPECT_FALSE(x >= 18 && x < 26) << "the blank keeps its cell empty";
}

}  // namespace

namespace {

TEST_F(GfxTest, PositionsThatAreNotNumbersOrFarAwayDrawNothing) {
  TImage image = Picture(4, 4, 0xFFFFFFFF);
  SetBlend(ALPHABLEND);
  const double nan = std::nan(""), inf = INFINITY;
  // Each bad value is tried as x, y, size and scale in turn. The scale is restored to 1 after each
  // try so that the next draw tests only its own argument.
  for (double bad : {nan, inf, -inf, 1e12, -1e12}) {
    DrawImage(image, bad, 10);
    DrawImage(image, 10, bad);
    DrawRect(bad, 0, 10, 10);
    DrawRect(0, 0, bad, 10);
    SetScale(bad, 1);
    DrawImage(image, 10, 10);
    SetScale(1, 1);
    if (!std::isfinite(bad)) {  // a large turn is still a turn
      SetRotation(bad);
      DrawImage(image, 10, 10);
      DrawRect(0, 0, 10, 10);
      SetRotation(0);
    }
  }
  // Across every bad input, no pixel of the top-left 100 by 100 area may be lit.
  EXPECT_TRUE(Lit().empty());
}

}  // namespace
