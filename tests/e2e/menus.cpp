// The main menu, exit confirmation, options and key-definition screens run
// whole on the virtual clock with scripted keys and joystick.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/screens.h"
#include "platform/audio_internal.h"
#include "platform/embedded.h"
#include "tests/frontend/frontend_fixture.h"
#include "tests/frontend/input_script.h"
#include "tests/records/temp_folder.h"

namespace {

using test_input::InputScript;
using Menus = FrontEndTest;

// Registers some of the game's sounds from the source tree, without the
// pictures, which would make every frame far slower to draw.
struct MenusWithSounds : FrontEndTest {
  void SetUp() override {
    static std::vector<std::vector<uint8_t>> kept;
    const std::filesystem::path assets = std::filesystem::path(__FILE__).parent_path() / "../../assets";
    for (const char* name : {"sounds\\beep.ogg", "bso\\menu.ogg", "bso\\testLoop.ogg", "sounds\\testLoopFX.ogg"}) {
      std::string path = name;
      std::replace(path.begin(), path.end(), '\\', '/');
      const std::string bytes = records_test::ReadBytes((assets / path).string());
      ASSERT_FALSE(bytes.empty()) << path;
      kept.emplace_back(bytes.begin(), bytes.end());
      RegisterEmbeddedFile(name, kept.back().data(), kept.back().size());
    }
    FrontEndTest::SetUp();
  }
};

constexpr int kF10 = 121;

// Runs a screen under `script`. False when it had not ended after maxFrames.
template <typename Screen>
bool RunScripted(Screen screen, InputScript& script, int maxFrames = 1500) {
  return RunScreen(screen, [&] { script.OnFlip(); }, maxFrames);
}

// One step of a direction (held shorter than the 200 ms repeat), then a pause.
InputScript& Step(InputScript& s, int code, int times = 1) {
  for (int i = 0; i < times; ++i) s.Hold(code, 100).Wait(150);
  return s;
}
InputScript& Confirm(InputScript& s) { return s.Tap(disparo1).Wait(250); }

std::vector<int> Controls() { return {TeclaUp, TeclaDown, TeclaLeft, Teclaright, disparo1, disparo2, disparo3}; }

// ---- Main menu ----

TEST_F(Menus, EachMainMenuItemLeadsToItsScreen) {
  struct Case {
    int downs, ups, state;
  };
  const Case cases[] = {{0, 0, 3}, {1, 0, 4}, {2, 0, 2}, {3, 0, 5}, {4, 0, 6}, {5, 0, 3}, {0, 1, 6}, {0, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.downs << " down, " << c.ups << " up");
    EstadodeJuego = 1;
    InputScript script;
    script.Wait(300);  // past the entry lock; the opening fade still runs
    Step(script, TeclaDown, c.downs);
    Step(script, TeclaUp, c.ups);
    script.Wait(1500).Tap(disparo1).Wait(300);
    Step(script, TeclaDown);  // the closing fade runs: no direction acts
    // A chosen game is announced as the closing fade starts, so that its
    // files can be decoded meanwhile; other items announce nothing.
    int chosen = 0, chosenAt = 0;
    ASSERT_TRUE(RunScripted(
        [&] {
          Menu_Principal([&] {
            ++chosen;
            chosenAt = headless::FrameCount();
          });
        },
        script));
    EXPECT_EQ(EstadodeJuego, c.state);
    EXPECT_EQ(chosen, c.state == 3 ? 1 : 0);
    if (chosen) {
      EXPECT_GT(headless::FrameCount() - chosenAt, 10);
    }
  }
}

TEST_F(Menus, AHeldDirectionRepeatsEvery200msAndFireDuringTheOpeningIsLost) {
  headless::SetFrameLength(0);  // it counts the repeats of a hold frame by frame
  // Fire during the opening fade does nothing, so the screen waits.
  InputScript early;
  early.Wait(500).Tap(disparo1);
  EXPECT_FALSE(RunScripted([] { Menu_Principal(); }, early, 300));

  // Held for 700 ms from the first item: four steps (0, ~217, ~433, ~650 ms) to "Exit Game".
  InputScript held;
  held.Wait(1600).Hold(TeclaDown, 700).Wait(300).Tap(disparo1);
  ASSERT_TRUE(RunScripted([] { Menu_Principal(); }, held));
  EXPECT_EQ(EstadodeJuego, 6);
}

TEST_F(Menus, F10SwitchesTheDisplayAtOnceEvenDuringTheFades) {
  const int startMode = ModoVentana;
  std::vector<int> modes;
  InputScript script;
  script.Wait(100).Tap(kF10).Wait(100);  // opening fade
  script.Do([&] { modes.push_back(ModoVentana); }, 1500);
  Step(script, TeclaDown);
  script.Tap(disparo1).Wait(500).Tap(kF10).Wait(100);  // closing fade
  script.Do([&] { modes.push_back(ModoVentana); });
  ASSERT_TRUE(RunScripted([] { Menu_Principal(); }, script));
  EXPECT_EQ(modes, (std::vector<int>{1 - startMode, startMode}));
  EXPECT_TRUE(GraphicsOpen());
  EXPECT_EQ(EstadodeJuego, 4);  // the selection carried on across the switches
}

TEST_F(Menus, JoystickHatMovesAndAHeldButtonConfirmsWhenTheFadeEnds) {
  UseJoystick(true);
  InputScript script;
  script.Wait(300).Do([] { headless::JoyHatValue(0.5); }, 100).Do([] { headless::JoyHatValue(-1); });
  // Held during the opening fade: it confirms on the first frame after.
  script.Wait(200).Do([] { headless::JoyButton(0, true); });
  const int start = MilliSecs();
  ASSERT_TRUE(RunScripted([] { Menu_Principal(); }, script));
  EXPECT_EQ(EstadodeJuego, 4);
  // Opening ends on its 11th step (about 1.3 s), closing takes 18 steps.
  EXPECT_LT(MilliSecs() - start, 1400 + 18 * 125 + 150);
}

TEST_F(MenusWithSounds, MenuMusicPlaysFromTheStartAndStopsWithTheScreen) {
  std::vector<int> mixing;
  InputScript script;
  script.Do([&] { mixing.push_back(audio_internal::MixingCount()); }, 1500);
  script.Tap(disparo1);
  ASSERT_TRUE(RunScripted([] { Menu_Principal(); }, script));
  ASSERT_EQ(mixing.size(), 1u);
  EXPECT_EQ(mixing[0], 1);  // the music during the opening fade
  EXPECT_EQ(audio_internal::MixingCount(), 0);
  EXPECT_EQ(EstadodeJuego, 3);
}

// ---- Exit confirmation ----

TEST_F(Menus, ExitConfirmationNoReturnsToTheMenuYesLeaves) {
  struct Case {
    std::vector<int> moves;
    int state, quit;
  };
  const Case cases[] = {
      {{}, 1, 0},
      {{TeclaUp, TeclaDown}, 6, 1},               // up on "No" stays there
      {{TeclaDown}, 6, 1},                        // "Yes" keeps the state for the loop
      {{TeclaDown, TeclaDown, TeclaUp}, 1, 0},    // down on "Yes" stays there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.moves.size() << " moves");
    EstadodeJuego = 6;
    SalirAlSistema = 0;
    InputScript script;
    script.Wait(300);
    for (int key : c.moves) Step(script, key);
    script.Wait(1200).Tap(disparo1);
    ASSERT_TRUE(RunScripted([] { ExitGame(); }, script));
    EXPECT_EQ(EstadodeJuego, c.state);
    EXPECT_EQ(SalirAlSistema, c.quit);
  }
}

// ---- Options ----

constexpr float kLevels[11] = {0.0f, 0.14f, 0.24f, 0.34f, 0.44f, 0.54f, 0.64f, 0.74f, 0.84f, 0.94f, 1.0f};

TEST_F(Menus, OptionsVolumesKeepTheirLevelAndStartAt10And08) {
  // Every level's volume reads back as the same level.
  for (int level = 0; level <= 10; ++level) {
    Volumen_Musica = Volumen_FX = kLevels[level];
    InputScript idle;
    EXPECT_FALSE(RunScripted([] { Options(); }, idle, 20));
    EXPECT_EQ(Volumen_Musica, kLevels[level]) << "level " << level;
    EXPECT_EQ(Volumen_FX, kLevels[level]) << "level " << level;
  }
  // The start volumes are levels 10 and 8: the effects become 0.84 at once.
  Volumen_Musica = 1.0f;
  Volumen_FX = 0.8f;
  InputScript idle;
  EXPECT_FALSE(RunScripted([] { Options(); }, idle, 20));
  EXPECT_EQ(Volumen_Musica, 1.0f);
  EXPECT_EQ(Volumen_FX, 0.84f);
}

TEST_F(Menus, OptionsLevelsStepWithinTheirLimitsAndOnlyTheLastRowLeaves) {
  InputScript script;
  script.Wait(300).Hold(TeclaLeft, 2600).Wait(150);  // music 10 -> 0 and no further
  script.Wait(1000);
  Confirm(script);                                        // row 1: nothing
  Step(script, TeclaDown);                                // effects, level 8
  Step(script, Teclaright, 3);                            // 9, 10, 10
  Step(script, TeclaLeft);                                // 9
  Step(script, TeclaUp, 2);                               // wraps to the exit row
  script.Tap(disparo1);
  const int start = MilliSecs();
  ASSERT_TRUE(RunScripted([] { Options(); }, script));
  EXPECT_EQ(Volumen_Musica, 0.0f);
  EXPECT_EQ(Volumen_FX, 0.94f);
  EXPECT_EQ(EstadodeJuego, 1);
  EXPECT_GT(MilliSecs() - start, 2600 + 1000);  // the fire press on row 1 did not leave
}

TEST_F(Menus, OptionsTakeTheStickAndTheHatInAllFourDirections) {
  headless::SetFrameLength(0);  // its holds sit close to the 200 ms repeat
  UseJoystick(true);
  auto stick = [](double x, double y) { return [x, y] { headless::JoyAxes(x, y); }; };
  auto hat = [](double h) { return [h] { headless::JoyHatValue(h); }; };
  InputScript s;
  s.Wait(300).Do(stick(-1, 0), 500).Do(stick(0, 0), 150);   // music 10 -> 7 (three steps)
  s.Do(stick(-0.99, 0), 500).Do(stick(0, 0), 150);          // short of full travel: nothing
  s.Do(hat(0.25), 100).Do(hat(-1), 150);                    // 8
  s.Do(hat(0.625), 300).Do(hat(-1), 150);                   // a diagonal: nothing
  s.Do(hat(0.5), 100).Do(hat(-1), 150);                     // effects row
  s.Do(hat(0.75), 100).Do(hat(-1), 150);                    // effects 8 -> 7
  s.Do(stick(0, -1), 100).Do(stick(0, 0), 150);             // music row
  s.Do(hat(0), 100).Do(hat(-1), 150);                       // up again: wraps to the exit row
  s.Wait(600).Do([] { headless::JoyButton(0, true); }, 100).Do([] { headless::JoyButton(0, false); });
  ASSERT_TRUE(RunScripted([] { Options(); }, s));
  EXPECT_EQ(Volumen_Musica, 0.84f);
  EXPECT_EQ(Volumen_FX, 0.74f);
  EXPECT_EQ(EstadodeJuego, 1);
}

TEST_F(MenusWithSounds, OptionsTestSoundsWaitPausedStartOnOnAndStopWithTheScreen) {
  // Channels resumed so far: the two test loops once switched on, plus at
  // most the one last beep.
  std::vector<int> mixing;
  auto count = [&] { mixing.push_back(audio_internal::MixingCount()); };
  InputScript script;
  script.Wait(300).Do(count);
  Step(script, TeclaDown, 2);  // row 3
  script.Do(count);
  Step(script, Teclaright).Do(count);
  Step(script, TeclaLeft);
  Step(script, Teclaright);
  Step(script, TeclaDown);  // the exit row, leaving with the sounds on
  script.Wait(1000).Tap(disparo1);
  ASSERT_TRUE(RunScripted([] { Options(); }, script));
  ASSERT_EQ(mixing.size(), 3u);
  EXPECT_EQ(mixing[0], 0);
  EXPECT_LE(mixing[1], 1);  // only beeps before "ON"
  EXPECT_GE(mixing[2], 2);
  EXPECT_LE(mixing[2], 3);
  EXPECT_EQ(audio_internal::MixingCount(), 0);
  EXPECT_EQ(EstadodeJuego, 1);
}

TEST_F(MenusWithSounds, ANewBeepCutsTheOneStillSounding) {
  // Two steps 250 ms apart while the 0.7 s beep lasts: one beep is heard.
  int voices = -1;
  InputScript script;
  script.Wait(300);
  Step(script, TeclaDown, 2);
  script.Do([&] { voices = audio_internal::MixingCount() + audio_internal::DetachedCount(); });
  Step(script, TeclaDown);  // the exit row
  script.Wait(1000).Tap(disparo1);
  ASSERT_TRUE(RunScripted([] { Options(); }, script));
  EXPECT_EQ(voices, 1);
}

// ---- Key definition ----

struct KeyScreen : Menus {
  records_test::TempFolder folder;
  std::string KeyFile() { return records_test::ReadBytes(folder.at("gamedata/cfg.bin")); }
};

TEST_F(KeyScreen, RedefinesAllSevenKeysWithTheNewKeysInForceAtOnceAndWritesTheFile) {
  InputScript s;
  s.Wait(1300);  // opening fade
  Confirm(s);                                   // "UP" -> grid at "1"
  Confirm(s);                                   // up = "1"
  Step(s, 40);                                  // "down"
  Confirm(s);
  Step(s, 39);                                  // grid "2"
  Confirm(s);                                   // down = "2"
  Step(s, 50);                                  // the new down key: "left"
  Confirm(s);
  Step(s, 50);                                  // grid "B"
  Confirm(s);                                   // left = "B"
  Step(s, 50);                                  // "Right"
  Confirm(s);
  Step(s, 50);                                  // grid "L"
  Confirm(s);                                   // right = "L"
  Step(s, 76);                                  // "Default"
  Step(s, 49, 3);                               // up to "Button1"
  Confirm(s);
  Step(s, 50);                                  // grid "V"
  Confirm(s);                                   // fire = "V"
  Step(s, 50);                                  // "Button2"
  s.Tap(86).Wait(250);                          // the new fire key confirms
  Step(s, 50);                                  // grid row 4, "ALT GR"
  Step(s, 66);                                  // "ALT"
  s.Tap(86).Wait(250);                          // button2 = ALT
  Step(s, 50);                                  // "Button3"
  s.Tap(86).Wait(250);
  Step(s, 49);                                  // grid "U"
  s.Tap(86).Wait(250);                          // button3 = "U"
  s.Tap(32).Wait(250);                          // Space no longer confirms
  Step(s, 76);                                  // "Exit C Keys"
  s.Tap(86);
  ASSERT_TRUE(RunScripted([] { ConfigureKey(); }, s, 2500));
  EXPECT_EQ(Controls(), (std::vector<int>{49, 50, 66, 76, 86, 164, 85}));
  EXPECT_EQ(KeyFile(), records_test::CrLf({"49", "50", "66", "76", "86", "164", "85"}));
  EXPECT_EQ(EstadodeJuego, 1);
}

TEST_F(KeyScreen, GridRowsEndWithoutWrappingAndTheShortRowCatchesDownMoves) {
  InputScript s;
  s.Wait(1300);
  Confirm(s);                                   // "UP"
  s.Hold(39, 2600).Wait(150);                   // right past "0": stays on "0"
  Confirm(s);                                   // up = "0"
  Step(s, 40);                                  // "down"
  Confirm(s);
  Step(s, 40, 3);                               // "0" -> "-" of row 4 .. index 39 "R SHIFT"
  Step(s, 40);                                  // no key below: "ENTER"
  Confirm(s);                                   // down = ENTER
  s.Hold(40, 100).Wait(150);                    // the old down key does nothing now
  s.Hold(13, 100).Wait(150);                    // ENTER moves down: "left"
  Confirm(s);
  Step(s, 48);                                  // from "ENTER" up ("0" now) to "L CTRL"
  Confirm(s);                                   // left = L CTRL
  Step(s, 39);                                  // list: "Button1"
  Step(s, 39);                                  // "Exit C Keys"
  Step(s, 39);                                  // stays
  Confirm(s);
  ASSERT_TRUE(RunScripted([] { ConfigureKey(); }, s, 2500));
  EXPECT_EQ(Controls(), (std::vector<int>{48, 13, 162, 39, 32, 165, 80}));
  EXPECT_EQ(KeyFile(), records_test::CrLf({"48", "13", "162", "39", "32", "165", "80"}));
}

TEST_F(KeyScreen, DefaultRestoresTheKeysAndAConfirmWithin200msOfAMoveIsLost) {
  TeclaUp = 87;
  TeclaDown = 83;
  TeclaLeft = 65;
  Teclaright = 68;
  disparo1 = 32;
  disparo2 = 0;  // an empty key-file line
  disparo3 = 27;
  InputScript s;
  s.Wait(1300);
  // Fire seen right after the frame whose move renewed the deadline: lost.
  s.Press(83).Wait(1).Tap(32).Wait(100).Release(83).Wait(150);
  Step(s, 68);                                  // still the list: "Button2"
  Step(s, 68);                                  // "Exit C Keys"
  Step(s, 87);                                  // nothing above it
  Step(s, 65);                                  // "Default"
  Confirm(s);                                   // defaults, still in the list
  Step(s, 40);                                  // nothing below it
  Step(s, 39);                                  // "Exit C Keys" with the default right key
  Confirm(s);
  ASSERT_TRUE(RunScripted([] { ConfigureKey(); }, s, 2500));
  EXPECT_EQ(Controls(), (std::vector<int>{38, 40, 37, 39, 32, 165, 80}));
  EXPECT_EQ(KeyFile(), records_test::CrLf({"38", "40", "37", "39", "32", "165", "80"}));
}

TEST_F(KeyScreen, LeavingAtOnceRewritesTheCurrentKeysAndAnUnwritableFolderKeepsThem) {
  disparo3 = 300;  // outside the key table: kept and written back unchanged
  InputScript s;
  s.Wait(1300);
  Step(s, 39, 2);
  Confirm(s);
  ASSERT_TRUE(RunScripted([] { ConfigureKey(); }, s, 2500));
  EXPECT_EQ(KeyFile(), records_test::CrLf({"38", "40", "37", "39", "32", "165", "300"}));

  // No file can be made: nothing is written and the screen still leaves.
  std::filesystem::remove_all(folder.at("gamedata"));
  InputScript again;
  again.Wait(1300);
  Step(again, 39, 2);
  Confirm(again);
  {
    records_test::NoNewFiles full;
    ASSERT_TRUE(RunScripted([] { ConfigureKey(); }, again, 2500));
  }
  EXPECT_FALSE(records_test::Exists(folder.at("gamedata/cfg.bin")));
  EXPECT_EQ(disparo3, 300);
  EXPECT_EQ(EstadodeJuego, 1);
}

}  // namespace
