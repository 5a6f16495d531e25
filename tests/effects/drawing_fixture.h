// Shared set-up of the effects tests that draw: a fresh headless platform,
// the display open on the dummy driver and the logic clock started.
#pragma once

#include <gtest/gtest.h>

#include "effects/frlogic.h"
#include "platform/headless.h"
#include "platform/platform.h"

struct DrawingTest : testing::Test {
  void SetUp() override {
    headless::Reset();
    PlatformInit();
    Graphics(640, 480, 0, 60, 6);
    FRlogic::Setup();
  }
  void TearDown() override { headless::Reset(); }
};
