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

  // A white size x size picture of one cell, grabbed from the cleared back
  // buffer (which keeps the square; solid blend and white stay set).
  static TImage WhiteSquare(int size) {
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    DrawRect(0, 0, size, size);
    TImage picture = CreateImage(size, size, 1);
    GrabImage(picture, 0, 0, 0);
    return picture;
  }
};
