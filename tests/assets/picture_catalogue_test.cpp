// Every picture the game loads: built into the program under its exact name,
// of the size, colour type and cell layout the screens were laid out for,
// decodable by the game's own loader, and shaped for the way it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/embedded.h"
#include "platform/images.h"

namespace {

struct Entry {
  const char* name;  // as the game asks for it
  int width, height;
  bool alpha;
  int cellW = 0, cellH = 0, cells = 1;  // strips only
};

const Entry kCatalogue[] = {
    {"gfx\\spriteref.png", 86, 86, true},
    {"gfx\\spritesi.png", 258, 430, true, 86, 86, 15},
    {"gfx\\spritesj.png", 258, 430, true, 86, 86, 15},
    {"gfx\\spritesk.png", 258, 430, true, 86, 86, 15},
    {"gfx\\weapon3.png", 168, 28, true, 28, 28, 6},
    {"gfx\\burbuja.png", 16, 16, true},
    {"gfx\\trozo.png", 16, 16, true},
    {"gfx\\humo.png", 64, 64, true},
    {"gfx\\paneld.png", 140, 480, false},
    {"gfx\\Panelnumerosg.png", 120, 192, true, 40, 48, 12},
    {"gfx\\panelPausa.png", 87, 32, true},
    {"gfx\\paused.png", 140, 480, true},
    {"gfx\\bonuss.png", 96, 24, true, 24, 24, 4},
    {"gfx\\boestrella.png", 16, 15, true},
    {"gfx\\bonus.png", 192, 48, true, 48, 48, 4},
    {"gfx\\superlaser.png", 6, 484, true},
    {"gfx\\escudos48_13.png", 48, 52, true},
    {"gfx\\rejilla.png", 140, 480, true},
    {"gfx\\nodata.png", 73, 58, false},
    {"gfx\\escudoburbuja3.png", 86, 86, true},
    {"gfx\\neobonus4.png", 344, 86, true, 86, 86, 4},
    {"gfx\\barreraf.png", 33, 7, false},
    {"gfx\\Caracteres01.png", 512, 278, true, 64, 64, 26},
    {"gfx\\textosgris.png", 512, 512, true, 64, 64, 39},
    {"gfx_fondo\\fondo1.png", 530, 500, false},
    {"gfx_fondo\\fondo2.png", 530, 399, true},
    {"gfx_fondo\\fondo3.png", 530, 391, false},
    {"gfx_fondo\\fondo4.png", 530, 362, false},
    {"gfx_fondo\\fondo5.png", 530, 350, false},
    {"gfx_fondo\\fondo6.png", 530, 351, false},
    {"gfx_fondo\\fondo7.png", 530, 293, false},
    {"gfx_fondo\\fondo8.png", 530, 336, false},
    {"gfx_fondo\\fondo9.png", 530, 500, false},
    {"gfx_fondo\\fondo10.png", 530, 500, false},
    {"gfx_fondo\\frente1.png", 530, 500, true},
    {"gfx_fondo\\frente2.png", 530, 500, true},
    {"gfx_fondo\\frente3.png", 530, 500, true},
    {"gfx_fondo\\frente4b.png", 530, 500, true},
    {"gfx_fondo\\frente5c.png", 530, 500, true},
    {"gfx_fondo\\frente6.png", 530, 500, true},
    {"gfx_fondo\\frente7b.png", 530, 500, true},
    {"gfx_fondo\\frente8.png", 530, 500, true},
    {"gfx_fondo\\frente9.png", 530, 500, true},
    {"gfx_fondo\\frente10.png", 530, 500, true},
    {"gfx_fondo\\ItemA1.png", 42, 44, true},
    {"gfx_fondo\\ItemA3b.png", 86, 86, true},
    {"gfx_fondo\\ItemA4.png", 86, 86, true},
    {"gfx_fondo\\ItemA5.png", 86, 86, true},
    {"gfx_fondo\\ItemA8.png", 86, 42, true},
    {"gfx_fondo\\ItemA9b.png", 180, 180, true},
    {"gfx_gameover\\fondoGameOver.png", 640, 480, false},
    {"gfx_gameover\\ojos.png", 310, 117, true},
    {"gfx_gameover\\Fuentes.png", 512, 278, true, 64, 64, 26},
    {"gfx_gameover\\estrellaazul.png", 42, 44, true},
    {"gfx_menus\\logo.png", 640, 480, false},
    {"gfx_menus\\titulob.png", 640, 480, true},
    {"gfx_menus\\estelaTitulo.png", 640, 480, true},
    {"gfx_menus\\glintGlow.png", 640, 480, true},
    {"gfx_menus\\PebbleGlow.png", 640, 480, true},
    {"gfx_menus\\fondomenu.png", 640, 480, true},
    {"gfx_menus\\planetas.png", 640, 480, true},
    {"gfx_menus\\web.png", 357, 25, true},
    {"gfx_menus\\marca1.png", 640, 30, true},
    {"gfx_menus\\marca2.png", 640, 30, true},
    {"gfx_menus\\estelapause.png", 459, 196, true},
    {"gfx_menus\\estelapause2.png", 459, 196, true},
    {"gfx_menus\\pauseBlack.png", 459, 196, true},
    {"gfx_menus\\exitFondo.png", 640, 480, false},
    {"gfx_menus\\exitgame.png", 459, 196, true},
    {"gfx_menus\\exitgamemate.png", 459, 196, true},
    {"gfx_menus\\estelaexitgame.png", 459, 196, true},
    {"gfx_menus\\nubeexitgame.png", 459, 196, false},
    {"gfx_menus\\options.png", 459, 196, true},
    {"gfx_menus\\optionsEstela1.png", 459, 196, true},
    {"gfx_menus\\optionsEstela2.png", 459, 196, true},
    {"gfx_menus\\fondoOptionsb.png", 640, 480, false},
    {"gfx_menus\\configureKey.png", 459, 196, true},
    {"gfx_menus\\configureKeye1.png", 459, 196, true},
    {"gfx_menus\\configureKeye2.png", 459, 196, true},
    {"gfx_menus\\keyfondo.png", 640, 480, false},
    {"gfx_menus\\allbuttons.png", 600, 300, true, 60, 60, 48},
    {"gfx_menus\\best.png", 459, 196, true},
    {"gfx_menus\\beste1.png", 459, 196, true},
    {"gfx_menus\\beste2.png", 459, 196, true},
    {"gfx_menus\\fondoscore.png", 640, 480, false},
    {"gfx_menus\\fondoesta.png", 640, 480, true},
    {"gfx_menus\\sending.png", 640, 147, true},
    {"gfx_menus\\sended.png", 640, 147, true},
    {"gfx_menus\\sendingnot.png", 640, 147, true},
    {"gfx_menus\\press.png", 197, 37, true},
    {"gfx_menus\\nocd.png", 640, 480, false},
    {"gfx_menus\\donate.png", 640, 480, false},
    {"gfx_menus\\donateo.png", 118, 40, true},
    {"gfx_menus\\donateg.png", 118, 40, true},
    {"gfx_menus\\exito.png", 118, 40, true},
    {"gfx_menus\\exitg.png", 118, 40, true},
};

std::filesystem::path AssetsDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

uint32_t BigEndian32(const uint8_t* p) { return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3]; }

struct Header {
  bool ok = false;
  int width = 0, height = 0, bitDepth = 0, colourType = -1;
};

// The PNG signature and the IHDR chunk, straight from the embedded bytes.
Header ReadHeader(const EmbeddedFile& f) {
  static const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
  Header h;
  if (f.size < 33 || std::memcmp(f.data, kSignature, 8) != 0 || std::memcmp(f.data + 12, "IHDR", 4) != 0) return h;
  h.ok = true;
  h.width = int(BigEndian32(f.data + 16));
  h.height = int(BigEndian32(f.data + 20));
  h.bitDepth = f.data[24];
  h.colourType = f.data[25];
  return h;
}

TImage Load(const char* name, int cellW = 0, int cellH = 0, int cells = 1) {
  const std::string url = std::string("incbin::") + name;
  return cellW ? LoadAnimImage(url, cellW, cellH, 0, cells) : LoadImage(url);
}

uint8_t AlphaAt(const TImage& img, int x, int y) { return img->rgba[(size_t(y) * img->width + x) * 4 + 3]; }

// Bounding box and alpha-weighted centre of the pixels at or above `minAlpha`
// inside one cell of a strip.
struct Ink {
  int count = 0;
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  double cx = 0, cy = 0;
  int Width() const { return count ? right - left + 1 : 0; }
};

Ink CellInk(const TImage& img, int frame, int minAlpha) {
  Ink ink;
  const int perRow = img->width / img->cellWidth;
  const int x0 = (frame % perRow) * img->cellWidth, y0 = (frame / perRow) * img->cellHeight;
  double sum = 0;
  for (int y = 0; y < img->cellHeight; ++y)
    for (int x = 0; x < img->cellWidth; ++x) {
      const int a = AlphaAt(img, x0 + x, y0 + y);
      if (a < minAlpha) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      ink.cx += a * (x + 0.5), ink.cy += a * (y + 0.5), sum += a;
    }
  if (sum > 0) ink.cx /= sum, ink.cy /= sum;
  return ink;
}

// Any visible pixel on the outermost ring of a cell: the picture would be
// cut off at its edge, or would bleed into the next cell when filtered.
bool TouchesCellEdge(const TImage& img, int frame) {
  const Ink ink = CellInk(img, frame, 16);
  return ink.count && (ink.left == 0 || ink.top == 0 || ink.right == img->cellWidth - 1 ||
                       ink.bottom == img->cellHeight - 1);
}

class PictureCatalogue : public testing::Test {
 protected:
  static void SetUpTestSuite() { RegisterAllEmbeddedFiles(); }
};

TEST_F(PictureCatalogue, EveryPictureIsEmbeddedWithItsSizeColourTypeAndCells) {
  for (const Entry& e : kCatalogue) {
    SCOPED_TRACE(e.name);
    const EmbeddedFile* file = FindEmbeddedFile(std::string("incbin::") + e.name);
    ASSERT_NE(file, nullptr) << "not built into the program";
    const Header h = ReadHeader(*file);
    ASSERT_TRUE(h.ok) << "not a PNG";
    EXPECT_EQ(h.width, e.width);
    EXPECT_EQ(h.height, e.height);
    EXPECT_EQ(h.bitDepth, 8);
    // 6 = RGBA; 2 = RGB, drawn masked (black transparent).
    EXPECT_EQ(h.colourType, e.alpha ? 6 : 2);
    if (e.cellW) {
      EXPECT_EQ(e.width % e.cellW, 0);
      EXPECT_GE((e.width / e.cellW) * (e.height / e.cellH), e.cells) << "too few whole cells";
    }
    const TImage img = Load(e.name, e.cellW, e.cellH, e.cells);
    ASSERT_TRUE(img) << "the game's loader does not decode it";
    EXPECT_EQ(img->hasAlpha, e.alpha);
    EXPECT_EQ(ImageWidth(img), e.cellW ? e.cellW : e.width);
    EXPECT_EQ(ImageHeight(img), e.cellH ? e.cellH : e.height);
  }
}

TEST_F(PictureCatalogue, PictureFoldersHoldNothingElse) {
  std::set<std::string> expected, found;
  for (const Entry& e : kCatalogue) expected.insert(e.name);
  for (const char* folder : {"gfx", "gfx_fondo", "gfx_gameover", "gfx_menus"})
    for (const auto& f : std::filesystem::directory_iterator(AssetsDir() / folder))
      found.insert(std::string(folder) + "\\" + f.path().filename().string());
  EXPECT_EQ(found, expected);
}

// Pictures without alpha that fill their area must not contain pure black,
// which the masked draw would punch out as holes.
TEST_F(PictureCatalogue, OpaqueMaskedPicturesHaveNoHoles) {
  for (const char* name :
       {"gfx\\paneld.png", "gfx\\barreraf.png", "gfx_fondo\\fondo1.png", "gfx_fondo\\fondo3.png",
        "gfx_fondo\\fondo4.png", "gfx_fondo\\fondo5.png", "gfx_fondo\\fondo6.png", "gfx_fondo\\fondo7.png",
        "gfx_fondo\\fondo8.png", "gfx_fondo\\fondo9.png", "gfx_fondo\\fondo10.png",
        "gfx_gameover\\fondoGameOver.png", "gfx_menus\\logo.png", "gfx_menus\\exitFondo.png",
        "gfx_menus\\fondoOptionsb.png", "gfx_menus\\keyfondo.png", "gfx_menus\\fondoscore.png",
        "gfx_menus\\nocd.png", "gfx_menus\\donate.png"}) {
    SCOPED_TRACE(name);
    const TImage img = Load(name);
    ASSERT_TRUE(img);
    int holes = 0;
    for (int y = 0; y < img->height; ++y)
      for (int x = 0; x < img->width; ++x) holes += AlphaAt(img, x, y) == 0;
    EXPECT_EQ(holes, 0);
  }
}

// Cells that the game draws must hold something and stay inside their cell;
// cells it never draws stay empty.
TEST_F(PictureCatalogue, StripCellsAreFilledWhereUsedAndKeptInside) {
  struct Strip {
    const char* name;
    int used;  // cells 0..used-1 hold a picture
  };
  for (const Strip& s : {Strip{"gfx\\spritesi.png", 14}, Strip{"gfx\\spritesj.png", 14},
                         Strip{"gfx\\spritesk.png", 14}, Strip{"gfx\\weapon3.png", 6}, Strip{"gfx\\bonuss.png", 4},
                         Strip{"gfx\\bonus.png", 4}, Strip{"gfx\\neobonus4.png", 4},
                         Strip{"gfx\\Panelnumerosg.png", 12}, Strip{"gfx\\textosgris.png", 36},
                         Strip{"gfx\\Caracteres01.png", 26}, Strip{"gfx_gameover\\Fuentes.png", 26},
                         Strip{"gfx_menus\\allbuttons.png", 48}}) {
    const Entry* e = nullptr;
    for (const Entry& c : kCatalogue)
      if (std::string(c.name) == s.name) e = &c;
    ASSERT_NE(e, nullptr);
    const int total = (e->width / e->cellW) * (e->height / e->cellH);
    const TImage img = Load(e->name, e->cellW, e->cellH, total);
    ASSERT_TRUE(img);
    for (int f = 0; f < total; ++f) {
      SCOPED_TRACE(std::string(s.name) + " cell " + std::to_string(f));
      const Ink ink = CellInk(img, f, 128);
      if (f < s.used) {
        EXPECT_GT(ink.count, 8) << "empty cell";
        EXPECT_FALSE(TouchesCellEdge(img, f));
      } else {
        EXPECT_EQ(CellInk(img, f, 1).count, 0) << "unused cell is not empty";
      }
    }
    // Rows below the last whole row of cells belong to no cell.
    for (int y = (e->height / e->cellH) * e->cellH; y < e->height; ++y)
      for (int x = 0; x < e->width; ++x) ASSERT_EQ(AlphaAt(img, x, y), 0) << s.name << " stray row " << y;
  }
}

// Strips drawn around a centred handle keep their content centred, so a
// shot, an enemy or a letter lands where the game places it.
TEST_F(PictureCatalogue, CentredStripsKeepTheirContentCentred) {
  struct Centred {
    const char* name;
    int cellW, cellH, first, last;
  };
  for (const Centred& c : {Centred{"gfx\\spritesi.png", 86, 86, 0, 12}, Centred{"gfx\\spritesj.png", 86, 86, 0, 12},
                           Centred{"gfx\\spritesk.png", 86, 86, 0, 12}, Centred{"gfx\\weapon3.png", 28, 28, 0, 5},
                           Centred{"gfx\\bonuss.png", 24, 24, 0, 3}, Centred{"gfx\\neobonus4.png", 86, 86, 0, 3},
                           Centred{"gfx\\textosgris.png", 64, 64, 0, 35},
                           Centred{"gfx\\Caracteres01.png", 64, 64, 0, 25},
                           Centred{"gfx_gameover\\Fuentes.png", 64, 64, 0, 25}}) {
    const TImage img = Load(c.name, c.cellW, c.cellH, c.last + 1);
    ASSERT_TRUE(img);
    for (int f = c.first; f <= c.last; ++f) {
      SCOPED_TRACE(std::string(c.name) + " cell " + std::to_string(f));
      const Ink ink = CellInk(img, f, 128);
      const double tolerance = c.cellW * 0.12;
      EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, c.cellW / 2.0, tolerance);
      EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, c.cellH / 2.0, tolerance);
    }
  }
}

// Letters and digits are laid out at a fixed pitch: a glyph wider than its
// pitch would run into its neighbour.
TEST_F(PictureCatalogue, GlyphsFitTheirTextPitch) {
  struct Pitch {
    const char* name;
    int cellW, cellH, cells, maxWidth;
  };
  // Menu text: 32 x scale + 2 per letter, at scales down to 0.3 (about 38
  // cell units) while pulsing 0.1 above the scale: keep below 32.
  // Panel digits: 22 units apart at any scale. Message letters: 40 units at
  // a scale of 1 to 1.4 (FAILED MISSION). End-of-game letters: 30 units
  // apart at scales up to 1.
  for (const Pitch& p : {Pitch{"gfx\\textosgris.png", 64, 64, 36, 32}, Pitch{"gfx\\Panelnumerosg.png", 40, 48, 10, 22},
                         Pitch{"gfx\\Caracteres01.png", 64, 64, 26, 34},
                         Pitch{"gfx_gameover\\Fuentes.png", 64, 64, 26, 30}}) {
    const TImage img = Load(p.name, p.cellW, p.cellH, p.cells);
    ASSERT_TRUE(img);
    for (int f = 0; f < p.cells; ++f) {
      SCOPED_TRACE(std::string(p.name) + " cell " + std::to_string(f));
      EXPECT_LE(CellInk(img, f, 128).Width(), p.maxWidth);
    }
  }
}

// Pictures laid over others on a transparent ground fade out before their
// edge: a glow cut off by the picture's border shows as a hard line.
TEST_F(PictureCatalogue, OverlaysFadeOutBeforeTheirEdges) {
  for (const char* name :
       {"gfx\\humo.png", "gfx\\burbuja.png", "gfx\\boestrella.png", "gfx\\escudoburbuja3.png",
        "gfx\\panelPausa.png", "gfx\\rejilla.png", "gfx_fondo\\ItemA1.png", "gfx_fondo\\ItemA3b.png",
        "gfx_fondo\\ItemA4.png", "gfx_fondo\\ItemA5.png", "gfx_fondo\\ItemA8.png", "gfx_fondo\\ItemA9b.png",
        "gfx_gameover\\ojos.png", "gfx_gameover\\estrellaazul.png", "gfx_menus\\titulob.png",
        "gfx_menus\\estelaTitulo.png", "gfx_menus\\glintGlow.png", "gfx_menus\\PebbleGlow.png",
        "gfx_menus\\web.png", "gfx_menus\\marca1.png", "gfx_menus\\marca2.png",
        "gfx_menus\\estelapause.png", "gfx_menus\\estelapause2.png", "gfx_menus\\pauseBlack.png",
        "gfx_menus\\exitgame.png", "gfx_menus\\exitgamemate.png", "gfx_menus\\estelaexitgame.png",
        "gfx_menus\\nubeexitgame.png", "gfx_menus\\options.png", "gfx_menus\\optionsEstela1.png",
        "gfx_menus\\optionsEstela2.png", "gfx_menus\\configureKey.png", "gfx_menus\\configureKeye1.png",
        "gfx_menus\\configureKeye2.png", "gfx_menus\\best.png", "gfx_menus\\beste1.png", "gfx_menus\\beste2.png",
        "gfx_menus\\sending.png", "gfx_menus\\sended.png", "gfx_menus\\sendingnot.png", "gfx_menus\\press.png",
        "gfx\\nodata.png"}) {
    SCOPED_TRACE(name);
    const TImage img = Load(name);
    ASSERT_TRUE(img);
    int strongest = 0;
    for (int x = 0; x < img->width; ++x)
      strongest = std::max({strongest, int(AlphaAt(img, x, 0)), int(AlphaAt(img, x, img->height - 1))});
    for (int y = 0; y < img->height; ++y)
      strongest = std::max({strongest, int(AlphaAt(img, 0, y)), int(AlphaAt(img, img->width - 1, y))});
    EXPECT_LT(strongest, 24);
  }
}

// The panel draws a faint 8 behind every digit place: a lit digit must fall
// on the segments of that 8, not beside them.
TEST_F(PictureCatalogue, PanelDigitsLightSegmentsOfTheUnlitEight) {
  const TImage img = Load("gfx\\Panelnumerosg.png", 40, 48, 12);
  ASSERT_TRUE(img);
  auto alpha = [&](int frame, int x, int y) { return int(img->CellPixel(frame, x, y) >> 24); };
  for (int d = 0; d < 10; ++d) {
    SCOPED_TRACE("digit " + std::to_string(d));
    int outside = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 40; ++x)
        if (alpha(d, x, y) >= 220 && alpha(8, x, y) < 160) ++outside;
    EXPECT_EQ(outside, 0);
  }
}

// A pixel that shows on screen: by its alpha, or, in a picture without
// alpha (drawn additively), by its colour.
bool Visible(const TImage& img, uint32_t argb) {
  if (img->hasAlpha) return (argb >> 24) >= 16;
  return std::max({(argb >> 16) & 255u, (argb >> 8) & 255u, argb & 255u}) >= 16;
}

// The side panel is drawn at x 510 of a 640-wide screen, so only its first
// 130 columns are seen: nothing that matters may lie beyond them, in the
// panel picture or in what is drawn over it.
TEST_F(PictureCatalogue, SidePanelContentStaysOnScreen) {
  constexpr int kPanelX = 510, kScreenW = 640, kVisible = kScreenW - kPanelX;
  // The panel picture: past the visible part only the plain dark hull (a
  // lit rim, label or window there would be cut in half on screen).
  const TImage panel = Load("gfx\\paneld.png");
  ASSERT_TRUE(panel);
  int brightest = 0;
  for (int y = 0; y < panel->height; ++y)
    for (int x = kVisible; x < panel->width; ++x) {
      const uint8_t* p = &panel->rgba[(size_t(y) * panel->width + x) * 4];
      brightest = std::max({brightest, int(p[0]), int(p[1]), int(p[2])});
    }
  EXPECT_LE(brightest, 80) << "something lit beyond x " << kVisible << " of the panel";
  const TImage grid = Load("gfx\\rejilla.png");
  ASSERT_TRUE(grid);
  for (int y = 0; y < grid->height; ++y)
    for (int x = kVisible; x < grid->width; ++x) ASSERT_LT(AlphaAt(grid, x, y), 8) << "grid glow at " << x << "," << y;

  // Pictures drawn over the panel, top-left handles, at the places and
  // scales the panel and the pause menu use.
  struct Draw {
    const char* name;
    int cellW, cellH, cells;
    std::vector<int> frames;
    double x, scale;
  };
  const std::vector<int> digits = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const Draw& d : {Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, digits, 612, 0.45},  // last score digit
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, digits, 602, 0.6},   // wave
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, digits, 570, 0.8},   // lives
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, digits, 563, 0.6},   // level
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, {10}, 595, 1},       // play symbol
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, {11}, 593, 1},       // pause symbol
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, {1, 2, 3, 4, 5, 6, 7, 8}, 579, 1.3},
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, {1}, 576, 1.3},
                        Draw{"gfx\\Panelnumerosg.png", 40, 48, 12, {1}, 575, 1.3},
                        Draw{"gfx\\bonus.png", 48, 48, 4, {0}, 550, 1},
                        Draw{"gfx\\bonus.png", 48, 48, 4, {1}, 557, 1},
                        Draw{"gfx\\bonus.png", 48, 48, 4, {2}, 554, 1},
                        Draw{"gfx\\nodata.png", 0, 0, 1, {0}, 552, 1},
                        Draw{"gfx\\panelPausa.png", 0, 0, 1, {0}, 540, 1}}) {
    const TImage img = Load(d.name, d.cellW, d.cellH, d.cells);
    ASSERT_TRUE(img);
    for (int f : d.frames) {
      SCOPED_TRACE(std::string(d.name) + " cell " + std::to_string(f) + " at x " + std::to_string(int(d.x)));
      int right = -1;  // last column with visible ink
      for (int y = 0; y < ImageHeight(img); ++y)
        for (int x = 0; x < ImageWidth(img); ++x)
          if (Visible(img, img->CellPixel(f, x, y))) right = std::max(right, x);
      ASSERT_GE(right, 0) << "nothing drawn";
      EXPECT_LE(d.x + (right + 1) * d.scale, kScreenW);
    }
  }
}

TEST_F(PictureCatalogue, WavesShowDifferentEnemiesButTheSameShip) {
  const TImage sheets[3] = {Load("gfx\\spritesi.png", 86, 86, 15), Load("gfx\\spritesj.png", 86, 86, 15),
                            Load("gfx\\spritesk.png", 86, 86, 15)};
  for (const TImage& s : sheets) ASSERT_TRUE(s);
  auto cellPixels = [](const TImage& img, int frame) {
    std::vector<uint32_t> px;
    for (int y = 0; y < 86; ++y)
      for (int x = 0; x < 86; ++x) px.push_back(img->CellPixel(frame, x, y));
    return px;
  };
  for (int a = 0; a < 3; ++a)
    for (int b = a + 1; b < 3; ++b) {
      for (int f = 0; f < 12; ++f) EXPECT_NE(cellPixels(sheets[a], f), cellPixels(sheets[b], f)) << f;
      EXPECT_EQ(cellPixels(sheets[a], 13), cellPixels(sheets[b], 13)) << "the ship differs between sheets";
    }
  // Each enemy kind animates: its three cells are not all the same.
  for (const TImage& s : sheets)
    for (int kind = 0; kind < 4; ++kind)
      EXPECT_NE(cellPixels(s, kind * 3), cellPixels(s, kind * 3 + 1)) << "kind " << kind;
}

// Title layers drawn at the same point must line up: each glow is centred
// on the letters it lights.
TEST_F(PictureCatalogue, TitleGlowsLineUpWithTheirTitles) {
  struct Layers {
    const char* title;
    std::vector<const char*> glows;
  };
  for (const Layers& l :
       {Layers{"gfx_menus\\options.png", {"gfx_menus\\optionsEstela1.png", "gfx_menus\\optionsEstela2.png"}},
        Layers{"gfx_menus\\configureKey.png", {"gfx_menus\\configureKeye1.png", "gfx_menus\\configureKeye2.png"}},
        Layers{"gfx_menus\\best.png", {"gfx_menus\\beste1.png", "gfx_menus\\beste2.png"}},
        Layers{"gfx_menus\\exitgamemate.png", {"gfx_menus\\exitgame.png", "gfx_menus\\estelaexitgame.png"}},
        Layers{"gfx_menus\\pauseBlack.png", {"gfx_menus\\estelapause.png", "gfx_menus\\estelapause2.png"}},
        Layers{"gfx_menus\\titulob.png",
               {"gfx_menus\\glintGlow.png", "gfx_menus\\PebbleGlow.png", "gfx_menus\\estelaTitulo.png"}}}) {
    const TImage title = Load(l.title);
    ASSERT_TRUE(title);
    const Ink t = CellInk(title, 0, 128);
    for (const char* g : l.glows) {
      SCOPED_TRACE(std::string(l.title) + " / " + g);
      const TImage glow = Load(g);
      ASSERT_TRUE(glow);
      const Ink gi = CellInk(glow, 0, 40);
      ASSERT_GT(gi.count, 0);
      EXPECT_NEAR(gi.cx, t.cx, 12);
      // The glow's vertical extent lies over the letters.
      EXPECT_LE(gi.top, t.bottom);
      EXPECT_GE(gi.bottom, t.top);
    }
  }
}


// Enemy shots are drawn additively at 0.4 scale: they must cover most of
// their cell to stay bigger than a star on screen, and burn warm (red well
// above blue) with a white-hot centre, unlike the pale bluish stars.
TEST_F(PictureCatalogue, EnemyShotsStandOutAtTheirDrawnScale) {
  const TImage img = Load("gfx\\weapon3.png", 28, 28, 6);
  ASSERT_TRUE(img);
  auto rgba = [&](int frame, int x, int y) { return &img->rgba[(size_t(y) * img->width + frame * 28 + x) * 4]; };
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE("cell " + std::to_string(f));
    const Ink ink = CellInk(img, f, 128);
    EXPECT_GE(ink.Width(), 19);
    EXPECT_GE(ink.bottom - ink.top + 1, 19);
    double red = 0, blue = 0;
    for (int y = 0; y < 28; ++y)
      for (int x = 0; x < 28; ++x)
        if (rgba(f, x, y)[3] >= 128) red += rgba(f, x, y)[0], blue += rgba(f, x, y)[2];
    EXPECT_GT(red, 2 * blue);
    const uint8_t* core = rgba(f, int(ink.cx), int(ink.cy));
    EXPECT_GE(std::min({core[0], core[1], core[2], core[3]}), 200);
  }
}

// The upload banners' lines must read as separate words: inside each line's
// ink, the clear column gaps wider than a letter gap are exactly the gaps
// between its words.
TEST_F(PictureCatalogue, BannerWordsAreSpacedApart) {
  struct Banner {
    const char* name;
    int wordGaps[2];  // per line, above and below the rule
  };
  for (const Banner& b : {Banner{"gfx_menus\\sending.png", {1, 1}}, Banner{"gfx_menus\\sended.png", {1, 7}},
                          Banner{"gfx_menus\\sendingnot.png", {1, 3}}}) {
    const TImage img = Load(b.name);
    ASSERT_TRUE(img);
    for (int line = 0; line < 2; ++line) {
      SCOPED_TRACE(std::string(b.name) + " line " + std::to_string(line));
      const int top = line ? 80 : 8, bottom = line ? 140 : 68;
      std::vector<bool> inked(img->width);
      for (int x = 0; x < img->width; ++x)
        for (int y = top; y < bottom && !inked[x]; ++y) inked[x] = AlphaAt(img, x, y) >= 160;
      const auto first = std::find(inked.begin(), inked.end(), true);
      const auto last = std::find(inked.rbegin(), inked.rend(), true).base();
      ASSERT_TRUE(first < last);
      std::vector<int> gaps;
      int run = 0;
      for (auto it = first; it != last; ++it) {
        if (!*it) ++run;
        else if (run) gaps.push_back(run), run = 0;
      }
      // Letters glow into each other more in the big top line.
      const int wordGap = line ? 9 : 18;
      EXPECT_EQ(std::count_if(gaps.begin(), gaps.end(), [&](int g) { return g >= wordGap; }), b.wordGaps[line]);
    }
  }
}

}  // namespace
