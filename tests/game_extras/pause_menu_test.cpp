/*
 * Tests the pause entry, resume and menu routines on a GameScreen that holds only the pieces they
 * touch. SetUp opens a 640×480 graphics mode, builds each member the routines read, starts a
 * looping music channel and clears the global EnPausa. PressPause releases the pause key and taps
 * it again before calling PauseEnter, so each call sees a new press. PauseResume is called after
 * Despausado is set to 1, and PauseMenuFrame runs one frame of the open menu.
 */
#include "game/pause_menu.h"

#include "effects/fade.h"
#include "effects/letter_text.h"
#include "effects/menu_marker.h"
#include "extras_support.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/game_screen.h"
#include "game/superlaser.h"
#include "game/warning_line.h"

namespace {

// A game screen's pause pieces without the rest of the game.
class PauseMenuTest : public extras::Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
    g.oleada = std::make_shared<Tola>();
    g.player = ship;
    g.EnvioNaveT = std::make_shared<TEnvioNaveT>();
    g.DispensaBonus = std::make_shared<TdispensaBonus>();
    g.Slaser = std::make_shared<TArmarSuperlaser>();
    g.Barrera = std::make_shared<TlanzaBarrera>();
    g.FadeInGame = std::make_shared<TGeneralFUndido>();
    g.OpcionesMenuPausa = std::make_shared<TTextoGrafico>();
    g.MarcaOpciones = std::make_shared<TblinkMarca>();
    g.FadeoutPausa = std::make_shared<TGeneralFUndido>();
    g.MusicaCanal = CueSound(extras::Tone(5, true));
    ResumeChannel(g.MusicaCanal);
    // EnPausa is a global, so it is reset here and not carried over from an earlier test.
    EnPausa = 0;
  }
  void PressPause() {
    headless::KeyRelease(disparo3);  // a fresh press each time
    headless::KeyTap(disparo3);
    PauseEnter(g);
  }
  GameScreen g;
};

}  // namespace

TEST_F(PauseMenuTest, ThePauseOnlyOpensInPlayOnceTheShipHasRunSinceTheLastOne) {
  struct Case {
    const char* what;
    int lives, openingFade, enPausa, despausado;
    bool opens;
  };
  // Each blocking row differs from the first by one condition: an active opening fade, no lives
  // left, EnPausa still set, or Despausado set. Only the first row opens the pause.
  const Case cases[] = {
      {"in play", 3, 0, 0, 0, true},
      {"during the opening fade", 3, 1, 0, 0, false},
      {"after the last life", 0, 0, 0, 0, false},
      {"before the ship's step after a pause", 3, 0, 1, 0, false},
      {"on the frame that resumes", 3, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    g.Pausa = 0;
    ship->lives = c.lives;
    g.FadeInGame->faderActivo = c.openingFade;
    EnPausa = c.enPausa;
    g.Despausado = c.despausado;
    PressPause();
    EXPECT_EQ(g.Pausa == 1, c.opens) << c.what;
    EXPECT_EQ(KeyHit(disparo3), 0) << c.what << ": the press is used up either way";
    if (c.opens) {
      EXPECT_EQ(EnPausa, 1) << c.what;
      EXPECT_FALSE(ChannelPlaying(g.MusicaCanal)) << c.what;
      EXPECT_TRUE(g.CapturaPausa) << c.what;
      // Opening stops the music, sets CapturaPausa, builds the option letters and lays out four
      // marker entries.
      EXPECT_EQ(g.OpcionesMenuPausa->listaFrase->Count(), 5 + 12 + 8) << c.what << ": one letter per non-blank";
      EXPECT_EQ(g.MarcaOpciones->Lista->Count(), 4) << c.what;
    }
  }
}

TEST_F(PauseMenuTest, ResumingRestoresTheRemainingTimes) {
  struct Case {
    const char* what;
    bool capsuleFalling;
    int bonusLeftAfter;  // ms from the resume; 4400 were left at the pause
    bool saucerKept;
  };
  const Case cases[] = {
      {"no capsule", false, 4400, true},
      {"a capsule falling", true, 12000, false},
  };
  for (const Case& c : cases) {
    g.Pausa = 0;
    EnPausa = 0;
    g.DispensaBonus->ListaBonus->Clear();
    g.EnvioNaveT->listaNaveT->Clear();
    // The saucer is made with no pictures. It is then given a deadline 5000 ms out and an armed
    // launch.
    g.EnvioNaveT->crear(nullptr, nullptr, nullptr);
    g.EnvioNaveT->TiempoBonus = MilliSecs() + 5000;
    g.EnvioNaveT->TiempoLazarBonus = 1;
    if (c.capsuleFalling) g.DispensaBonus->crear(nullptr, 100, 30, ship, nullptr);
    g.Slaser->ListaSuperLaser->Clear();
    g.Slaser->crear(nullptr, 225, 460, extras::Tone(2.51, false));
    // The beam lasts 2100 ms from crear, so 600 ms in it has 1500 left, which PauseEnter stores in
    // RestoGranLaser.
    headless::AdvanceClock(600);  // 1500 ms of beam left
    TChannel beamSound = g.Slaser->ListaSuperLaser->First()->canal;

    PressPause();
    ASSERT_EQ(g.Pausa, 1) << c.what;
    EXPECT_EQ(g.Slaser->RestoGranLaser, 1500) << c.what;
    EXPECT_FALSE(ChannelPlaying(beamSound)) << c.what;
    // A 60 s pause shows that the deadlines are rebuilt from the stored remainders and not kept as
    // absolute times.
    headless::AdvanceClock(60000);  // a long pause
    g.Despausado = 1;
    PauseResume(g);

    EXPECT_EQ(g.Pausa, 0) << c.what;
    EXPECT_FALSE(g.CapturaPausa) << c.what;
    EXPECT_EQ(g.Slaser->tiempoGranLaser - MilliSecs(), 1500) << c.what;
    EXPECT_TRUE(ChannelPlaying(beamSound)) << c.what;
    EXPECT_TRUE(ChannelPlaying(g.MusicaCanal)) << c.what;
    // With no capsule falling, the bonus deadline resumes with 4400 ms left (5000 minus the 600
    // before the pause). With one falling, the saucer is removed and the rest restarts at 12 s.
    EXPECT_EQ(g.EnvioNaveT->TiempoBonus - MilliSecs(), c.bonusLeftAfter) << c.what;
    EXPECT_EQ(g.EnvioNaveT->listaNaveT->IsEmpty(), !c.saucerKept) << c.what;
    EXPECT_EQ(g.EnvioNaveT->TiempoLazarBonus, 0) << c.what << ": an armed launch is disarmed";
  }
}

TEST_F(PauseMenuTest, TheWarningAlarmIsHeldWhilePaused) {
  g.Barrera->AlturaMalo = 350;
  g.Barrera->crear(nullptr, extras::Tone(1.25, true));
  // One update with AlturaMalo at 350 starts the alarm loop, which the pause must then silence.
  g.Barrera->update(g.oleada);
  TChannel alarm = g.Barrera->ListaBarrera->First()->canal;
  ASSERT_TRUE(ChannelPlaying(alarm));
  PressPause();
  EXPECT_FALSE(ChannelPlaying(alarm));
  g.Despausado = 1;
  PauseResume(g);
  EXPECT_TRUE(ChannelPlaying(alarm));
}

TEST_F(PauseMenuTest, TheSelectionStepsOnceEvery200msWithoutWrapping) {
  PressPause();
  auto frame = [&](int ms) {
    headless::AdvanceClock(ms);
    PauseMenuFrame(g);
  };
  // Decision starts at 1 on entry, and holding down moves it only once 200 ms have passed since
  // the entry. So it holds at 100 ms and moves at 250 ms.
  headless::KeyPress(TeclaDown);
  frame(100);
  EXPECT_EQ(g.Decision, 1) << "not within 200 ms of the entry";
  frame(150);
  EXPECT_EQ(g.Decision, 2);
  // The marker moves 40 per option: option 2 puts it at 275 and option 1 at 235.
  EXPECT_EQ(g.AlturamenuPausa, 275);
  frame(300);
  EXPECT_EQ(g.Decision, 2) << "no wrap";
  headless::KeyRelease(TeclaDown);
  headless::KeyPress(TeclaUp);
  frame(300);
  EXPECT_EQ(g.Decision, 1);
  EXPECT_EQ(g.AlturamenuPausa, 235);
  headless::KeyRelease(TeclaUp);
}

TEST_F(PauseMenuTest, JoystickButtonsPauseAndConfirm) {
  TieneJoystick = 1;
  headless::SetJoystick(true);
  g.PulsadoPausa = 1;  // the frame's fresh press of button 2
  PauseEnter(g);
  ASSERT_EQ(g.Pausa, 1);
  headless::JoyButton(0, true);  // button 0 held: confirms on the next menu frame
  headless::RunFrames(1);
  PauseMenuFrame(g);
  EXPECT_EQ(g.Despausado, 1);
  headless::JoyButton(0, false);
}
