// Every test program runs the real code headless: dummy video and audio
// drivers and the virtual clock.
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  headless::Enable();
  return RUN_ALL_TESTS();
}
