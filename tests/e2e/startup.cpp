// The whole program from its entry: start-up, logo, the main menu and the
// way out, in a scratch working directory on the virtual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "state/globals.h"
#include "main/program.h"
#include "platform/close_request.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/game_process.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using test_support::ScratchDir;

constexpr int kF10 = 121;

// Runs ProgramMain with actions at given times (ms after the start) and a
// check on every presented frame; gives up after a minute of virtual time.
struct ScriptedRun {
  std::map<int, std::function<void()>> actions;
  std::function<void(int frame)> everyFrame;
  int result = -1;
  int frames = 0;
  bool timedOut = false;

  void Run() {
    const int start = MilliSecs();
    auto next = actions.begin();
    headless::SetFlipHook([&](int frame) {
      ++frames;
      if (everyFrame) everyFrame(frame);
      // Long frames keep the run short; every screen takes the same time at
      // any frame rate. Through most of the logo 100 ms; after it about
      // 50 ms, still shorter than a logic step and than a brief key hold.
      headless::AdvanceClock(MilliSecs() - start < 9000 ? 100 : 33);
      while (next != actions.end() && MilliSecs() - start >= next->first) {
        next->second();
        ++next;
      }
      if (MilliSecs() - start > 60000) {
        timedOut = true;
        throw headless::StopRun{};
      }
    });
    try {
      result = ProgramMain();
    } catch (const headless::StopRun&) {
    }
    headless::ClearFlipHook();
  }
};

// Holds a key for three frames: one step of a menu direction.
void HoldBriefly(ScriptedRun& run, int at, int code) {
  run.actions[at] = [code] { headless::KeyPress(code); };
  run.actions[at + 50] = [code] { headless::KeyRelease(code); };
}

struct Startup : testing::Test {
  void SetUp() override {
    headless::Reset();
    ResetProgramGlobals();
  }
  void TearDown() override { headless::Reset(); }
};

TEST_F(Startup, FirstRunCreatesTheDataFilesAndExitsThroughTheMenu) {
  ScratchDir scratch{"qo_startup_"};
  ScriptedRun run;
  bool checkedFirstFrame = false;
  run.everyFrame = [&](int) {
    if (checkedFirstFrame) return;
    checkedFirstFrame = true;
    // By the logo's first frame start-up is complete.
    EXPECT_EQ(WindowTitle, "Quorvex Onslaught");
    EXPECT_TRUE(GraphicsOpen());
    EXPECT_EQ(ModoVentana, 0);  // opened full screen
    EXPECT_EQ(cdrom, 0);
    EXPECT_TRUE(fs::is_regular_file(scratch.dir / "gamedata" / "cfg.bin"));
    EXPECT_TRUE(fs::is_regular_file(scratch.dir / "gamedata" / "data1.bin"));
    EXPECT_FALSE(fs::exists(scratch.dir / "testinit.bin"));
  };
  HoldBriefly(run, 10700, DEFAULT_UP);  // "Start Game" wraps up to "Exit Game"
  run.actions[11700] = [] { headless::KeyTap(DEFAULT_BUTTON1); };
  // The exit confirmation opens on "No": down to "Yes" once its fade has ended.
  HoldBriefly(run, 14600, DEFAULT_DOWN);
  run.actions[16000] = [] { headless::KeyTap(DEFAULT_BUTTON1); };
  // The donation screen: down to "exit" (no browser), then confirm.
  HoldBriefly(run, 18600, DEFAULT_DOWN);
  run.actions[19200] = [] { headless::KeyTap(DEFAULT_BUTTON1); };
  run.Run();

  EXPECT_FALSE(run.timedOut);
  EXPECT_TRUE(checkedFirstFrame);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(SalirAlSistema, 1);
  EXPECT_FALSE(GraphicsOpen());
  EXPECT_EQ(test_support::Slurp(scratch.dir / "gamedata" / "cfg.bin"), "38\r\n40\r\n37\r\n39\r\n32\r\n165\r\n80\r\n");
  EXPECT_EQ(TeclaUp, 38);
  EXPECT_EQ(disparo3, 80);
}

TEST_F(Startup, ReadsThePreparedKeysSwitchesTheDisplayAndIgnoresAClose) {
  ScratchDir scratch{"qo_startup_"};
  fs::create_directory(scratch.dir / "gamedata");
  {
    // Two groups: the last one wins.
    std::ofstream keys(scratch.dir / "gamedata" / "cfg.bin", std::ios::binary);
    keys << "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n 87\r\n+83\r\n$41\r\n68\r\n13\r\n16\r\nP\r\n";
  }
  ScriptedRun run;
  std::vector<int> modes;
  run.actions[10300] = [&] {
    modes.push_back(ModoVentana);
    headless::KeyTap(kF10);
  };
  run.actions[10600] = [&] {
    modes.push_back(ModoVentana);
    EXPECT_TRUE(GraphicsOpen());
    headless::KeyTap(kF10);
  };
  run.actions[10900] = [&] { modes.push_back(ModoVentana); };
  // In the logo and in the menu: the only way out is the exit screen.
  run.actions[5000] = [] { headless::PushCloseRequest(); };
  run.actions[11000] = [] { headless::PushCloseRequest(); };
  HoldBriefly(run, 10700, 87);
  run.actions[11700] = [] { headless::KeyTap(13); };  // the opening fade has ended
  HoldBriefly(run, 14600, 83);
  run.actions[16000] = [] { headless::KeyTap(13); };
  HoldBriefly(run, 18600, 83);
  run.actions[19200] = [] { headless::KeyTap(13); };
  run.Run();

  EXPECT_FALSE(run.timedOut);
  EXPECT_EQ(run.result, 0);
  // No key gives 16 (Shift without its side) and "P" reads as 0: those two
  // controls take their defaults and the file is put right.
  EXPECT_EQ((std::vector<int>{TeclaUp, TeclaDown, TeclaLeft, Teclaright, disparo1, disparo2, disparo3}),
            (std::vector<int>{87, 83, 65, 68, 13, 165, 80}));
  EXPECT_EQ(test_support::Slurp(scratch.dir / "gamedata" / "cfg.bin"), "87\r\n83\r\n65\r\n68\r\n13\r\n165\r\n80\r\n");
  EXPECT_EQ(modes, (std::vector<int>{0, 1, 0}));
  EXPECT_TRUE(fs::is_regular_file(scratch.dir / "gamedata" / "data1.bin"));
}

}  // namespace
