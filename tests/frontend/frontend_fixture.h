// Shared set-up of the front-end tests: a fresh program state, the display
// open on the dummy driver and the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include "effects/frlogic.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"

struct FrontEndTest : testing::Test {
  void SetUp() override {
    headless::Reset();
    ResetProgramGlobals();
    PlatformInit();
    FRlogic::Setup();
    Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
    // The screens run on the logic steps and the clock, not on the display
    // rate; a test that looks at single frames goes back to 60 Hz with
    // SetFrameLength(0).
    headless::SetFrameLength(headless::kLongFrameMs);
  }
  void TearDown() override {
    headless::ClearFlipHook();
    headless::Reset();
  }
  static void UseJoystick(bool hat) {
    headless::SetJoystick(true);
    TieneJoystick = 1;
    TieneHat = hat ? 1 : 0;
  }
};

// The same with the game's pictures and sounds registered. Screens without
// them run the same rules far faster (nothing to draw); ctest runs every
// test in a process of its own, so the registry does not leak into them.
struct FrontEndWithPicturesTest : FrontEndTest {
  void SetUp() override {
    RegisterAllEmbeddedFiles();
    FrontEndTest::SetUp();
  }
};

// Runs `screen` with `onFrame` called after every presented frame; stops it
// (returning false) after maxFrames.
template <typename Screen, typename OnFrame>
bool RunScreen(Screen screen, OnFrame onFrame, int maxFrames = 3000) {
  int frames = 0;
  headless::SetFlipHook([&](int) {
    onFrame();
    if (++frames >= maxFrames) throw headless::StopRun{};
  });
  bool ended = true;
  try {
    screen();
  } catch (const headless::StopRun&) {
    ended = false;
  }
  headless::ClearFlipHook();
  return ended;
}
