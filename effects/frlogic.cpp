/*
 * Holds the shared clock as statics: Setup derives the period from the rate, start stamps the
 * time, update runs once a frame to bank elapsed milliseconds and raise LogicTick, and Between
 * turns the banked remainder into an interpolation fraction.
 */
#include "effects/frlogic.h"

#include "platform/timing.h"

float FRlogic::LogicRate = 8.0f;
float FRlogic::LogicPeriod = 125.0f;
int FRlogic::LastTime = 0;
int FRlogic::ElapsedTime = 0;
int FRlogic::Accumulator = 0;
int FRlogic::LogicTick = 0;
float FRlogic::Tween = 0.0f;
float FRlogic::TicksPerSecond = 8.0f;

int FPS::FrameCount = 0;
int FPS::NextSecond = 0;
int FPS::FramesPerSecond = 0;

void FRlogic::Setup() {
  LogicPeriod = 1000.0f / LogicRate;
  TicksPerSecond = 1000.0f / LogicPeriod;
  LastTime = ElapsedTime = Accumulator = LogicTick = 0;
  Tween = 0.0f;
  FPS::FrameCount = FPS::NextSecond = FPS::FramesPerSecond = 0;
}

int FRlogic::start() {
  LastTime = MilliSecs();
  return 0;
}

int FRlogic::update() {
  LogicTick = 0;
  ElapsedTime = MilliSecs() - LastTime;
  LastTime = MilliSecs();
  Accumulator += ElapsedTime;
  // Only one period per frame: a backlog is worked off over later frames.
  if (Accumulator >= LogicPeriod) {
    LogicTick = 1;
    Accumulator -= int(LogicPeriod);
  } else {
    LogicTick = 0;
  }
  return 0;
}

float FRlogic::PixelPerSecond(float val) {
  TicksPerSecond = 1000.0f / LogicPeriod;
  return val / TicksPerSecond;
}

float FRlogic::Between(float x, float oldx) {
  // Accumulator 50 of 125 gives Tween 0.4, a value 40% of the way from old to new; a backlog above
  // one period pushes Tween past 1 and extrapolates.
  Tween = float(Accumulator) / LogicPeriod;
  return x * Tween + oldx * (1.0f - Tween);
}

int FPS::calc() {
  FrameCount++;
  if (NextSecond < MilliSecs()) {
    FramesPerSecond = FrameCount;
    NextSecond = MilliSecs() + 1000;
    FrameCount = 0;
  }
  return FramesPerSecond;
}
