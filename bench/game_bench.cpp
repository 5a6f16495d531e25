// The game screen under load: one frame with 40 enemies, 30 bullets, 300
// particles and the scenery, on the software renderer and on OpenGL (skipped
// where there is no GL); and StartGame from its entry to its first frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <limits>

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "bench/video_driver.h"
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
  for (auto _ : state) {
    state.PauseTiming();
    FullLoad(g);
    state.ResumeTiming();
    g.Frame();
  }
  state.counters["bullets"] = g.municion->ListaDisparos->Count();
  state.counters["particles"] = ParticleList->Count();
  state.counters["enemies"] = g.oleada->listaEnemigos->Count();
  EndGraphics();
}

void BM_GameFrameSoftware(benchmark::State& state) { GameFrame(state, "dummy", "software"); }
void BM_GameFrameOpenGL(benchmark::State& state) { GameFrame(state, "offscreen", "opengl"); }
BENCHMARK(BM_GameFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameFrameOpenGL)->Unit(benchmark::kMillisecond);

// StartGame from its entry (loading every picture and sound of a game) to
// its first presented frame.
void BM_StartGameToFirstFrame(benchmark::State& state) {
  UseDriver("dummy", "software");
  Graphics(640, 480, 0, 60, 6);
  headless::SetFlipHook([](int) { throw headless::StopRun{}; });
  for (auto _ : state) {
    EstadodeJuego = 3;
    try {
      StartGame(nullptr);
    } catch (const headless::StopRun&) {
    }
  }
  headless::ClearFlipHook();
  EndGraphics();
}
BENCHMARK(BM_StartGameToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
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
