// One busy frame: 300 additively blended 64x64 sprites, half of them turned,
// on the software renderer and on OpenGL (skipped where there is no GL).
// Also the start-up path up to the first presented frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/video_driver.h"
#include "platform/platform.h"
#include "testkit/png_writer.h"

namespace {

TImage SpriteImage(int flags) {
  std::vector<uint32_t> px(64 * 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int d = (x - 32) * (x - 32) + (y - 32) * (y - 32);
      uint32_t a = d < 1024 ? uint32_t(255 - d / 4) : 0;
      px[y * 64 + x] = a << 24 | 0x40A0FF;
    }
  auto png = testpng::Rgba(64, 64, px);
  TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, flags);
  MidHandleImage(image);
  return image;
}

void SpriteFrame(benchmark::State& state, const char* video, const char* renderer) {
  if (!UseDriver(video, renderer)) {
    state.SkipWithError("renderer not available here");
    return;
  }
  Graphics(640, 480, 0, 60, 6);
  // Arg 1: filtered (the default for loaded pictures), 0: nearest texel.
  TImage sprite = SpriteImage(state.range(0) ? -1 : 0);
  for (auto _ : state) {
    SetBlend(LIGHTBLEND);
    SetColor(255, 255, 255);
    SetAlpha(0.8);
    Cls();
    for (int i = 0; i < 300; ++i) {
      SetRotation(i % 2 ? (i * 7) % 360 : 0);
      DrawImage(sprite, 32 + (i * 37) % 576, 32 + (i * 53) % 416);
    }
    SetRotation(0);
    Flip(0);  // runs the queued drawing and presents
  }
  EndGraphics();
}

void BM_SpriteFrameSoftware(benchmark::State& state) { SpriteFrame(state, "dummy", "software"); }
void BM_SpriteFrameOpenGL(benchmark::State& state) { SpriteFrame(state, "offscreen", "opengl"); }
BENCHMARK(BM_SpriteFrameSoftware)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteFrameOpenGL)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// Platform start-up, registration of the built-in files, opening the display
// and presenting the first frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  EndGraphics();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
  for (auto _ : state) {
    PlatformInit();
    RegisterAllEmbeddedFiles();
    Graphics(640, 480, 0, 60, 6);
    Cls();
    Flip(0);
    state.PauseTiming();
    PlatformShutdown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  PlatformInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  PlatformShutdown();
  return 0;
}
