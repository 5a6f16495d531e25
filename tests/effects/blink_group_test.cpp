/*
 * Checks the group of moving pictures one logic step at a time: how a member's vertical drift
 * wraps round the screen and drags its previous position along, how alpha and scale swing between
 * bounds, which members the menu star field and the end-of-game picture add, and what a draw
 * leaves set. Members reads the group's list in order, so indexes follow creation order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/blink_group.h"
#include "effects/frlogic.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/effects/drawing_fixture.h"

namespace {

// Copies the members into a vector in list order, so tests can index them and keep hold of them
// across later steps.
std::vector<std::shared_ptr<TblinkGraphic>> Members(TBlinkGroup& group) {
  std::vector<std::shared_ptr<TblinkGraphic>> out;
  group.ListaObjetos->ForEach([&](const std::shared_ptr<TblinkGraphic>& m) { out.push_back(m); });
  return out;
}

// One wrap case: the starting y and speed, the y after one step, and whether that step wrapped.
struct Wrap {
  float y, yspeed;
  float afterStep;
  bool jumped;
};

TEST(PictureGroup, DriftWrapsAndTheTwinJumpsWithIt) {
  // Each step moves y by yspeed / 8: 200 - 50/8 = 193.75, while -95 - 11.25 = -106.25 is past -100
  // and lands on 540, and 545 + 12.5 = 557.5 is past 550 and lands on -90.
  const Wrap cases[] = {
      {-95.0f, -90.0f, 540.0f, true},     // rising past -100 re-enters from below
      {-88.75f, -90.0f, -100.0f, false},  // exactly -100 is not yet past
      {545.0f, 100.0f, -90.0f, true},     // falling past 550 re-enters from above
      {200.0f, -50.0f, 193.75f, false},
  };
  for (const Wrap& c : cases) {
    SCOPED_TRACE(c.y);
    TBlinkGroup group;
    group.crearObjeto(nullptr, 10, c.y, 0.6f, 0, c.yspeed, 1, 1, 0, 1, 0, 0.3f, 1, 1, 0, 0);
    group.updateObjeto();
    auto m = Members(group).front();
    EXPECT_FLOAT_EQ(m->y, c.afterStep);
    // A wrap also sets oldy to the new y, so drawing between the two positions cannot slide the
    // picture across the screen; an ordinary step keeps the start as oldy.
    EXPECT_FLOAT_EQ(m->oldy, c.jumped ? c.afterStep : c.y);
    EXPECT_EQ(m->x, 10.0f);
    EXPECT_EQ(m->alfa, 0.6f);  // no swing asked for
    EXPECT_EQ(m->escala, 0.3f);
  }
}

TEST(PictureGroup, AlphaAndScaleSwingPastTheirBoundsAndTurn) {
  TBlinkGroup group;
  group.crearObjeto(nullptr, 165, 100, 0.3f, 0, 0, 0.03f, 1, 0, 0, 1, 1, 1, 0, 0, 0);  // the eyes
  group.crearObjeto(nullptr, 130, 300, 0.8f, 0, 0, 0, 1, 0, 0, 0, 1.0f, 1, 0.03f, 1, 20);  // a letter
  auto members = Members(group);
  auto eyes = members[0], letter = members[1];

  // The eyes' alpha rises one step, 0.3 + 0.03; the letter's scale goes 1.0 + 0.03 = 1.03, already
  // past its upper bound, so its direction flips on this first step.
  group.updateObjeto();
  EXPECT_NEAR(eyes->alfa, 0.33f, 1e-6);
  EXPECT_NEAR(letter->escala, 1.03f, 1e-6);
  EXPECT_EQ(letter->direccionEscala, -1);  // turns on its first step
  EXPECT_EQ(letter->alfa, 0.8f);
  EXPECT_EQ(letter->frame, 20);

  // Sentinels outside every reachable value; 200 steps of 0.03 cover several full swings.
  float aLo = 9, aHi = -9, sLo = 9, sHi = -9;
  for (int step = 0; step < 200; ++step) {
    group.updateObjeto();
    aLo = std::min(aLo, eyes->alfa);
    aHi = std::max(aHi, eyes->alfa);
    sLo = std::min(sLo, letter->escala);
    sHi = std::max(sHi, letter->escala);
  }
  // Alpha runs between 0.2 and 1.0 and scale between 0.8 and 1.0, each overshooting by at most one
  // step before it turns.
  EXPECT_GT(aHi, 1.0f);
  EXPECT_LE(aHi, 1.03f + 1e-5f);
  EXPECT_LT(aLo, 0.2f);
  EXPECT_GE(aLo, 0.17f - 1e-5f);
  EXPECT_GT(sHi, 1.0f);
  EXPECT_LE(sHi, 1.03f + 1e-5f);
  EXPECT_LT(sLo, 0.8f);
  EXPECT_GE(sLo, 0.77f - 1e-5f);
}

struct GroupDrawing : DrawingTest {};

TEST_F(GroupDrawing, MenuStarFieldLayers) {
  headless::SetClock(1234);
  TBlinkGroup group;
  // With no picture the star field adds no members at all.
  AddMenuStarField(group, nullptr);
  EXPECT_TRUE(group.ListaObjetos->IsEmpty());

  TImage star = CreateImage(8, 8, 1);
  ASSERT_TRUE(star);
  AddMenuStarField(group, star);
  auto stars = Members(group);
  // Four layers of 20 in creation order, so a star's layer is its index / 20.
  ASSERT_EQ(stars.size(), 80u);
  const float speeds[4] = {-50, -35, -60, -90};
  const float maxScale[4] = {0.4f, 0.3f, 0.2f, 0.2f};
  for (size_t i = 0; i < stars.size(); ++i) {
    const auto& s = stars[i];
    const size_t layer = i / 20;
    EXPECT_EQ(s->yspeed, speeds[layer]);
    EXPECT_LT(s->escala, maxScale[layer]);
    EXPECT_GE(s->escala, maxScale[layer] == 0.2f ? 0.1f : 0.2f);
    EXPECT_GE(s->x, 0.0f);
    EXPECT_LT(s->x, 640.0f);
    EXPECT_GE(s->y, 0.0f);
    EXPECT_LT(s->y, 480.0f);
    EXPECT_EQ(s->alfa, 0.6f);
    EXPECT_EQ(s->moverY, 1);
    EXPECT_EQ(s->fadear, 0);
    EXPECT_EQ(s->escalar, 0);
  }
  // Both reseeds fall in the same millisecond: layers 3 and 4 start alike.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(stars[40 + i]->x, stars[60 + i]->x);
    EXPECT_EQ(stars[40 + i]->escala, stars[60 + i]->escala);
  }
}

TEST(PictureGroup, EndOfGamePictureWithItsPictures) {
  PlatformInit();
  RegisterAllEmbeddedFiles();
  TBlinkGroup group;
  group.CrearElementosGameOver();
  auto members = Members(group);
  const bool haveAll = LoadImage("incbin::gfx_gameover\\fondoGameOver.png") &&
                       LoadImage("incbin::gfx_gameover\\estrellaazul.png") &&
                       LoadImage("incbin::gfx_gameover\\ojos.png") &&
                       LoadImage("incbin::gfx_gameover\\Fuentes.png");
  // Members were collected before this check; the counts below only hold when every picture
  // loaded.
  if (!haveAll) GTEST_SKIP() << "end-of-game pictures not built in";
  // One background, 80 stars, the eyes, then one member per letter of the 15-letter phrase.
  ASSERT_EQ(members.size(), 1u + 80u + 1u + 15u);
  EXPECT_EQ(members[0]->x, 0.0f);
  EXPECT_EQ(members[0]->moverY, 0);
  EXPECT_EQ(members[1]->yspeed, -100.0f);
  EXPECT_EQ(members[1]->alfa, 0.3f);
  EXPECT_EQ(members[80]->yspeed, -200.0f);
  EXPECT_EQ(members[81]->x, 165.0f);
  EXPECT_EQ(members[81]->fadear, 1);
  // "YOUR WORLD IS MINE", four words centred on their places.
  std::string word;
  // Each letter's frame is its offset from 'A' in the font sheet.
  for (size_t i = 82; i < members.size(); ++i) word += char('A' + members[i]->frame);
  EXPECT_EQ(word, "YOURWORLDISMINE");
  EXPECT_EQ(members[82]->x, 70.0f);
  EXPECT_EQ(members.back()->x, 550.0f);
}

TEST_F(GroupDrawing, AWrappedStarIsNotDrawnSweepingAcrossTheScreen) {
  TImage star = WhiteSquare(16);
  TBlinkGroup group;
  group.crearObjeto(star, 100, -95, 1, 0, -90, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0);  // wraps to 540
  group.crearObjeto(star, 300, 200, 1, 0, -90, 1, 1, 0, 1, 0, 1, 1, 1, 0, 0);  // to 188.75
  // The first star wraps from -95 to 540, below the 480-line screen; the second moves from 200 to
  // 188.75.
  group.updateObjeto();
  Cls();
  FRlogic::Accumulator = 100;  // 0.8 of the way to the new step
  group.renderObjeto();
  // A star drawn part way between -95 and 540 would cross this column; it stays dark from top to
  // bottom.
  for (int y = 0; y < 480; y += 4) EXPECT_EQ(headless::BackBufferPixel(105, y) & 0xFFFFFF, 0u) << y;
  // The second star is drawn at 200 - 0.8 × 11.25 = 191, so a row inside it is lit and a row above
  // it is not.
  EXPECT_NE(headless::BackBufferPixel(305, 198) & 0xFFFFFF, 0u);
  EXPECT_EQ(headless::BackBufferPixel(305, 186) & 0xFFFFFF, 0u);
  double sx, sy;
  GetScale(sx, sy);
  // Rendering leaves scale 1, alpha 1 and the additive blend set for whatever draws next.
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(GetAlpha(), 1.0);
  EXPECT_EQ(GetBlend(), LIGHTBLEND);
}

}  // namespace
