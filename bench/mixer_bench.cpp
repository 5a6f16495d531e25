// Cost of one audio callback buffer (1024 stereo frames) with many channels
// playing: the mixer runs on the audio thread under the channel lock.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio_internal.h"
#include "platform/platform.h"

namespace {

TSound Tone(int rate, bool loop) {
  auto s = std::make_shared<Sound>();
  s->samples.resize(size_t(rate));  // one second
  for (size_t i = 0; i < s->samples.size(); ++i) s->samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
  s->sampleRate = rate;
  s->loop = loop;
  return s;
}

void BM_MixBuffer(benchmark::State& state) {
  const int channels = int(state.range(0));
  const int rate = int(state.range(1));  // a rate other than the device's needs resampling
  TSound sound = Tone(rate, true);
  std::vector<TChannel> playing;
  for (int i = 0; i < channels; ++i) {
    playing.push_back(PlaySound(sound));
    SetChannelVolume(playing.back(), 0.7);
  }
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    audio_internal::Mix(out.data(), 1024, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(channels) + " channels at " + std::to_string(rate) + " Hz");
}
BENCHMARK(BM_MixBuffer)->Args({1, 44100})->Args({16, 44100})->Args({16, 22050})->Args({64, 44100});

}  // namespace

BENCHMARK_MAIN();
