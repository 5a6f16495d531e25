// Our own mixer, run by SDL's audio callback: every resumed channel is summed
// with its volume into a 16-bit device buffer, resampled when the device's
// rate differs from the sound's. Without any device the same bookkeeping
// runs and nothing is heard.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/internal.h"

namespace {

std::mutex mixLock;
std::vector<std::shared_ptr<Channel::State>> mixing;  // guarded by mixLock
std::vector<int32_t> mixBuffer;                        // the mixing thread's only

SDL_AudioDeviceID device = 0;
int deviceRate = 44100;
int deviceChannels = 2;
enum class AudioInit { None, Subsystem, DummyDriver } audioInit = AudioInit::None;

// Adds one channel into the buffer; false when its (non-looping) sound ended.
bool MixChannel(Channel::State& s, int32_t* out, int frames) {
  const auto& samples = s.sound->samples;
  const size_t count = samples.size();
  if (count == 0) return false;
  const double step = double(s.sound->sampleRate) / deviceRate;
  const int gain = int(s.volume * 256.0 + 0.5);
  double pos = s.position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= double(count)) {
      if (!s.sound->loop) {
        s.position = pos;
        return false;
      }
      pos -= double(count) * double(size_t(pos / double(count)));
    }
    const size_t at = size_t(pos);
    const double frac = pos - double(at);
    const size_t next = at + 1 < count ? at + 1 : (s.sound->loop ? 0 : at);
    const double v = samples[at] + (samples[next] - samples[at]) * frac;
    out[i] += int32_t(v) * gain / 256;
    pos += step;
  }
  s.position = pos;
  return true;
}

void Callback(void*, Uint8* stream, int length) {
  audio_internal::Mix(reinterpret_cast<int16_t*>(stream), length / int(sizeof(int16_t)) / deviceChannels,
                      deviceChannels);
}

bool OpenDevice() {
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = Callback;
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
  if (device == 0) return false;
  deviceRate = have.freq > 0 ? have.freq : 44100;
  deviceChannels = have.channels > 0 ? have.channels : 1;
  SDL_PauseAudioDevice(device, 0);
  return true;
}

}  // namespace

namespace audio_internal {

std::mutex& Lock() { return mixLock; }

// Callers hold Lock().
void StartMixing(const std::shared_ptr<Channel::State>& state) {
  if (std::find(mixing.begin(), mixing.end(), state) == mixing.end()) mixing.push_back(state);
}

void StopMixing(const Channel::State* state) {
  std::erase_if(mixing, [state](const std::shared_ptr<Channel::State>& s) { return s.get() == state; });
}

void StopMixingAll() { mixing.clear(); }

void Mix(int16_t* out, int frames, int channels) {
  mixBuffer.assign(size_t(frames), 0);
  {
    std::lock_guard<std::mutex> hold(mixLock);
    std::erase_if(mixing, [&](const std::shared_ptr<Channel::State>& s) {
      if (s->stopped || !s->sound) return true;
      if (s->paused) return false;
      return !MixChannel(*s, mixBuffer.data(), frames);
    });
  }
  for (int i = 0; i < frames; ++i) {
    const int16_t v = int16_t(std::clamp(mixBuffer[size_t(i)], -32768, 32767));
    for (int c = 0; c < channels; ++c) *out++ = v;
  }
}

int MixingCount() {
  std::lock_guard<std::mutex> hold(mixLock);
  return int(mixing.size());
}

bool DeviceOpen() { return device != 0; }
int DeviceRate() { return deviceRate; }

}  // namespace audio_internal

namespace platform_internal {

// A real device when there is one; else SDL's dummy driver (no sound card:
// ALSA refuses to open); else silence with the same channel bookkeeping.
void InitAudio() {
  if (device != 0) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (OpenDevice()) {
      audioInit = AudioInit::Subsystem;
      return;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  if (SDL_AudioInit("dummy") == 0) {
    if (OpenDevice()) {
      audioInit = AudioInit::DummyDriver;
      return;
    }
    SDL_AudioQuit();
  }
  audioInit = AudioInit::None;
}

void ShutdownAudio() {
  if (device != 0) {
    SDL_CloseAudioDevice(device);  // waits for a running callback
    device = 0;
  }
  {
    std::lock_guard<std::mutex> hold(mixLock);
    mixing.clear();
  }
  if (audioInit == AudioInit::Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (audioInit == AudioInit::DummyDriver) SDL_AudioQuit();
  audioInit = AudioInit::None;
}

}  // namespace platform_internal
