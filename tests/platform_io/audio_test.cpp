// Sounds and channels under the virtual clock: whether a channel plays is
// decided by MilliSecs, so these runs are exact.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <thread>
#include <filesystem>
#include <fstream>

#include "platform/audio_internal.h"
#include "platform/embedded.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"
#include "tests/platform_io/ogg_maker.h"
#include "tests/support/scratch_dir.h"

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

  test_support::ScratchDir scratch{"qo_audio_"};
  const std::string path = scratch.dir / "test_tone.ogg";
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
  // The next `frames` frames of the plain sum, before the limiter.
  std::vector<int32_t> MixFrames(int frames) {
    std::vector<int32_t> sum(static_cast<size_t>(frames));
    audio_internal::MixVoices(sum.data(), frames);
    return sum;
  }
  // The next `frames` frames of the finished mix, left channel only (both
  // carry the same).
  std::vector<int16_t> Output(int frames) {
    std::vector<int16_t> stereo(size_t(frames) * 2);
    audio_internal::Mix(stereo.data(), frames, 2);
    std::vector<int16_t> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(stereo[size_t(i) * 2], stereo[size_t(i) * 2 + 1]);
      left.push_back(stereo[size_t(i) * 2]);
    }
    return left;
  }
  static audio_internal::EndedVoice LastEnded() {
    auto list = audio_internal::EndedVoices();
    return list.empty() ? audio_internal::EndedVoice{nullptr, -1, false} : list.back();
  }
  static std::vector<int16_t> Flat(size_t count) { return std::vector<int16_t>(count, 1); }
  int rate_ = 44100;
};

using Pcm = std::vector<int32_t>;

TEST_F(MixerTest, SumsChannelsWithTheirVolume) {
  TChannel a = PlaySound(Make({10000, 10000, 10000, 10000}, rate_));
  SetChannelVolume(a, 0.5);
  EXPECT_EQ(MixFrames(2), (Pcm{5000, 5000}));
  TChannel b = PlaySound(Make({30000, 30000, 30000, 30000}, rate_));
  TChannel c = PlaySound(Make({-30000, -30000, -30000, -30000}, rate_));
  SetChannelVolume(c, 0.0);
  EXPECT_EQ(MixFrames(2), (Pcm{35000, 35000}));  // kept whole for the limiter
  EXPECT_EQ(MixFrames(3), (Pcm{30000, 30000, 0}));  // a ended; b and c end after 4 samples
  EXPECT_EQ(audio_internal::MixingCount(), 0);     // ended channels are dropped
  EXPECT_TRUE(ChannelPlaying(b));                  // play state follows the clock, not the mixer
}

TEST_F(MixerTest, PausedChannelsWaitWhereTheyStopped) {
  TChannel ch = PlaySound(Make({100, 200, 300, 400}, rate_));
  EXPECT_EQ(MixFrames(2), (Pcm{100, 200}));
  PauseChannel(ch);
  EXPECT_EQ(MixFrames(2), (Pcm{0, 0}));
  EXPECT_EQ(audio_internal::MixingCount(), 1);
  ResumeChannel(ch);
  EXPECT_EQ(MixFrames(3), (Pcm{300, 400, 0}));
  TChannel cued = CueSound(Make({7, 7}, rate_));  // cued channels are silent
  EXPECT_EQ(MixFrames(1), (Pcm{0}));
}

TEST_F(MixerTest, LoopsWrapAndOtherRatesAreResampled) {
  TChannel loop = PlaySound(Make({1000, 2000, 3000}, rate_, true));
  EXPECT_EQ(MixFrames(7), (Pcm{1000, 2000, 3000, 1000, 2000, 3000, 1000}));
  StopChannel(loop);
  EXPECT_EQ(MixFrames(1), (Pcm{0}));

  TChannel half = PlaySound(Make({0, 1000, 2000}, rate_ / 2));
  EXPECT_EQ(MixFrames(7), (Pcm{0, 500, 1000, 1500, 2000, 2000, 0}));
  TChannel twice = PlaySound(Make({0, 1, 2, 3, 4, 5}, rate_ * 2));
  EXPECT_EQ(MixFrames(4), (Pcm{0, 2, 4, 0}));
}

// What dropping the last reference does, by what the channel was doing.
TEST_F(MixerTest, ADroppedOneShotPlaysToItsEndAndEverythingElseStops) {
  struct Case {
    const char* what;
    bool loop, resume, pause, stop;
    Pcm heardAfterDrop;  // the next frames
  };
  const Case cases[] = {
      {"resumed one-shot", false, true, false, false, {3, 4, 5, 6, 0}},
      {"resumed loop", true, true, false, false, {0, 0, 0}},
      {"never resumed", false, false, false, false, {0, 0, 0}},
      {"paused one-shot", false, true, true, false, {0, 0, 0}},
      {"stopped one-shot", false, true, false, true, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSound sound = Make({1, 2, 3, 4, 5, 6}, rate_, c.loop);
    TChannel ch = CueSound(sound);
    TChannel other = ch;  // a second holder, dropped first: the channel goes on
    if (c.resume) ResumeChannel(ch);
    EXPECT_EQ(MixFrames(2), c.resume ? (Pcm{1, 2}) : (Pcm{0, 0}));
    other.reset();
    if (c.pause) PauseChannel(ch);
    if (c.stop) StopChannel(ch);
    std::weak_ptr<Channel::State> state = ch->state;
    ch.reset();
    EXPECT_EQ(MixFrames(int(c.heardAfterDrop.size())), c.heardAfterDrop);
    EXPECT_TRUE(state.expired()) << "nothing keeps it once silent";
    EXPECT_EQ(audio_internal::MixingCount() + audio_internal::DetachedCount(), 0);
    if (c.resume) {
      const auto last = LastEnded();
      EXPECT_EQ(last.sound, sound.get());
      EXPECT_EQ(last.toTheEnd, c.heardAfterDrop.front() != 0);
      EXPECT_EQ(last.frames, last.toTheEnd ? audio_internal::FramesOf(*sound) : 2);
    }
  }
}

TEST_F(MixerTest, VoicesAreCappedAndTheOldestDetachedOneShotGivesWayFirst) {
  TChannel music = PlaySound(Make(Flat(1000), rate_, true));
  TChannel held = PlaySound(Make(Flat(1000), rate_));
  TChannel pausedLoop = PlaySound(Make({5, 5}, rate_, true));
  PauseChannel(pausedLoop);
  std::vector<TSound> shots;
  for (int i = 0; i < 500; ++i) {  // a long game's explosions, none mixed out yet
    shots.push_back(Make(Flat(1000), rate_));
    PlaySound(shots.back());  // resumed and dropped at once
    ASSERT_LE(audio_internal::MixingCount() + audio_internal::DetachedCount(), audio_internal::kMaxVoices);
  }
  EXPECT_EQ(audio_internal::MixingCount(), 3);  // the loops and the held one-shot stay
  EXPECT_EQ(audio_internal::DetachedCount(), audio_internal::kMaxVoices - 3);
  const auto last = LastEnded();
  EXPECT_EQ(last.sound, shots[size_t(500 - audio_internal::kMaxVoices + 2)].get()) << "the oldest detached went";
  EXPECT_FALSE(last.toTheEnd);
  // The detached ones still run to their end, then nothing is left of them.
  MixFrames(1001);  // one past the end: the mixer sees they ended
  EXPECT_EQ(audio_internal::DetachedCount(), 0);
  EXPECT_EQ(audio_internal::MixingCount(), 2);  // the playing loop and the paused one
  EXPECT_TRUE(LastEnded().toTheEnd);
}

// With no device pulling samples, a dropped one-shot is kept for what was
// left of it and a second more, whatever its length.
TEST_F(MixerTest, UnmixedDetachedOneShotsAreForgottenWhenTheirTimeIsUp) {
  struct Case {
    const char* what;
    int lengthMs, playedMs;
  };
  const Case cases[] = {
      {"half a second, dropped at once", 500, 0},
      {"two seconds, dropped at once", 2000, 0},
      {"two seconds, dropped after 1.5 s", 2000, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TChannel ch = PlaySound(Make(Flat(size_t(rate_) * size_t(c.lengthMs) / 1000), rate_));
    headless::AdvanceClock(c.playedMs);
    ch.reset();
    EXPECT_EQ(audio_internal::DetachedCount(), 1);
    headless::AdvanceClock(c.lengthMs - c.playedMs + 1000);
    TChannel next = PlaySound(Make({1}, rate_));  // a resume forgets the ones whose time is up
    EXPECT_EQ(audio_internal::DetachedCount(), 1) << "given a second beyond its end";
    headless::AdvanceClock(1);
    TChannel last = PlaySound(Make({1}, rate_));
    EXPECT_EQ(audio_internal::DetachedCount(), 0);
    platform_internal::StopAllChannels();
  }
}

// Quiet mixes pass exactly, only delayed; loud ones stay under the ceiling
// without jumps; the gain comes all the way back once the peak has passed.
TEST_F(MixerTest, TheLimiterLeavesQuietMixesAloneAndHoldsLoudOnesUnderTheCeiling) {
  const int delay = audio_internal::LimiterLookahead();
  EXPECT_GE(delay, rate_ * 2 / 1000);  // a few ms
  EXPECT_LE(delay, rate_ * 5 / 1000);
  std::vector<int16_t> tone(static_cast<size_t>(rate_));
  // 491 whole cycles a second: the loop joins without a jump.
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = int16_t(std::lround(20000 * std::sin(2 * M_PI * 491 * double(i) / rate_)));
  TChannel quiet = PlaySound(Make(tone, rate_, true));
  int mixed = 0;
  // Alone it is heard exactly, only delayed; up to one of its zero
  // crossings (every half second), where louder tones join in step with it
  // without a jump.
  auto alone = [&](int frames) {
    const auto heard = Output(frames);
    for (int i = 0; i < frames; ++i)
      ASSERT_EQ(heard[size_t(i)], mixed + i < delay ? 0 : tone[size_t((mixed + i - delay) % rate_)]) << mixed + i;
    mixed += frames;
  };
  alone(rate_ / 2);

  // Louder for a quarter of a second each: the tone again at `added` volume in all.
  const std::pair<const char*, double> louderCases[] = {
      {"just over the ceiling, still under full scale", 0.6},
      {"three times too loud", 2.0},
  };
  for (const auto& [what, added] : louderCases) {
    SCOPED_TRACE(what);
    std::vector<TChannel> louder;
    for (double left = added; left > 0; left -= 1.0) {
      louder.push_back(CueSound(Make(tone, rate_, true)));
      louder.back()->state->position = double(mixed % rate_);
      SetChannelVolume(louder.back(), std::min(left, 1.0));
      ResumeChannel(louder.back());
    }
    const auto heard = Output(rate_ / 4);
    mixed += rate_ / 4;
    int peak = 0, biggestStep = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
      peak = std::max(peak, std::abs(int(heard[i])));
      if (i) biggestStep = std::max(biggestStep, std::abs(heard[i] - heard[i - 1]));
    }
    EXPECT_LE(peak, audio_internal::kLimiterCeiling);
    EXPECT_GT(peak, audio_internal::kLimiterCeiling * 9 / 10) << "turned down no more than needed";
    EXPECT_LT(biggestStep, 3 * 1400 + 200) << "no jump beyond the tones' own slope";
    for (const TChannel& ch : louder) StopChannel(ch);
    Output(rate_);  // the release: ~100 ms, then exactly unity again
    mixed += rate_;
    alone(rate_ / 2 - mixed % (rate_ / 2));
  }
}

// The game's own sounds at the default volumes (music 1, effects 0.84):
// music at its loudest with a burst of explosions, shots, a pickup and the
// bonus ship never reaches full scale, and each sound alone keeps its level.
TEST_F(MixerTest, TheBusiestGameMixStaysUnderFullScaleAndALoneSoundKeepsItsLevel) {
  RegisterAllEmbeddedFiles();
  struct Voice {
    const char* name;
    float volume;
    int startMs, repeats, everyMs;
  };
  const Voice burst[] = {
      {"bso\\tema1.ogg", 1.0f, 0, 1, 0},          {"sounds\\malopum.ogg", 0.84f, 0, 10, 25},
      {"sounds\\laser.ogg", 0.84f, 10, 6, 60},    {"sounds\\vertical.ogg", 0.84f, 40, 1, 0},
      {"sounds\\pumbonus.ogg", 0.84f, 5, 1, 0},   {"sounds\\bonuson.ogg", 0.84f, 15, 1, 0},
      {"sounds\\pumbueno.ogg", 0.84f, 30, 1, 0},  {"sounds\\escudoon.ogg", 0.84f, 50, 1, 0},
      {"sounds\\superlaser.ogg", 0.84f, 20, 1, 0},
  };
  std::vector<TSound> sounds;
  for (const Voice& v : burst) {
    sounds.push_back(LoadSound(std::string("incbin::") + v.name));
    ASSERT_TRUE(sounds.back()) << v.name;
  }
  // Start the music a little before its loudest sample.
  const auto& m = sounds[0]->samples;
  const auto loudest = std::max_element(m.begin(), m.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
  const double musicFrom = std::max(0.0, double(loudest - m.begin()) - 0.05 * sounds[0]->sampleRate);
  auto start = [&](size_t i) {
    TChannel ch = CueSound(sounds[i]);
    ch->state->position = i == 0 ? musicFrom : 0.0;
    SetChannelVolume(ch, burst[i].volume);
    ResumeChannel(ch);  // dropped at once, as the game's owners do
  };
  // Runs the burst for two seconds in 5 ms slices; `slice` mixes one.
  auto run = [&](const std::function<int(int frames)>& slice) {
    const int step = rate_ / 200;
    int peak = 0;
    for (int ms = 0; ms < 2000; ms += 5) {
      for (size_t i = 0; i < sounds.size(); ++i)
        for (int k = 0; k < burst[i].repeats; ++k)
          if (burst[i].startMs + k * burst[i].everyMs == ms) start(i);
      peak = std::max(peak, slice(step));
    }
    platform_internal::StopAllChannels();
    Output(rate_ * 2);  // and lets the limiter come back to unity
    return peak;
  };
  auto sumPeak = [&](int frames) {
    int peak = 0;
    for (int32_t v : MixFrames(frames)) peak = std::max(peak, std::abs(v));
    return peak;
  };
  auto outPeak = [&](int frames) {
    int peak = 0;
    for (int16_t v : Output(frames)) peak = std::max(peak, std::abs(int(v)));
    return peak;
  };
  EXPECT_GT(run(sumPeak), 32767) << "unlimited, this burst would clip";
  EXPECT_LE(run(outPeak), audio_internal::kLimiterCeiling);
  static_assert(audio_internal::kLimiterCeiling < 32767);

  for (size_t i = 0; i < sounds.size(); ++i) {
    SCOPED_TRACE(burst[i].name);
    const int frames = int(std::min<int64_t>(audio_internal::FramesOf(*sounds[i]), 2 * rate_));
    start(i);
    const int alone = sumPeak(frames);
    platform_internal::StopAllChannels();
    start(i);
    const int heard = outPeak(frames + audio_internal::LimiterLookahead());
    platform_internal::StopAllChannels();
    Output(rate_ * 2);
    ASSERT_GT(alone, 1000);
    EXPECT_GT(20 * std::log10(double(heard) / alone), -1.0);
    EXPECT_LE(heard, alone);
  }
}

// The whole device path: SDL's disk driver records what our callback mixes.
TEST_F(MixerTest, TheDeviceCallbackFeedsTheOutput) {
  test_support::ScratchDir scratch{"qo_mix_out_"};
  const std::string path = scratch.dir / "out.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
  setenv("SDL_DISKAUDIODELAY", "0", 1);  // as fast as it can, not real time
  platform_internal::InitAudio();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio_internal::DeviceOpen());
  TChannel ch = PlaySound(Make({1000, -1000}, rate_, true));
  SetChannelVolume(ch, 0.5);
  // Waits for enough of the recording; the deadline only guards against a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (std::chrono::steady_clock::now() < deadline &&
         (!std::filesystem::exists(path) || std::filesystem::file_size(path) < 64 * 1024))
    std::this_thread::yield();
  platform_internal::ShutdownAudio();
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_DISKAUDIODELAY");

  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::remove(path.c_str());
  ASSERT_GE(bytes.size(), 64u * 1024) << "the device stopped recording";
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
