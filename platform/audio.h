// Sounds and channels. Every operation accepts a null sound or channel and
// does nothing; without an audio device everything is silent but the
// channel bookkeeping (paused, playing, ended) still works.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int SOUND_LOOP = 1;

class Sound;
class Channel;
using TSound = std::shared_ptr<Sound>;
using TChannel = std::shared_ptr<Channel>;

class Sound {
 public:
  std::vector<int16_t> samples;  // mono, 16-bit PCM
  int sampleRate = 44100;
  bool loop = false;
  double Seconds() const { return sampleRate ? double(samples.size()) / sampleRate : 0.0; }
};

// Dropping the last reference to a channel stops it, except a resumed
// channel of a sound that does not loop: that one plays on to its end.
class Channel {
 public:
  ~Channel();
  struct State;
  std::shared_ptr<State> state;
};

// flags 1 loops every playing of the sound. Null when the name does not load
// or the bytes do not decode.
TSound LoadSound(const std::string& name, int flags = 0);
TSound LoadSoundFromMemory(const uint8_t* data, size_t size, int flags = 0);
TChannel CueSound(const TSound& sound);  // a paused channel at the start of the sound
TChannel PlaySound(const TSound& sound);
void SetChannelVolume(const TChannel& channel, double volume);  // 1 = full
void ResumeChannel(const TChannel& channel);
void PauseChannel(const TChannel& channel);
void StopChannel(const TChannel& channel);
// False when paused, stopped or ended. A channel has ended once it has been
// resumed for the sound's length in MilliSecs (paused time not counted), so
// the answer is the same with or without a device and exact under the test
// mode's virtual clock. A looping channel never ends.
bool ChannelPlaying(const TChannel& channel);
