// The game screen under load: one frame with 40 enemies, 30 bullets, 300
// particles and the scenery, on the software renderer and on OpenGL (skipped
// where there is no GL); and StartGame from its entry to its first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdlib>
#include <limits>
#include <optional>
#include <thread>

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "frontend/screens.h"
#include "game/formation.h"
#include "game/level.h"
#include "game/level_fade.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "bench/game_main.h"
#include "bench/video_driver.h"
#include "platform/graphics_internal.h"
#include "platform/platform.h"

namespace {

// Tops the playfield up to full load: the whole block in play and held
// still and quiet, the ship in play, 30 bullets and 300 particles.
void FullLoad(GameScreen& g) {
  Tola& ola = *g.oleada;
  if (ola.EstadoInGame != 2) {
    ola.listaEnemigos->ForEach([](const std::shared_ptr<Tenemigo>& e) {
      e->relativeY = e->oldy = e->y;
      e->Alfa = e->oldAlfa = 1;
    });
    ola.EstadoInGame = 2;
    ola.imagenSprite = 5;
    ola.mostrarRender = 1;
  }
  ola.tempVelx = 0;
  ola.tiempoparadisparo = std::numeric_limits<int>::max();
  Tplayer& ship = *g.player;
  ship.estadoPlayer = 2;
  ship.x = ship.Player_OldX = 225;
  ship.lives = 3;
  // Bullets off to the side, where they hit nothing.
  for (int i = g.municion->ListaDisparos->Count(); i < 30; i++)
    g.municion->crearBala(g.Balas, 470 + (i % 5) * 8, 60 + (i * 13) % 380, i % 2 ? -285 : 200, i % 2 ? 4 : 0, 1, 1, 4,
                          nullptr);
  const int missing = 300 - ParticleList->Count();
  if (missing > 0)
    Tparticulas::crearParticula(g.Burbuja, 250, 250, missing, 50, 150, 25, 40, 30, 60, 0, 0, 100, 0, 4, 1, 0, 0, 0, 0,
                                0);
}

void GameFrame(benchmark::State& state, const char* video, const char* renderer) {
  if (!UseDriver(video, renderer)) {
    state.SkipWithError("renderer not available here");
    return;
  }
  Graphics(640, 480, 0, 60, 6);
  ClearList(ParticleList);
  GameScreen g;
  g.LoadMedia();
  g.CreateObjects();
  g.SetUp();
  g.FadeInGame->faderActivo = 0;  // the opening fade over: the playfield shows
  gfx_internal::TakeFilledPixels();
  for (auto _ : state) {
    state.PauseTiming();
    FullLoad(g);
    state.ResumeTiming();
    g.Frame();
  }
  state.counters["Mpx_filled"] = gfx_internal::TakeFilledPixels() / 1e6 / double(state.iterations());
  state.counters["bullets"] = g.municion->ListaDisparos->Count();
  state.counters["particles"] = ParticleList->Count();
  state.counters["enemies"] = g.oleada->listaEnemigos->Count();
  EndGraphics();
}

void BM_GameFrameSoftware(benchmark::State& state) { GameFrame(state, "dummy", "software"); }
void BM_GameFrameOpenGL(benchmark::State& state) { GameFrame(state, "offscreen", "opengl"); }
BENCHMARK(BM_GameFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameOpenGL)->Unit(benchmark::kMillisecond);

// The main menu once its opening fade is over: the cost of one frame and
// the pixels it fills.
void MenuFrame(benchmark::State& state, const char* video, const char* renderer) {
  if (!UseDriver(video, renderer)) {
    state.SkipWithError("renderer not available here");
    return;
  }
  Graphics(640, 480, 0, 60, 6);
  // Past its opening fade every frame of the menu is one iteration.
  int frames = 0;
  std::optional<benchmark::State::StateIterator> it, end;
  headless::SetFlipHook([&](int) {
    if (++frames < 240) return;  // the opening fade and the title's first pulses
    if (!it) {
      gfx_internal::TakeFilledPixels();
      it.emplace(state.begin());
      end.emplace(state.end());  // starts the timing
      return;
    }
    if (!(*it != *end)) throw headless::StopRun{};
    ++*it;
  });
  try {
    Menu_Principal();
  } catch (const headless::StopRun&) {
  }
  state.counters["Mpx_filled"] = gfx_internal::TakeFilledPixels() / 1e6 / double(state.iterations());
  headless::ClearFlipHook();
  EndGraphics();
}

void BM_MenuFrameSoftware(benchmark::State& state) { MenuFrame(state, "dummy", "software"); }
void BM_MenuFrameOpenGL(benchmark::State& state) { MenuFrame(state, "offscreen", "opengl"); }
BENCHMARK(BM_MenuFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MenuFrameOpenGL)->Unit(benchmark::kMillisecond);

double ThreadSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// The frames of a level change: the last wave of level 1 is cleared, the
// level-change fade covers the playfield and the theme and the scenery of
// level 2 are swapped in behind it. The time is the slowest of those frames
// (the swap frame, when decoding is not done ahead), in CPU time of the
// game's thread.
void BM_LevelChangeFrame(benchmark::State& state) {
  UseDriver("dummy", "software");
  Graphics(640, 480, 0, 60, 6);
  // The first level change of the process counts too: its pictures land in
  // memory never touched before.
  double worst = 0, worstSwap = 0;
  for (auto _ : state) {
    ClearList(ParticleList);
    GameScreen g;
    g.LoadMedia();
    g.CreateObjects();
    g.SetUp();
    g.FadeInGame->faderActivo = 0;
    g.Nivel->wave = 3;
    double slowest = 0, swapFrame = 0;
    bool faded = false;
    for (int frame = 0; frame < 3000; ++frame) {
      if (g.Nivel->Level == 1 && g.player->estadoPlayer == 2 && g.player->x > 0 &&
          !g.oleada->listaEnemigos->IsEmpty())
        g.oleada->listaEnemigos->Clear();
      auto scenery = g.Escenario;
      // The game thread's own CPU time: on a loaded machine the wall clock
      // mostly shows the other processes.
      double t0 = ThreadSeconds();
      g.Frame();
      double took = ThreadSeconds() - t0;
      if (g.Fundido->Fadear != 0) {
        faded = true;
        slowest = std::max(slowest, took);
      }
      if (g.Escenario != scenery) swapFrame = std::max(swapFrame, took);
      if (faded && g.Fundido->Fadear == 0) break;
    }
    state.SetIterationTime(slowest);
    worst = std::max(worst, slowest);
    worstSwap = std::max(worstSwap, swapFrame);
    state.counters["level"] = g.Nivel->Level;
  }
  state.counters["worst_frame_ms"] = worst * 1e3;
  state.counters["swap_frame_ms"] = worstSwap * 1e3;
  EndGraphics();
}
BENCHMARK(BM_LevelChangeFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// StartGame from its entry (loading every picture and sound of a game) to
// its first presented frame. Arg 1: as from the main menu, which starts
// decoding the game's files when a game is chosen, 1.4 s of closing fade
// before the game starts (300 ms are given here); arg 0: cold.
void BM_StartGameToFirstFrame(benchmark::State& state) {
  UseDriver("dummy", "software");
  Graphics(640, 480, 0, 60, 6);
  headless::SetFlipHook([](int) { throw headless::StopRun{}; });
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      DecodeGameMediaAhead();
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      state.ResumeTiming();
    }
    EstadodeJuego = 3;
    try {
      StartGame(nullptr);
    } catch (const headless::StopRun&) {
    }
  }
  headless::ClearFlipHook();
  EndGraphics();
}
BENCHMARK(BM_StartGameToFirstFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
