// Shared set-up of the whole-game tests: the game's pictures and sounds, a
// fresh program state, the display open on the dummy driver, an empty
// particle list and a fixed random seed, with the game screen's state set.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <string>

#include "effects/frlogic.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "state/globals.h"
#include "platform/embedded.h"
#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace test_support {

class GameTest : public testing::Test {
 protected:
  explicit GameTest(int seed) : seed_(seed) {}

  void SetUp() override {
    RegisterAllEmbeddedFiles();  // the entry does this at start-up
    PlatformInit();
    ResetProgramGlobals();
    FRlogic::Setup();
    CreateParticleList();
    ClearList(ParticleList);
    Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
    SeedRnd(seed_);
    EstadodeJuego = 3;
    // Whole games hang on the logic steps, not on the display rate; a test
    // that looks at single frames goes back to 60 Hz with SetFrameLength(0).
    headless::SetFrameLength(headless::kLongFrameMs);
  }
  void TearDown() override {
    headless::ClearFlipHook();
    headless::Reset();
    if (pumping_) platform_internal::InitAudio();
  }

  // Sound on the virtual clock: the device is closed, and PumpMixer mixes as
  // much as the clock has moved since the last call (call it every frame;
  // it does nothing until this is called).
  void MixOnTheVirtualClock() {
    platform_internal::ShutdownAudio();
    pumping_ = true;
    pumpedMs_ = -1;
  }
  void PumpMixer() {
    if (!pumping_) return;
    const int now = MilliSecs();
    if (pumpedMs_ < 0 || now < pumpedMs_) pumpedMs_ = now;
    int64_t frames = int64_t(now - pumpedMs_) * audio_internal::DeviceRate() / 1000;
    pumpedMs_ += int(frames * 1000 / audio_internal::DeviceRate());
    std::vector<int16_t> out(2048);
    for (; frames > 0; frames -= 1024) audio_internal::Mix(out.data(), int(std::min<int64_t>(frames, 1024)), 2);
  }
  // Playings of `sound` that the mixer has finished so far: heard whole (to
  // the sound's end, every frame of it), and cut short.
  struct Playings {
    int whole = 0, cut = 0;
  };
  static Playings PlayingsOf(const TSound& sound) {
    Playings p;
    if (!sound) return p;
    for (const auto& v : audio_internal::EndedVoices()) {
      if (v.sound != sound.get()) continue;
      if (v.toTheEnd && std::llabs(v.frames - audio_internal::FramesOf(*sound)) <= 1)
        p.whole++;
      else
        p.cut++;
    }
    return p;
  }

  // Keeps a screenshot when QO_SHOTS names a folder.
  static void Shot(const std::string& name) {
    if (const char* dir = std::getenv("QO_SHOTS")) headless::SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }
  static bool ShipPlaying(const GameScreen& g) { return g.player->estadoPlayer == 2 && g.player->x > 0; }

 private:
  int seed_;
  bool pumping_ = false;
  int pumpedMs_ = -1;
};

}  // namespace test_support
