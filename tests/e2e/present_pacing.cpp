// The real program on an X server of its own, with a driver whose present
// never waits for a vertical blank: Flip(1) must still hold frames to the
// display's beat. A preloaded library (testkit/present_stamp.c) stamps each
// present as the game enters it, and turns the game's vsync requests into
// nothing; else SDL would imitate the wait for its software renderer (the
// one the game picks on Xvfb) and keep time in the game's place.
// Only a lower bound on the time the presents span is checked: a loaded
// machine can make frames later, never earlier.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testkit/display_loss.h"
#include "tests/support/game_process.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using test_support::BuiltGame;
using test_support::ScratchDir;
using test_support::Slurp;

constexpr std::chrono::seconds kHangGuard{60};

// Xvfb tells SDL no refresh rate for any of its modes, so the game paces at
// its 60 Hz default.
constexpr double kPeriodNs = 1e9 / 60;

// Presents timed after the first Flip: all of them fall within the logo's
// seven seconds, whose every frame is a Flip(1).
constexpr int kPacedGaps = 60;

// The "enter" stamps (nanoseconds) read from `fd` until there are `count`,
// the game closes its end or the guard passes.
std::vector<long long> ReadEntries(int fd, size_t count) {
  std::vector<long long> entries;
  std::string lines;
  const auto end = std::chrono::steady_clock::now() + kHangGuard;
  while (entries.size() < count && std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    lines.append(buf, size_t(n));
    for (size_t eol; (eol = lines.find('\n')) != std::string::npos; lines.erase(0, eol + 1)) {
      long long ns = 0;
      if (std::sscanf(lines.c_str(), "enter %lld", &ns) == 1) entries.push_back(ns);
    }
  }
  return entries;
}

TEST(PresentPacing, TheGameHoldsItsPresentsToTheDisplayBeat) {
  ScratchDir scratch{"qo_pacing_"};
  if (!fs::exists(BuiltGame())) GTEST_SKIP() << "the game is not built beside the tests";
  if (!fs::exists(QO_PRESENT_STAMP_PATH)) GTEST_SKIP() << "the present stamp library is not built";
  testkit::XServer x;
  if (!x.Running()) GTEST_SKIP() << "no Xvfb";
  const fs::path game = scratch.dir / "QuorvexOnslaught";
  fs::copy_file(BuiltGame(), game);

  // Only the writing end reaches the game.
  int stamps[2];
  ASSERT_EQ(pipe2(stamps, O_CLOEXEC), 0);
  fcntl(stamps[1], F_SETFD, 0);
  testkit::Environment env = testkit::GameEnvironment(scratch.dir);
  env["DISPLAY"] = x.Display();
  env["LD_PRELOAD"] = QO_PRESENT_STAMP_PATH;
  env["QO_PRESENT_FD"] = std::to_string(stamps[1]);
  env["QO_PRESENT_ENTRIES"] = "1";
  env["QO_PRESENT_NO_VSYNC"] = "1";
  // A sanitized game refuses to run with a library loaded ahead of ASan's.
  env["ASAN_OPTIONS"] = "verify_asan_link_order=0";
  const pid_t pid = testkit::StartProgram(game, env, scratch.dir / "err.txt");
  close(stamps[1]);

  // The first present is the new window's black, shown at once, unpaced.
  const std::vector<long long> entries = ReadEntries(stamps[0], 2 + kPacedGaps);
  close(stamps[0]);
  testkit::WaitForExit(pid, std::chrono::milliseconds(0));  // stops it
  ASSERT_EQ(entries.size(), size_t(2 + kPacedGaps)) << Slurp(scratch.dir / "err.txt");

  // Each beat comes a full period after the one before and a present starts
  // no sooner than its beat, so the last starts at least kPacedGaps periods
  // after the first Flip's. The tenth off covers the moment between the
  // first Flip's start and its stamp. Unpaced, the logo's frames come
  // several times faster.
  const double spanNs = double(entries.back() - entries[1]);
  EXPECT_GE(spanNs, kPacedGaps * 0.9 * kPeriodNs)
      << "the last of " << kPacedGaps + 1 << " Flip(1) presents came " << spanNs / 1e6
      << " ms after the first";
}

}  // namespace
