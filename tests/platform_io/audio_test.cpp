// Sounds and channels under the virtual clock: whether a channel plays is
// decided by MilliSecs, so these runs are exact.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <thread>
#include <filesystem>
#include <fstream>

#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/platform_io/ogg_maker.h"

namespace {

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
    ogg_ = MakeOggTone(0.5);
    if (ogg_.empty()) GTEST_SKIP() << "libvorbisenc not installed: no test sound";
    sound_ = LoadSoundFromMemory(ogg_.data(), ogg_.size());
    ASSERT_TRUE(sound_);
  }
  void TearDown() override { headless::Reset(); }

  std::vector<uint8_t> ogg_;
  TSound sound_;
};

TEST_F(AudioTest, DecodesWholeToMonoPcmAtItsOwnRate) {
  EXPECT_EQ(sound_->sampleRate, 44100);
  EXPECT_NEAR(sound_->Seconds(), 0.5, 0.01);
  EXPECT_FALSE(sound_->loop);
  int16_t peak = 0;
  for (int16_t s : sound_->samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
  EXPECT_NEAR(peak, 16384, 2000);  // a half-scale sine survives the trip

  auto stereo = MakeOggTone(0.25, 22050, 2);
  TSound fromStereo = LoadSoundFromMemory(stereo.data(), stereo.size(), SOUND_LOOP);
  ASSERT_TRUE(fromStereo);
  EXPECT_EQ(fromStereo->sampleRate, 22050);
  EXPECT_NEAR(fromStereo->Seconds(), 0.25, 0.01);  // one mono sample per frame
  EXPECT_TRUE(fromStereo->loop);
}

TEST_F(AudioTest, BadBytesGiveNoSound) {
  std::vector<uint8_t> garbage(5000);
  for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = uint8_t(i * 7919 >> 3);
  EXPECT_FALSE(LoadSoundFromMemory(garbage.data(), garbage.size()));
  EXPECT_FALSE(LoadSoundFromMemory(nullptr, 0));
  EXPECT_FALSE(LoadSoundFromMemory(ogg_.data(), 0));
  EXPECT_FALSE(LoadSoundFromMemory(ogg_.data(), 60));  // cut inside the first header
  // Cut in the middle of the audio: no crash; whatever decodes is shorter.
  for (size_t cut : {ogg_.size() / 3, ogg_.size() / 2, ogg_.size() - 1}) {
    TSound part = LoadSoundFromMemory(ogg_.data(), cut);
    if (part) {
      EXPECT_LE(part->samples.size(), sound_->samples.size()) << cut;
    }
  }
  // A damaged byte in the middle: decodes or not, but safely.
  std::vector<uint8_t> damaged = ogg_;
  damaged[damaged.size() / 2] ^= 0xFF;
  LoadSoundFromMemory(damaged.data(), damaged.size());
}

TEST_F(AudioTest, LoadsFromEmbeddedNamesAndFiles) {
  RegisterEmbeddedFile("sounds\\test_tone.ogg", ogg_.data(), ogg_.size());
  TSound embedded = LoadSound("INCBIN::sounds\\test_tone.ogg", SOUND_LOOP);
  ASSERT_TRUE(embedded);
  EXPECT_TRUE(embedded->loop);
  EXPECT_EQ(embedded->samples, sound_->samples);
  EXPECT_FALSE(LoadSound("incbin::sounds\\not_there.ogg"));

  const std::string path = std::filesystem::temp_directory_path() / "qo_test_tone.ogg";
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ogg_.data()), std::streamsize(ogg_.size()));
  TSound fromFile = LoadSound(path);
  std::remove(path.c_str());
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->samples.size(), sound_->samples.size());
  EXPECT_FALSE(LoadSound(path));
}

TEST_F(AudioTest, ChannelPlaysForTheSoundsLengthOfResumedTime) {
  TChannel ch = CueSound(sound_);
  ASSERT_TRUE(ch);
  EXPECT_FALSE(ChannelPlaying(ch));  // cued paused
  headless::AdvanceClock(5000);
  EXPECT_FALSE(ChannelPlaying(ch));  // paused time does not count
  SetChannelVolume(ch, 0.8);
  ResumeChannel(ch);
  EXPECT_TRUE(ChannelPlaying(ch));
  headless::AdvanceClock(300);
  PauseChannel(ch);
  EXPECT_FALSE(ChannelPlaying(ch));
  headless::AdvanceClock(10000);
  ResumeChannel(ch);
  ResumeChannel(ch);  // a second resume changes nothing
  headless::AdvanceClock(198);
  EXPECT_TRUE(ChannelPlaying(ch));
  headless::AdvanceClock(3);
  EXPECT_FALSE(ChannelPlaying(ch));  // 300 + 201 ms > 500 ms
}

TEST_F(AudioTest, LoopingNeverEndsAndStopIsFinal) {
  auto looping = LoadSoundFromMemory(ogg_.data(), ogg_.size(), SOUND_LOOP);
  TChannel loop = PlaySound(looping);
  headless::AdvanceClock(600000);
  EXPECT_TRUE(ChannelPlaying(loop));
  StopChannel(loop);
  EXPECT_FALSE(ChannelPlaying(loop));
  ResumeChannel(loop);
  EXPECT_FALSE(ChannelPlaying(loop));

  TChannel once = PlaySound(sound_);
  EXPECT_TRUE(ChannelPlaying(once));
  StopChannel(once);
  EXPECT_FALSE(ChannelPlaying(once));
}

TEST_F(AudioTest, VolumeIsClampedToFullAndSilent) {
  TChannel ch = CueSound(sound_);
  for (auto [asked, kept] : {std::pair{0.5, 0.5}, {2.0, 1.0}, {-1.0, 0.0}, {1.0, 1.0}}) {
    SetChannelVolume(ch, asked);
    EXPECT_EQ(ch->state->volume, kept) << asked;
  }
}

TEST_F(AudioTest, DroppingTheLastReferenceStopsTheChannel) {
  TChannel ch = PlaySound(sound_);
  std::weak_ptr<Channel::State> state = ch->state;
  ch.reset();
  EXPECT_TRUE(state.expired());  // the mixer let go of it too

  TChannel paused = CueSound(sound_);
  state = paused->state;
  paused.reset();
  EXPECT_TRUE(state.expired());
}

TEST_F(AudioTest, ResetStopsEveryChannel) {
  TChannel a = PlaySound(sound_);
  TChannel b = CueSound(sound_);
  headless::Reset();
  EXPECT_FALSE(ChannelPlaying(a));
  ResumeChannel(b);
  EXPECT_FALSE(ChannelPlaying(b));
}

// The mixer itself, driven by hand with the device closed so that nothing
// else pulls samples meanwhile.
class MixerTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
    platform_internal::ShutdownAudio();
    rate_ = audio_internal::DeviceRate();
  }
  void TearDown() override {
    headless::Reset();
    platform_internal::InitAudio();
  }
  TSound Make(std::vector<int16_t> samples, int rate, bool loop = false) {
    auto s = std::make_shared<Sound>();
    s->samples = std::move(samples);
    s->sampleRate = rate;
    s->loop = loop;
    return s;
  }
  // `frames` frames of the mix, left channel only (both carry the same).
  std::vector<int16_t> MixFrames(int frames) {
    std::vector<int16_t> stereo(size_t(frames) * 2);
    audio_internal::Mix(stereo.data(), frames, 2);
    std::vector<int16_t> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[size_t(i) * 2], stereo[size_t(i) * 2 + 1]);
      left.push_back(stereo[size_t(i) * 2]);
    }
    return left;
  }
  int rate_ = 44100;
};

using Pcm = std::vector<int16_t>;

TEST_F(MixerTest, SumsChannelsWithTheirVolumeAndClips) {
  TChannel a = PlaySound(Make(Pcm(4, 10000), rate_));
  SetChannelVolume(a, 0.5);
  EXPECT_EQ(MixFrames(2), (Pcm{5000, 5000}));
  TChannel b = PlaySound(Make(Pcm(4, 30000), rate_));
  TChannel c = PlaySound(Make(Pcm(4, -30000), rate_));
  SetChannelVolume(c, 0.0);
  EXPECT_EQ(MixFrames(2), (Pcm{32767, 32767}));  // 5000 + 30000 clipped
  EXPECT_EQ(MixFrames(3), (Pcm{30000, 30000, 0}));  // a ended; b and c end after 4 samples
  EXPECT_EQ(audio_internal::MixingCount(), 0);     // ended channels are dropped
  EXPECT_TRUE(ChannelPlaying(b));                  // play state follows the clock, not the mixer
}

TEST_F(MixerTest, PausedChannelsWaitWhereTheyStopped) {
  TChannel ch = PlaySound(Make(Pcm{100, 200, 300, 400}, rate_));
  EXPECT_EQ(MixFrames(2), (Pcm{100, 200}));
  PauseChannel(ch);
  EXPECT_EQ(MixFrames(2), (Pcm{0, 0}));
  EXPECT_EQ(audio_internal::MixingCount(), 1);
  ResumeChannel(ch);
  EXPECT_EQ(MixFrames(3), (Pcm{300, 400, 0}));
  TChannel cued = CueSound(Make(Pcm{7, 7}, rate_));  // cued channels are silent
  EXPECT_EQ(MixFrames(1), (Pcm{0}));
}

TEST_F(MixerTest, LoopsWrapAndOtherRatesAreResampled) {
  TChannel loop = PlaySound(Make(Pcm{1000, 2000, 3000}, rate_, true));
  EXPECT_EQ(MixFrames(7), (Pcm{1000, 2000, 3000, 1000, 2000, 3000, 1000}));
  StopChannel(loop);
  EXPECT_EQ(MixFrames(1), (Pcm{0}));

  TChannel half = PlaySound(Make(Pcm{0, 1000, 2000}, rate_ / 2));
  EXPECT_EQ(MixFrames(7), (Pcm{0, 500, 1000, 1500, 2000, 2000, 0}));
  TChannel twice = PlaySound(Make(Pcm{0, 1, 2, 3, 4, 5}, rate_ * 2));
  EXPECT_EQ(MixFrames(4), (Pcm{0, 2, 4, 0}));
}

TEST_F(MixerTest, DroppedChannelsFallSilentAtOnce) {
  TChannel ch = PlaySound(Make(Pcm(100, 1234), rate_));
  EXPECT_EQ(MixFrames(1), (Pcm{1234}));
  ch.reset();
  EXPECT_EQ(MixFrames(1), (Pcm{0}));
}

// The whole device path: SDL's disk driver records what our callback mixes.
TEST_F(MixerTest, TheDeviceCallbackFeedsTheOutput) {
  const std::string path = std::filesystem::temp_directory_path() / ("qo_mix_out_" + std::to_string(getpid()) + ".raw");
  std::remove(path.c_str());
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as it can, not real time
  platform_internal::InitAudio();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio_internal::DeviceOpen());
  TChannel ch = PlaySound(Make(Pcm{1000, -1000}, rate_, true));
  SetChannelVolume(ch, 0.5);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline &&
         (!std::filesystem::exists(path) || std::filesystem::file_size(path) < 64 * 1024))
    std::this_thread::yield();
  platform_internal::ShutdownAudio();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");

  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::remove(path.c_str());
  ASSERT_GT(bytes.size(), 0u);
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);  // native-endian S16, as asked
  // Somewhere in it: stereo frames alternating +500 and -500.
  const int16_t expect[] = {500, 500, -500, -500, 500, 500, -500, -500};
  auto found = std::search(samples.begin(), samples.end(), std::begin(expect), std::end(expect));
  EXPECT_NE(found, samples.end());
}

TEST_F(MixerTest, AnUnusableDriverFallsBackToTheDummyOne) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  platform_internal::InitAudio();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_TRUE(audio_internal::DeviceOpen());
  EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
  platform_internal::ShutdownAudio();
  EXPECT_FALSE(audio_internal::DeviceOpen());
  EXPECT_EQ(SDL_GetCurrentAudioDriver(), nullptr);  // nothing left running
}

TEST(AudioNull, EveryOperationAcceptsNothing) {
  TSound none;
  TChannel nothing = CueSound(none);
  EXPECT_FALSE(nothing);
  EXPECT_FALSE(PlaySound(none));
  SetChannelVolume(nothing, 1.0);
  ResumeChannel(nothing);
  PauseChannel(nothing);
  StopChannel(nothing);
  EXPECT_FALSE(ChannelPlaying(nothing));
  EXPECT_FALSE(LoadSound(""));
  EXPECT_FALSE(LoadSound("/no/such/file.ogg"));
}

}  // namespace
