// Decoding pictures of every PNG kind, damaged files, strips, masking,
// grabbing and pictures that outlive the display.
#include "tests/platform_gfx/gfx_fixture.h"
#include "tests/support/scratch_dir.h"

#include <cstdio>
#include <fstream>
#include <tuple>

namespace {

// One PNG kind: the spec to encode and the two pixels the decoder must produce.
struct FormatCase {
  const char* name;
  testpng::Spec spec;  // a 2x1 picture
  uint32_t left, right;  // decoded 0xAARRGGBB
  bool hasAlpha;
};

class Format : public testing::TestWithParam<FormatCase> {};

// Every kind must decode to straight, not premultiplied, 0xAARRGGBB; hasAlpha is expected only for
// kinds with an alpha channel, a transparency key or palette alpha.
TEST_P(Format, DecodesToStraightRgba) {
  const FormatCase& c = GetParam();
  auto png = testpng::Encode(c.spec);
  TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, 0);
  ASSERT_TRUE(image) << c.name;
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);
  EXPECT_EQ(image->CellPixel(0, 0, 0), c.left) << c.name;
  EXPECT_EQ(image->CellPixel(0, 1, 0), c.right) << c.name;
  EXPECT_EQ(image->hasAlpha, c.hasAlpha) << c.name;
}

// Fills in the fixed 2x1 size with no interlace, so each case gives only its type, depth, samples
// and optional palette and transparency.
testpng::Spec S(int type, int depth, std::vector<uint8_t> samples, std::vector<uint8_t> palette = {},
                std::vector<uint8_t> trns = {}) {
  return testpng::Spec{2, 1, type, depth, false, std::move(samples), std::move(palette), std::move(trns)};
}

// Worked cases: for grey2, 0x70 is the bits 01 11, so the first pixel scales 1 to 0x55 and the
// second 3 to 0xFF. For grey4, 0x3F gives 3*17 = 0x33. The grey8 key 0x0010 makes the sample 0x10
// transparent. Palette indices 1 then 0 pick 200,100,50 then 9,8,7, and palette alpha 0x90 belongs
// to entry 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Format,
    testing::Values(
        FormatCase{"grey1", S(0, 1, {0x40}), 0xFF000000, 0xFFFFFFFF, false},
        FormatCase{"grey2", S(0, 2, {0x70}), 0xFF555555, 0xFFFFFFFF, false},
        FormatCase{"grey4", S(0, 4, {0x3F}), 0xFF333333, 0xFFFFFFFF, false},
        FormatCase{"grey8", S(0, 8, {0x10, 0xF0}), 0xFF101010, 0xFFF0F0F0, false},
        FormatCase{"grey16", S(0, 16, {0x12, 0x12, 0xFF, 0xFF}), 0xFF121212, 0xFFFFFFFF, false},
        FormatCase{"grey8 key", S(0, 8, {0x10, 0xF0}, {}, {0x00, 0x10}), 0x00101010, 0xFFF0F0F0, true},
        FormatCase{"grey alpha8", S(4, 8, {0x10, 0x80, 0xF0, 0xFF}), 0x80101010, 0xFFF0F0F0, true},
        FormatCase{"grey alpha16", S(4, 16, {0x10, 0x10, 0x80, 0x80, 0xF0, 0xF0, 0xFF, 0xFF}), 0x80101010, 0xFFF0F0F0,
                   true},
        FormatCase{"rgb8", S(2, 8, {1, 2, 3, 200, 100, 50}), 0xFF010203, 0xFFC86432, false},
        FormatCase{"rgb16", S(2, 16, {1, 1, 2, 2, 3, 3, 200, 200, 100, 100, 50, 50}), 0xFF010203, 0xFFC86432, false},
        FormatCase{"rgba8", S(6, 8, {1, 2, 3, 4, 200, 100, 50, 255}), 0x04010203, 0xFFC86432, true},
        FormatCase{"rgba16", S(6, 16, {1, 1, 2, 2, 3, 3, 4, 4, 200, 200, 100, 100, 50, 50, 255, 255}), 0x04010203,
                   0xFFC86432, true},
        FormatCase{"palette", S(3, 8, {1, 0}, {9, 8, 7, 200, 100, 50}), 0xFFC86432, 0xFF090807, false},
        FormatCase{"palette4", S(3, 4, {0x10}, {9, 8, 7, 200, 100, 50}), 0xFFC86432, 0xFF090807, false},
        FormatCase{"palette alpha", S(3, 8, {1, 0}, {9, 8, 7, 200, 100, 50}, {0x20, 0x90}), 0x90C86432,
                   0x20090807, true}),
    [](const testing::TestParamInfo<FormatCase>& testCase) {
      // gtest accepts only letters, digits and underscores in a parameter name, so every other
      // character, such as a space, becomes '_'.
      std::string n = testCase.param.name;
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// A 9x9 picture is large enough that every interlace pass holds pixels; red carries each pixel's
// index and green its complement, so a pixel put in the wrong place shows.
TEST(Picture, InterlacedPictureDecodes) {
  std::vector<uint8_t> samples;
  for (int i = 0; i < 9 * 9; ++i) samples.insert(samples.end(), {uint8_t(i), uint8_t(255 - i), 7});
  testpng::Spec spec{9, 9, 2, 8, true, samples, {}, {}};
  auto png = testpng::Encode(spec);
  TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, 0);
  ASSERT_TRUE(image);
  for (int i = 0; i < 81; ++i)
    EXPECT_EQ(image->CellPixel(0, i % 9, i / 9), 0xFF000007u | uint32_t(i) << 16 | uint32_t(255 - i) << 8);
}

TEST(Picture, DamagedBytesGiveNoImage) {
  auto png = testpng::Filled(32, 32, 0xFF123456);
  // Every cut, from an empty buffer to one byte short of the whole file.
  for (size_t cut = 0; cut < png.size(); ++cut)
    EXPECT_FALSE(LoadImageFromMemory(png.data(), cut, 0, 0, 0, 1, -1)) << "cut at " << cut;
  // A fixed pattern, so a failure repeats from run to run.
  std::vector<uint8_t> garbage(500);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 37 + 11);
  EXPECT_FALSE(LoadImageFromMemory(garbage.data(), garbage.size(), 0, 0, 0, 1, -1));
  auto broken = png;
  broken[png.size() / 2] ^= 0xFF;  // inside the compressed data: its checksum fails
  EXPECT_FALSE(LoadImageFromMemory(broken.data(), broken.size(), 0, 0, 0, 1, -1));
  // A null buffer of size 0 also gives no image.
  EXPECT_FALSE(LoadImageFromMemory(nullptr, 0, 0, 0, 0, 1, -1));
  EXPECT_FALSE(LoadImage("/nonexistent/picture.png"));
}

TEST(Picture, HugeDeclaredSizeIsRefused) {
  testpng::Spec spec{1, 1, 0, 8, false, {0}, {}, {}};
  auto png = testpng::Encode(spec);
  // Width and height fields of the header, set to 60000 x 60000.
  for (int i : {16, 20}) {
    // The bytes 00 00 EA 60 are 60000 in big-endian; width sits at byte 16 and height at byte 20,
    // after the 8-byte signature and the chunk's length and type.
    png[i] = 0, png[i + 1] = 0, png[i + 2] = 0xEA, png[i + 3] = 0x60;
  }
  EXPECT_FALSE(LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, -1));
}

// Loaded with -1, an RGB picture comes out masked and filtered: pure black turns transparent while
// 0xFF010000 stays. With FILTEREDIMAGE alone, black stays opaque.
TEST(Picture, MaskedPictureWithoutAlphaLosesItsBlack) {
  auto rgb = testpng::Rgb(2, 1, {0xFF000000, 0xFF010000});
  TImage masked = LoadImageFromMemory(rgb.data(), rgb.size(), 0, 0, 0, 1, -1);
  TImage plain = LoadImageFromMemory(rgb.data(), rgb.size(), 0, 0, 0, 1, FILTEREDIMAGE);
  ASSERT_TRUE(masked && plain);
  EXPECT_EQ(masked->CellPixel(0, 0, 0) >> 24, 0u);
  EXPECT_EQ(masked->CellPixel(0, 1, 0), 0xFF010000u) << "only pure black";
  EXPECT_EQ(plain->CellPixel(0, 0, 0), 0xFF000000u);
  EXPECT_EQ(masked->flags, MASKEDIMAGE | FILTEREDIMAGE);

  auto rgba = testpng::Rgba(1, 1, {0xFF000000});
  TImage withAlpha = LoadImageFromMemory(rgba.data(), rgba.size(), 0, 0, 0, 1, -1);
  EXPECT_EQ(withAlpha->CellPixel(0, 0, 0), 0xFF000000u) << "a picture with alpha keeps its black";
}

// A 512x278 sheet of 64x64 cells, each filled with its own number.
std::vector<uint8_t> LetterSheet() {
  // Each cell's number, row * 8 + column, goes in the red byte; 278 rows make four whole rows of
  // 64 plus 22 rows left over.
  std::vector<uint32_t> px(512 * 278, 0xFF000000);
  for (int y = 0; y < 278; ++y)
    for (int x = 0; x < 512; ++x) px[y * 512 + x] = 0xFF000000u | uint32_t((y / 64) * 8 + x / 64) << 16 | 0x40;
  return testpng::Rgba(512, 278, px);
}

TEST(Strip, CellsRunRowByRowAndPartialRowsBelongToNoCell) {
  auto png = LetterSheet();
  // Asks for 40 cells from cell 0, though the sheet holds only 32 whole cells, 8 across and 4
  // down.
  TImage sheet = LoadImageFromMemory(png.data(), png.size(), 64, 64, 0, 40, -1);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(ImageWidth(sheet), 64);
  EXPECT_EQ(ImageHeight(sheet), 64);
  int x = -1, y = -1;
  // Cell 25 is row 3, column 1, so its origin is (64, 192).
  ASSERT_TRUE(sheet->CellOrigin(25, x, y));
  EXPECT_EQ(x, 64);
  EXPECT_EQ(y, 192);
  for (int cell : {0, 7, 8, 25, 31}) EXPECT_EQ(sheet->CellPixel(cell, 10, 10) >> 16 & 0xFF, uint32_t(cell));
  // The 22 rows below the fourth row of cells make no fifth row.
  EXPECT_FALSE(sheet->CellOrigin(32, x, y));
  // A cell with no picture data reads as 0.
  EXPECT_EQ(sheet->CellPixel(32, 0, 0), 0u);
  EXPECT_FALSE(sheet->CellOrigin(40, x, y));
  EXPECT_FALSE(sheet->CellOrigin(-1, x, y));

  // Starting at cell 10 renumbers it as cell 0, so cell 2 holds sheet cell 12, and a count of 3
  // leaves cell 3 empty.
  TImage fromTen = LoadImageFromMemory(png.data(), png.size(), 64, 64, 10, 3, -1);
  ASSERT_TRUE(fromTen);
  EXPECT_EQ(fromTen->CellPixel(0, 0, 0) >> 16 & 0xFF, 10u);
  EXPECT_EQ(fromTen->CellPixel(2, 0, 0) >> 16 & 0xFF, 12u);
  EXPECT_EQ(fromTen->CellPixel(3, 0, 0), 0u) << "beyond the loaded count";
}

TEST_F(GfxTest, DrawingACellBeyondThePictureDrawsNothing) {
  auto png = LetterSheet();
  TImage sheet = LoadImageFromMemory(png.data(), png.size(), 64, 64, 0, 40, 0);
  SetBlend(ALPHABLEND);
  DrawImage(sheet, 0, 0, 9);
  // Cell 9 carries red 9 and blue 0x40, and drawn at 0,0 it covers pixels 0..63.
  EXPECT_EQ(At(5, 5), 0xFF090040u);
  EXPECT_EQ(At(63, 63), 0xFF090040u);
  EXPECT_EQ(At(64, 5), 0xFF000000u);
  Cls();
  // Cells 32 and 39 hold no data, 40 and -1 are out of range, and a null image is passed as well;
  // the screen must stay black.
  for (int frame : {32, 39, 40, -1}) DrawImage(sheet, 0, 0, frame);
  DrawImage(nullptr, 0, 0, 0);
  EXPECT_EQ(At(5, 5), 0xFF000000u);
}

TEST_F(GfxTest, GrabImageCopiesTheBackBufferIntoACell) {
  SetBlend(SOLIDBLEND);
  SetColor(255, 0, 0);
  DrawRect(100, 100, 5, 10);
  SetColor(0, 0, 255);
  DrawRect(105, 100, 5, 10);
  TImage copy = CreateImage(10, 10, 2, 0);
  ASSERT_TRUE(copy);
  DrawImage(copy, 300, 300, 1);  // made into a texture while still empty
  // Grabs the 10x10 area at (100, 100), red on the left half and blue on the right, into cell 1;
  // the draw below shows that the texture made earlier is updated too.
  GrabImage(copy, 100, 100, 1);
  EXPECT_EQ(copy->CellPixel(1, 0, 0), 0xFFFF0000u);
  EXPECT_EQ(copy->CellPixel(1, 9, 9), 0xFF0000FFu);
  EXPECT_EQ(copy->CellPixel(0, 0, 0), 0u) << "the other cell is untouched";
  Cls();
  SetBlend(ALPHABLEND);
  SetColor(255, 255, 255);
  DrawImage(copy, 20, 30, 1);
  EXPECT_EQ(At(20, 30), 0xFFFF0000u);
  EXPECT_EQ(At(29, 39), 0xFF0000FFu);
  EXPECT_EQ(At(30, 30), 0xFF000000u);
}

TEST_F(GfxTest, MaskedGrabLeavesBlackTransparentAndClipsAtTheEdge) {
  SetBlend(SOLIDBLEND);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 2, 2);
  TImage copy = CreateImage(8, 8, 1, MASKEDIMAGE | DYNAMICIMAGE);
  // Only the on-screen 4x4 part of the area is taken: the green 2x2 lands on texels 4..5, and the
  // black around it is made transparent by MASKEDIMAGE.
  GrabImage(copy, -4, -4, 0);
  EXPECT_EQ(copy->CellPixel(0, 0, 0), 0u) << "off screen";
  EXPECT_EQ(copy->CellPixel(0, 4, 4), 0xFF00FF00u);
  EXPECT_EQ(copy->CellPixel(0, 7, 7) >> 24, 0u) << "black made transparent";
  // Refused sizes: a zero or negative side, a side of 100000, and 8000 cells of 8000x8.
  for (auto [w, h, frames] : {std::tuple{0, 8, 1}, {8, -1, 1}, {8, 8, 0}, {100000, 8, 1}, {8, 100000, 1},
                              {8000, 8, 8000}})
    EXPECT_FALSE(CreateImage(w, h, frames, 0)) << w << "x" << h << " x" << frames;
}

TEST_F(GfxTest, PicturesOutliveTheDisplay) {
  TImage red = Picture(4, 4, 0xFFFF0000);
  TImage spare = Picture(4, 4, 0xFF00FF00);
  SetBlend(ALPHABLEND);
  DrawImage(red, 0, 0);
  DrawImage(spare, 8, 0);
  // Closes and reopens three times with different depths, and the same picture must draw on each
  // new display.
  for (int depth : {32, 0, 32}) {
    EndGraphics();
    EXPECT_FALSE(GraphicsOpen());
    DrawImage(red, 0, 0);  // harmless while closed
    ASSERT_EQ(Graphics(640, 480, depth, 60, 6), 1);
    SetBlend(ALPHABLEND);
    DrawImage(red, 10, 10);
    EXPECT_EQ(At(11, 11), 0xFFFF0000u) << "depth " << depth;
  }
  spare.reset();  // its texture died with an older display
  EndGraphics();
  EndGraphics();
  // Even a full platform restart keeps the picture usable.
  PlatformShutdown();
  PlatformInit();
  ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  SetBlend(ALPHABLEND);
  DrawImage(red, 10, 10);
  EXPECT_EQ(At(13, 13), 0xFFFF0000u);
}

TEST(Picture, LoadsFromAFilePath) {
  auto png = testpng::Filled(3, 2, 0xFF102030);
  test_support::ScratchDir scratch{"qo_picture_"};
  const std::string path = scratch.dir / "picture.png";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
  TImage image = LoadImage(path);
  ASSERT_TRUE(image);
  EXPECT_EQ(ImageWidth(image), 3);
  EXPECT_EQ(ImageHeight(image), 2);
  // Cells of 1x2, three of them across the 3x2 picture.
  TImage strip = LoadAnimImage(path, 1, 2, 0, 3);
  ASSERT_TRUE(strip);
  EXPECT_EQ(ImageWidth(strip), 1);
  MidHandleImage(strip);
  // The handle goes to half the cell size, so a 1x2 cell gives (0.5, 1.0).
  EXPECT_EQ(strip->handleX, 0.5);
  EXPECT_EQ(strip->handleY, 1.0);
  EXPECT_FALSE(LoadAnimImage(path, 4, 2, 0, 1)) << "cell wider than the picture";
  EXPECT_FALSE(LoadAnimImage(path, 1, 2, 0, 0)) << "no cells";
  std::remove(path.c_str());
}

}  // namespace

namespace {

TEST_F(GfxTest, SmoothScalingNeverBleedsInANeighbouringCell) {
  // Red cell beside green cell; each drawn enlarged and turned stays pure.
  std::vector<uint32_t> px;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 16; ++x) px.push_back(x < 8 ? 0xFFFF0000 : 0xFF00FF00);
  auto png = testpng::Rgba(16, 8, px);
  // Two 8x8 cells side by side; loaded with -1 the strip is filtered, as the assert checks, which
  // is what makes bleeding across the shared edge possible.
  TImage strip = LoadImageFromMemory(png.data(), png.size(), 8, 8, 0, 2, -1);
  ASSERT_TRUE(strip && (strip->flags & FILTEREDIMAGE));
  MidHandleImage(strip);
  SetBlend(SOLIDBLEND);
  SetScale(5, 5);
  // Scale 5 makes each cell 40x40 around its draw point, inside the 60x60 area checked, both
  // unturned and turned 30 degrees.
  for (double turn : {0.0, 30.0}) {
    Cls();
    SetRotation(turn);
    DrawImage(strip, 100, 100, 0);
    DrawImage(strip, 300, 100, 1);
    for (int y = 70; y < 130; ++y)
      for (int x = 70; x < 130; ++x) {
        uint32_t left = At(x, y), right = At(x + 200, y);
        EXPECT_EQ(left & 0x00FF00, 0u) << "green in the red cell at " << x << "," << y << " turn " << turn;
        EXPECT_EQ(right & 0xFF0000, 0u) << "red in the green cell at " << x << "," << y << " turn " << turn;
        // Stops at the first bad pixel so that one fault does not report thousands of failures.
        if (HasFailure()) return;
      }
  }
}

}  // namespace
