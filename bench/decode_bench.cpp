// Decoding cost of what every screen loads: a full-screen picture and a
// level theme (decoded whole before it plays).
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/headless.h"
#include "platform/platform.h"
#include "testkit/png_writer.h"

namespace {

// A 640x480 picture with smooth gradients and some grain, like the backgrounds.
std::vector<uint8_t> ScenePng(bool alpha) {
  // One packed pixel per entry, laid out as alpha<<24 | r<<16 | g<<8 | b.
  std::vector<uint32_t> px(640 * 480);
  uint32_t grain = 12345;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // A linear congruential step; its top 4 bits give a grain of 0..15 added to red and green.
      grain = grain * 1103515245u + 12345u;
      int n = int(grain >> 28);
      // Each channel stays within 0..255, so the shifts below never spill into a neighbour. For
      // example, blue peaks at 80 + (639+479)/16 = 149.
      int r = int(40 + 30 * std::sin(x * 0.02)) + n, g = int(20 + y / 8) + n, b = 80 + (x + y) / 16;
      // Alpha ramps with x*y. It is 0 along the top row and left column and clamps to 255 from x*y
      // >= 153000; at (639,479) the raw value is 510.
      uint32_t a = alpha ? uint32_t(std::min(255, (x * y) / 600)) : 255;
      px[y * 640 + x] = a << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b);
    }
  if (alpha) return testpng::Rgba(640, 480, px);
  return testpng::Rgb(640, 480, px);
}

void BM_DecodePicture640x480(benchmark::State& state) {
  // The Arg registrations select RGB (0) or RGBA (1). The PNG is built once, so only decoding is
  // timed.
  auto png = ScenePng(state.range(0) != 0);
  for (auto _ : state) {
    TImage image = LoadImageFromMemory(png.data(), png.size(), 0, 0, 0, 1, -1);
    if (!image) state.SkipWithError("picture did not decode");
    benchmark::DoNotOptimize(image->rgba.data());
  }
  state.SetLabel(state.range(0) ? "RGBA" : "RGB");
  state.counters["bytes"] = double(png.size());
}
BENCHMARK(BM_DecodePicture640x480)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DecodeEmbeddedMenuBackground(benchmark::State& state) {
  // Registering outside the timed loop lets the incbin:: name resolve without counting its cost.
  RegisterAllEmbeddedFiles();
  for (auto _ : state) {
    TImage image = LoadImage("incbin::gfx_menus\\fondomenu.png");
    if (!image) {
      state.SkipWithError("gfx_menus\\fondomenu.png is not embedded in this build");
      break;
    }
    benchmark::DoNotOptimize(image->rgba.data());
  }
}
BENCHMARK(BM_DecodeEmbeddedMenuBackground)->Unit(benchmark::kMillisecond);

void BM_DecodeLevelTheme(benchmark::State& state) {
  RegisterAllEmbeddedFiles();
  // The embedded bytes are looked up once, so each iteration times only LoadSoundFromMemory.
  const EmbeddedFile* file = FindEmbeddedFile("incbin::bso\\tema1.ogg");
  if (!file) {
    state.SkipWithError("bso\\tema1.ogg is not embedded in this build");
    return;
  }
  double seconds = 0;
  for (auto _ : state) {
    TSound sound = LoadSoundFromMemory(file->data, file->size, 0);
    if (!sound) {
      state.SkipWithError("bso\\tema1.ogg did not decode");
      break;
    }
    // Reported as audio_s, so the decode time can be set against the theme's own length.
    seconds = sound->Seconds();
    benchmark::DoNotOptimize(sound->samples.data());
  }
  state.counters["audio_s"] = seconds;
}
BENCHMARK(BM_DecodeLevelTheme)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  headless::Enable();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
