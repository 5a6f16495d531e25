/*
 * Checks the fixed-rate logic clock on a headless clock: a 125 ms period, elapsed time carried in
 * Accumulator, at most one step per update, start() dropping time passed before it while keeping
 * the carried remainder, and interpolation by the fraction of a period gone. The frame counter is
 * checked as well.
 */
#include <gtest/gtest.h>

#include "effects/frlogic.h"
#include "platform/headless.h"

namespace {

struct ClockTest : testing::Test {
  void SetUp() override {
    headless::SetClock(1000);
    FRlogic::Setup();
    FRlogic::start();
  }
};

TEST_F(ClockTest, SixtyHertzFramesGiveAStepEverySeventhOrEighthFrame) {
  int steps = 0, lastStepAt = 0, firstStepAt = 0;
  for (int frame = 1; frame <= 600; ++frame) {
    // Frames of 16, 16 and 17 ms average 16.33; the eighth frame brings the total to 130, the
    // first past 125.
    headless::AdvanceClock(frame % 3 == 0 ? 17 : 16);
    FRlogic::update();
    if (FRlogic::LogicTick) {
      if (!firstStepAt) firstStepAt = frame;
      lastStepAt = frame;
      ++steps;
    }
  }
  EXPECT_EQ(steps, 78);  // 9800 ms of frames carry 78 whole periods
  EXPECT_EQ(firstStepAt, 8);
  // 125 / 16.33 is about 7.65 frames between steps.
  EXPECT_NEAR(double(lastStepAt - firstStepAt) / (steps - 1), 7.65, 0.1);
}

TEST_F(ClockTest, ABacklogIsWorkedOffOneStepPerFrame) {
  headless::AdvanceClock(400);
  FRlogic::update();
  EXPECT_EQ(FRlogic::LogicTick, 1);
  // One step takes 125 from 400, leaving 275; each later update adds 16 and takes 125 while enough
  // remains.
  EXPECT_EQ(FRlogic::Accumulator, 275);
  EXPECT_GT(FRlogic::Between(10, 0), 10.0f);  // extrapolates past the last step
  headless::AdvanceClock(16);
  FRlogic::update();
  EXPECT_EQ(FRlogic::LogicTick, 1);
  EXPECT_EQ(FRlogic::Accumulator, 166);
  headless::AdvanceClock(16);
  FRlogic::update();
  EXPECT_EQ(FRlogic::LogicTick, 1);
  EXPECT_EQ(FRlogic::Accumulator, 57);
  headless::AdvanceClock(16);
  FRlogic::update();
  // 57 + 16 = 73 is under 125, so no step.
  EXPECT_EQ(FRlogic::LogicTick, 0);
}

TEST_F(ClockTest, StartDiscardsLoadingTimeButKeepsTheBacklog) {
  FRlogic::Accumulator = 130;
  headless::AdvanceClock(2000);  // a slow load
  FRlogic::start();
  headless::AdvanceClock(16);
  FRlogic::update();
  EXPECT_EQ(FRlogic::LogicTick, 1);
  // 130 + 16 - 125 = 21; the 2000 ms before start() never counted.
  EXPECT_EQ(FRlogic::Accumulator, 21);
}

TEST_F(ClockTest, RatesAndInterpolation) {
  // Per-step distance at eight steps a second: 285 / 8.
  EXPECT_FLOAT_EQ(FRlogic::PixelPerSecond(285), 35.625f);
  EXPECT_FLOAT_EQ(FRlogic::PixelPerSecond(-100), -12.5f);
  FRlogic::Accumulator = 0;
  EXPECT_FLOAT_EQ(FRlogic::Between(10, 0), 0.0f);
  FRlogic::Accumulator = 62;
  // 62 / 125 of the way from 0 to 10.
  EXPECT_FLOAT_EQ(FRlogic::Between(10, 0), 4.96f);
}

TEST_F(ClockTest, FrameCounterPublishesOncePerSecond) {
  // The first 59 frames span 944 ms, under a second, so the published value stays 1.
  EXPECT_EQ(FPS::calc(), 1);
  for (int i = 0; i < 59; ++i) {
    headless::AdvanceClock(16);
    EXPECT_EQ(FPS::calc(), 1);
  }
  int last = 0;
  for (int i = 0; i < 130; ++i) {
    headless::AdvanceClock(16);
    last = FPS::calc();
  }
  // 16 ms frames come about 62.5 times a second.
  EXPECT_NEAR(last, 63, 2);
}

}  // namespace
