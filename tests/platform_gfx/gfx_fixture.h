// An open 640x480 window on the dummy driver, with helpers to read pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "platform/headless.h"
#include "platform/platform.h"
#include "testkit/png_writer.h"

// Fixture for tests that need a display: SetUp starts the platform, resets the headless state and
// opens 640x480, and TearDown resets the headless state again so the clock, frame count and last
// frame do not carry into the next test.
class GfxTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
    ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  }
  void TearDown() override { headless::Reset(); }

  // Builds a solid w x h PNG in memory and loads it as a single cell, passing the flags through.
  static TImage Picture(int w, int h, uint32_t argb, int flags = -1) {
    auto png = testpng::Filled(w, h, argb);
    return LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, flags);
  }
  // Reads the back buffer, so it sees draws before any Flip.
  static uint32_t At(int x, int y) { return headless::BackBufferPixel(x, y); }
};

// Each channel of two 0xAARRGGBB colours within `tolerance`.
inline testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 1) {
  // Checks each of the four bytes; for example, 0xFF20C040 against 0xFF21C03F differs by 1 in two
  // channels and passes at tolerance 1.
  for (int shift = 0; shift < 32; shift += 8) {
    int a = int(actual >> shift & 0xFF), e = int(expected >> shift & 0xFF);
    if (std::abs(a - e) > tolerance)
      return testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
  }
  return testing::AssertionSuccess();
}
