// Keyboard and joystick tables, fed both by real SDL events (pushed through
// the event queue and read by PollSystem) and by the test mode's script.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/input_tables.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {

// Each test calls PlatformInit and then headless::Reset in SetUp, and calls headless::Reset again
// in TearDown, so scripted input from one test cannot reach the next.
class InputTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
  }
  void TearDown() override { headless::Reset(); }

  // Builds a key event as SDL would deliver it: the state follows the type (pressed only for
  // key-down) and repeat marks an auto-repeat. Pushing only queues the event, so the tables change
  // only once PollSystem reads the queue.
  static void Push(Uint32 type, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    // An ASSERT in a void helper returns from the helper alone, so a failed push fails the test
    // while the caller keeps running.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  // Sets only the window sub-event, such as SDL_WINDOWEVENT_FOCUS_LOST or
  // SDL_WINDOWEVENT_FOCUS_GAINED; nothing else in the event is read here.
  static void PushFocus(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
};

// Letters and digits take their ASCII codes (A is 65, 0 is 48), F1 to F12 run from 112 to 123,
// both Enter keys give 13, and the sided Shift, Ctrl and Alt keys give 160 to 165.
TEST_F(InputTest, ScancodesMapToVirtualKeys) {
  struct Case {
    SDL_Scancode scancode;
    int vk;
  } cases[] = {
      {SDL_SCANCODE_A, 65},      {SDL_SCANCODE_Z, 90},       {SDL_SCANCODE_P, 80},      {SDL_SCANCODE_1, 49},
      {SDL_SCANCODE_9, 57},      {SDL_SCANCODE_0, 48},       {SDL_SCANCODE_F1, 112},    {SDL_SCANCODE_F10, 121},
      {SDL_SCANCODE_F12, 123},   {SDL_SCANCODE_SPACE, 32},   {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13},
      {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, 9},    {SDL_SCANCODE_LEFT, 37},
      {SDL_SCANCODE_UP, 38},     {SDL_SCANCODE_RIGHT, 39},   {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_LSHIFT, 160},
      {SDL_SCANCODE_RSHIFT, 161}, {SDL_SCANCODE_LCTRL, 162}, {SDL_SCANCODE_RCTRL, 163}, {SDL_SCANCODE_LALT, 164},
      {SDL_SCANCODE_RALT, 165},  {SDL_SCANCODE_KP_0, 96},    {SDL_SCANCODE_KP_9, 105},  {SDL_SCANCODE_MINUS, 189},
      {SDL_SCANCODE_COMMA, 188}, {SDL_SCANCODE_PERIOD, 190}, {SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_SEMICOLON, 186},
  };
  // Every case is pressed, polled and released, so each one starts with the key up. KeyOnKeyboard
  // must still report the code after the release.
  for (const auto& c : cases) {
    Push(SDL_KEYDOWN, c.scancode);
    PollSystem();
    EXPECT_TRUE(KeyDown(c.vk)) << SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(KeyHit(c.vk), 1) << SDL_GetScancodeName(c.scancode);
    Push(SDL_KEYUP, c.scancode);
    PollSystem();
    EXPECT_FALSE(KeyDown(c.vk)) << SDL_GetScancodeName(c.scancode);
    EXPECT_TRUE(KeyOnKeyboard(c.vk)) << SDL_GetScancodeName(c.scancode);
  }
  // Generic Shift/Ctrl/Alt codes never come: only the sided ones.
  Push(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
  PollSystem();
  // 16 is never produced: left Shift sets only 160, as the table above checks.
  EXPECT_FALSE(KeyDown(16));
  // A control set to a code no key gives could never be pressed.
  for (int code : {16, 17, 18, 12, 0, -5, 7, 256, 99999})
    EXPECT_FALSE(KeyOnKeyboard(code)) << code;
}

// All five events are read in one poll: down (hit 1), two repeats (ignored), up, down (hit 2). The
// key ends held with two hits.
TEST_F(InputTest, HitsCountFreshPressesAndAutoRepeatCountsNothing) {
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE, true);
  Push(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  PollSystem();
  EXPECT_TRUE(KeyDown(32));
  EXPECT_EQ(KeyHit(32), 2);
  EXPECT_EQ(KeyHit(32), 0);  // counted since the last query only
  EXPECT_TRUE(KeyDown(32));  // querying does not release
}

// The flush clears both the held state and the count while P is physically down. P then stays
// ignored, repeats included, until a key-up is seen, and only the next fresh key-down counts.
TEST_F(InputTest, AKeyHeldAcrossAFlushCountsOnlyAfterReleaseAndNewPress) {
  Push(SDL_KEYDOWN, SDL_SCANCODE_P);
  PollSystem();
  FlushKeys();
  EXPECT_FALSE(KeyDown(80));
  EXPECT_EQ(KeyHit(80), 0);
  Push(SDL_KEYDOWN, SDL_SCANCODE_P, true);  // still held: repeats only
  PollSystem();
  EXPECT_FALSE(KeyDown(80));
  EXPECT_EQ(KeyHit(80), 0);
  Push(SDL_KEYUP, SDL_SCANCODE_P);
  Push(SDL_KEYDOWN, SDL_SCANCODE_P);
  PollSystem();
  EXPECT_TRUE(KeyDown(80));
  EXPECT_EQ(KeyHit(80), 1);
}

// This runs once for focus loss and once for focus gain. X is pressed and released before the
// focus event in the same poll, and its hit is dropped too, so the flush discards counts already
// gathered, not only held keys.
TEST_F(InputTest, FocusChangesFlushLikeFlushKeys) {
  for (Uint8 focus : {Uint8(SDL_WINDOWEVENT_FOCUS_LOST), Uint8(SDL_WINDOWEVENT_FOCUS_GAINED)}) {
    Push(SDL_KEYDOWN, SDL_SCANCODE_LEFT);
    Push(SDL_KEYDOWN, SDL_SCANCODE_X);
    Push(SDL_KEYUP, SDL_SCANCODE_X);
    PushFocus(focus);
    PollSystem();
    EXPECT_FALSE(KeyDown(37));
    EXPECT_EQ(KeyHit(37), 0);
    EXPECT_EQ(KeyHit(88), 0);
    Push(SDL_KEYDOWN, SDL_SCANCODE_LEFT);  // no release seen: still ignored
    PollSystem();
    EXPECT_FALSE(KeyDown(37));
    // The release ends the ignored state, so the second pass starts with Left up.
    Push(SDL_KEYUP, SDL_SCANCODE_LEFT);
    PollSystem();
  }
}

// The space key-down polled together with the focus gain is treated as a key that was already
// held, not as a press.
TEST_F(InputTest, KeysReportedHeldAtFocusGainWaitForANewPress) {
  // On focus gain SDL reports the keys held at that moment as key-downs.
  PushFocus(SDL_WINDOWEVENT_FOCUS_GAINED);
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  PollSystem();
  EXPECT_FALSE(KeyDown(32));
  EXPECT_EQ(KeyHit(32), 0);
  Push(SDL_KEYDOWN, SDL_SCANCODE_A);  // a later poll: a real press
  PollSystem();
  EXPECT_EQ(KeyHit(65), 1);
  Push(SDL_KEYUP, SDL_SCANCODE_SPACE);
  Push(SDL_KEYDOWN, SDL_SCANCODE_SPACE);
  PollSystem();
  EXPECT_TRUE(KeyDown(32));
  EXPECT_EQ(KeyHit(32), 1);
}

// After an SDL_QUIT event, later polls still read input: the press of A is counted once.
TEST_F(InputTest, QuitRequestsAreIgnored) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  PollSystem();
  Push(SDL_KEYDOWN, SDL_SCANCODE_A);
  PollSystem();
  EXPECT_EQ(KeyHit(65), 1);
}

// -2147483647 - 1 spells INT_MIN as an int, because the literal 2147483648 does not fit in an int.
// Scripted presses of these codes, and queries of any of them, must read as up with no hits.
TEST_F(InputTest, AnyCodeIsSafeToAsk) {
  headless::KeyPress(0);
  headless::KeyPress(256);
  headless::KeyPress(-5);
  for (int code : {0, 99999, -5, 256, -2147483647 - 1}) {
    EXPECT_FALSE(KeyDown(code)) << code;
    EXPECT_EQ(KeyHit(code), 0) << code;
    EXPECT_FALSE(JoyDown(code)) << code;
    EXPECT_EQ(JoyHit(code), 0) << code;
  }
  EXPECT_EQ(JoyHit(0, 1), 0);
  // Joystick 3 is not connected and reads -1.0, the same value as a centred hat.
  EXPECT_EQ(JoyHat(3), -1.0);
}

// Scripted presses follow the same rules as SDL ones: press, release, press gives two hits, and a
// key held across FlushKeys is ignored until a scripted release.
TEST_F(InputTest, ScriptedKeysBehaveLikeRealOnes) {
  headless::KeyPress(39);
  EXPECT_TRUE(KeyDown(39));
  headless::KeyRelease(39);
  headless::KeyPress(39);
  EXPECT_EQ(KeyHit(39), 2);
  FlushKeys();
  headless::KeyPress(39);  // held across the flush, not released yet
  EXPECT_EQ(KeyHit(39), 0);
  headless::KeyRelease(39);
  headless::KeyPress(39);
  EXPECT_EQ(KeyHit(39), 1);
}

TEST_F(InputTest, TappedKeyIsHeldForOneFrameThenReleased) {
  // Graphics must succeed so that Flip can run. A tap holds the key until the next Flip, and the
  // release keeps the counted press.
  ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  headless::KeyTap(32);
  EXPECT_TRUE(KeyDown(32));
  Flip(0);
  EXPECT_FALSE(KeyDown(32));
  EXPECT_EQ(KeyHit(32), 1);  // the press is still counted

  // Tapped from a Flip hook: the next frame sees it held.
  std::vector<bool> heldAtFrame;
  // The hook taps P when it is given frame 3. The expected results show P held only after the
  // loop's second Flip, and released by the Flip after that.
  headless::SetFlipHook([&](int frame) {
    if (frame == 3) headless::KeyTap(80);
  });
  for (int i = 0; i < 3; ++i) {
    Flip(0);
    heldAtFrame.push_back(KeyDown(80));
  }
  EXPECT_EQ(heldAtFrame, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(KeyHit(80), 1);
}

// The count reads 0 until SetJoystick(true) connects a pad. Buttons follow the key rules: a
// repeated press counts once, and hits count since the last query.
TEST_F(InputTest, ScriptedJoystick) {
  EXPECT_EQ(JoyCount(), 0);
  headless::SetJoystick(true);
  EXPECT_EQ(JoyCount(), 1);
  EXPECT_EQ(JoyHat(0), -1.0);  // centred
  EXPECT_EQ(JoyX(0), 0.0);

  headless::JoyButton(0, true);
  headless::JoyButton(0, true);  // still the same press
  EXPECT_TRUE(JoyDown(0, 0));
  EXPECT_EQ(JoyHit(0, 0), 1);
  EXPECT_EQ(JoyHit(0, 0), 0);
  headless::JoyButton(0, false);
  EXPECT_FALSE(JoyDown(0));
  headless::JoyButton(2, true);
  headless::JoyButton(2, false);
  headless::JoyButton(2, true);
  EXPECT_EQ(JoyHit(2), 2);
  EXPECT_FALSE(JoyDown(1));

  // Axis values outside -1 to 1 are clamped, so the Y value of 3.0 reads 1.0.
  headless::JoyAxes(-1.0, 3.0);
  EXPECT_EQ(JoyX(0), -1.0);
  EXPECT_EQ(JoyY(0), 1.0);  // clamped
  headless::JoyHatValue(0.25);
  EXPECT_EQ(JoyHat(0), 0.25);

  headless::ClearInput();  // releases everything, stays connected
  EXPECT_EQ(JoyCount(), 1);
  EXPECT_FALSE(JoyDown(2));
  EXPECT_EQ(JoyHat(0), -1.0);
  headless::SetJoystick(false);
  EXPECT_EQ(JoyCount(), 0);
}

// The hat reads -1 when centred. Otherwise it gives the direction in eighths of a turn clockwise
// from up: right 0.25, down 0.5, left 0.75, with diagonals halfway between. Axes are scaled so
// that 32767 reads 1.0, and the extra negative step is clamped.
TEST(JoystickReadings, HatAndAxisConversions) {
  struct HatCase {
    Uint8 bits;
    double reading;
  } hats[] = {
      {SDL_HAT_CENTERED, -1.0}, {SDL_HAT_UP, 0.0},          {SDL_HAT_RIGHTUP, 0.125}, {SDL_HAT_RIGHT, 0.25},
      {SDL_HAT_RIGHTDOWN, 0.375}, {SDL_HAT_DOWN, 0.5},      {SDL_HAT_LEFTDOWN, 0.625}, {SDL_HAT_LEFT, 0.75},
      {SDL_HAT_LEFTUP, 0.875},
  };
  for (const auto& h : hats) EXPECT_EQ(input_tables::HatReading(h.bits), h.reading) << int(h.bits);
  EXPECT_EQ(input_tables::AxisReading(32767), 1.0);
  EXPECT_EQ(input_tables::AxisReading(-32768), -1.0);  // clamped, not -1.00003
  EXPECT_EQ(input_tables::AxisReading(0), 0.0);
  EXPECT_LT(input_tables::AxisReading(32766), 1.0);    // only full deflection reads 1
}

}  // namespace
