// The end-of-game screen's timeline: 5 s on screen unless fire or joystick
// button 0 ends it after its fade-in, then a fade to black that takes the
// music down and stops it.
#include "game/end_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "frontend_fixture.h"
#include "input_script.h"

namespace {

using test_input::InputScript;
using EndScreen = FrontEndTest;

// 44100 samples of one constant value, set to loop, so the channel plays on until the screen stops
// it.
TSound LoopingMusic() {
  auto s = std::make_shared<Sound>();
  s->samples.assign(44100, 1000);
  s->loop = true;
  return s;
}

TEST_F(EndScreen, ItsLengthDependsOnlyOnPressesAfterTheFadeIn) {
  // Fade-in: 14 steps (1.75 s); fade-out: 18 steps (2.25 s).
  struct Case {
    const char* name;
    std::function<void(InputScript&)> before;  // before the screen starts
    std::function<void(InputScript&)> during;
    int expectedMs;
  };
  // A press during the 1750 ms fade-in is ignored. A second press after the first changes nothing.
  // A button held from before ends the screen as soon as the fade-in is over.
  const Case cases[] = {
      {"no input: 5 s, then the fade-out", nullptr, nullptr, 5000 + 2250},
      {"fire held from before", [](InputScript&) { headless::KeyPress(disparo1); }, nullptr, 5000 + 2250},
      {"fire during the fade-in", nullptr, [](InputScript& s) { s.Wait(1000).Tap(disparo1); }, 5000 + 2250},
      {"fire after the fade-in", nullptr, [](InputScript& s) { s.Wait(2500).Tap(disparo1); }, 2500 + 2250},
      {"fire twice", nullptr, [](InputScript& s) { s.Wait(2500).Tap(disparo1).Wait(1000).Tap(disparo1); },
       2500 + 2250},
      {"joystick button held from before",
       [](InputScript&) {
         UseJoystick(false);
         headless::JoyButton(0, true);
       },
       nullptr, 1750 + 2250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputScript script;
    if (c.before) c.before(script);
    if (c.during) c.during(script);
    // Presents a frame so input set up before the screen arrives with the poll.
    Flip(0);
    TSound music = LoopingMusic();
    TChannel channel = CueSound(music);
    ResumeChannel(channel);
    const int start = MilliSecs();
    ASSERT_TRUE(RunScreen([&] { MSNFindejuego(channel, music); }, [&] { script.OnFlip(); }, 1000));
    // The tolerance is a little over one 125 ms logic step.
    EXPECT_NEAR(MilliSecs() - start, c.expectedMs, 160);
    // The fade-out has to leave the music stopped.
    EXPECT_FALSE(ChannelPlaying(channel));
    // Clears input and the joystick flag so the next case starts without them.
    headless::ClearInput();
    TieneJoystick = 0;
  }
}

TEST_F(EndScreen, WithoutMusicItStillRunsItsCourse) {
  UseJoystick(false);
  headless::JoyButton(0, true);
  Flip(0);
  // A null channel and sound are accepted, and the held button still ends the screen within 1000
  // frames.
  EXPECT_TRUE(RunScreen([] { MSNFindejuego(nullptr, nullptr); }, [] {}, 1000));
}

}  // namespace
