// The main of the benchmarks that run the game's screens: test mode's
// virtual clock and Flip hook on SDL's dummy drivers, the built-in files and
// the game's shared state.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/frlogic.h"
#include "game/particles.h"
#include "platform/headless.h"
#include "platform/platform.h"

inline int RunGameBenchmarks(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  headless::Enable(true);  // the virtual clock and the Flip hook; drivers chosen above
  PlatformInit();
  RegisterAllEmbeddedFiles();
  FRlogic::Setup();
  CreateParticleList();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PlatformShutdown();
  return 0;
}
