// Shared set-up of the whole-game tests: the game's pictures and sounds, a
// fresh program state, the display open on the dummy driver, an empty
// particle list and a fixed random seed, with the game screen's state set.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "effects/frlogic.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "state/globals.h"
#include "platform/embedded.h"
#include "platform/headless.h"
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
  }
  void TearDown() override {
    headless::ClearFlipHook();
    headless::Reset();
  }

  // Keeps a screenshot when QO_SHOTS names a folder.
  static void Shot(const std::string& name) {
    if (const char* dir = std::getenv("QO_SHOTS")) headless::SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }
  static bool ShipPlaying(const GameScreen& g) { return g.player->estadoPlayer == 2 && g.player->x > 0; }

 private:
  int seed_;
};

}  // namespace test_support
