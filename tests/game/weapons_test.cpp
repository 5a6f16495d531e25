/*
 * Drives a TWeapons bullet list directly. Each Step calls update with only the ship, so bullets
 * move, leave the play band, drop trail particles or are cleared when the zone is reached.
 * crearBala adds a bullet with a previous position ahead of its start and, given a sound, plays
 * it. The fixture clears the particle list so trail counts start at zero.
 */
#include <gtest/gtest.h>

#include "game_test_support.h"

namespace {

class WeaponsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    ResetProgramGlobals();
    FRlogic::Setup();
    CreateParticleList();
    ParticleList->Clear();
  }
  void Step() { guns->update(nullptr, nullptr, nullptr, nullptr, nullptr, ship, nullptr, nullptr); }

  std::shared_ptr<TWeapons> guns = std::make_shared<TWeapons>();
  std::shared_ptr<Tplayer> ship = std::make_shared<Tplayer>();
  TImage balas = gametest::Bullets();
};

}  // namespace

TEST_F(WeaponsTest, BulletsLeaveTheBandAtTheStepTheyCrossIt) {
  struct Case {
    const char* what;
    float y, speed;
    int id;
    int lastStep;     // the step that removes it
    float yThen;      // its y at that step
  };
  const Case cases[] = {
      {"normal shot from 425", 425, -285, 4, 13, -38.125f},
      {"enemy bullet from 210", 210, 200, 0, 12, 510},
  };
  for (const Case& c : cases) {
    guns->ListaDisparos->Clear();
    // A speed of 285 moves the bullet 285/8 = 35.625 per step. After 13 steps that gives 425 −
    // 463.125 = −38.125; after 12 it was −2.5 and still kept. The enemy bullet gains 25 per step,
    // giving 485 after 11 steps and 510 after 12.
    guns->crearBala(balas, 100, c.y, c.speed, c.id, 1, 1, 4, nullptr);
    auto b = guns->ListaDisparos->First();
    int step = 0;
    while (guns->ListaDisparos->Contains(b) && step < 50) {
      Step();
      step++;
    }
    EXPECT_EQ(step, c.lastStep) << c.what;
    EXPECT_FLOAT_EQ(b->BalaY, c.yThen) << c.what;
  }
}

TEST_F(WeaponsTest, ANewBulletIsDrawnFromAPointAheadUntilItsFirstStep) {
  guns->crearBala(balas, 100, 425, -285, 4, 1, 1, 4, nullptr);
  guns->crearBala(balas, 100, 210, 200, 0, 0.4f, 0.4f, 4, nullptr);
  auto up = guns->ListaDisparos->First();
  // The previous y starts 20 units up the bullet's path from 425.
  EXPECT_EQ(up->OldY, 405.0f);
  FRlogic::Accumulator = 50;  // t = 0.4: drawn 12 units ahead of its start
  EXPECT_FLOAT_EQ(FRlogic::Between(up->BalaY, up->OldY), 413.0f);
  Step();
  // After the step the previous y is the start and the bullet has moved one step of 35.625.
  EXPECT_EQ(up->OldY, 425.0f);
  EXPECT_FLOAT_EQ(up->BalaY, 425.0f - 35.625f);
}

TEST_F(WeaponsTest, NoBulletSurvivesAStepWhileTheZoneIsReached) {
  for (int i = 0; i < 3; i++) guns->crearBala(balas, 100, 300, -285, 4, 1, 1, 4, nullptr);
  // With the zone reached, one step clears all three shots.
  ship->ZonaInvadida = 1;
  Step();
  EXPECT_TRUE(guns->ListaDisparos->IsEmpty());
}

TEST_F(WeaponsTest, ChargeShotsLeaveAGreenTrail) {
  // A charge shot (kind 5). One step leaves five green particles, none moving down, two units left
  // of the bullet's x.
  guns->crearBala(balas, 100, 300, -320, 5, 1, 1, 4, nullptr);
  Step();
  ASSERT_EQ(ParticleList->Count(), 5);
  ParticleList->ForEach([](const std::shared_ptr<Tparticulas>& p) {
    EXPECT_EQ(p->pg, 255);
    EXPECT_LE(p->Yspeed, 0.0f);
    EXPECT_EQ(p->x, 98.0f);
  });
}

TEST_F(WeaponsTest, EveryShotPlaysOnAChannelOfItsOwn) {
  // The platform is started so the shots' sounds can get channels.
  PlatformInit();
  auto snd = std::make_shared<Sound>();
  snd->samples.assign(44100, 1000);
  guns->crearBala(balas, 100, 300, -285, 4, 1, 1, 4, snd);
  guns->crearBala(balas, 120, 300, -285, 4, 1, 1, 4, snd);
  auto a = guns->ListaDisparos->First();
  std::shared_ptr<Tbala> b;
  guns->ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& x) { b = x; });
  // Both shots got a nonzero channel. The channels differ and both are still playing.
  ASSERT_TRUE(a->canal && b->canal);
  EXPECT_NE(a->canal, b->canal);
  EXPECT_TRUE(ChannelPlaying(a->canal));
  EXPECT_TRUE(ChannelPlaying(b->canal));
}
