/*
 * Runs the superlaser beam against a moving ship and the scenery fade, and checks the ship's
 * firing while a beam stands. Step advances one 125 ms period and calls update with the ship and
 * the fade. The beam's end is a deadline held in tiempoGranLaser.
 */
#include "game/superlaser.h"

#include "extras_support.h"
#include "game/level_fade.h"

namespace {

class SuperlaserTest : public extras::Fixture {
 protected:
  std::shared_ptr<TArmarSuperlaser> laser = std::make_shared<TArmarSuperlaser>();
  std::shared_ptr<Tfundido> fade = std::make_shared<Tfundido>();
  TImage beam = gametest::SolidStrip(6, 484, 1, true);
  TSound sound = extras::Tone(2.51, false);

  std::shared_ptr<TsuperLaser> Beam() { return laser->ListaSuperLaser->First(); }
  void Step() {
    Tick();
    laser->update(ship, fade, 0);
  }
};

}  // namespace

TEST_F(SuperlaserTest, StandsOverTheShipAndEndsOnTheSeventeenthStep) {
  laser->crear(beam, 225, 460, sound);
  auto s = Beam();
  ASSERT_TRUE(s);
  // The beam is placed one unit left of the x given to crear, so 225 gives 224.
  EXPECT_EQ(s->x, 224);
  EXPECT_EQ(s->y, 213);  // reaches from above the screen down to the ship
  EXPECT_TRUE(ChannelPlaying(s->canal));
  laser->update(ship, fade, 0);  // the same step that made it
  int steps = 0;
  while (!laser->ListaSuperLaser->IsEmpty() && steps < 40) {
    // Each step saves the ship's previous x and then moves it 10 right. The beam must follow both,
    // each minus one.
    ship->Player_OldX = ship->x;
    ship->x += 10;
    Step();
    steps++;
    if (!laser->ListaSuperLaser->IsEmpty()) {
      EXPECT_EQ(s->x, ship->x - 1);
      EXPECT_EQ(s->oldx, ship->Player_OldX - 1);
    }
  }
  // The beam lasts 2100 ms. Sixteen steps of 125 ms reach 2000, still short, and the 17th reaches
  // 2125 and removes it.
  EXPECT_EQ(steps, 17);
  EXPECT_EQ(s->canal, nullptr) << "the sound is cut off with the beam";
}

TEST_F(SuperlaserTest, EndsAtOnceWhenTheShipIsLostOrTheSceneryIsSwapped) {
  struct Case {
    const char* what;
    float shipX;
    int cambiarEsc;
  };
  // Each row ends the beam for one reason alone. The ship x and CambiarEsc are put back after each
  // row so the next row starts in play with no swap.
  const Case cases[] = {{"ship lost", -50, 0}, {"scenery swap", 225, 1}};
  for (const Case& c : cases) {
    laser->crear(beam, 225, 460, sound);
    TChannel ch = Beam()->canal;
    ship->x = c.shipX;
    fade->CambiarEsc = c.cambiarEsc;
    Step();
    EXPECT_TRUE(laser->ListaSuperLaser->IsEmpty()) << c.what;
    EXPECT_FALSE(ChannelPlaying(ch)) << c.what;
    // Ending the beam early also sets the channel's volume to 0.
    EXPECT_EQ(extras::Volume(ch), 0.0) << c.what;
    ship->x = 225;
    fade->CambiarEsc = 0;
  }
}

TEST_F(SuperlaserTest, ASecondBeamDoesNotStartNorMoveTheDeadline) {
  laser->crear(beam, 225, 460, sound);
  const int deadline = laser->tiempoGranLaser;
  Tick();
  laser->crear(beam, 100, 460, sound);
  // While one beam stands, a second crear adds nothing, keeps the first beam at 224 and leaves the
  // deadline unchanged.
  EXPECT_EQ(laser->ListaSuperLaser->Count(), 1);
  EXPECT_EQ(laser->tiempoGranLaser, deadline);
  EXPECT_EQ(Beam()->x, 224);
}

TEST_F(SuperlaserTest, TheShipFiresNoNormalShotWhileTheBeamStandsButChargeShotsGoOn) {
  auto guns = std::make_shared<TWeapons>();
  TImage balas = gametest::Bullets();
  ship->Slot2 = 0;
  ship->ItemsSlot2 = 3;
  ship->disparo_posible = 1;
  ship->Slot2_posible = 1;
  laser->crear(beam, 225, 460, nullptr);
  auto update = [&] {
    ship->update(guns, balas, nullptr, nullptr, beam, laser, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                 nullptr, nullptr, nullptr, 40, nullptr, fade);
  };
  headless::KeyTap(disparo1);
  headless::RunFrames(1);
  update();
  // A tap of disparo1 fires nothing while the beam stands.
  EXPECT_TRUE(guns->ListaDisparos->IsEmpty());
  headless::AdvanceClock(300);
  headless::KeyTap(disparo2);
  headless::RunFrames(1);
  update();
  ASSERT_EQ(guns->ListaDisparos->Count(), 1);
  // A tap of disparo2 still fires a charge shot, BalaID 5, using up one of the three items.
  EXPECT_EQ(guns->ListaDisparos->First()->BalaID, 5);
  EXPECT_EQ(ship->ItemsSlot2, 2);
}

TEST_F(SuperlaserTest, UsingAStoredSuperlaserWhileOneStandsOnlyEmptiesTheSlot) {
  laser->crear(beam, 225, 460, nullptr);
  const int deadline = laser->tiempoGranLaser;
  ship->Slot2 = 2;
  ship->disparo_posible = 1;
  ship->Slot2_posible = 1;
  headless::AdvanceClock(300);
  headless::KeyTap(disparo2);
  headless::RunFrames(1);
  ship->update(nullptr, nullptr, nullptr, nullptr, beam, laser, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr, nullptr, nullptr, 40, nullptr, fade);
  // The superlaser stored in Slot2 is used up to -1, but no second beam starts and the deadline
  // stays where it was.
  EXPECT_EQ(ship->Slot2, -1);
  EXPECT_EQ(laser->ListaSuperLaser->Count(), 1);
  EXPECT_EQ(laser->tiempoGranLaser, deadline);
}
