// Fixture pieces for the playfield extras: a platform with audio, a ship in
// play, plain shapes and a short looping sound.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "game/particles.h"
#include "platform/audio_internal.h"
#include "tests/game/game_test_support.h"

namespace extras {

inline TSound Tone(double seconds, bool loop) {
  auto s = std::make_shared<Sound>();
  s->samples.assign(size_t(44100 * seconds), 1000);
  s->loop = loop;
  return s;
}

inline double Volume(const TChannel& ch) { return ch ? ch->state->volume : -1; }

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    PlatformInit();
    ResetProgramGlobals();
    FRlogic::Setup();
    CreateParticleList();
    ParticleList->Clear();
    headless::SetClock(100000);
    ship->Player_imagen = gametest::Sheet();
    ship->x = ship->Player_OldX = 225;
    ship->estadoPlayer = 2;
    gametest::NoTween();
  }
  void TearDown() override { headless::Reset(); }

  // One logic period passes.
  void Tick() { headless::AdvanceClock(125); }

  std::shared_ptr<Tplayer> ship = std::make_shared<Tplayer>();
};

}  // namespace extras
