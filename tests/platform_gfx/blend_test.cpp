// Blend modes, colour and alpha as they land on the back buffer.
#include "tests/platform_gfx/gfx_fixture.h"

namespace {

// The colour painted under every blend case, with full alpha.
constexpr uint32_t kBackground = 0xFF6496C8;  // (100, 150, 200)

struct BlendCase {
  const char* name;
  int blend;
  uint32_t source;  // the picture's one pixel, 0xAARRGGBB
  int red, green, blue;
  double alpha;
  uint32_t expected;
};

// Each BlendCase runs as its own test instance on the graphics fixture.
class Blend : public GfxTest, public testing::WithParamInterface<BlendCase> {};

// The test paints a 16 by 16 solid patch, then draws an 8 by 8 picture at the origin. Pixel (4, 4)
// lies inside the picture and (12, 12) outside it.
TEST_P(Blend, MixesSourceWithDestination) {
  const BlendCase& c = GetParam();
  SetBlend(SOLIDBLEND);
  SetColor(100, 150, 200);
  DrawRect(0, 0, 16, 16);
  ASSERT_EQ(At(4, 4), kBackground);
  TImage image = Picture(8, 8, c.source, 0);
  ASSERT_TRUE(image);
  SetBlend(c.blend);
  SetColor(c.red, c.green, c.blue);
  SetAlpha(c.alpha);
  DrawImage(image, 0, 0);
  EXPECT_TRUE(Near(At(4, 4), c.expected)) << c.name;
  EXPECT_EQ(At(12, 12), kBackground) << "outside the picture";
}

// Worked cases: "alpha half" gives 200·0.5 + 100·0.5 = 150 (0x96) for red. "Light" gives 200 + 100
// = 300, clamped to 255. "Shade" gives 128·100/255 ≈ 50 (0x32). "Mask with alpha": texel alpha
// 0xC0 passes the cut, then the 0.5 alpha gives the "alpha half" result.
INSTANTIATE_TEST_SUITE_P(
    Modes, Blend,
    testing::Values(
        // solid copies the modulated colour whatever the alpha
        BlendCase{"solid", SOLIDBLEND, 0x80C86432, 255, 255, 255, 0.3, 0xFFC86432},
        BlendCase{"solid tinted", SOLIDBLEND, 0xFFC86432, 128, 255, 0, 1.0, 0xFF646400},
        // alpha: src * a + dst * (1 - a), a = texel alpha * alpha
        BlendCase{"alpha opaque", ALPHABLEND, 0xFFC86432, 255, 255, 255, 1.0, 0xFFC86432},
        BlendCase{"alpha half", ALPHABLEND, 0xFFC86432, 255, 255, 255, 0.5, 0xFF967D7D},
        BlendCase{"alpha texel half", ALPHABLEND, 0x80C86432, 255, 255, 255, 1.0, 0xFF967D7D},
        BlendCase{"alpha tinted", ALPHABLEND, 0xFFC86432, 0, 0, 255, 1.0, 0xFF000032},
        BlendCase{"alpha zero", ALPHABLEND, 0xFFC86432, 255, 255, 255, 0.0, kBackground},
        // light adds src * a, clamped at white
        BlendCase{"light", LIGHTBLEND, 0xFFC86432, 255, 255, 255, 1.0, 0xFFFFFAFA},
        BlendCase{"light half", LIGHTBLEND, 0xFF643210, 255, 255, 255, 0.5, 0xFF96AFD0},
        BlendCase{"light black adds nothing", LIGHTBLEND, 0xFF000000, 255, 255, 255, 1.0, kBackground},
        // shade multiplies
        BlendCase{"shade", SHADEBLEND, 0xFF80FF00, 255, 255, 255, 1.0, 0xFF329600},
        BlendCase{"shade white keeps", SHADEBLEND, 0xFFFFFFFF, 255, 255, 255, 1.0, kBackground},
        // mask: texel alpha cut at 128, then alpha-blended with the drawing alpha
        BlendCase{"mask 128 solid", MASKBLEND, 0x80C86432, 255, 255, 255, 1.0, 0xFFC86432},
        BlendCase{"mask 127 hidden", MASKBLEND, 0x7FC86432, 255, 255, 255, 1.0, kBackground},
        BlendCase{"mask with alpha", MASKBLEND, 0xC0C86432, 255, 255, 255, 0.5, 0xFF967D7D}),
    [](const testing::TestParamInfo<BlendCase>& testCase) {
      // Test parameter names may hold only letters, digits and underscores, so every other
      // character becomes '_'.
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Colour channels are clamped to 0 to 255 and alpha to 0 to 1. Drawing with the clamped values
// gives (255, 0, 128), and alpha 0 leaves the pixel unchanged.
TEST_F(GfxTest, ColourAndAlphaAreClamped) {
  SetColor(300, -20, 128);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  EXPECT_EQ(b, 128);
  SetAlpha(1.7);
  EXPECT_EQ(GetAlpha(), 1.0);
  SetAlpha(-0.3);
  EXPECT_EQ(GetAlpha(), 0.0);

  SetBlend(ALPHABLEND);
  SetColor(300, -20, 128);
  SetAlpha(1.7);
  DrawRect(0, 0, 4, 4);
  EXPECT_EQ(At(1, 1), 0xFFFF0080u);
  SetColor(0, 255, 0);
  SetAlpha(-0.3);
  DrawRect(0, 0, 4, 4);
  EXPECT_EQ(At(1, 1), 0xFFFF0080u) << "alpha 0 draws nothing";
}

// Four rectangles on the same background. Light adds half the source: 150 + 50 = 200 (0xC8) for
// green and 200 + 25 = 225 (0xE1) for blue. Shade at alpha 0.5 still gives the full multiply,
// 0x329600, and solid ignores alpha, giving 0x80FF00.
TEST_F(GfxTest, RectanglesUseColourAlphaAndBlend) {
  SetBlend(SOLIDBLEND);
  SetColor(100, 150, 200);
  DrawRect(0, 0, 40, 10);
  SetColor(200, 100, 50);
  SetAlpha(0.5);
  SetBlend(ALPHABLEND);
  DrawRect(0, 0, 10, 10);
  SetBlend(LIGHTBLEND);
  DrawRect(10, 0, 10, 10);
  SetBlend(SHADEBLEND);
  SetColor(128, 255, 0);
  DrawRect(20, 0, 10, 10);
  SetBlend(SOLIDBLEND);
  DrawRect(30, 0, 10, 10);
  EXPECT_TRUE(Near(At(5, 5), 0xFF967D7D));
  EXPECT_TRUE(Near(At(15, 5), 0xFFC8C8E1));
  EXPECT_TRUE(Near(At(25, 5), 0xFF329600));
  EXPECT_TRUE(Near(At(35, 5), 0xFF80FF00));
}

// Cls fills with the clear colour at full alpha, as the two opposite corners of the 640 by 480
// buffer show.
TEST_F(GfxTest, ClsUsesTheClearColour) {
  SetClsColor(10, 20, 30);
  Cls();
  EXPECT_EQ(At(0, 0), 0xFF0A141Eu);
  EXPECT_EQ(At(639, 479), 0xFF0A141Eu);
}

}  // namespace
