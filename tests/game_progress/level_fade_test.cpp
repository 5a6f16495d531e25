// The level-change fade's timing and the choice of level theme.
#include <gtest/gtest.h>

#include <string>

#include "game/level_fade.h"

TEST(LevelFade, BlackFlagIsUpAfterSteps6To8AndTheFadeEndsOnStep15) {
  for (bool clearedByScreen : {false, true}) {
    SCOPED_TRACE(clearedByScreen);
    Tfundido f;
    f.Iniciar(530, 500);
    EXPECT_EQ(f.Fadear, 1);
    EXPECT_FLOAT_EQ(f.alfa, 0.1f);
    std::string flags;
    int endStep = 0;
    for (int step = 1; step <= 20 && f.Fadear != 0; ++step) {
      f.Update();
      flags += char('0' + f.CambiarEsc);
      if (clearedByScreen) f.CambiarEsc = 0;  // the screen acts on it and clears it
      if (f.Fadear == 0) endStep = step;
    }
    // The flag rises again after step 7 and 8 even when the screen cleared it.
    EXPECT_EQ(flags, "000001110000000");
    EXPECT_EQ(endStep, 15);
  }
}

TEST(LevelFade, RestartGoesBackToTheStart) {
  Tfundido f;
  f.Iniciar(640, 480);
  for (int i = 0; i < 9; ++i) f.Update();
  EXPECT_EQ(f.direccion, -1);
  f.Iniciar(640, 480);
  EXPECT_FLOAT_EQ(f.alfa, 0.1f);
  EXPECT_FLOAT_EQ(f.OldAlfa, 0.1f);
  EXPECT_EQ(f.direccion, 1);
  EXPECT_EQ(f.CambiarEsc, 0);
  // As a timer: restarted every step, it never reaches its dark steps.
  for (int i = 0; i < 30; ++i) {
    f.Update();
    f.Iniciar(640, 480);
  }
  for (int i = 0; i < 5; ++i) f.Update();
  EXPECT_EQ(f.CambiarEsc, 0);
  f.Update();
  EXPECT_EQ(f.CambiarEsc, 1);
}

TEST(LevelFade, ThemeOfEachLevelDigit) {
  const int themeOfDigit[10] = {5, 1, 2, 3, 4, 5, 2, 1, 4, 3};
  for (int d = 0; d <= 9; ++d)
    EXPECT_EQ(std::string(Tbso::ThemeName(d)), "incbin::bso\\tema" + std::to_string(themeOfDigit[d]) + ".ogg") << d;
  EXPECT_EQ(std::string(Tbso::ThemeName(10)), "");
  EXPECT_EQ(std::string(Tbso::ThemeName(-1)), "");
  EXPECT_EQ(Tbso::BsoFondo(10), nullptr);
}
