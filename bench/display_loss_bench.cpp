// How soon the game ends once its X server has gone: idle on its logo, and
// while a score upload holds up its loop on a server or on a name server
// that never answers (its own deadline ten minutes away). From the moment
// the server is told to end (its own shutdown included) to the game's exit;
// the README promises under a second. Starts an Xvfb of its own; skipped
// without one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "testkit/display_loss.h"

namespace {

using Clock = std::chrono::steady_clock;
using testkit::WaitingUpload;
constexpr std::chrono::seconds kGuard{60};

// A fresh scratch folder, removed afterwards.
struct Scratch {
  std::string dir;
  Scratch() {
    char pattern[] = "/tmp/qo_display_loss_XXXXXX";
    dir = mkdtemp(pattern) ? pattern : "";
  }
  ~Scratch() {
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
};

// Takes the display away from `pid` and times its end; false (with the
// reason given to `state`) when it did not end as a lost display ends it.
bool TimeTheEnd(benchmark::State& state, testkit::XServer& x, pid_t pid) {
  const auto start = Clock::now();
  x.Kill();
  const int status = testkit::WaitForExit(pid, kGuard);
  state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  if (status == 1) return true;
  state.SkipWithError(status < 0 ? "the game still ran a minute after its display went" : "the game ended otherwise");
  return false;
}

void BM_DisplayLossToExitIdle(benchmark::State& state) {
  for (auto _ : state) {
    testkit::XServer x;
    if (!x.Running()) {
      state.SkipWithError("no Xvfb");
      break;
    }
    Scratch scratch;
    const pid_t pid = testkit::StartGameDrawing(QO_GAME_PATH, scratch.dir, x.Display(), scratch.dir + "/err.txt", kGuard);
    if (pid <= 0) {
      state.SkipWithError("the game did not start drawing");
      break;
    }
    if (!TimeTheEnd(state, x, pid)) break;
  }
}
BENCHMARK(BM_DisplayLossToExitIdle)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Arg 0: a silent score server; 1: a silent name server.
void BM_DisplayLossToExitDuringUpload(benchmark::State& state) {
  const auto silent = state.range(0) == 0 ? WaitingUpload::Silent::Server : WaitingUpload::Silent::NameServer;
  for (auto _ : state) {
    testkit::XServer x;
    if (!x.Running()) {
      state.SkipWithError("no Xvfb");
      break;
    }
    Scratch scratch;
    WaitingUpload upload(x.Display(), silent, scratch.dir + "/err.txt");
    if (!upload.AwaitWaiting(kGuard)) {
      state.SkipWithError("the upload did not get to its wait");
      break;
    }
    if (!TimeTheEnd(state, x, upload.Pid())) break;
  }
}
BENCHMARK(BM_DisplayLossToExitDuringUpload)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
