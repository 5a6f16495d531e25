// The level change decodes its theme inside one frame behind the black
// playfield; a frame longer than one logic step (125 ms) leaves a backlog
// that the clock works off one step per frame. These figures show how long
// that frame is: the one theme the game decodes, against all five.
#include <benchmark/benchmark.h>

#include "game/level_fade.h"
#include "game/scenery.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

void BM_LevelTheme(benchmark::State& state) {
  RegisterAllEmbeddedFiles();
  for (auto _ : state) {
    TSound theme = Tbso::BsoFondo(int(state.range(0)));
    if (!theme) {
      state.SkipWithError("themes not embedded");
      break;
    }
    benchmark::DoNotOptimize(theme->samples.data());
  }
}
BENCHMARK(BM_LevelTheme)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AllFiveThemes(benchmark::State& state) {
  RegisterAllEmbeddedFiles();
  for (auto _ : state) {
    for (int d = 1; d <= 5; ++d) {
      TSound theme = Tbso::BsoFondo(d);
      if (!theme) {
        state.SkipWithError("themes not embedded");
        return;
      }
      benchmark::DoNotOptimize(theme->samples.data());
    }
  }
}
BENCHMARK(BM_AllFiveThemes)->Unit(benchmark::kMillisecond);

// A scenery swap rebuilds the set from pictures already loaded.
void BM_ScenerySwap(benchmark::State& state) {
  for (auto _ : state) {
    Tescenario s;
    s.CrearFondoEscenario(int(state.range(0)), nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(s.AnimItems->Count());
  }
}
BENCHMARK(BM_ScenerySwap)->Arg(3)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
  headless::Enable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
