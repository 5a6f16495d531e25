/*
 * Drives the bonus saucer through its launcher on a fake clock and checks when it launches, how it
 * crosses the playfield, and how the superlaser or a player shot brings it down as a capsule. The
 * fixture builds one launcher plus the capsule dispenser and superlaser that its update is handed.
 * Step advances one 125 ms logic period before that update, so every count here is in those
 * periods. Launch only calls the launch routine while the saucer list is empty.
 */
#include "game/bonus_ship.h"

#include "extras_support.h"
#include "game/capsules.h"
#include "game/superlaser.h"

namespace {

class BonusShipTest : public extras::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    launcher = std::make_shared<TEnvioNaveT>();  // made at the fixture's clock
  }
  std::shared_ptr<TEnvioNaveT> launcher;
  std::shared_ptr<TdispensaBonus> capsules = std::make_shared<TdispensaBonus>();
  std::shared_ptr<TArmarSuperlaser> laser = std::make_shared<TArmarSuperlaser>();
  TImage sheet = gametest::Sheet();
  TImage saucer = gametest::SolidStrip(86, 86, 4, true);
  TImage capsuleStrip = gametest::SolidStrip(24, 24, 4, true);
  TImage beam = gametest::SolidStrip(6, 484, 1, true);

  std::shared_ptr<TNaveT> Ship() { return launcher->listaNaveT->First(); }
  void Launch(int turns) {
    if (launcher->listaNaveT->IsEmpty()) launcher->LanzarNaveBonus(sheet, saucer, turns, launcher, nullptr);
  }
  void Step() {
    Tick();
    launcher->update(laser, capsuleStrip, ship, capsules, nullptr, nullptr, nullptr);
  }
};

}  // namespace

TEST_F(BonusShipTest, LaunchesOnlyAfterTheRestAndTheFourthEdgeTurn) {
  // The launcher was made at clock 100000, so 11990 ms later is still short of the 12 s rest, and
  // both calls leave the list empty.
  headless::AdvanceClock(11990);
  Launch(9);
  Launch(9);
  EXPECT_TRUE(launcher->listaNaveT->IsEmpty()) << "no ship in the first 12 s";
  headless::AdvanceClock(20);
  // At 12010 ms past creation the rest is over, and a call with a count of 3 only arms the launch
  // by setting TiempoLazarBonus to 1.
  Launch(3);
  EXPECT_EQ(launcher->TiempoLazarBonus, 1);
  headless::AdvanceClock(5000);
  Launch(3);
  EXPECT_TRUE(launcher->listaNaveT->IsEmpty()) << "armed, waiting for the fourth turn";
  // The armed launch fires only once the count given is 4, however late that is. The rest deadline
  // then restarts 12 s from now, and the saucer starts at (-50, 50).
  Launch(4);
  ASSERT_EQ(launcher->listaNaveT->Count(), 1);
  EXPECT_EQ(launcher->TiempoLazarBonus, 0);
  EXPECT_EQ(launcher->TiempoBonus, MilliSecs() + 12000);
  EXPECT_EQ(Ship()->x, -50);
  EXPECT_EQ(Ship()->y, 50);
}

TEST_F(BonusShipTest, CrossesTwentyUnitsAStepAnimatingOnceAStepAndLeavesAt590) {
  launcher->crear(sheet, saucer, nullptr);
  auto n = Ship();
  int steps = 0;
  std::vector<int> frames;
  while (launcher->listaNaveT->Contains(n) && steps < 50) {
    Step();
    steps++;
    ASSERT_EQ(n->x - n->oldx, 20);
    frames.push_back(n->frame);
  }
  // From x -50 at 20 per step, 32 steps reach -50 + 32 × 20 = 590, where the saucer leaves the
  // list. Its frame cycles through the four cells once per step, starting at 1.
  EXPECT_EQ(steps, 32);
  EXPECT_EQ(n->x, 590);
  EXPECT_EQ((std::vector<int>(frames.begin(), frames.begin() + 6)), (std::vector<int>{1, 2, 3, 0, 1, 2}));
  // Leaving at the far edge restarts the 12 s rest from now and leaves the launch disarmed.
  EXPECT_EQ(launcher->TiempoBonus, MilliSecs() + 12000);
  EXPECT_EQ(launcher->TiempoLazarBonus, 0);
}

TEST_F(BonusShipTest, TheSuperlaserBringsItDownAndDropsACapsuleAtY30) {
  TSound boom = extras::Tone(1.0, false);
  launcher->crear(sheet, saucer, boom);
  auto n = Ship();
  TChannel ch = n->canal;
  EXPECT_FALSE(ChannelPlaying(ch));
  // The beam stands one unit left of the ship's x, so 151 puts it at 150, which the saucer reaches
  // after 10 steps of 20 from -50.
  ship->x = ship->Player_OldX = 151;  // beam at x 150
  laser->crear(beam, ship->x, ship->y, nullptr);
  int steps = 0;
  while (!launcher->listaNaveT->IsEmpty() && steps < 40) {
    Step();
    steps++;
  }
  // The cap of 40 steps only stops a saucer that never falls; the hit must come well before it.
  ASSERT_LT(steps, 40);
  EXPECT_TRUE(ChannelPlaying(ch));
  ASSERT_EQ(capsules->ListaBonus->Count(), 1);
  auto c = capsules->ListaBonus->First();
  // The beam's capsule drops at y 30 near the beam's x, and the rest restarts 12 s from now.
  EXPECT_EQ(c->y, 30);
  EXPECT_NEAR(c->x, 150, 30);
  EXPECT_EQ(ParticleList->Count(), 10 + 20 + 7 + 7);
  EXPECT_EQ(launcher->TiempoBonus, MilliSecs() + 12000);
}

TEST_F(BonusShipTest, APlayerShotBringsItDownButAnEnemyBulletDoesNot) {
  auto guns = std::make_shared<TWeapons>();
  TImage balas = gametest::Bullets();
  launcher->crear(sheet, saucer, nullptr);
  auto n = Ship();
  for (int i = 0; i < 10; i++) Step();  // at x 150
  const int bonusDeadline = launcher->TiempoBonus;
  auto gunsStep = [&] {
    guns->update(nullptr, launcher, nullptr, nullptr, capsules, ship, capsuleStrip, nullptr);
  };
  // BalaID 0 moving down at 200 is an enemy bullet, and it passes the saucer with no effect.
  guns->crearBala(balas, float(n->oldx), 60, 200, 0, 0.4f, 0.4f, 4, nullptr);
  gunsStep();
  EXPECT_EQ(launcher->listaNaveT->Count(), 1);
  guns->ListaDisparos->Clear();
  guns->crearBala(balas, float(n->oldx), 60, -320, 5, 1, 1, 4, nullptr);  // even a charge shot is used up
  gunsStep();
  // The player shot, BalaID 5 moving up, downs the saucer and is itself removed from
  // ListaDisparos.
  EXPECT_TRUE(launcher->listaNaveT->IsEmpty());
  EXPECT_TRUE(guns->ListaDisparos->IsEmpty());
  ASSERT_EQ(capsules->ListaBonus->Count(), 1);
  // A shot's capsule drops at the saucer's previous x plus 5 and at y 40, not at y 30 as with the
  // beam.
  EXPECT_EQ(capsules->ListaBonus->First()->x, float(n->oldx + 5));
  EXPECT_EQ(capsules->ListaBonus->First()->y, 40);
  EXPECT_EQ(launcher->TiempoBonus, bonusDeadline) << "a shot does not restart the rest";
}
