#include <gtest/gtest.h>

#include <vector>

#include "game/level.h"
#include "game_test_support.h"

using gametest::FormationRig;

namespace {

class FormationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gametest::FreshState();
  }
};

// Steps the wave until its first turn; returns the number of play steps.
int StepsToFirstTurn(FormationRig& rig) {
  int steps = 0;
  while (rig.ola->SaltosDados == 0 && steps < 100) {
    rig.Step();
    steps++;
  }
  return steps;
}

// Number of steps after the turn during which the block does not march.
int StillStepsAfterTurn(FormationRig& rig) {
  const float atTurn = rig.ola->tempX;
  int still = 0;
  for (int i = 0; i < 40; i++) {
    rig.Step();
    if (rig.ola->tempX != atTurn) break;
    still++;
  }
  return still;
}

}  // namespace

TEST_F(FormationTest, WaitsHiddenThenDropsInColumnPairsFromTheMiddle) {
  FormationRig rig;
  // The first step starts the 1200 ms wait; nothing shows before it ends.
  rig.Step();
  for (int t = 125; t <= 1125; t += 125) {
    headless::AdvanceClock(125);
    rig.Step();
    EXPECT_EQ(rig.ola->EstadoInGame, 3) << t;
    EXPECT_EQ(rig.ola->mostrarRender, 0);
  }
  headless::AdvanceClock(125);
  rig.Step();
  ASSERT_EQ(rig.ola->EstadoInGame, 1);

  // Appearance: record the step at which each column's row-5 enemy lands.
  std::vector<int> landed(9, 0);
  int step = 0;
  while (rig.ola->EstadoInGame == 1 && step < 40) {
    rig.Step();
    step++;
    for (int c = 1; c <= 8; c++)
      if (!landed[c] && rig.At(c, 5)->relativeY == 210.0f) landed[c] = step;
    if (step == 1) {
      // Row 1 of the middle pair arrives in the first step; the others wait above.
      EXPECT_EQ(rig.At(4, 1)->relativeY, 42.0f);
      EXPECT_EQ(rig.At(5, 1)->relativeY, 42.0f);
      EXPECT_EQ(rig.At(4, 5)->relativeY, -235.0f + 150.0f);
      EXPECT_EQ(rig.At(3, 1)->relativeY, -67.0f);
      EXPECT_EQ(rig.ola->mostrarRender, 1);
    }
  }
  EXPECT_EQ(step, 16);
  EXPECT_EQ(rig.ola->EstadoInGame, 2);
  EXPECT_EQ(landed[4], 3);
  EXPECT_EQ(landed[5], 3);
  EXPECT_EQ(landed[3], 7);
  EXPECT_EQ(landed[6], 7);
  EXPECT_EQ(landed[2], 11);
  EXPECT_EQ(landed[7], 11);
  EXPECT_EQ(landed[1], 15);
  EXPECT_EQ(landed[8], 15);
  EXPECT_EQ(rig.At(1, 1)->Alfa, 1.0f);
}

TEST_F(FormationTest, RowsStepDownOneAfterAnotherBottomFirst) {
  FormationRig rig;
  rig.ToPlay();
  ASSERT_EQ(rig.ola->tempX, 0.0f);
  // 12.5 units per step at 100: column 8 (x 336) reaches 450 in the tenth step.
  EXPECT_EQ(StepsToFirstTurn(rig), 10);
  EXPECT_EQ(rig.ola->tempX, 125.0f);
  EXPECT_EQ(rig.ola->direccionx, -1);

  // Row r (5 first) drops 18.75 at once in step 2*(5-r)+1 after the turn and
  // nothing moves in the step after it.
  const float rowLine[6] = {0, 42, 84, 126, 168, 210};
  for (int step = 1; step <= 10; step++) {
    rig.Step();
    EXPECT_EQ(rig.ola->tempX, 125.0f) << "the block holds still during the descent, step " << step;
    for (int r = 1; r <= 5; r++) {
      const int dropStep = 2 * (5 - r) + 1;
      const float expected = step >= dropStep ? rowLine[r] + 18.75f : rowLine[r];
      EXPECT_EQ(rig.At(3, r)->relativeY, expected) << "row " << r << " step " << step;
    }
  }
  // Complete: faster march and animation, the other way.
  EXPECT_EQ(rig.ola->tempVelx, 120.0f);
  EXPECT_EQ(rig.ola->frameSpeed, 95);
  rig.Step();
  EXPECT_EQ(rig.ola->tempX, 125.0f - 15.0f);
  // The row lines take the new positions; the stop lines move 18 lower.
  EXPECT_EQ(rig.At(3, 5)->y, 228.75f);
  EXPECT_EQ(rig.At(3, 5)->ZonaDetener, 210.0f + 18.0f + 18.0f);
}

TEST_F(FormationTest, DescentLengthFollowsTheOccupiedRows) {
  struct Case {
    std::vector<int> emptyRows;
    int stillSteps;
  };
  const Case cases[] = {
      {{}, 10},
      {{2, 3, 4}, 7},  // 2 + 1 + 1 + 1 + 2
      {{5}, 8},        // an empty bottom row is passed in the step of the turn
  };
  for (const Case& c : cases) {
    FormationRig rig;
    rig.ToPlay();
    for (int r : c.emptyRows)
      for (int col = 1; col <= 8; col++) rig.Kill(col, r);
    StepsToFirstTurn(rig);
    EXPECT_EQ(StillStepsAfterTurn(rig), c.stillSteps) << "empty rows " << c.emptyRows.size();
  }
}

TEST_F(FormationTest, RightTurnWaitsForTheRightmostLivingColumn) {
  FormationRig rig;
  rig.ToPlay();
  for (int r = 1; r <= 5; r++) rig.Kill(8, r);
  // Column 7 (x 294) needs 156 more units: 13 steps at 12.5.
  EXPECT_EQ(StepsToFirstTurn(rig), 13);
}

TEST_F(FormationTest, MarchSpeedGrowsPerDescentUpToTheCap) {
  FormationRig rig;
  rig.ToPlay();
  std::vector<float> changes;
  float last = rig.ola->tempVelx;
  for (int i = 0; i < 5000 && changes.size() < 15; i++) {
    rig.Step();
    if (rig.ola->tempVelx != last) changes.push_back(last = rig.ola->tempVelx);
  }
  // +20 per complete descent; the thirteenth overshoots to 360 and the next
  // play step holds it at the first wave's cap of 350, and so on after.
  const std::vector<float> expected = {120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 350, 370};
  EXPECT_EQ(changes, expected);
}

TEST_F(FormationTest, LaterWavesAreFasterAndFireMoreOften) {
  Tola ola;
  struct Expect {
    int wave;  // waves started with Iniciar after the first
    float cap;
    int interval;
  };
  const Expect table[] = {{1, 400, 675}, {2, 400, 650}, {16, 400, 300}, {20, 400, 300}};
  int done = 0;
  for (const Expect& e : table) {
    while (done < e.wave) {
      ola.Iniciar();
      done++;
    }
    EXPECT_EQ(ola.LimiteVelX, e.cap) << e.wave;
    EXPECT_EQ(ola.IntensidadAtaque, e.interval) << e.wave;
    EXPECT_EQ(ola.IncrementoTempvelx, 25.0f);
    EXPECT_EQ(ola.EstadoInGame, 4);
  }
}

TEST_F(FormationTest, RightTurnLimitDependsOnTheSpeed) {
  struct Case {
    float speed, limit;
  };
  for (const Case& k : {Case{100, 450}, Case{399, 450}, Case{400, 442}}) {
    for (int reach : {0, 1}) {
      FormationRig rig;
      rig.ola->Iniciar();  // cap 400
      rig.ola->Crear(nullptr, nullptr);
      rig.ola->EstadoInGame = 2;
      rig.ola->imagenSprite = 5;
      rig.ola->tempVelx = k.speed;
      // Column 8 (x 336) lands one unit short of the limit, or on it.
      rig.ola->tempX = k.limit - 1 + reach - 336 - k.speed / 8;
      rig.Step();
      EXPECT_EQ(rig.ola->SaltosDados, reach) << k.speed;
    }
  }
}

TEST_F(FormationTest, FewEnemiesLeftJumpStraightToTheCap) {
  FormationRig rig;
  rig.ToPlay();
  for (int r = 1; r <= 5; r++)
    for (int c = 1; c <= 8; c++)
      if (!(r == 1 && c <= 4)) rig.Kill(c, r);
  rig.ola->tempVelx = 150;
  StepsToFirstTurn(rig);
  StillStepsAfterTurn(rig);
  EXPECT_EQ(rig.ola->tempVelx, rig.ola->LimiteVelX);
}

TEST_F(FormationTest, HiddenWaitByLevelAndWave) {
  struct Case {
    int level, wave, wait;
  };
  const Case cases[] = {{1, 1, 1200}, {1, 3, 1200}, {2, 1, 1500}, {2, 2, 1000}, {7, 3, 1000}};
  for (const Case& c : cases) {
    Tola ola;
    ola.MarcarTiempo(c.wave, c.level);
    EXPECT_EQ(ola.marcaDeTiempo - MilliSecs(), c.wait) << c.level << "/" << c.wave;
  }
}

TEST_F(FormationTest, FadeOutEmptiesTheWaveInThreeSteps) {
  FormationRig rig;
  rig.ToPlay();
  rig.ola->Transparentar = 1;
  rig.Step();
  rig.Step();
  EXPECT_EQ(rig.ola->listaEnemigos->Count(), 40);
  rig.Step();
  EXPECT_TRUE(rig.ola->listaEnemigos->IsEmpty());
}

TEST_F(FormationTest, AnimationCyclesPerRowTypeAndFreezesWhilePaused) {
  FormationRig rig;
  const int start = MilliSecs();
  headless::SetClock(start + 101);
  rig.ola->updateFrame(0);
  EXPECT_EQ(rig.At(1, 1)->frame, 10);
  EXPECT_EQ(rig.At(1, 2)->frame, 7);
  EXPECT_EQ(rig.At(1, 4)->frame, 4);
  EXPECT_EQ(rig.At(1, 5)->frame, 1);
  headless::SetClock(start + 202);
  rig.ola->updateFrame(1);  // paused: the cells hold, the timer moves on
  EXPECT_EQ(rig.At(1, 5)->frame, 1);
  headless::SetClock(start + 303);
  rig.ola->updateFrame(0);
  headless::SetClock(start + 404);
  rig.ola->updateFrame(0);
  EXPECT_EQ(rig.At(1, 5)->frame, 0);  // 0, 1, 2, back to 0
  EXPECT_EQ(rig.At(1, 1)->frame, 9);
}
