// Particles, screen shake and the level counter.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "game/level.h"
#include "game/shake.h"
#include "game_test_support.h"

namespace {

// Each test starts from a reset headless platform, a freshly set up logic clock and an empty
// particle list, so counts, First() and list order refer only to particles the test made.
class ParticlesTest : public ::testing::Test {
 protected:
  // The list is cleared after CreateParticleList, so the test starts empty whatever the list held
  // before.
  void SetUp() override {
    headless::Reset();
    FRlogic::Setup();
    CreateParticleList();
    ParticleList->Clear();
  }
  // Spawns count particles at (50, 60) with the given life and sector. The defaults pass speed
  // bounds 100 then 90 and scales 60 then 0. The second test checks the results fall between 90
  // and 100 and between 0 and 0.6.
  static void Burst(int count, float life, int sector, float speed1 = 100, float speed2 = 90, float scale1 = 60,
                    float scale2 = 0, int colourMode = 2) {
    Tparticulas::crearParticula(nullptr, 50, 60, count, speed1, speed2, 10, life, scale1, scale2, 0, 0, 100, 0, 4,
                                colourMode, 1, 2, 3, sector, 0);
  }
  // Counts Update calls until the list is empty. The cap of 100 makes a particle that never dies
  // end the loop with 100 instead of hanging.
  static int StepsToEmpty() {
    int steps = 0;
    while (!ParticleList->IsEmpty() && steps < 100) {
      Tparticulas::Update(640, 480, 0, 0);
      steps++;
    }
    return steps;
  }
};

}  // namespace

TEST_F(ParticlesTest, LifeCountsLogicSteps) {
  struct Case {
    float life;
    int steps;
  };
  // 32-bit rounding leaves a trace of alpha after five steps of 0.2.
  for (const Case& c : {Case{8, 8}, Case{5, 6}, Case{10, 10}}) {
    // Each case can spawn into the list the previous case left, because StepsToEmpty returns only
    // once the list is empty.
    Burst(3, c.life, 0);
    EXPECT_EQ(StepsToEmpty(), c.steps) << c.life;
  }
}

TEST_F(ParticlesTest, BoundsMayComeInEitherOrderAndSectorsBendTheDirection) {
  Burst(200, 8, 1);
  ParticleList->ForEach([](const std::shared_ptr<Tparticulas>& p) {
    // Checks the speed magnitude rather than the components. The bounds arrive reversed (100, 90),
    // and the 0.01 margins absorb float error at either end.
    const float speed = std::hypot(p->Xspeed, p->Yspeed);
    EXPECT_GE(speed, 89.99f);
    EXPECT_LT(speed, 100.01f);
    EXPECT_GE(p->PartEscalaX, 0.0f);
    EXPECT_LT(p->PartEscalaX, 0.6f);
    EXPECT_LE(p->Yspeed, 0.0f) << "sector 1 never moves down";
    // With colour mode 2 the red channel comes out as the first colour argument Burst passes, 1.
    EXPECT_EQ(p->pr, 1);
  });
  ParticleList->Clear();
  struct Case {
    int sector;
    bool (*ok)(const Tparticulas&);
  };
  const Case cases[] = {
      {2, [](const Tparticulas& p) { return p.Xspeed >= 0; }},
      {3, [](const Tparticulas& p) { return p.Yspeed >= 0; }},
      {4, [](const Tparticulas& p) { return p.Xspeed <= 0; }},
  };
  for (const Case& c : cases) {
    Burst(100, 8, c.sector);
    int bad = 0;
    // Counts the particles that break the rule so each sector gives one failure with its number.
    ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) { bad += c.ok(*p) ? 0 : 1; });
    EXPECT_EQ(bad, 0) << c.sector;
    ParticleList->Clear();
  }
  // Sector 7 is not a sector: all directions.
  Burst(200, 8, 7);
  int down = 0, up = 0;
  ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) { (p->Yspeed > 0 ? down : up)++; });
  EXPECT_GT(down, 0);
  EXPECT_GT(up, 0);
}

TEST_F(ParticlesTest, ColourModes) {
  // Builds a mode 0 particle and then a mode 3 particle. The test relies on list order, so First()
  // is the mode 0 one.
  Burst(1, 8, 0, 100, 90, 60, 0, 0);
  Burst(1, 8, 0, 100, 90, 60, 0, 3);
  auto white = ParticleList->First();
  // 765 is 3 × 255, so all three channels are full: white.
  EXPECT_EQ(white->pr + white->pg + white->pb, 765);
  std::shared_ptr<Tparticulas> last;
  ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) { last = p; });
  EXPECT_EQ(last->pr + last->pg + last->pb, 0) << "an unknown mode draws black";
}

TEST_F(ParticlesTest, MovesByAnEighthOfItsSpeedAfterGravityAndWind) {
  // A single particle at the origin with life 10. The inputs that matter here are 80 and 16, and
  // Update adds 1 and 2.
  Tparticulas::crearParticula(nullptr, 0, 0, 1, 0, 0, 0, 10, 100, 100, 50, 80, 100, 0, 4, 0, 0, 0, 0, 0, 16);
  Tparticulas::Update(640, 480, 1, 2);
  auto p = ParticleList->First();
  // One step moves it one eighth of its speed plus the Update offsets: x = 16/8 + 1 = 3 and y =
  // 80/8 + 2 = 12.
  EXPECT_FLOAT_EQ(p->x, 16.0f / 8 + 1);
  EXPECT_FLOAT_EQ(p->y, 80.0f / 8 + 2);
  EXPECT_FLOAT_EQ(p->PartEscalaX, 1.005f);
  // The old scale keeps the pre-step 1.0 while the current one has grown by 0.005, so the frame
  // can tween between them.
  EXPECT_FLOAT_EQ(p->PartOldEscalaX, 1.0f);
}

TEST_F(ParticlesTest, ANewParticleSwellsInUntilItsFirstStep) {
  Burst(1, 8, 0, 0, 0, 100, 100);
  FRlogic::Accumulator = 50;  // t = 0.4
  auto p = ParticleList->First();
  // Both values come out at 0.4, which a linear tween gives from an old value of 0 to a current
  // value of 1.
  EXPECT_FLOAT_EQ(FRlogic::Between(p->PartAlfaI, p->PartOldAlfa), 0.4f);
  EXPECT_FLOAT_EQ(FRlogic::Between(p->PartEscalaX, p->PartOldEscalaX), 0.4f);
}

TEST(ShakeTest, EightStepsOfFallingSizeThenRest) {
  headless::Reset();
  Tshake shake;
  // The clock moves 500 ms before the hit, so this shake counts as coming long after any earlier
  // one.
  headless::AdvanceClock(500);
  shake.Sacudir = 1;
  std::vector<float> amplitudes;
  int steps = 0, frames = 0, firstStepFrame = -1;
  while (shake.Sacudir == 1 && frames < 200) {
    const float before = shake.Offset;
    const int count = shake.Sacudidas;
    shake.ShakeScreen();
    // A step is seen when the shake count changes or the shake ends. The amplitude recorded is the
    // Offset from before that call.
    if (shake.Sacudidas != count || shake.Sacudir == 0) {
      if (steps++ == 0) firstStepFrame = frames;
      amplitudes.push_back(before);
      EXPECT_LE(std::abs(shake.Coord[0]), int(before));
      EXPECT_LE(std::abs(shake.Coord[1]), int(before));
      if (steps == 1) shake.Sacudir = 1;  // a second hit does not restart it
    }
    headless::AdvanceClock(17);
    frames++;
  }
  EXPECT_EQ(steps, 8);
  EXPECT_EQ(firstStepFrame, 0) << "a shake long after the last one starts on the next frame";
  EXPECT_FLOAT_EQ(amplitudes[0], 4.0f);
  EXPECT_NEAR(amplitudes[6], 4.0f / 7, 1e-4);
  // The steps lie five 17 ms frames apart: about 0.6 s in all.
  EXPECT_GE(frames, 7 * 5);
  EXPECT_LE(frames, 7 * 5 + 1);
  // At rest the offset is back at 4 and the count is at 0, so the next hit starts a full shake
  // again.
  EXPECT_EQ(shake.Coord[0], 0);
  EXPECT_EQ(shake.Coord[1], 0);
  EXPECT_EQ(shake.Offset, 4.0f);
  EXPECT_EQ(shake.Sacudidas, 0);
}

TEST(LevelTest, WavesAndLevelsAdvanceOnlyOnWonWaves) {
  struct Case {
    int level, wave, won;
    int nextLevel, nextWave, cambio, tema;
  };
  const Case cases[] = {
      {1, 1, 1, 1, 2, 0, -1},  {1, 3, 1, 2, 1, 1, 2},   {1, 2, 0, 1, 2, 0, -1},
      {9, 3, 1, 10, 1, 1, 0},  {10, 3, 1, 11, 1, 1, 1}, {99, 3, 1, 100, 1, 1, 0},
  };
  for (const Case& c : cases) {
    ResetProgramGlobals();
    // Set after the reset, so a case where Update leaves the theme alone shows up as -1.
    IndexTEma = -1;
    Tlevel level;
    level.Iniciar();
    level.Level = c.level;
    level.wave = c.wave;
    level.LevelIndex = 7;
    // Every case expects flag to come back as 1, including the lost wave where it went in as 0.
    int flag = c.won;
    level.Update(flag);
    EXPECT_EQ(level.Level, c.nextLevel) << c.level << "/" << c.wave;
    EXPECT_EQ(level.wave, c.nextWave) << c.level << "/" << c.wave;
    EXPECT_EQ(level.LevelCambio, c.cambio) << c.level << "/" << c.wave;
    EXPECT_EQ(IndexTEma, c.tema) << c.level << "/" << c.wave;
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(level.LevelIndex, 7) << "the game screen sets it";
  }
}
