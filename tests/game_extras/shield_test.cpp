/*
 * Exercises the shield bubble: its growth, bullet hits, shrinking and colour, and the ship's use
 * of a stored shield. Step advances one 125 ms period and runs the shield's update with the
 * fixture ship and a weapons list. BulletAtBubble puts a bullet at the ship's x and y 440, inside
 * the bubble. A BalaID below 4 moves down at 200 as an enemy bullet, and 4 or more moves up at
 * -285 as a player shot.
 */
#include "game/shield.h"

#include <algorithm>

#include "extras_support.h"

namespace {

class ShieldTest : public extras::Fixture {
 protected:
  std::shared_ptr<TactivaEscudo> shield = std::make_shared<TactivaEscudo>();
  std::shared_ptr<TWeapons> guns = std::make_shared<TWeapons>();
  TImage bubble = gametest::SolidStrip(86, 86, 1, true);
  TImage balas = gametest::Bullets();

  std::shared_ptr<TEscudoBurbuja> Bubble() { return shield->ListaEscudo->First(); }
  void Step() {
    Tick();
    shield->update(ship, guns, nullptr);
  }
  // An enemy bullet (or a player shot) right inside the bubble.
  void BulletAtBubble(int id) { guns->crearBala(balas, ship->x, 440, id < 4 ? 200 : -285, id, 0.4f, 0.4f, 4, nullptr); }
};

}  // namespace

TEST_F(ShieldTest, GrowsInTwoStepsAndAbsorbsEnemyBulletsButNotTheShipsShots) {
  shield->crear(bubble, ship->x, ship->y, nullptr);
  auto e = Bubble();
  // The bubble is centred at y 443 and grows 0.4 per step up to a Rescale of 0.8.
  EXPECT_EQ(e->y, 443);
  Step();
  EXPECT_FLOAT_EQ(e->Rescale, 0.4f);
  Step();
  EXPECT_FLOAT_EQ(e->Rescale, 0.8f);
  EXPECT_GE(e->alfa, 0.3f);
  EXPECT_LT(e->alfa, 0.7f);
  BulletAtBubble(0);
  BulletAtBubble(4);
  BulletAtBubble(5);
  Step();
  // Only the enemy bullet, BalaID 0, is absorbed: it adds one hit and one 15-particle burst. Both
  // shots, BalaID 4 and 5, stay in the list.
  EXPECT_EQ(e->impactos, 1);
  EXPECT_EQ(guns->ListaDisparos->Count(), 2);
  EXPECT_EQ(ParticleList->Count(), 15) << "one spark burst";
  guns->ListaDisparos->ForEach([](const std::shared_ptr<Tbala>& b) { EXPECT_GE(b->BalaID, 4); });
}

TEST_F(ShieldTest, FiveHitsHoldItSteadyAndTheSixthShrinksItAway) {
  shield->crear(bubble, ship->x, ship->y, nullptr);
  auto e = Bubble();
  Step();
  Step();
  // Two bullets on one step count twice.
  BulletAtBubble(0);
  BulletAtBubble(0);
  Step();
  EXPECT_EQ(e->impactos, 2);
  for (int i = 0; i < 3; i++) {
    BulletAtBubble(0);
    Step();
  }
  EXPECT_EQ(e->impactos, 5);
  const float alpha = e->alfa;
  // Four steps with no new hit at five hits leave both Rescale and alfa unchanged.
  for (int i = 0; i < 4; i++) Step();
  EXPECT_FLOAT_EQ(e->Rescale, 0.8f) << "steady at five hits";
  EXPECT_EQ(e->alfa, alpha);
  BulletAtBubble(0);
  Step();  // the sixth hit starts the shrinking on its own step
  // From 0.8 the bubble loses 0.1 per step. Counting the step of the sixth hit, it is gone after 6
  // steps.
  EXPECT_NEAR(e->Rescale, 0.7f, 1e-6);
  int steps = 1;
  while (!shield->ListaEscudo->IsEmpty() && steps < 20) {
    Step();
    steps++;
  }
  EXPECT_EQ(steps, 6);
}

TEST_F(ShieldTest, EndsWhenTheShipIsThrownOffThePlayfield) {
  shield->crear(bubble, ship->x, ship->y, nullptr);
  Step();
  // Moving the ship to x -50 takes it off the playfield, and the next step removes the bubble.
  ship->x = -50;
  Step();
  EXPECT_TRUE(shield->ListaEscudo->IsEmpty());
}

TEST_F(ShieldTest, AnEnemyBulletOnTheShipCostsNoLifeWhileTheBubbleStands) {
  shield->crear(bubble, ship->x, ship->y, nullptr);
  // A bullet straight on the ship's centre, below the bubble's reach.
  guns->crearBala(balas, ship->x + 30, 470, 200, 0, 0.4f, 0.4f, 4, nullptr);
  ship->update(guns, balas, nullptr, nullptr, nullptr, nullptr, shield, bubble, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr, 40, nullptr, nullptr);
  // While the bubble is in ListaEscudo, the ship's update leaves lives at 3 and estadoPlayer at 2.
  EXPECT_EQ(ship->lives, 3);
  EXPECT_EQ(ship->estadoPlayer, 2);
  shield->ListaEscudo->Clear();
  ship->update(guns, balas, nullptr, nullptr, nullptr, nullptr, shield, bubble, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr, 40, nullptr, nullptr);
  EXPECT_EQ(ship->lives, 2) << "the same bullet without the bubble";
}

TEST_F(ShieldTest, UsingAStoredShieldRaisesOneAndKeepsTheSecondStored) {
  ship->Slot2 = 1;
  ship->disparo_posible = 1;
  ship->Slot2_posible = 1;
  TSound on = extras::Tone(0.5, false);
  auto press = [&] {
    headless::AdvanceClock(300);
    headless::KeyTap(disparo2);
    headless::RunFrames(1);
    ship->update(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, shield, bubble, nullptr, nullptr, nullptr, on,
                 nullptr, nullptr, nullptr, 40, nullptr, nullptr);
  };
  // The first press uses the shield stored in Slot2: one bubble is raised, the slot empties to -1
  // and the bubble's sound plays.
  press();
  ASSERT_EQ(shield->ListaEscudo->Count(), 1);
  EXPECT_EQ(ship->Slot2, -1);
  EXPECT_TRUE(ChannelPlaying(Bubble()->canal));
  ship->Slot2 = 1;
  // A second press while a bubble stands raises no second one and leaves the shield stored in
  // Slot2.
  press();
  EXPECT_EQ(shield->ListaEscudo->Count(), 1);
  EXPECT_EQ(ship->Slot2, 1);
}

TEST_F(ShieldTest, TurnsRedderWithEveryHit) {
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  shield->crear(bubble, ship->x, ship->y, nullptr);
  auto e = Bubble();
  Step();
  Step();
  for (int hits : {0, 3, 6}) {
    e->impactos = hits;
    e->alfa = e->oldalfa = 0.5f;
    Cls();
    shield->render();
    // The pixel is sampled 3 left of the ship's x on row 443, the bubble's centre, inside the
    // solid strip.
    const uint32_t px = headless::BackBufferPixel(int(ship->x) - 3, 443);
    const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
    EXPECT_EQ(g, b) << hits;
    EXPECT_GT(r, 200) << hits;  // twice half of 255, added
    // Green and blue drop by 50 per hit and stop at 0. That gives 255 at 0 hits, 105 at 3, and 0
    // at 6, where 255 - 300 is clamped.
    const int expected = std::max(0, 255 - 50 * hits);
    EXPECT_NEAR(g, expected, 6) << hits;
  }
}
