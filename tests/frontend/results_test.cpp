// The results screen driven by the player's controls on the virtual clock:
// what it returns, how the glyph cycle wraps, and the rules of the name
// entry (length limits, delete, finish).
#include "frontend/results.h"

#include <gtest/gtest.h>

#include <string>

#include "frontend_fixture.h"
#include "input_script.h"

namespace {

using test_input::InputScript;
using ResultsTest = FrontEndTest;

constexpr int kButton2 = 165;

struct Outcome {
  bool ended = false;
  std::string name;
  int ms = 0;  // time on the screen
};

Outcome RunResults(int score, int position, InputScript& script, int maxFrames = 2400) {
  Outcome out;
  const int start = MilliSecs();
  out.ended = RunScreen([&] { out.name = Resultados(score, position); }, [&] { script.OnFlip(); }, maxFrames);
  out.ms = MilliSecs() - start;
  return out;
}

// After the opening fade (about 1.1 s) the name entry has the screen.
InputScript AfterOpening() { return std::move(InputScript().Wait(1300)); }

TEST_F(ResultsTest, OutsideTheTableTheFirstConfirmAfterTheFadeLeavesWithNoName) {
  const int confirms[] = {disparo1, kButton2};
  for (int key : confirms) {
    InputScript script = AfterOpening();
    script.Tap(key);
    const Outcome out = RunResults(4200, 0, script);
    EXPECT_TRUE(out.ended);
    EXPECT_EQ(out.name, "");
    // Closing at 0.1 takes 16 steps: 2 s after the press.
    EXPECT_LT(out.ms, 1300 + 2200);
  }
}

TEST_F(ResultsTest, ATypedNameComesBackAndTheGlyphCycleWraps) {
  headless::SetFrameLength(0);  // its holds sit close to the 200 ms repeat
  InputScript script = AfterOpening();
  // A, down -> B, accept; up -> A, up -> 9, accept; 9 down -> A .. : up from 0 -> Z; Z down -> 0.
  script.Hold(TeclaDown).Wait(150).Hold(kButton2).Wait(150);  // B
  script.Hold(TeclaUp).Wait(150).Hold(TeclaUp).Wait(150).Hold(kButton2).Wait(150);  // 9
  script.Hold(TeclaUp, 1800).Wait(150);  // nine steps 216 ms apart: 9 -> 0
  script.Hold(TeclaUp).Wait(150).Hold(kButton2).Wait(150);  // Z
  script.Hold(TeclaDown).Wait(150).Hold(kButton2).Wait(150);  // 0
  script.Tap(disparo1);
  const Outcome out = RunResults(73800, 1, script);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.name, "B9Z0");
}

TEST_F(ResultsTest, FinishNeedsThreeCharactersAndDeleteTakesTheLastOne) {
  InputScript script = AfterOpening();
  script.Hold(kButton2).Wait(150).Hold(kButton2).Wait(150);  // AA
  script.Tap(disparo1).Wait(2500);                            // too short: nothing happens
  script.Hold(TeclaLeft).Wait(150);                           // A
  script.Hold(TeclaDown).Wait(150).Hold(kButton2).Wait(150);  // AB
  script.Hold(TeclaDown).Wait(150).Hold(kButton2).Wait(150);  // ABC
  script.Tap(disparo1);
  const Outcome out = RunResults(5000, 10, script);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.name, "ABC");
  EXPECT_GT(out.ms, 1300 + 2500);
}

TEST_F(ResultsTest, HoldingAcceptRepeatsTheGlyphEvery200msUpToTenCharacters) {
  InputScript script = AfterOpening();
  script.Hold(kButton2, 3000).Wait(100);  // would make fifteen
  script.Hold(TeclaDown).Wait(150);       // no glyph change with ten characters
  script.Hold(TeclaLeft).Wait(150);       // nine
  script.Hold(kButton2).Wait(150);        // still A
  script.Tap(disparo1);
  const Outcome out = RunResults(5000, 3, script);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.name, "AAAAAAAAAA");
}

TEST_F(ResultsTest, JoystickButtonsEnterAndFinishAName) {
  UseJoystick(true);
  InputScript script = AfterOpening();
  for (int i = 0; i < 3; ++i) {
    script.Do([] { headless::JoyHatValue(0.5); }, 100).Do([] { headless::JoyHatValue(-1); }, 150);
    script.Do([] { headless::JoyButton(1, true); }, 100).Do([] { headless::JoyButton(1, false); }, 150);
  }
  script.Do([] { headless::JoyButton(0, true); }, 100).Do([] { headless::JoyButton(0, false); });
  const Outcome out = RunResults(5000, 2, script);
  EXPECT_TRUE(out.ended);
  EXPECT_EQ(out.name, "BCD");
}

TEST_F(ResultsTest, WithoutInputTheScreenWaitsForTheName) {
  InputScript script;
  const Outcome out = RunResults(5000, 4, script, 300);
  EXPECT_FALSE(out.ended);
}

TEST(ResultsText, ScoreAndGlyphHelpers) {
  EXPECT_EQ(ScorePad(73800), 75);  // five digits: 430 + 75 = 505
  EXPECT_EQ(ScorePad(0), 135);
  EXPECT_EQ(GlyphCharacter(0), '0');
  EXPECT_EQ(GlyphCharacter(9), '9');
  EXPECT_EQ(GlyphCharacter(10), 'A');
  EXPECT_EQ(GlyphCharacter(35), 'Z');
}

}  // namespace
