// Sounds and channels. Whether a channel is still playing is worked out from
// MilliSecs (time spent resumed against the sound's length), not from how far
// the mixer got: so it is the same with a sound card, with SDL's dummy
// driver, with no audio at all, and under the test mode's virtual clock.
#include "platform/audio.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/audio_internal.h"
#include "platform/embedded.h"
#include "platform/files.h"
#include "platform/timing.h"

namespace {

// Every live channel, so a reset can stop them all.
std::vector<std::weak_ptr<Channel::State>> liveChannels;

void Remember(const std::shared_ptr<Channel::State>& state) {
  std::erase_if(liveChannels, [](const std::weak_ptr<Channel::State>& w) { return w.expired(); });
  liveChannels.push_back(state);
}

double PlayedMs(const Channel::State& s) {
  double played = s.playedMs;
  if (!s.paused) played += std::max(0, MilliSecs() - s.resumedAt);
  return played;
}

double LengthMs(const Sound& sound) { return sound.Seconds() * 1000.0; }

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  std::FILE* f = std::fopen(HostPath(path).c_str(), "rb");
  if (!f) return bytes;
  uint8_t buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
  std::fclose(f);
  return bytes;
}

}  // namespace

// A one-shot the game lets go of while it sounds (an enemy that leaves its
// list in the step that plays its explosion) is heard to its end; loops,
// paused and never-resumed channels stop here.
Channel::~Channel() {
  if (!state) return;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  if (!state->paused && state->sound) {
    // Generous: normally the mixer finishes it long before.
    const double left = LengthMs(*state->sound) - PlayedMs(*state);
    state->detachedUntil = MilliSecs() + int(std::max(0.0, left)) + 1000;
  }
  audio_internal::Release(state);
}

TSound LoadSound(const std::string& name, int flags) {
  const bool loop = (flags & SOUND_LOOP) != 0;
  if (name.find("::") != std::string::npos) {
    const EmbeddedFile* file = FindEmbeddedFile(name);
    if (!file) return nullptr;
    return audio_internal::DecodeOggVorbis(file->data, file->size, loop);
  }
  std::vector<uint8_t> bytes = ReadWholeFile(name);
  return audio_internal::DecodeOggVorbis(bytes.data(), bytes.size(), loop);
}

TSound LoadSoundFromMemory(const uint8_t* data, size_t size, int flags) {
  return audio_internal::DecodeOggVorbis(data, size, (flags & SOUND_LOOP) != 0);
}

TChannel CueSound(const TSound& sound) {
  if (!sound) return nullptr;
  auto channel = std::make_shared<Channel>();
  channel->state = std::make_shared<Channel::State>();
  channel->state->sound = sound;
  Remember(channel->state);
  return channel;
}

TChannel PlaySound(const TSound& sound) {
  TChannel channel = CueSound(sound);
  ResumeChannel(channel);
  return channel;
}

void SetChannelVolume(const TChannel& channel, double volume) {
  if (!channel || !channel->state) return;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  channel->state->volume = std::clamp(volume, 0.0, 1.0);
}

void ResumeChannel(const TChannel& channel) {
  if (!channel || !channel->state) return;
  auto& s = channel->state;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  if (s->stopped || !s->paused) return;
  s->paused = false;
  s->resumedAt = MilliSecs();
  audio_internal::ForgetDetachedBefore(s->resumedAt);
  audio_internal::StartMixing(s);
}

void PauseChannel(const TChannel& channel) {
  if (!channel || !channel->state) return;
  auto& s = channel->state;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  if (s->stopped || s->paused) return;
  s->playedMs = PlayedMs(*s);
  s->paused = true;
}

void StopChannel(const TChannel& channel) {
  if (!channel || !channel->state) return;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  channel->state->stopped = true;
  audio_internal::StopMixing(channel->state.get());
}

bool ChannelPlaying(const TChannel& channel) {
  if (!channel || !channel->state) return false;
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  const auto& s = *channel->state;
  if (s.stopped || s.paused || !s.sound) return false;
  return s.sound->loop || PlayedMs(s) < LengthMs(*s.sound);
}

namespace platform_internal {

void StopAllChannels() {
  std::lock_guard<std::mutex> hold(audio_internal::Lock());
  for (auto& weak : liveChannels)
    if (auto s = weak.lock()) s->stopped = true;
  liveChannels.clear();
  audio_internal::StopMixingAll();
}

}  // namespace platform_internal
