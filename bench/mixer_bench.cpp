// Cost of the mixer, which runs on the audio thread under the channel lock:
// one second of audio (44100 stereo frames, in 1024-frame callback buffers)
// with many voices playing, and a single callback buffer.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/audio_internal.h"
#include "platform/platform.h"

namespace {

constexpr int kBuffer = 1024;

TSound Tone(int rate, bool loop) {
  auto s = std::make_shared<Sound>();
  s->samples.resize(size_t(rate));  // one second
  for (size_t i = 0; i < s->samples.size(); ++i) s->samples[i] = int16_t(8000 * std::sin(double(i) * 0.05));
  s->sampleRate = rate;
  s->loop = loop;
  return s;
}

// `voices` looping tones, loud enough together that the mix needs limiting.
std::vector<TChannel> Voices(int voices, int rate) {
  TSound sound = Tone(rate, true);
  std::vector<TChannel> playing;
  for (int i = 0; i < voices; ++i) {
    playing.push_back(PlaySound(sound));
    SetChannelVolume(playing.back(), 0.7);
  }
  return playing;
}

void BM_MixBuffer(benchmark::State& state) {
  const int rate = int(state.range(1));  // a rate other than the device's needs resampling
  auto playing = Voices(int(state.range(0)), rate);
  std::vector<int16_t> out(kBuffer * 2);
  for (auto _ : state) {
    audio_internal::Mix(out.data(), kBuffer, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(state.range(0)) + " voices at " + std::to_string(rate) + " Hz");
}
BENCHMARK(BM_MixBuffer)->Args({1, 44100})->Args({16, 44100})->Args({16, 22050})->Args({32, 44100});

// The figure that matters: CPU time per second of audio with 32 voices.
void BM_MixOneSecond(benchmark::State& state) {
  auto playing = Voices(int(state.range(0)), 44100);
  std::vector<int16_t> out(kBuffer * 2);
  for (auto _ : state) {
    for (int done = 0; done < 44100; done += kBuffer) audio_internal::Mix(out.data(), kBuffer, 2);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(std::to_string(state.range(0)) + " voices, one second of audio");
}
BENCHMARK(BM_MixOneSecond)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

// No device is opened, so nothing else pulls samples while this mixes by hand.
BENCHMARK_MAIN();
