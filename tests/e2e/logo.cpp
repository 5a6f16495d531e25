// The logo screen run whole on the virtual clock: its fades take their
// steps at any frame rate, and no input shortens it.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "effects/frlogic.h"
#include "state/globals.h"
#include "main/logo.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/scratch_dir.h"

namespace {

struct FrameRecord {
  int time;
  int tick;
  uint64_t brightness;  // sum over a sparse grid of the presented frame
};

struct LogoRun {
  std::vector<FrameRecord> frames;
  int started = 0, ended = 0;
};

// Sum of a grid of pixels of the frame just presented (the back buffer keeps
// it until the next clear).
uint64_t Brightness() {
  uint64_t sum = 0;
  for (int y = 15; y < 480; y += 30)
    for (int x = 20; x < 640; x += 40) {
      const uint32_t p = headless::BackBufferPixel(x, y);
      sum += (p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF);
    }
  return sum;
}

// extraMsPerFrame slows the machine down; pressKeys hammers every input.
LogoRun RunLogo(int extraMsPerFrame, bool pressKeys) {
  LogoRun run;
  headless::SetFlipHook([&](int) {
    run.frames.push_back({MilliSecs(), FRlogic::LogicTick, Brightness()});
    if (extraMsPerFrame) headless::AdvanceClock(extraMsPerFrame);
    if (pressKeys) {
      for (int code : {32, 13, 27, 121, 38, 40, disparo1}) headless::KeyTap(code);
      headless::JoyButton(0, run.frames.size() % 2 == 0);
    }
    if (run.frames.size() > 5000) throw headless::StopRun{};
  });
  run.started = MilliSecs();
  Logo();
  run.ended = MilliSecs();
  headless::ClearFlipHook();
  return run;
}

// Builds in a stand-in logo when the game's own is missing, so the timeline
// can be seen on screen either way.
void EnsureLogoPicture() {
  if (LoadImage("incbin::gfx_menus\\logo.png")) return;
  static std::vector<uint8_t> png;
  Graphics(640, 480, 0, 60, 6);
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(250, 200, 90);
  DrawRect(0, 0, 640, 480);
  Flip(0);
  test_support::ScratchDir scratch{"qo_logo_"};
  const std::string path = scratch.dir / "standin.png";
  ASSERT_TRUE(headless::SaveScreenshot(path));
  std::ifstream in(path, std::ios::binary);
  png.assign(std::istreambuf_iterator<char>(in), {});
  RegisterEmbeddedFile("gfx_menus\\logo.png", png.data(), png.size());
  ASSERT_TRUE(LoadImage("incbin::gfx_menus\\logo.png"));
}

struct LogoScreen : testing::Test {
  void SetUp() override {
    Fresh();
    EnsureLogoPicture();
    Fresh();
  }
  // The same starting point for every run: clock, frame phase, display.
  static void Fresh() {
    headless::Reset();
    ResetProgramGlobals();
    RegisterAllEmbeddedFiles();
    PlatformInit();
    Graphics(640, 480, 0, 60, 6);
    FRlogic::Setup();
  }
  void TearDown() override { headless::Reset(); }
};

// Steps counted in frames [from, to], both included.
int StepsBetween(const LogoRun& run, size_t from, size_t to) {
  int steps = 0;
  for (size_t i = from; i <= to && i < run.frames.size(); ++i) steps += run.frames[i].tick;
  return steps;
}

TEST_F(LogoScreen, RunsItsTimelineAtAnyFrameRate) {
  for (int extra : {0, 100}) {  // 60 frames a second, then about 8
    SCOPED_TRACE(extra);
    FRlogic::Setup();
    LogoRun run = RunLogo(extra, false);
    ASSERT_FALSE(run.frames.empty());
    const size_t last = run.frames.size() - 1;
    // The clock as the frame's logic saw it: the first pause ends 251 ms in.
    auto logicTime = [&](size_t i) { return i == 0 ? run.started + 251 : run.frames[i - 1].time + extra; };

    // The cover starts on the first frame past 7000 ms of the loop, after
    // that frame's step, and reports its end on its 18th step, in a frame
    // that shows plain black.
    size_t coverFrame = 0;
    while (coverFrame < last && logicTime(coverFrame) <= run.started + 251 + 7000) ++coverFrame;
    EXPECT_EQ(StepsBetween(run, coverFrame + 1, last), 18);
    EXPECT_EQ(run.frames[last].brightness, 0u);
    EXPECT_EQ(run.frames[last].tick, 1);
    // Neither pause presents a frame: the first comes one frame after the
    // first 250 ms, and nothing follows the last for 250 ms.
    EXPECT_GE(run.frames[0].time - run.started, 251 + 16);
    EXPECT_LE(run.frames[0].time - run.started, 251 + 17);
    EXPECT_EQ(run.ended - run.frames[last].time - extra, 251);
    if (extra == 0) {
      EXPECT_GE(run.ended - run.started, 9600);
      EXPECT_LE(run.ended - run.started, 9800);
    }

    // The first frame is the opaque start of the reveal; the logo is whole
    // from the frame of the reveal's 14th step.
    EXPECT_EQ(run.frames[0].brightness, 0u);
    uint64_t full = 0;
    for (auto& f : run.frames) full = std::max(full, f.brightness);
    ASSERT_GT(full, 0u);
    size_t firstFull = 0;
    while (run.frames[firstFull].brightness != full) ++firstFull;
    EXPECT_EQ(StepsBetween(run, 0, firstFull), 14);
  }
}

TEST_F(LogoScreen, NoInputShortensIt) {
  headless::SetJoystick(true);
  TieneJoystick = 1;
  LogoRun quiet = RunLogo(0, false);
  Fresh();
  headless::SetJoystick(true);
  TieneJoystick = 1;
  LogoRun busy = RunLogo(0, true);
  EXPECT_EQ(busy.frames.size(), quiet.frames.size());
  EXPECT_EQ(busy.ended - busy.started, quiet.ended - quiet.started);
  EXPECT_EQ(EstadodeJuego, 1);
  EXPECT_EQ(SalirAlSistema, 0);
}

}  // namespace
