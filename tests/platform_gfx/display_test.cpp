// The display, the drawing state and Flip in test mode.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/graphics_internal.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform_gfx/gfx_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

// Reuses the fixture, so each test here starts with the platform up, the headless state reset and
// a 640x480 display already open.
class Display : public GfxTest {};

// Every drawing setting is moved away from its default before the display is opened again, so each
// expectation below can only pass if opening resets it: white colour, alpha 1, MASKBLEND, scale 1,
// no rotation and origin 0,0.
TEST_F(Display, OpeningResetsTheDrawingStateToItsDefaults) {
  SetColor(10, 20, 30);
  SetAlpha(0.5);
  SetBlend(LIGHTBLEND);
  SetScale(2, 3);
  SetRotation(45);
  SetOrigin(5, 6);
  // Graphics is called here while the fixture's display is still open, and it returns 1 as it does
  // in SetUp.
  ASSERT_EQ(Graphics(640, 480, 0, 60, 6), 1);
  int r, g, b;
  GetColor(r, g, b);
  double sx, sy, ox, oy;
  GetScale(sx, sy);
  GetOrigin(ox, oy);
  // Comparing the channels as vectors reports all three at once when the test fails.
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(GetAlpha(), 1.0);
  EXPECT_EQ(GetBlend(), MASKBLEND);
  EXPECT_EQ(sx, 1.0);
  EXPECT_EQ(sy, 1.0);
  EXPECT_EQ(GetRotation(), 0.0);
  EXPECT_EQ(ox, 0.0);
  EXPECT_EQ(oy, 0.0);
}

// A draw shows in the back buffer at once, but ReadBackBuffer gives only a presented frame, so it
// stays empty until the first Flip.
TEST_F(Display, FlipPresentsTheBackBufferAndAdvancesTheClock) {
  SetBlend(SOLIDBLEND);
  SetColor(255, 0, 0);
  DrawRect(10, 20, 30, 40);
  EXPECT_EQ(headless::BackBufferPixel(10, 20), 0xFFFF0000u);
  EXPECT_TRUE(headless::ReadBackBuffer().empty());
  int before = MilliSecs();
  Flip(1);
  auto frame = headless::ReadBackBuffer();
  // The frame is stored row by row, 640 pixels wide, so pixel (x, y) is at index y * 640 + x.
  ASSERT_EQ(frame.size(), 640u * 480u);
  EXPECT_EQ(frame[20 * 640 + 10], 0xFFFF0000u);
  // The 30x40 rect at (10, 20) covers x 10..39 and y 20..59, so these checks probe its last pixel
  // and the first pixel past each far edge, which keeps the opaque black of the cleared screen.
  EXPECT_EQ(frame[59 * 640 + 39], 0xFFFF0000u);
  EXPECT_EQ(frame[60 * 640 + 39], 0xFF000000u);
  EXPECT_EQ(frame[59 * 640 + 40], 0xFF000000u);
  // One Flip moves the virtual clock 17 ms here; the next test shows that the steps alternate so
  // that three frames add exactly 50 ms.
  EXPECT_EQ(MilliSecs() - before, 17);
  EXPECT_EQ(headless::FrameCount(), 1);
  // The back buffer keeps the presented picture until it is cleared: the
  // pause menu grabs the last frame's playfield from it.
  EXPECT_EQ(headless::BackBufferPixel(10, 20), 0xFFFF0000u);
}

}  // namespace

namespace {

TEST_F(Display, FlipAdvancesTheVirtualClockFiftyMsPerThreeFrames) {
  std::vector<int> steps;
  int last = MilliSecs();
  // After a reset the virtual clock reads 1000 ms.
  EXPECT_EQ(last, 1000);
  for (int i = 0; i < 6; ++i) {
    // The argument alternates between -1 and 1, and the steps below show that it does not change
    // how far the clock moves.
    Flip(i % 2 ? 1 : -1);
    steps.push_back(MilliSecs() - last);
    last = MilliSecs();
  }
  // Each three frames sum to 50 ms (17 + 16 + 17), so six frames give 100 ms and the clock reads
  // 1100 with no drift.
  EXPECT_EQ(steps, (std::vector<int>{17, 16, 17, 17, 16, 17}));
  EXPECT_EQ(headless::FrameCount(), 6);
  EndGraphics();
  Flip(0);  // no display: still a frame of time
  // The six flips brought the clock to 1100, and the flip made with the display closed still added
  // 17, which gives 1117.
  EXPECT_EQ(MilliSecs(), 1117);
  headless::Reset();
  EXPECT_EQ(MilliSecs(), 1000);
  EXPECT_EQ(headless::FrameCount(), 0);
}

TEST_F(Display, TheHookSeesEveryFrameAndCanEndARun) {
  std::vector<int> seen;
  // The hook is handed the frame number, counted from 1 here, and throwing StopRun from it unwinds
  // out of Flip; this is how a test ends a screen that would otherwise loop forever.
  headless::SetFlipHook([&](int frame) {
    seen.push_back(frame);
    if (frame == 4) throw headless::StopRun{};
  });
  auto blockingScreen = [] {
    for (;;) {
      Cls();
      Flip(1);
    }
  };
  EXPECT_THROW(blockingScreen(), headless::StopRun);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  // Once the hook is cleared, RunFrames still counts frames (4 + 3 = 7) but no longer calls the
  // hook.
  headless::ClearFlipHook();
  headless::RunFrames(3);
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(headless::FrameCount(), 7);
}

TEST_F(Display, LastFrameStaysReadableAndSavesAsPng) {
  SetBlend(SOLIDBLEND);
  SetColor(0, 128, 255);
  DrawRect(600, 400, 40, 80);
  Flip(1);
  SetColor(255, 0, 0);
  DrawRect(0, 0, 640, 480);  // the next frame, not presented yet
  // PresentedPixel reads the frame shown by the last Flip, not the back buffer, so the red fill
  // does not show yet; the 40x80 rect at (600, 400) reaches the last pixel (639, 479) in colour
  // 0,128,255.
  EXPECT_EQ(headless::PresentedPixel(639, 479), 0xFF0080FFu);
  EXPECT_EQ(headless::PresentedPixel(0, 0), 0xFF000000u);
  // The last presented frame stays readable after the display is closed.
  EndGraphics();
  auto frame = headless::ReadBackBuffer();
  ASSERT_EQ(frame.size(), 640u * 480u);
  EXPECT_EQ(frame[479 * 640 + 639], 0xFF0080FFu);

  test_support::ScratchDir scratch{"qo_shot_"};
  const std::string path = scratch.dir / "shot.png";
  // The saved file holds the presented frame, and loading it back finds the same corner pixels.
  ASSERT_TRUE(headless::SaveScreenshot(path));
  TImage shot = LoadImage(path, 0);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->width, 640);
  EXPECT_EQ(shot->CellPixel(0, 639, 479), 0xFF0080FFu);
  EXPECT_EQ(shot->CellPixel(0, 0, 0), 0xFF000000u);
  // A path inside a folder that does not exist makes the save return false.
  EXPECT_FALSE(headless::SaveScreenshot(scratch.dir / "no-such-folder" / "shot.png"));
  headless::Reset();
  EXPECT_TRUE(headless::ReadBackBuffer().empty()) << "a reset forgets the last frame";
}

// Opening again with depth 32 keeps the logical size: the frame still has 640*480 pixels, and a
// 1x1 rect at (639, 479), in the white that opening restores, lands on the last pixel only.
TEST_F(Display, FullScreenKeepsTheLogicalSize) {
  ASSERT_EQ(Graphics(640, 480, 32, 60, 6), 1);
  EXPECT_TRUE(GraphicsOpen());
  SetBlend(SOLIDBLEND);
  DrawRect(639, 479, 1, 1);
  Flip(1);
  EXPECT_EQ(headless::ReadBackBuffer().size(), 640u * 480u);
  EXPECT_EQ(headless::PresentedPixel(639, 479), 0xFFFFFFFFu);
  EXPECT_EQ(headless::PresentedPixel(638, 479), 0xFF000000u);
}

}  // namespace

namespace {

// The beat a real display is presented on (test mode presents nothing), on
// a clock that moves only when the pacing sleeps or the frame's work is done.
TEST(PresentPacing, PresentsKeepTheBeatAndNeverComeCloserThanMostOfAPeriod) {
  using std::chrono::milliseconds;
  using Clock = gfx_internal::PresentBeat::Clock;
  // One period at 60 Hz; the conversion to an integer cuts 1e9/60 down to 16666666 ns.
  const std::chrono::nanoseconds p(int64_t(1e9 / 60));
  const auto late = 2 * p + milliseconds(40);  // the 4th present's start
  const auto after = late + p * 9 / 10;       // the 5th's
  // asked is when the present is requested and starts is when it must begin; both are offsets from
  // zero.
  struct Row {
    std::chrono::nanoseconds asked, starts;  // from the first present
    const char* what;
  };
  // Trace of the last two rows: the sixth present starts at after+p, so its beat is after+2p,
  // about 16.7 ms later. Asked at 18 ms, the seventh is 1.3 ms late and starts at once, yet the
  // beat stays on the old grid. The eighth, asked 1 ms later, therefore waits until after+3p,
  // which is also more than 0.9 of a period after the seventh.
  const Row rows[] = {
      {{}, {}, "the first present starts at once"},
      {milliseconds(5), p, "an early one sleeps until its beat"},
      {p + milliseconds(5), 2 * p, "the time a present takes does not move the beat"},
      {late, late, "a late one starts at once"},
      {late + milliseconds(1), after, "the next one keeps 0.9 of a period from it: no burst"},
      {after + milliseconds(1), after + p, "and the beat goes on from there"},
      {after + p + milliseconds(18), after + p + milliseconds(18), "a little late: at once"},
      {after + p + milliseconds(19), after + 3 * p, "and back on the beat it was on"},
  };
  const Clock::time_point zero{std::chrono::seconds(1000)};
  Clock::time_point t = zero;
  int reads = 0, sleeps = 0;
  // The fake clock throws after 8 reads, so a pacing loop that polls the clock instead of sleeping
  // fails the test instead of hanging.
  auto now = [&] {
    if (++reads > 8) throw std::runtime_error("spinning on the clock");
    return t;
  };
  // A sleep only moves the fake clock forward to its due time and never moves it back.
  auto sleepUntil = [&](Clock::time_point due) {
    ++sleeps;
    t = std::max(t, due);
  };
  gfx_internal::PresentBeat beat;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row sets the clock directly, so the only thing carried from one row to the next is the
    // beat's own state from the earlier presents.
    t = zero + row.asked;
    reads = sleeps = 0;
    gfx_internal::PaceBeforePresent(beat, p, now, sleepUntil);
    EXPECT_EQ((t - zero).count(), row.starts.count());
    // Exactly one sleep is expected when the start is later than the request, and none otherwise.
    EXPECT_EQ(sleeps, row.starts > row.asked ? 1 : 0);
    EXPECT_LE(reads, 2) << "waits by sleeping, not by reading the clock";
  }
}

TEST(DisplayDeathTest, NoDisplayDeviceEndsWithAMessage) {
  // The threadsafe style runs the child in a fresh run of the test binary rather than in a fork of
  // this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child shuts the platform down and names a video driver that does not exist, so opening the
  // display must end the process with code 1 and a message matching the pattern on stderr.
  EXPECT_EXIT(
      {
        PlatformShutdown();
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
        Graphics(640, 480, 32, 60, 6);
      },
      testing::ExitedWithCode(1), "cannot open the display");
}

}  // namespace
