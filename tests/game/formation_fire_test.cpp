#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "game_test_support.h"

using gametest::FormationRig;

namespace {

class FormationFireTest : public ::testing::Test {
 public:
  void SetUp() override {
    gametest::FreshState();
    CreateParticleList();
    ParticleList->Clear();
    rig = FormationRig();
    rig.ToPlay();
    rig.ola->tempVelx = 0;  // hold the block still at offset 0
    ParticleList->Clear();  // the appearance's puffs
  }

  // A player bullet placed directly (no lead-in) at x, y.
  std::shared_ptr<Tbala> Shot(float x, float y, int frame = 4) {
    auto b = std::make_shared<Tbala>();
    b->BalaX = x;
    b->BalaY = b->OldY = y;
    b->BalaID = b->BalaFrame = frame;
    b->BalaImg = rig.balas;
    b->BalaEscX = b->BalaEscY = 1;
    b->yspeedBala = 0;
    rig.guns->ListaDisparos->AddLast(b);
    return b;
  }

  std::set<std::pair<int, int>> Living() {
    std::set<std::pair<int, int>> alive;
    rig.ola->listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) { alive.insert({e->idX, e->idY}); });
    return alive;
  }

  FormationRig rig;
};

}  // namespace

TEST_F(FormationFireTest, AShotUnderAnEnemyKillsItAndScoresHundredPerLife) {
  for (int lives : {1, 3, 5}) {
    SetUp();
    rig.ship->lives = lives;
    auto shot = Shot(168, 210);  // column 4, row 5
    rig.Step();
    EXPECT_EQ(rig.ship->puntos, 100 * lives);
    EXPECT_EQ(rig.ola->listaEnemigos->Count(), 39);
    EXPECT_EQ(Living().count({4, 5}), 0u);
    EXPECT_EQ(rig.ola->formacion[4][5], 0);
    EXPECT_FALSE(rig.guns->ListaDisparos->Contains(shot)) << "a normal shot is used up";
    EXPECT_EQ(ParticleList->Count(), 55) << "three bursts and the debris";
  }
}

TEST_F(FormationFireTest, WhatAShotKillsDependsOnItsKind) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<Tbala>> (*place)(FormationFireTest&);
    int killed;
    int score;
    int bulletsLeft;
  };
  // Between rows 4 (y 168) and 5 (y 210) of column 4 a bullet overlaps both.
  const Case cases[] = {
      {"normal shot: only the first enemy in list order",
       [](FormationFireTest& t) { return std::vector{t.Shot(168, 189, 4)}; }, 1, 300, 0},
      {"charge shot: passes through and kills both",
       [](FormationFireTest& t) { return std::vector{t.Shot(168, 189, 5)}; }, 2, 600, 1},
      {"two normal shots on one enemy both count",
       [](FormationFireTest& t) { return std::vector{t.Shot(168, 215, 4), t.Shot(168, 216, 4)}; }, 1, 600, 0},
      {"enemy bullets never hit enemies",
       [](FormationFireTest& t) { return std::vector{t.Shot(168, 210, 0), t.Shot(168, 210, 3)}; }, 0, 0, 2},
  };
  for (const Case& c : cases) {
    SetUp();
    c.place(*this);
    rig.Step();
    EXPECT_EQ(40 - rig.ola->listaEnemigos->Count(), c.killed) << c.what;
    EXPECT_EQ(rig.ship->puntos, c.score) << c.what;
    EXPECT_EQ(rig.guns->ListaDisparos->Count(), c.bulletsLeft) << c.what;
  }
}

TEST_F(FormationFireTest, ASteppingRowIsHitAtItsNewPosition) {
  // During a descent the stepping row is tested at its logic position, not
  // where the frame interpolates it: row 5 stands at 228.75 after its step.
  rig.ola->tempVelx = 100;
  while (rig.ola->SaltosDados == 0) rig.Step();
  rig.Step();  // row 5 drops 18.75
  ASSERT_EQ(rig.At(1, 5)->relativeY, 228.75f);
  ASSERT_EQ(rig.ola->bajando, 1);
  const float x = rig.At(1, 5)->relativeX;
  Shot(x, 250);  // 21 below the new line, 40 below the old: only the new one touches
  rig.ola->tempy = 0;
  rig.Step();
  EXPECT_EQ(Living().count({1, 5}), 0u);
}

TEST_F(FormationFireTest, TheBottomEnemyNearestInListOrderFires) {
  struct Case {
    const char* what;
    float shipX;
    std::vector<std::pair<int, int>> killed;
    float firedX, firedY;  // firedX < 0: no shot
  };
  const Case cases[] = {
      {"columns 4 and 5 in reach: column 4 first", 200, {}, 168, 210},
      {"a higher bottom enemy comes first in list order", 200, {{5, 5}}, 210, 168},
      {"enemies with another below them never fire",
       168,
       {{3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 5}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}},
       168,
       210},
      {"column 4 gone: column 5", 200, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}}, 210, 210},
      {"nobody within 50 units: the shot is lost", 420, {{8, 5}, {8, 4}, {8, 3}, {8, 2}, {8, 1}}, -1, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    rig.ship->x = c.shipX;
    for (auto [col, row] : c.killed) rig.Kill(col, row);
    headless::AdvanceClock(1000);  // a shot is due
    rig.Step();
    if (c.firedX < 0) {
      EXPECT_TRUE(rig.guns->ListaDisparos->IsEmpty()) << c.what;
      continue;
    }
    ASSERT_EQ(rig.guns->ListaDisparos->Count(), 1) << c.what;
    auto b = rig.guns->ListaDisparos->First();
    EXPECT_EQ(b->BalaX, c.firedX) << c.what;
    EXPECT_EQ(b->BalaY, c.firedY) << c.what;
    EXPECT_EQ(b->BalaFrame, 0);
    EXPECT_EQ(b->yspeedBala, 200.0f);
    EXPECT_EQ(b->BalaEscX, 0.4f);
  }
}

TEST_F(FormationFireTest, ShotsComeAtMostOncePerInterval) {
  rig.ship->x = 168;
  headless::AdvanceClock(1000);
  int shots = 0;
  // 24 steps of 125 ms = 3000 ms; one shot per 700 ms: the first at once,
  // then one on the first step past each deadline (every 750 ms here).
  for (int i = 0; i < 24; i++) {
    const int before = rig.guns->ListaDisparos->Count();
    rig.Step();
    shots += rig.guns->ListaDisparos->Count() - before;
    headless::AdvanceClock(125);
  }
  EXPECT_EQ(shots, 4);
}

TEST_F(FormationFireTest, LowestRowLineFollowsTheLowestLivingRow) {
  rig.Step();
  EXPECT_EQ(rig.ola->lowestRowLine, 210.0f);
  for (int c = 1; c <= 8; c++) rig.Kill(c, 5);
  rig.Step();
  EXPECT_EQ(rig.ola->lowestRowLine, 168.0f);
}

TEST_F(FormationFireTest, BurstColoursFollowRowAndWave) {
  auto level = std::make_shared<Tlevel>();
  level->Iniciar();
  level->wave = 2;
  rig.level = level;
  Shot(168, 84);  // column 4, row 2
  rig.Step();
  ASSERT_EQ(ParticleList->Count(), 55);
  std::vector<std::array<int, 3>> colours;
  ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) { colours.push_back({p->pr, p->pg, p->pb}); });
  EXPECT_EQ(colours[0], (std::array<int, 3>{108, 25, 255}));
  EXPECT_EQ(colours[10], (std::array<int, 3>{56, 25, 155}));
  EXPECT_EQ(colours[30], (std::array<int, 3>{108, 25, 255}));
  EXPECT_EQ(colours[40], (std::array<int, 3>{226, 103, 206}));  // debris at the bullet
}

TEST_F(FormationFireTest, TheReferenceShapeIsSizedByMarchSpeedAndShotKind) {
  // Column 4, row 5 stands at (168, 210); column 5 is gone so that a shot
  // beside column 4 can meet nothing else. A 28-unit shot 33 units to the
  // side touches a reference 0.475 wide but not one 0.45 wide; 34 units below
  // it touches one 0.5 high but not one 0.475 high.
  struct Case {
    const char* what;
    bool topSpeed;
    int frame;
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {
      {"top speed, normal shot, side", true, 4, 33, 0, true},
      {"below top speed, normal shot, side", false, 4, 33, 0, false},
      {"below top speed, charge shot, side", false, 5, 33, 0, true},
      {"top speed, normal shot, below", true, 4, 0, 34, true},
      {"below top speed, normal shot, below", false, 4, 0, 34, false},
      {"below top speed, charge shot, below", false, 5, 0, 34, false},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int r = 1; r <= 5; r++) rig.Kill(5, r);
    // Moving at the cap the block is still tested where it was drawn (offset 0).
    rig.ola->tempVelx = c.topSpeed ? rig.ola->LimiteVelX : 0;
    Shot(168 + c.dx, 210 + c.dy, c.frame);
    rig.Step();
    EXPECT_EQ(Living().count({4, 5}) == 0, c.hit) << c.what;
  }
}
