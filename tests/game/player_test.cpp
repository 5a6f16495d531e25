/*
 * Runs a Tplayer through its states on a headless clock and keyboard. Each fixture Step advances
 * the clock 125 ms, polls the system and calls update with the fixture's weapons, shake and final
 * message. The ship waits in state 3, slides in while in state 1, plays in state 2 and ends in
 * state 4. Enemy bullets and the reached zone cost a life, and the last life starts the final
 * letters. Tests build on each other's states through ToPlaying.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/final_message.h"
#include "game/shake.h"
#include "game_test_support.h"

namespace {

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gametest::FreshState();
    CreateParticleList();
    // The ship takes cell 13 of the all-opaque sheet.
    ship->crear(gametest::Sheet(), 13, nullptr);
  }
  // One logic step, 125 ms after the previous one.
  void Step() {
    headless::AdvanceClock(125);
    // System input is polled before update, so keys pressed or released since the last step reach
    // this step.
    PollSystem();
    ship->update(guns, balas, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, shake, msn, nullptr, 40, nullptr, nullptr);
  }
  void ToPlaying() {
    // Capped at 60 steps so a ship that never reaches state 2 cannot hang the test.
    for (int i = 0; i < 60 && ship->estadoPlayer != 2; i++) Step();
  }

  std::shared_ptr<Tplayer> ship = std::make_shared<Tplayer>();
  std::shared_ptr<TWeapons> guns = std::make_shared<TWeapons>();
  std::shared_ptr<Tshake> shake = std::make_shared<Tshake>();
  std::shared_ptr<TLanzarMensajeFinal> msn = std::make_shared<TLanzarMensajeFinal>();
  TImage balas = gametest::Bullets();
};

}  // namespace

TEST_F(PlayerTest, WaitsThenSlidesInToTheCentre) {
  int steps = 0;
  while (ship->estadoPlayer == 3 && steps < 40) {
    Step();
    steps++;
  }
  // The first step starts the 2200 ms wait; the first step past it slides.
  EXPECT_EQ(steps, 19);
  std::vector<float> xs;
  while (ship->estadoPlayer == 1) {
    Step();
    xs.push_back(ship->x);
  }
  // The ship gains 62.5 per step until it is held at 225, the centre. It then stays one more step
  // in state 1 before switching to state 2.
  EXPECT_EQ(xs, (std::vector<float>{12.5f, 75, 137.5f, 200, 225, 225}));
  EXPECT_EQ(ship->estadoPlayer, 2);
  EXPECT_EQ(ship->Vulnerable, 1);
}

TEST_F(PlayerTest, MovesWithInertiaBetweenItsLimits) {
  ToPlaying();
  headless::KeyPress(Teclaright);
  std::vector<float> speeds;
  for (int i = 0; i < 5; i++) {
    Step();
    speeds.push_back(ship->Player_Xspeed);
  }
  // The speed rises over three steps and then holds at 196.96.
  const float expected[] = {84.52f, 153.21f, 193.19f, 196.96f, 196.96f};
  for (int i = 0; i < 5; i++) EXPECT_NEAR(speeds[i], expected[i], 0.01f) << i;
  // Reversing keeps the angle: full speed the other way at once.
  headless::KeyRelease(Teclaright);
  headless::KeyPress(TeclaLeft);
  Step();
  EXPECT_NEAR(ship->Player_Xspeed, -196.96f, 0.01f);
  // Held against the left limit it stays there with its full angle.
  for (int i = 0; i < 40; i++) Step();
  EXPECT_EQ(ship->x, PLAYER_LIMITEI);
  EXPECT_EQ(ship->Valor_Sin_Velocidad, 100);
  // Released, it coasts while the angle falls by 25 per step.
  headless::KeyRelease(TeclaLeft);
  // One step of right turns the ship around, so the coasting step afterwards moves away from the
  // limit where growth in x can be seen.
  headless::KeyPress(Teclaright);
  Step();
  headless::KeyRelease(Teclaright);
  const float before = ship->x;
  Step();
  EXPECT_EQ(ship->Valor_Sin_Velocidad, 75);
  EXPECT_GT(ship->x, before);
}

TEST_F(PlayerTest, FiresOnAFreshPressAtMostEverySecondStep) {
  ToPlaying();
  Step();  // the first playing step arms the trigger
  int shots = 0;
  std::vector<int> shotSteps;
  for (int i = 0; i < 8; i++) {
    // Each iteration is a fresh press released after its step. Shots land on every second
    // iteration, so a press right after a shot is ignored.
    headless::KeyTap(disparo1);
    const int before = guns->ListaDisparos->Count();
    Step();
    headless::KeyRelease(disparo1);
    if (guns->ListaDisparos->Count() > before) {
      shots++;
      shotSteps.push_back(i);
    }
  }
  EXPECT_EQ(shotSteps, (std::vector<int>{0, 2, 4, 6}));
  auto b = guns->ListaDisparos->First();
  EXPECT_EQ(b->BalaX, ship->Player_OldX);
  EXPECT_EQ(b->yspeedBala, -285.0f);
  EXPECT_EQ(b->BalaFrame, 4);
  // The new bullet's previous y is 460 − 35 − 20 = 405.
  EXPECT_EQ(guns->ListaDisparos->First()->OldY, 460.0f - 35 - 20);
}

TEST_F(PlayerTest, AnEnemyBulletCostsALifeAndStartsTheShake) {
  ToPlaying();
  // An enemy bullet: kind 0, moving down at 200, scaled 0.4, placed on the ship.
  guns->crearBala(balas, ship->x, ship->y, 200, 0, 0.4f, 0.4f, 4, nullptr);
  Step();
  EXPECT_EQ(ship->lives, 2);
  EXPECT_EQ(ship->destruido, 1);
  EXPECT_EQ(ship->estadoPlayer, 3);
  // The ship restarts off screen at −50 to slide in again.
  EXPECT_EQ(ship->x, -50.0f);
  EXPECT_EQ(shake->Sacudir, 1);
  EXPECT_TRUE(guns->ListaDisparos->IsEmpty());
  // No second wait: sliding again from the next step.
  Step();
  EXPECT_EQ(ship->estadoPlayer, 1);
  EXPECT_EQ(ship->destruido, 0);
}

TEST_F(PlayerTest, OwnShotsAndBulletsOutOfReachDoNoHarm) {
  ToPlaying();
  // A player shot (kind 4, moving up) on the ship, and an enemy bullet 80 units to the side.
  guns->crearBala(balas, ship->x, ship->y, -285, 4, 1, 1, 4, nullptr);   // a player shot
  guns->crearBala(balas, ship->x + 80, ship->y, 200, 0, 1, 1, 4, nullptr);  // beside the ship
  Step();
  EXPECT_EQ(ship->lives, 3);
  EXPECT_EQ(ship->estadoPlayer, 2);
}

TEST_F(PlayerTest, TheLastLifeEndsInTheOutStateWithTheGameOverLetters) {
  ToPlaying();
  ship->lives = 1;
  guns->crearBala(balas, ship->x, ship->y, 200, 0, 0.4f, 0.4f, 4, nullptr);
  Step();
  EXPECT_EQ(ship->lives, 0);
  EXPECT_EQ(ship->estadoPlayer, 4);
  // With no lives left, message 1 starts.
  EXPECT_EQ(msn->VarID, 1);
}

TEST_F(PlayerTest, ReachingTheZoneTakesTheShipOut) {
  struct Case {
    int lives;
    int message;  // the letters started
  };
  for (const Case& c : {Case{3, 2}, Case{1, 1}}) {
    // The ship and message are rebuilt, so the second case inherits nothing from the first.
    SetUp();
    ship = std::make_shared<Tplayer>();
    msn = std::make_shared<TLanzarMensajeFinal>();
    ship->crear(gametest::Sheet(), 13, nullptr);
    ToPlaying();
    ship->lives = c.lives;
    ship->ZonaInvadida = 1;
    Step();
    EXPECT_EQ(ship->lives, c.lives - 1);
    EXPECT_EQ(ship->estadoPlayer, 4);
    EXPECT_EQ(ship->ZonaInvadida, 0);
    EXPECT_EQ(ship->CenterX, 225.0f);
    EXPECT_EQ(msn->VarID, c.message) << c.lives;
  }
}
