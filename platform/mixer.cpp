// Our own mixer, run by SDL's audio callback: every resumed channel is summed
// with its volume, resampled when the device's rate differs from the sound's,
// then passed through a lookahead limiter into the 16-bit device buffer.
// Without any device the same bookkeeping runs and nothing is heard.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/internal.h"

namespace {

std::mutex mixLock;
std::vector<std::shared_ptr<Channel::State>> mixing;  // guarded by mixLock, oldest first
std::vector<int32_t> mixBuffer;                        // the mixing thread's only

// The last channels let go of, for the accounting (guarded by mixLock).
std::array<audio_internal::EndedVoice, 64> ended;
size_t endedCount = 0;

void NoteEnded(const Channel::State& s, bool toTheEnd) {
  ended[endedCount++ % ended.size()] = {s.sound.get(), s.framesMixed, toTheEnd};
}

// Peak limiter with lookahead. The signal is delayed by `look` frames; the
// gain each frame needs (ceiling / level, at most 1) is held at its minimum
// over the lookahead window, released slowly and averaged over the
// lookahead: every gain averaged into a frame's output is at most the one
// that frame needs, so no output exceeds the ceiling, and the gain glides
// down over the 3 ms before a peak instead of jumping. At unity gain the
// output is the input, exactly.
class Limiter {
 public:
  int Lookahead() const { return look_; }

  void Reset(int rate) {
    rate_ = rate;
    look_ = std::max(1, rate * 3 / 1000);
    release_ = 1.0 - std::exp(-1.0 / (0.1 * rate));
    delay_.assign(size_t(look_), 0);
    held_.assign(size_t(look_), kUnity);
    heldSum_ = int64_t(kUnity) * look_;
    window_.assign(size_t(look_ + 2), {0, 1.0f});
    head_ = tail_ = 0;
    at_ = 0;
    frame_ = 0;
    envelope_ = 1.0;
  }
  bool ReadyFor(int rate) const { return rate_ == rate; }

  int16_t Process(int32_t in) {
    const int32_t level = in < 0 ? -in : in;
    const float need = level > audio_internal::kLimiterCeiling ? float(audio_internal::kLimiterCeiling) / float(level)
                                                               : 1.0f;
    // Minimum need over the last look + 1 frames (a monotonic queue).
    const size_t cap = window_.size();
    while (head_ != tail_ && window_[(tail_ + cap - 1) % cap].need >= need) tail_ = (tail_ + cap - 1) % cap;
    window_[tail_] = {frame_, need};
    tail_ = (tail_ + 1) % cap;
    while (window_[head_].frame + look_ < frame_) head_ = (head_ + 1) % cap;
    ++frame_;
    const float lowest = window_[head_].need;
    // Down at once to what the window needs; back up with a ~100 ms time
    // constant, snapping to the target once within a hair of it.
    if (lowest <= envelope_ || lowest - envelope_ < 1e-4)
      envelope_ = lowest;
    else
      envelope_ += (lowest - envelope_) * release_;
    // Averaged over the lookahead, in fixed point so the sum stays exact.
    const int32_t q = int32_t(envelope_ * kUnity);
    heldSum_ += q - held_[size_t(at_)];
    held_[size_t(at_)] = q;
    const int32_t out = delay_[size_t(at_)];
    delay_[size_t(at_)] = in;
    at_ = at_ + 1 == look_ ? 0 : at_ + 1;
    if (heldSum_ == int64_t(kUnity) * look_) return int16_t(std::clamp(out, -32768, 32767));
    const double gain = double(heldSum_) / (double(kUnity) * look_);
    const int32_t limited = int32_t(double(out) * gain);
    return int16_t(std::clamp(limited, -audio_internal::kLimiterCeiling, audio_internal::kLimiterCeiling));
  }

 private:
  static constexpr int32_t kUnity = 1 << 16;
  struct Need {
    int64_t frame;
    float need;
  };
  int rate_ = 0, look_ = 1, at_ = 0;
  double release_ = 0, envelope_ = 1;  // double: a float release stalls short of 1
  int64_t frame_ = 0, heldSum_ = 0;
  std::vector<int32_t> delay_, held_;
  std::vector<Need> window_;
  size_t head_ = 0, tail_ = 0;
};
Limiter limiter;  // the mixing thread's only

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
  if (step == 1.0 && s.position == std::floor(s.position)) {
    // At the device's own rate: whole samples, nothing to interpolate.
    size_t at = size_t(s.position);
    for (int i = 0; i < frames; ++i) {
      if (at >= count) {
        if (!s.sound->loop) {
          s.position = double(at);
          s.framesMixed += i;
          return false;
        }
        at %= count;
      }
      out[i] += int32_t(samples[at]) * gain / 256;
      ++at;
    }
    s.position = double(at);
    s.framesMixed += frames;
    return true;
  }
  double pos = s.position;
  for (int i = 0; i < frames; ++i) {
    if (pos >= double(count)) {
      if (!s.sound->loop) {
        s.position = pos;
        s.framesMixed += i;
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
  s.framesMixed += frames;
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
  limiter.Reset(deviceRate);
  SDL_PauseAudioDevice(device, 0);
  return true;
}

}  // namespace

namespace audio_internal {

std::mutex& Lock() { return mixLock; }

// Callers hold Lock().
void StartMixing(const std::shared_ptr<Channel::State>& state) {
  if (std::find(mixing.begin(), mixing.end(), state) != mixing.end()) return;
  if (int(mixing.size()) >= kMaxVoices) {
    // Make room: the oldest detached one-shot, else the oldest held one
    // that is sounding; loops and paused channels are kept.
    auto victim = std::find_if(mixing.begin(), mixing.end(), [](const auto& s) { return s->detached; });
    if (victim == mixing.end())
      victim = std::find_if(mixing.begin(), mixing.end(),
                            [](const auto& s) { return !s->paused && s->sound && !s->sound->loop; });
    if (victim == mixing.end()) return;
    NoteEnded(**victim, false);
    mixing.erase(victim);
  }
  mixing.push_back(state);
}

void StopMixing(const Channel::State* state) {
  std::erase_if(mixing, [state](const std::shared_ptr<Channel::State>& s) {
    if (s.get() != state) return false;
    NoteEnded(*s, false);
    return true;
  });
}

void StopMixingAll() {
  for (const auto& s : mixing) NoteEnded(*s, false);
  mixing.clear();
}

void Release(const std::shared_ptr<Channel::State>& state) {
  const bool mixed = std::find(mixing.begin(), mixing.end(), state) != mixing.end();
  if (mixed && !state->stopped && !state->paused && state->sound && !state->sound->loop) {
    state->detached = true;
    return;
  }
  state->stopped = true;
  if (mixed) StopMixing(state.get());
}

void ForgetDetachedBefore(int now) {
  std::erase_if(mixing, [now](const std::shared_ptr<Channel::State>& s) {
    if (!s->detached || now - s->detachedUntil <= 0) return false;
    NoteEnded(*s, false);
    return true;
  });
}

void MixVoices(int32_t* sum, int frames) {
  std::fill(sum, sum + frames, 0);
  std::lock_guard<std::mutex> hold(mixLock);
  std::erase_if(mixing, [&](const std::shared_ptr<Channel::State>& s) {
    if (s->stopped || !s->sound) return true;
    if (s->paused) return false;
    if (MixChannel(*s, sum, frames)) return false;
    NoteEnded(*s, true);
    return true;
  });
}

void Mix(int16_t* out, int frames, int channels) {
  mixBuffer.resize(size_t(frames));
  MixVoices(mixBuffer.data(), frames);
  if (!limiter.ReadyFor(deviceRate)) limiter.Reset(deviceRate);
  for (int i = 0; i < frames; ++i) {
    const int16_t v = limiter.Process(mixBuffer[size_t(i)]);
    for (int c = 0; c < channels; ++c) *out++ = v;
  }
}

int MixingCount() {
  std::lock_guard<std::mutex> hold(mixLock);
  return int(std::count_if(mixing.begin(), mixing.end(), [](const auto& s) { return !s->detached; }));
}

int DetachedCount() {
  std::lock_guard<std::mutex> hold(mixLock);
  return int(std::count_if(mixing.begin(), mixing.end(), [](const auto& s) { return s->detached; }));
}

std::vector<EndedVoice> EndedVoices() {
  std::lock_guard<std::mutex> hold(mixLock);
  std::vector<EndedVoice> list;
  const size_t kept = std::min(endedCount, ended.size());
  for (size_t i = endedCount - kept; i < endedCount; ++i) list.push_back(ended[i % ended.size()]);
  return list;
}

int64_t FramesOf(const Sound& sound) {
  if (sound.sampleRate <= 0) return 0;
  return int64_t(std::ceil(double(sound.samples.size()) * deviceRate / sound.sampleRate));
}

int LimiterLookahead() { return std::max(1, deviceRate * 3 / 1000); }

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
  limiter.Reset(deviceRate);  // no callback runs now
  if (audioInit == AudioInit::Subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (audioInit == AudioInit::DummyDriver) SDL_AudioQuit();
  audioInit = AudioInit::None;
}

}  // namespace platform_internal
