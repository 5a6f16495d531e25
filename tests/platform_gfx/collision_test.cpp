// Pixel-accurate overlap of two placed cells.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/platform.h"
#include "testkit/png_writer.h"

namespace {

// Loads a PNG as a single cell; the strip test passes 10, 10 and a count of 2 here to cut two
// cells instead. MidHandleImage moves the handle to the centre, so the position names the
// picture's centre.
TImage Make(const std::vector<uint8_t>& png, bool midHandle = false) {
  TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, -1);
  if (midHandle) MidHandleImage(image);
  return image;
}

// An opaque white square, 10 pixels wide by default.
TImage Solid(int size = 10) { return Make(testpng::Filled(size, size, 0xFFFFFFFF)); }
// Left half opaque, right half clear.
TImage Half(bool midHandle = false) {
  // Pixels are pushed row by row, matching the 10 by 10 size passed to Rgba.
  std::vector<uint32_t> px;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) px.push_back(x < 5 ? 0xFFFFFFFF : 0x00FFFFFF);
  return Make(testpng::Rgba(10, 10, px), midHandle);
}

// Where and how one image is placed: by default no turn, unit scale and the first cell.
struct Placed {
  TImage image;
  double x, y;
  double rotation = 0, sx = 1, sy = 1;
  int frame = 0;
};

// The images are built inside lambdas, so each case loads them when it runs.
struct CollideCase {
  const char* name;
  std::function<Placed()> a, b;
  bool expected;
};

class Collide : public testing::TestWithParam<CollideCase> {};

// Each case is checked in both argument orders and must give the same answer.
TEST_P(Collide, ReportsOverlapOfSolidTexels) {
  const CollideCase& c = GetParam();
  Placed a = c.a(), b = c.b();
  ResetCollisions(0);
  EXPECT_EQ(ImagesCollide2(a.image, a.x, a.y, a.frame, a.rotation, a.sx, a.sy, b.image, b.x, b.y, b.frame,
                           b.rotation, b.sx, b.sy),
            c.expected)
      << c.name;
  // The test is symmetric.
  EXPECT_EQ(ImagesCollide2(b.image, b.x, b.y, b.frame, b.rotation, b.sx, b.sy, a.image, a.x, a.y, a.frame,
                           a.rotation, a.sx, a.sy),
            c.expected)
      << c.name << " (swapped)";
}

// Traced cases: squares at x 0 and 9 share column 9, while x 10 only touches. Positions are
// truncated, so 10.9 acts as 10, and 0.9 with 9.9 act as 0 with 9. The centred half picture turned
// 180° at (5, 5) has its solid half in columns 5 to 9, so a square at -5 ends at column 4 and
// misses, while one at -4 reaches column 5. Turned 90° about its top-left corner at (20, 20), its
// solid half lands in rows 20 to 24, so a 2-pixel block at row 22 hits and one at row 26 misses.
// Doubling the scale makes the square span 0 to 19, halving it spans 0 to 4. Alpha 128 counts as
// solid and 127 as clear. A null image, a missing cell, NaN, 1e12 and zero scale all report no
// overlap.
INSTANTIATE_TEST_SUITE_P(
    Cases, Collide,
    testing::Values(
        CollideCase{"one column shared", [] { return Placed{Solid(), 0, 0}; }, [] { return Placed{Solid(), 9, 0}; },
                    true},
        CollideCase{"edges touch", [] { return Placed{Solid(), 0, 0}; }, [] { return Placed{Solid(), 10, 0}; },
                    false},
        CollideCase{"positions truncated apart", [] { return Placed{Solid(), 0, 0}; },
                    [] { return Placed{Solid(), 10.9, 0}; }, false},
        CollideCase{"positions truncated together", [] { return Placed{Solid(), 0.9, 0}; },
                    [] { return Placed{Solid(), 9.9, 0}; }, true},
        CollideCase{"clear half ignored", [] { return Placed{Half(), 0, 0}; }, [] { return Placed{Solid(), 5, 0}; },
                    false},
        CollideCase{"solid half hit", [] { return Placed{Half(), 0, 0}; }, [] { return Placed{Solid(), 4, 0}; },
                    true},
        CollideCase{"half turn moves the solid half", [] { return Placed{Half(true), 5, 5, 180}; },
                    [] { return Placed{Solid(), -5, 0}; }, false},
        CollideCase{"half turn solid half hit", [] { return Placed{Half(true), 5, 5, 180}; },
                    [] { return Placed{Solid(), -4, 0}; }, true},
        CollideCase{"quarter turn clockwise", [] { return Placed{Half(), 20, 20, 90}; },
                    [] { return Placed{Solid(2), 12, 22}; }, true},
        CollideCase{"quarter turn, clear part", [] { return Placed{Half(), 20, 20, 90}; },
                    [] { return Placed{Solid(2), 12, 26}; }, false},
        CollideCase{"diamond tip", [] { return Placed{Make(testpng::Filled(10, 10, 0xFFFFFFFF), true), 50, 50, 45}; },
                    [] { return Placed{Solid(2), 56, 50}; }, true},
        CollideCase{"inside the box, outside the diamond",
                    [] { return Placed{Make(testpng::Filled(10, 10, 0xFFFFFFFF), true), 50, 50, 45}; },
                    [] { return Placed{Solid(2), 57, 48}; }, false},
        CollideCase{"scaled up reaches", [] { return Placed{Solid(), 0, 0, 0, 2, 2}; },
                    [] { return Placed{Solid(2), 18, 18}; }, true},
        CollideCase{"scaled down misses", [] { return Placed{Solid(), 0, 0, 0, 0.5, 0.5}; },
                    [] { return Placed{Solid(2), 5, 0}; }, false},
        CollideCase{"scaled down hits", [] { return Placed{Solid(), 0, 0, 0, 0.5, 0.5}; },
                    [] { return Placed{Solid(2), 4, 4}; }, true},
        CollideCase{"no alpha channel is opaque",
                    [] { return Placed{Make(testpng::Rgb(10, 10, std::vector<uint32_t>(100, 0xFF000000))), 0, 0}; },
                    [] { return Placed{Solid(), 5, 5}; }, true},
        CollideCase{"alpha 127 is clear", [] { return Placed{Make(testpng::Filled(10, 10, 0x7FFFFFFF)), 0, 0}; },
                    [] { return Placed{Solid(), 5, 5}; }, false},
        CollideCase{"alpha 128 is solid", [] { return Placed{Make(testpng::Filled(10, 10, 0x80FFFFFF)), 0, 0}; },
                    [] { return Placed{Solid(), 5, 5}; }, true},
        CollideCase{"no image", [] { return Placed{nullptr, 0, 0}; }, [] { return Placed{Solid(), 0, 0}; }, false},
        CollideCase{"frame beyond the strip", [] { return Placed{Solid(), 0, 0, 0, 1, 1, 1}; },
                    [] { return Placed{Solid(), 0, 0}; }, false},
        CollideCase{"position not a number", [] { return Placed{Solid(), std::nan(""), 0}; },
                    [] { return Placed{Solid(), 0, 0}; }, false},
        CollideCase{"turn not a number", [] { return Placed{Solid(), 0, 0, std::nan("")}; },
                    [] { return Placed{Solid(), 0, 0}; }, false},
        CollideCase{"far away", [] { return Placed{Solid(), 1e12, 1e12}; }, [] { return Placed{Solid(), 1e12, 1e12}; },
                    false},
        CollideCase{"zero scale", [] { return Placed{Solid(), 0, 0, 0, 0, 1}; }, [] { return Placed{Solid(), 0, 0}; },
                    false}),
    [](const testing::TestParamInfo<CollideCase>& testCase) {
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// The strip is cut into two 10 by 10 cells: cell 0 is clear and cell 1 is solid, so only frame 1
// overlaps the solid square.
TEST(Collision, UsesTheRequestedCellOfAStrip) {
  // Two 10x10 cells: the first clear, the second solid.
  std::vector<uint32_t> px;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) px.push_back(x < 10 ? 0x00000000 : 0xFFFFFFFF);
  auto png = testpng::Rgba(20, 10, px);
  TImage strip = LoadImageFromMemory(png.data(), png.size(), 10, 10, 0, 2, -1);
  TImage solid = Solid();
  EXPECT_FALSE(ImagesCollide2(strip, 0, 0, 0, 0, 1, 1, solid, 0, 0, 0, 0, 1, 1));
  EXPECT_TRUE(ImagesCollide2(strip, 0, 0, 1, 0, 1, 1, solid, 0, 0, 0, 0, 1, 1));
}

}  // namespace
