// The memory a game holds at its peak: the game screen plays 90 s of virtual
// time on the software renderer, the ship sweeping and firing, each wave
// cleared 5 s after it is in play, so levels 2 and 3 come in with their music
// and scenery. Reports the process's peak resident set (VmHWM), which covers
// all the process ever did: hence a program of its own, run once.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "effects/frlogic.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/level.h"
#include "game/player.h"
#include "state/globals.h"
#include "bench/game_main.h"
#include "bench/video_driver.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A field of /proc/self/status, in MiB.
double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::atof(line.c_str() + field.size() + 1) / 1024;  // kB
  return -1;
}

void BM_GamePeakMemory(benchmark::State& state) {
  UseDriver("dummy", "software");
  Graphics(640, 480, 0, 60, 6);
  constexpr int kFrames = 90 * 60;  // at 60 Hz
  int frames = 0, level = 0, wavePlayingSince = -1;
  headless::SetFlipHook([&](int) {
    GameScreen& g = *RunningGame;
    Tplayer& ship = *g.player;
    level = g.Nivel->Level;
    if (++frames >= kFrames) throw headless::StopRun{};
    ship.lives = 3;  // no game over before the time is up
    // Sweep across the screen, a second each way, firing at every step.
    headless::KeyRelease(TeclaLeft);
    headless::KeyRelease(Teclaright);
    headless::KeyPress(frames / 60 % 2 ? TeclaLeft : Teclaright);
    if (FRlogic::LogicTick == 1) headless::KeyTap(disparo1);
    const bool playing = ship.estadoPlayer == ShipState::Playing && ship.x > 0 && !g.oleada->listaEnemigos->IsEmpty();
    if (!playing) {
      wavePlayingSince = -1;
    } else if (wavePlayingSince < 0) {
      wavePlayingSince = frames;
    } else if (frames - wavePlayingSince >= 5 * 60 && level < 3) {
      g.oleada->listaEnemigos->Clear();  // as if every enemy had been shot
      wavePlayingSince = -1;
    }
  });
  for (auto _ : state) {
    EstadodeJuego = 3;
    try {
      StartGame(nullptr);
    } catch (const headless::StopRun&) {
    }
  }
  headless::ClearFlipHook();
  headless::ClearInput();
  EndGraphics();
  state.counters["VmHWM_MiB"] = StatusMiB("VmHWM");
  state.counters["frames"] = frames;
  state.counters["level"] = level;
}
BENCHMARK(BM_GamePeakMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
