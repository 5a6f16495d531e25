// Scenery sets and the motion of their items.
#include <gtest/gtest.h>

#include <vector>

#include "effects/frlogic.h"
#include "game/scenery.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

std::vector<std::shared_ptr<TanimItem>> Items(Tescenario& s) {
  std::vector<std::shared_ptr<TanimItem>> out;
  s.AnimItems->ForEach([&](const std::shared_ptr<TanimItem>& i) { out.push_back(i); });
  return out;
}

std::vector<std::shared_ptr<TanimItem>> Build(int digit) {
  static Tescenario s;  // kept alive: the items are only looked at
  s = Tescenario();
  s.CrearFondoEscenario(digit, nullptr, nullptr, nullptr);
  return Items(s);
}

}  // namespace

TEST(Scenery, EachDigitBuildsItsSet) {
  struct Case {
    int digit;
    int count;
    float firstX, firstY;
    bool star;
  } cases[] = {{1, 5, 80, 30, true},   {2, 5, 60, 150, true},   {3, 7, 560, 150, false}, {4, 7, 560, 150, false},
               {5, 7, 560, 150, false}, {6, 3, 115, 200, true},  {7, 4, 80, 60, true},    {8, 3, 560, 385, false},
               {9, 3, 79, 314, false},  {0, 3, 70, 100, true}};
  int total = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    auto items = Build(c.digit);
    ASSERT_EQ(int(items.size()), c.count);
    total += c.count;
    EXPECT_FLOAT_EQ(items[0]->x, c.firstX);
    EXPECT_FLOAT_EQ(items[0]->oldx, c.firstX);
    EXPECT_FLOAT_EQ(items[0]->y, c.firstY);
    for (auto& it : items) {
      EXPECT_EQ(it->cambiaescala, c.star ? 1 : 0);
      EXPECT_FLOAT_EQ(it->alfa, c.star ? 0.8f : 1.0f);
      EXPECT_FLOAT_EQ(it->oldalfa, it->alfa);
      EXPECT_FLOAT_EQ(it->oldrotacion, it->rotacion);
      // Stars grow from nothing during the first step; objects keep their scale.
      EXPECT_FLOAT_EQ(it->oldscala, c.star ? 0.0f : it->escala);
      EXPECT_EQ(it->img, nullptr);  // no item picture: never drawn
    }
  }
  EXPECT_EQ(total, 47);
  EXPECT_TRUE(Build(10).empty());
  EXPECT_TRUE(Build(-1).empty());
  // Set 5 is the rocks of set 3 at their own small scales.
  EXPECT_FLOAT_EQ(Build(5)[2]->escala, 0.15f);
  EXPECT_FLOAT_EQ(Build(3)[2]->escala, 0.5f);
}

TEST(Scenery, DriftingItemWrapsToTheRightWithoutSweeping) {
  Tescenario s;
  s.CrearFondoEscenario(3, nullptr, nullptr, nullptr);
  auto rock = Items(s)[0];  // x 560, 13 units per second to the left
  s.Update();
  EXPECT_FLOAT_EQ(rock->x, 560 - 1.625f);
  EXPECT_FLOAT_EQ(rock->oldx, 560);
  rock->x = -49;
  s.Update();
  EXPECT_FLOAT_EQ(rock->x, 560);
  EXPECT_FLOAT_EQ(rock->oldx, 560);
  // Between steps it is drawn where it reappeared.
  FRlogic::Accumulator = 60;
  EXPECT_FLOAT_EQ(FRlogic::Between(rock->x, rock->oldx), 560);
  FRlogic::Accumulator = 0;
}

TEST(Scenery, StarScalePulsesAndClampsAtItsBounds) {
  Tescenario s;
  s.CrearFondoEscenario(2, nullptr, nullptr, nullptr);
  auto star = Items(s)[3];  // starts at its minimum 0.1, shrinking
  s.Update();
  EXPECT_FLOAT_EQ(star->escala, 0.1f);
  EXPECT_EQ(star->escaladir, 1);
  EXPECT_FLOAT_EQ(star->rotacion, 140 - 11);
  s.Update();
  EXPECT_NEAR(star->escala, 0.17f, 1e-6);

  // At its maximum and still growing: clamped, then shrinks.
  star->escala = star->escalaMax;
  star->escaladir = 1;
  s.Update();
  EXPECT_FLOAT_EQ(star->escala, star->escalaMax);
  EXPECT_EQ(star->escaladir, -1);
  s.Update();
  EXPECT_NEAR(star->escala, star->escalaMax - 0.07f, 1e-6);

  // Many steps never leave the range.
  for (int i = 0; i < 200; ++i) {
    s.Update();
    for (auto& it : Items(s)) {
      ASSERT_GE(it->escala, it->escalaMin);
      ASSERT_LE(it->escala, it->escalaMax);
    }
  }
}

TEST(Scenery, CraftDoNotTurnAndDiscsDoNotDrift) {
  Tescenario craft;
  craft.CrearFondoEscenario(8, nullptr, nullptr, nullptr);
  Tescenario discs;
  discs.CrearFondoEscenario(9, nullptr, nullptr, nullptr);
  for (int i = 0; i < 3; ++i) {
    craft.Update();
    discs.Update();
  }
  auto c = Items(craft);
  EXPECT_FLOAT_EQ(c[0]->rotacion, 0);
  EXPECT_FLOAT_EQ(c[0]->x, 560 - 3 * 150 / 8.0f);
  EXPECT_FLOAT_EQ(c[1]->x, 555 - 3 * 125 / 8.0f);
  auto d = Items(discs);
  const float turns[] = {-200, 220, -100}, starts[] = {60, 48, 175}, xs[] = {79, 218, 373};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(d[i]->x, xs[i]);
    EXPECT_FLOAT_EQ(d[i]->rotacion, starts[i] + 3 * turns[i]);
  }
}

TEST(Scenery, LevelPicksItsSetByLastDigit) {
  struct Case {
    int level, digit, set;
  } cases[] = {{1, 1, 1}, {9, 9, 9}, {10, 0, 10}, {11, 1, 1}, {20, 0, 10}, {99, 9, 9}, {100, 0, 10}, {107, 7, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(SceneryDigit(c.level), c.digit) << c.level;
    EXPECT_EQ(ScenerySetOfDigit(c.digit), c.set) << c.level;
  }
  EXPECT_EQ(ScenerySetOfDigit(10), 0);
  EXPECT_STREQ(SceneryFiles(10).fondo, "gfx_fondo\\fondo10.png");
  EXPECT_STREQ(SceneryFiles(4).frente, "gfx_fondo\\frente4b.png");
  EXPECT_STREQ(SceneryFiles(9).item, "gfx_fondo\\ItemA9b.png");
  EXPECT_EQ(SceneryFiles(11).fondo, nullptr);
}

namespace {

TImage Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b, int opaqueRows = -1) {
  auto img = std::make_shared<Image>();
  img->width = img->cellWidth = w;
  img->height = img->cellHeight = h;
  img->hasAlpha = true;
  img->rgba.assign(size_t(w) * h * 4, 0);
  for (int y = 0; y < (opaqueRows < 0 ? h : opaqueRows); ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* px = &img->rgba[(size_t(y) * w + x) * 4];
      px[0] = r, px[1] = g, px[2] = b, px[3] = 255;
    }
  return img;
}

uint32_t Rgb(int x, int y) { return headless::BackBufferPixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(SceneryDrawing, BackgroundItemsThenForeground) {
  PlatformInit();
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  TImage back = Solid(530, 500, 255, 0, 0);
  TImage front = Solid(530, 500, 0, 255, 0, 105);  // covers the top 100 rows of the screen
  TImage rock = Solid(86, 86, 0, 0, 255);
  FRlogic::Accumulator = 0;

  struct Case {
    int digit;
    TImage item;
    uint32_t atRock;  // colour at the second item's place (400, 200)
  } cases[] = {
      {3, rock, 0x0000FF},     // a rock, drawn at its scale
      {3, nullptr, 0xFF0000},  // no item picture: background and foreground only
      {1, rock, 0xFF0000},     // set 1 has no item there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    Tescenario s;
    s.CrearFondoEscenario(c.digit, back, front, c.item);
    Cls();
    s.Render();
    EXPECT_EQ(Rgb(400, 200), c.atRock);
    EXPECT_EQ(Rgb(400 + 30, 200), 0xFF0000u);  // the rock is 43 units wide at scale 0.5
    EXPECT_EQ(Rgb(0, 0), 0x00FF00u);           // foreground over everything
    EXPECT_EQ(Rgb(509, 479), 0xFF0000u);
  }

  // A star starts from nothing: invisible at the start of its first step.
  Tescenario stars;
  stars.CrearFondoEscenario(1, back, nullptr, rock);
  Cls();
  stars.Render();
  EXPECT_EQ(Rgb(270, 230), 0xFF0000u);
  stars.Update();
  FRlogic::Accumulator = 124;
  Cls();
  stars.Render();
  EXPECT_NE(Rgb(270, 230), 0xFF0000u);
  FRlogic::Accumulator = 0;
  headless::Reset();
}
