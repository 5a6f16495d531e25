// Internal: pieces of the audio layer shared by audio.cpp, mixer.cpp and
// ogg_decode.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

// A channel's state. The mixer thread reads sound, volume, paused, stopped
// and position under audio_internal::Lock(); playedMs/resumedAt belong to
// the game thread.
struct Channel::State {
  TSound sound;
  double volume = 1.0;
  bool paused = true;
  bool stopped = false;
  bool detached = false;  // the game let go while it played: it runs to its end
  double position = 0.0;  // in source samples, advanced by the mixer
  int64_t framesMixed = 0;  // device frames this channel has added to the mix
  int detachedUntil = 0;    // MilliSecs() by which a detached one-shot is over
  double playedMs = 0.0;  // virtual play time before the last resume
  int resumedAt = 0;      // MilliSecs() of the last resume
};

namespace audio_internal {

std::mutex& Lock();

// At most this many channels are mixed (or wait paused) at once; a new one
// first pushes out the oldest detached one-shot.
constexpr int kMaxVoices = 48;

// Channels the mixer plays; it drops a channel whose sound has ended.
// Callers hold Lock().
void StartMixing(const std::shared_ptr<Channel::State>& state);
void StopMixing(const Channel::State* state);
void StopMixingAll();
// The channel's last reference is going: a resumed one-shot still being
// mixed carries on by itself; anything else stops. Callers hold Lock().
void Release(const std::shared_ptr<Channel::State>& state);
// Forgets detached one-shots whose time ran out by `now` without the mixer
// finishing them (no device pulls samples). Callers hold Lock().
void ForgetDetachedBefore(int now);
// Mixes the next `frames` frames of every playing channel into `out`
// (`channels` interleaved copies of the mono mix), through the limiter. The
// device callback calls it; tests call it with the device closed.
void Mix(int16_t* out, int frames, int channels);
// Its first stage: the plain sum of the channels, before the limiter.
void MixVoices(int32_t* sum, int frames);
// Channels being mixed that the game still holds, and detached one-shots.
int MixingCount();
int DetachedCount();

// The mixer's accounting of the last channels it let go of, oldest first:
// which sound, how many device frames of it were mixed, and whether it ran
// to the sound's end (false: stopped, dropped or pushed out early).
struct EndedVoice {
  const Sound* sound;
  int64_t frames;
  bool toTheEnd;
};
std::vector<EndedVoice> EndedVoices();
// Device frames that a whole playing of `sound` takes.
int64_t FramesOf(const Sound& sound);

// The mix never goes past this, a little under full scale. Quieter mixes
// pass unchanged, only delayed by LimiterLookahead() frames (3 ms); louder
// ones are turned down smoothly over the lookahead, before the peak comes
// out, and let back up over about 100 ms.
constexpr int kLimiterCeiling = 31000;
int LimiterLookahead();

bool DeviceOpen();
int DeviceRate();

// Decodes a whole Ogg Vorbis file to mono 16-bit PCM; null when the bytes
// do not decode.
TSound DecodeOggVorbis(const uint8_t* data, size_t size, bool loop);

}  // namespace audio_internal
