/*
 * Checks the capsule dispenser: which kinds crear may pick, how a capsule falls, what each kind
 * gives when the ship catches it, and where the catch is tested. Step advances one 125 ms period
 * and then runs the dispenser's update against the fixture's ship, a one-cell star image and a
 * panel. CapsuleOfKind places a capsule at y 400 at the ship's x and overwrites its frame, which
 * is what selects the kind.
 */
#include "game/capsules.h"

#include "extras_support.h"
#include "game/side_panel.h"

namespace {

class CapsulesTest : public extras::Fixture {
 protected:
  std::shared_ptr<TdispensaBonus> dispenser = std::make_shared<TdispensaBonus>();
  std::shared_ptr<TPanel> panel = std::make_shared<TPanel>();
  TImage capsules = gametest::SolidStrip(24, 24, 4, true);
  TImage star = gametest::SolidStrip(4, 4, 1, true);

  std::shared_ptr<Tbonus> Capsule() { return dispenser->ListaBonus->First(); }
  void Step() {
    Tick();
    dispenser->update(ship, star, panel);
  }
  // A capsule of a given kind just above the ship, caught on the next step.
  std::shared_ptr<Tbonus> CapsuleOfKind(int kind, TSound sound = nullptr) {
    dispenser->crear(capsules, ship->x, 400, ship, sound);
    auto c = Capsule();
    c->frame = kind;
    return c;
  }
};

}  // namespace

TEST_F(CapsulesTest, AnExtraLifeOnlyComesDownToTheLastLife) {
  struct Case {
    int lives;
    bool lifeAllowed;
  };
  // Kind 3 may only be drawn while lives is 1; at 2 or 4 lives crear never picks it.
  for (const Case c : {Case{1, true}, Case{2, false}, Case{4, false}}) {
    ship->lives = c.lives;
    int counts[4] = {0, 0, 0, 0};
    // 800 draws give about 200 of each of four kinds, or about 267 of each of three. A floor of
    // 150 therefore catches a kind that is never picked without failing by chance.
    for (int i = 0; i < 800; i++) {
      dispenser->crear(capsules, 100, 30, ship, nullptr);
      ASSERT_GE(dispenser->tempframe, 0);
      ASSERT_LE(dispenser->tempframe, 3);
      counts[dispenser->tempframe]++;
    }
    // Clearing the list keeps the 800 capsules from carrying over into the next case.
    dispenser->ListaBonus->Clear();
    for (int k = 0; k < 3; k++) EXPECT_GT(counts[k], 150) << "lives " << c.lives << " kind " << k;
    if (c.lifeAllowed)
      EXPECT_GT(counts[3], 150) << "lives " << c.lives;
    else
      EXPECT_EQ(counts[3], 0) << "lives " << c.lives;
  }
}

TEST_F(CapsulesTest, FallsStraightAtTwelveAndAHalfPerStepAndLeavesPast490) {
  dispenser->crear(capsules, 77, 30, ship, nullptr);
  ship->x = ship->Player_OldX = 400;  // out of the way
  auto c = Capsule();
  int steps = 0;
  while (dispenser->ListaBonus->Contains(c) && steps < 60) {
    Step();
    steps++;
    ASSERT_EQ(c->x, 77);
    ASSERT_FLOAT_EQ(c->y - c->oldy, 12.5f);
  }
  // Starting at y 30 and falling 12.5 per step, 37 steps reach 30 + 37 × 12.5 = 492.5, the first y
  // past 490, where the capsule is removed.
  EXPECT_EQ(steps, 37);
  EXPECT_FLOAT_EQ(c->y, 492.5f);
}

TEST_F(CapsulesTest, EachKindGivesItsReward) {
  struct Case {
    const char* what;
    int kind, livesBefore, slotBefore, itemsBefore;
    int lives, slot, items;
    bool stars;
  };
  // Each row gives lives, Slot2 and ItemsSlot2 before and after the catch. Kind 0 sets slot 0 with
  // 8 items, kind 1 sets slot 1 and keeps the item count, kind 2 sets slot 2, and kind 3 adds a
  // life only below five.
  const Case cases[] = {
      {"charge shots refill to eight", 0, 3, 0, 3, 3, 0, 8, true},
      {"shield replaces charge shots", 1, 3, 0, 3, 3, 1, 3, true},
      {"superlaser", 2, 3, -1, 8, 3, 2, 8, true},
      {"extra life", 3, 1, 1, 8, 2, 1, 8, true},
      {"no sixth life", 3, 5, -1, 8, 5, -1, 8, false},
  };
  TSound pickup = extras::Tone(0.4, false);
  for (const Case& c : cases) {
    ParticleList->Clear();
    ship->lives = c.livesBefore;
    ship->Slot2 = c.slotBefore;
    ship->ItemsSlot2 = c.itemsBefore;
    // ValorVariable starts non-zero, so seeing it at 0 afterwards shows that the catch reset it.
    panel->ValorVariable = 77;
    auto capsule = CapsuleOfKind(c.kind, pickup);
    dispenser->crear(capsules, 20, 30, ship, nullptr);  // a second one far away is lost with the pickup
    // Up to six steps are allowed. The catch empties the whole list, including the far capsule.
    for (int i = 0; i < 6 && !dispenser->ListaBonus->IsEmpty(); i++) Step();
    EXPECT_TRUE(dispenser->ListaBonus->IsEmpty()) << c.what;
    EXPECT_EQ(ship->lives, c.lives) << c.what;
    EXPECT_EQ(ship->Slot2, c.slot) << c.what;
    EXPECT_EQ(ship->ItemsSlot2, c.items) << c.what;
    // A catch that pays out adds twelve particles. The refused sixth life adds none, yet its
    // pickup sound still plays and the panel value still drops to 0.
    EXPECT_EQ(ParticleList->Count(), c.stars ? 12 : 0) << c.what;
    EXPECT_EQ(panel->ValorVariable, 0) << c.what;
    EXPECT_TRUE(ChannelPlaying(capsule->canal)) << c.what;
  }
}

TEST_F(CapsulesTest, ACapsuleBelowTheShipsLineCannotBeCaught) {
  // With no tween the capsule is tested at its previous y: where it started.
  struct Case {
    float startY;
    bool caught;
  };
  // A capsule starting at 465 is caught and one at 465.5 is not, so the catch line is a start y of
  // 465, inclusive.
  for (const Case c : {Case{465, true}, Case{465.5f, false}, Case{475, false}}) {
    ship->Slot2 = -1;
    dispenser->ListaBonus->Clear();
    dispenser->crear(capsules, ship->x, c.startY, ship, nullptr);
    // Frame 1 is the shield kind, so Slot2 becoming 1 shows that the catch happened.
    Capsule()->frame = 1;
    Step();
    EXPECT_EQ(ship->Slot2 == 1, c.caught) << c.startY;
  }
}

TEST_F(CapsulesTest, TheShipCatchesWhereItIsDrawnBetweenSteps) {
  // Logic x far away, previous x under the capsule: with no tween the ship is
  // drawn (and caught) at its previous x.
  ship->x = 450;
  ship->Player_OldX = 150;
  ship->lives = 3;
  // Kind 2 sets Slot2 to 2 when caught. The four steps give the capsule time to fall from y 400 to
  // the ship.
  CapsuleOfKind(2);
  Capsule()->x = 150;
  Step();
  Step();
  Step();
  Step();
  EXPECT_EQ(ship->Slot2, 2);
}
