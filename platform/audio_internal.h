// Internal: pieces of the audio layer shared by audio.cpp, mixer.cpp and
// ogg_decode.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio.h"

// A channel's state. The mixer thread reads sound, volume, paused, stopped
// and position under audio_internal::Lock(); playedMs/resumedAt belong to
// the game thread.
struct Channel::State {
  TSound sound;
  double volume = 1.0;
  bool paused = true;
  bool stopped = false;
  double position = 0.0;  // in source samples, advanced by the mixer
  double playedMs = 0.0;  // virtual play time before the last resume
  int resumedAt = 0;      // MilliSecs() of the last resume
};

namespace audio_internal {

std::mutex& Lock();

// Channels the mixer plays; it drops a channel whose sound has ended.
void StartMixing(const std::shared_ptr<Channel::State>& state);
void StopMixing(const Channel::State* state);
void StopMixingAll();
// Mixes the next `frames` frames of every playing channel into `out`
// (`channels` interleaved copies of the mono mix). The device callback calls
// it; tests call it with the device closed.
void Mix(int16_t* out, int frames, int channels);
int MixingCount();
bool DeviceOpen();
int DeviceRate();

// Decodes a whole Ogg Vorbis file to mono 16-bit PCM; null when the bytes
// do not decode.
TSound DecodeOggVorbis(const uint8_t* data, size_t size, bool loop);

}  // namespace audio_internal
