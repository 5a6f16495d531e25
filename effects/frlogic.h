// The one clock of the program: logic in fixed 125 ms steps, drawing every
// frame with values interpolated between the last two steps.
#pragma once

struct FRlogic {
  static float LogicRate;       // steps per second
  static float LogicPeriod;     // ms per step
  static int LastTime;
  static int ElapsedTime;
  static int Accumulator;       // ms not yet consumed by steps
  static int LogicTick;         // 1 in a frame that carries a logic step
  static float Tween;
  static float TicksPerSecond;

  // Start-up: period from the rate; everything else back to 0.
  static void Setup();
  static int start();
  static int update();
  static float PixelPerSecond(float val);
  static float Between(float x, float oldx);
};

// Frame counter offered for a frame-rate display.
struct FPS {
  static int FrameCount;
  static int NextSecond;
  static int FramesPerSecond;
  static int calc();
};
