// The flying-letter messages: flight, fade-out and what their end hands back.
#include <gtest/gtest.h>

#include <vector>

#include "game/final_message.h"
#include "platform/headless.h"

namespace {

// A stand-in letter sheet: the messages only need a non-null picture.
TImage Sheet() {
  auto img = std::make_shared<Image>();
  img->width = img->cellWidth = 64;
  img->height = img->cellHeight = 64;
  img->rgba.assign(64 * 64 * 4, 255);
  return img;
}

// Copies the letters in list order, so index i is the i-th letter built by MensajePartida.
std::vector<std::shared_ptr<Tcaracter>> Letters(TLanzarMensajeFinal& m) {
  std::vector<std::shared_ptr<Tcaracter>> out;
  m.ListaCaracteres->ForEach([&](const std::shared_ptr<Tcaracter>& c) { out.push_back(c); });
  return out;
}

// Holds the ship fields that the tests pass to Update and check afterwards, with estadoPlayer
// starting at 4.
struct Ship {
  int estadoPlayer = 4;
  int lives = 2;
  int ZonaInvadida = 1;
};

class FinalMessage : public testing::Test {
 protected:
  // The clock starts at 10000, so the timers can be checked as absolute values.
  void SetUp() override { headless::SetClock(10000); }
  TLanzarMensajeFinal m;
  Ship ship;
};

}  // namespace

TEST_F(FinalMessage, StartingAMessageBuildsItsLettersAndMarksTheWaveLost) {
  m.MensajePartida(2, Sheet());
  // Message 2 builds 13 letters and sets Temporizador 1000 ms ahead of the clock, at 11000.
  EXPECT_EQ(m.ListaCaracteres->Count(), 13);
  EXPECT_EQ(m.TIdmensaje, 0);
  EXPECT_EQ(m.VarID, 2);
  EXPECT_EQ(m.Temporizador, 11000);
  m.MensajePartida(1, Sheet());  // letters already on screen stay
  // Message 1 adds its 8 letters to the list and moves the timer to 3000 ms ahead, at 13000.
  EXPECT_EQ(m.ListaCaracteres->Count(), 13 + 8);
  EXPECT_EQ(m.Temporizador, 13000);

  TLanzarMensajeFinal none;
  // With no sheet nothing is built. An unknown id 7 also builds nothing and leaves Temporizador at
  // 5, but it still sets VarID.
  none.MensajePartida(1, nullptr);
  EXPECT_EQ(none.ListaCaracteres->Count(), 0);
  EXPECT_EQ(none.TIdmensaje, 0);
  none.Temporizador = 5;
  none.MensajePartida(7, Sheet());
  EXPECT_EQ(none.ListaCaracteres->Count(), 0);
  EXPECT_EQ(none.Temporizador, 5);
  EXPECT_EQ(none.VarID, 7);
}

TEST_F(FinalMessage, LettersFlyToTheirPlacesAndScalesPulseWithinLimits) {
  m.MensajePartida(1, Sheet());
  auto letters = Letters(m);
  // GAME falls in 3 steps, OVER rises in 4; the E of OVER starts at 250.
  EXPECT_FLOAT_EQ(letters[6]->x, 250);
  m.Update(ship);
  // The E moves 90 in one step, from 250 to 340.
  EXPECT_FLOAT_EQ(letters[6]->x, 340);
  EXPECT_FLOAT_EQ(letters[0]->x, 240);
  m.Update(ship);
  EXPECT_LT(letters[0]->y, 190);
  m.Update(ship);
  EXPECT_FLOAT_EQ(letters[0]->y, 190);
  EXPECT_GT(letters[4]->y, 275);
  m.Update(ship);
  EXPECT_FLOAT_EQ(letters[4]->y, 275);
  for (int i = 0; i < 15; ++i) {  // under 3 s: the letters stay
    m.Update(ship);
    for (auto& c : letters) {
      // Each scale pulses between 1.4 and 1.8, with a margin of 0.04 either side.
      ASSERT_GE(c->scalex, 1.4f - 0.04f - 1e-5f);
      ASSERT_LE(c->scalex, 1.8f + 0.04f + 1e-5f);
      ASSERT_GE(c->scaley, 1.4f - 0.04f - 1e-5f);
      ASSERT_LE(c->scaley, 1.8f + 0.04f + 1e-5f);
      ASSERT_FLOAT_EQ(c->alfa, 1);
    }
  }
  // The clock never moves in this loop, so all eight letters of message 1 are still in the list.
  EXPECT_EQ(m.ListaCaracteres->Count(), 8);

  TLanzarMensajeFinal f;
  f.MensajePartida(2, Sheet());
  auto fl = Letters(f);
  for (int i = 0; i < 3; ++i) f.Update(ship);
  EXPECT_FLOAT_EQ(fl[0]->x, 154);  // F only falls
  EXPECT_FLOAT_EQ(fl[0]->y, 185);
  EXPECT_FLOAT_EQ(fl[12]->y, 250);
  EXPECT_FLOAT_EQ(fl[12]->x, 380);
}

TEST_F(FinalMessage, EndOfEachMessage) {
  struct Case {
    int id, lives;
    int msAfterStart;  // clock past the timer
    int stateAfter, zoneAfter, agameover;
  } cases[] = {
      {2, 2, 1001, 3, 0, 0},  // failed mission: the ship comes back
      {1, 0, 3001, 4, 0, 1},  // game over: no return, the game is to end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    TLanzarMensajeFinal msg;
    Ship s{4, c.lives, 1};
    msg.MensajePartida(c.id, Sheet());
    auto letters = Letters(msg);
    msg.Update(s);
    // One millisecond short of the timer, the letters keep full alpha.
    headless::SetClock(10000 + c.msAfterStart - 1);  // not yet past
    msg.Update(s);
    EXPECT_FLOAT_EQ(letters[0]->alfa, 1);
    headless::SetClock(10000 + c.msAfterStart);
    std::vector<float> alphas;
    while (!msg.ListaCaracteres->IsEmpty() && alphas.size() < 10) {
      msg.Update(s);
      alphas.push_back(letters[0]->alfa);
      for (auto& l : letters) EXPECT_FLOAT_EQ(l->alfa, letters[0]->alfa);  // all together
      if (!msg.ListaCaracteres->IsEmpty()) {
        EXPECT_EQ(msg.Agameover, 0);
      }
    }
    // Once past the timer, alpha falls by 0.3 per update, all letters together: 0.7, 0.4, 0.1,
    // then 0 as the letters are removed.
    ASSERT_EQ(alphas.size(), 4u);
    EXPECT_NEAR(alphas[0], 0.7f, 1e-6);
    EXPECT_NEAR(alphas[2], 0.1f, 1e-6);
    EXPECT_FLOAT_EQ(alphas[3], 0);
    EXPECT_EQ(s.estadoPlayer, c.stateAfter);
    EXPECT_EQ(s.ZonaInvadida, c.zoneAfter);
    // Agameover becomes 1 only once the last letter is gone, and only for message 1 at 0 lives.
    // Message 2 instead sets estadoPlayer to 3.
    EXPECT_EQ(msg.Agameover, c.agameover);
    headless::SetClock(10000);
  }
}

TEST_F(FinalMessage, ShipBackInPlaySwitchesTheLettersOff) {
  m.MensajePartida(2, Sheet());
  ship.estadoPlayer = 2;
  // With estadoPlayer at 2, four updates remove every letter of message 2 without waiting for its
  // timer.
  for (int i = 0; i < 4; ++i) m.Update(ship);
  EXPECT_TRUE(m.ListaCaracteres->IsEmpty());
  EXPECT_EQ(m.Agameover, 0);
}
