/*
 * Checks the full-screen fade step by step: a reveal (mode 2) starts above full alpha and falls, a
 * cover (mode 3) starts near zero and rises, and on the step that ends either one FinalDeFade goes
 * up and faderActivo goes down. Timing tables pin the step counts; later tests show the end flag
 * outliving a restart, tie steps to the logic clock, and check what a draw puts on screen and
 * leaves set.
 */
#include <gtest/gtest.h>

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/effects/drawing_fixture.h"

namespace {

// Runs logic steps until the fade ends; returns the step that ended it.
int StepsToEnd(TGeneralFUndido& fade, int limit = 100) {
  // Gives -1 if the fade has not ended within limit steps.
  for (int step = 1; step <= limit; ++step) {
    fade.updateFader();
    if (fade.FinalDeFade == 1) return step;
  }
  return -1;
}

struct FadeTiming {
  float speed;
  int mode;
  int endsOnStep;
  int opaqueSteps;  // reveal: steps still at alpha >= 1; cover: first step at alpha >= 1
};

TEST(Fade, StepsToRevealAndToCover) {
  // Reveal rows start at 1.2 and lose speed each step: at 0.09 alpha is 1.11, 1.02, then under 1,
  // so two opaque steps, and step 14 takes it to about -0.06 and ends it. Cover rows start at
  // 0.00001 and gain speed: at 0.09 step 12 first reaches 1.08001 and step 18 ends at 1.62001.
  const FadeTiming cases[] = {
      {0.09f, 2, 14, 2}, {0.1f, 2, 12, 2}, {0.12f, 2, 11, 1}, {0.15f, 2, 9, 1}, {0.2f, 2, 7, 1},
      {0.3f, 2, 5, 0},   {0.4f, 2, 4, 0},  {0.09f, 3, 18, 12}, {0.1f, 3, 16, 10}, {0.3f, 3, 6, 4},
      {0.4f, 3, 4, 3},
  };
  for (const FadeTiming& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << c.speed << " mode " << c.mode);
    TGeneralFUndido fade;
    fade.Iniciar(c.speed, 0, 0, 0, c.mode);
    EXPECT_EQ(fade.faderActivo, 1);
    int opaque = 0, firstOpaque = 0;
    int step = 0;
    while (fade.FinalDeFade == 0 && step < 100) {
      fade.updateFader();
      ++step;
      if (fade.alfa >= 1.0f) {
        ++opaque;
        if (!firstOpaque) firstOpaque = step;
      }
      // Until its ending step the fade must still report itself running.
      if (fade.FinalDeFade == 0) {
        EXPECT_EQ(fade.faderActivo, 1);
      }
    }
    EXPECT_EQ(step, c.endsOnStep);
    EXPECT_EQ(fade.faderActivo, 0);
    EXPECT_EQ(c.mode == 2 ? opaque : firstOpaque, c.opaqueSteps);
  }
}

TEST(Fade, StartingValuesAndTheFirstSteps) {
  TGeneralFUndido reveal;
  reveal.Iniciar(0.09f, 0, 0, 0, 2);
  // oldalfa starts at 1.0, so the first draw interpolates between 1.0 and 1.2 rather than sitting
  // at 1.2.
  EXPECT_FLOAT_EQ(reveal.alfa, 1.2f);
  EXPECT_FLOAT_EQ(reveal.oldalfa, 1.0f);
  reveal.updateFader();
  EXPECT_NEAR(reveal.alfa, 1.11f, 1e-6);
  EXPECT_FLOAT_EQ(reveal.oldalfa, 1.2f);

  TGeneralFUndido cover;
  cover.Iniciar(0.4f, 10, 20, 30, 3);
  EXPECT_FLOAT_EQ(cover.alfa, 0.00001f);
  EXPECT_EQ(cover.colorG, 20);
  const float expected[] = {0.40001f, 0.80001f, 1.20001f, 1.60001f};
  for (float e : expected) {
    cover.updateFader();
    EXPECT_NEAR(cover.alfa, e, 1e-5);
  }
  EXPECT_EQ(cover.FinalDeFade, 1);

  TGeneralFUndido idle;  // never started: steps do nothing
  idle.updateFader();
  EXPECT_EQ(idle.alfa, 0.0f);
  EXPECT_EQ(idle.FinalDeFade, 0);
}

TEST(Fade, EndFlagLatchesAcrossARestart) {
  TGeneralFUndido fade;
  fade.Iniciar(0.4f, 0, 0, 0, 3);
  ASSERT_EQ(StepsToEnd(fade), 4);
  // Restarted as a reveal right after a finished cover.
  fade.Iniciar(0.4f, 0, 0, 0, 2);
  EXPECT_EQ(fade.faderActivo, 1);
  EXPECT_EQ(fade.FinalDeFade, 1);  // a caller waiting on it sees the end at once
  fade.updateFader();
  // 1.2 - 0.4 = 0.8: the restart reset alpha even though the end flag stayed up.
  EXPECT_NEAR(fade.alfa, 0.8f, 1e-6);  // but it animates again
}

// Frame lengths do not change the count of logic steps a fade takes: at most
// one step per frame, whatever has accumulated.
TEST(Fade, OnTheClockAtAnyFrameRate) {
  headless::SetClock(5000);
  for (int frameMs : {16, 50, 125, 400}) {
    SCOPED_TRACE(frameMs);
    FRlogic::Setup();
    FRlogic::start();
    TGeneralFUndido fade;
    fade.Iniciar(0.09f, 0, 0, 0, 2);
    int frames = 0, steps = 0;
    // Only frames that raise LogicTick step the fade, as the game loop does.
    while (fade.FinalDeFade == 0 && frames < 10000) {
      headless::AdvanceClock(frameMs);
      FRlogic::update();
      ++frames;
      if (FRlogic::LogicTick == 1 && fade.faderActivo == 1) {
        fade.updateFader();
        ++steps;
      }
    }
    EXPECT_EQ(steps, 14);
    // At 125 ms or more per frame every frame carries at least one step's worth of time, so frames
    // and steps agree.
    if (frameMs >= 125) {
      EXPECT_EQ(frames, 14);
    }
  }
}

struct FadeDrawing : DrawingTest {
  // Paints the whole screen opaque white, so any fade drawn over it shows.
  static void FillWhite() {
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    DrawRect(0, 0, 640, 480);
  }
};

TEST_F(FadeDrawing, ARevealStartsOpaqueAndACoverStartsInvisible) {
  TGeneralFUndido reveal;
  reveal.Iniciar(0.09f, 200, 0, 0, 2);
  Cls();
  FillWhite();
  FRlogic::Accumulator = 60;  // mid-way between steps: drawn between 1.0 and 1.2
  reveal.renderFader();
  // Alpha between 1.0 and 1.2 draws fully opaque, so the red of 200 replaces white from corner to
  // corner.
  EXPECT_EQ(headless::BackBufferPixel(320, 240) & 0xFFFFFF, 0xC80000u);
  EXPECT_EQ(headless::BackBufferPixel(639, 479) & 0xFFFFFF, 0xC80000u);

  TGeneralFUndido cover;
  cover.Iniciar(0.09f, 0, 0, 0, 3);
  Cls();
  FillWhite();
  cover.renderFader();
  // At alpha 0.00001 the white underneath is left as it was.
  EXPECT_EQ(headless::BackBufferPixel(10, 10) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(FadeDrawing, LeavesWhiteAlphaBlendAndNoOrigin) {
  TGeneralFUndido cover;
  cover.Iniciar(0.5f, 0, 0, 0, 3);
  for (int i = 0; i < 3; ++i) cover.updateFader();  // drawn between 1.00001 and 1.50001: opaque
  Cls();
  FillWhite();
  SetOrigin(30, 40);  // a shake offset must not move the fade
  FRlogic::Accumulator = 0;
  cover.renderFader();
  // Black here shows the corner was covered despite the 30, 40 offset.
  EXPECT_EQ(headless::BackBufferPixel(5, 5) & 0xFFFFFF, 0u);
  int r, g, b;
  GetColor(r, g, b);
  double ox, oy;
  GetOrigin(ox, oy);
  // Afterwards white, alpha 1, alpha blend and origin 0, 0 are left set.
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(GetAlpha(), 1.0);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
  EXPECT_EQ(ox, 0.0);
  EXPECT_EQ(oy, 0.0);
}

}  // namespace
