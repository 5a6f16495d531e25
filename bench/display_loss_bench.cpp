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
#include <optional>
#include <string>

#include "bench/timed_runs.h"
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

// Each round: an X server of its own, on which `start` puts the game (its
// pid; -1, with the reason in `why`, when it could not), then the display
// is taken away and the game's end timed. It must end as a lost display
// ends it.
template <typename Start>
void TimeDisplayLoss(benchmark::State& state, Start start) {
  for (auto _ : state) {
    testkit::XServer x;
    Scratch scratch;
    std::string why = "no Xvfb";
    const pid_t pid = x.Running() ? start(x.Display(), scratch.dir, why) : -1;
    if (pid <= 0) {
      state.SkipWithError(why.c_str());
      break;
    }
    const auto begin = Clock::now();
    x.Kill();
    const int status = testkit::WaitForExit(pid, kGuard);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - begin).count());
    if (status != 1) {
      state.SkipWithError(status < 0 ? "the game still ran a minute after its display went" : "the game ended otherwise");
      break;
    }
  }
}

void BM_DisplayLossToExitIdle(benchmark::State& state) {
  TimeDisplayLoss(state, [](const std::string& display, const std::string& dir, std::string& why) {
    why = "the game did not start drawing";
    return testkit::StartGameDrawing(QO_GAME_PATH, dir, display, dir + "/err.txt", kGuard);
  });
}
BENCHMARK(BM_DisplayLossToExitIdle)->Apply(FiveTimedRuns);

// Arg 0: a silent score server; 1: a silent name server.
void BM_DisplayLossToExitDuringUpload(benchmark::State& state) {
  const auto silent = state.range(0) == 0 ? WaitingUpload::Silent::Server : WaitingUpload::Silent::NameServer;
  std::optional<WaitingUpload> upload;
  TimeDisplayLoss(state, [&](const std::string& display, const std::string& dir, std::string& why) {
    why = "the upload did not get to its wait";
    upload.emplace(display, silent, dir, dir + "/err.txt");
    return upload->AwaitWaiting(kGuard) ? upload->Pid() : -1;
  });
}
BENCHMARK(BM_DisplayLossToExitDuringUpload)->Arg(0)->Arg(1)->Apply(FiveTimedRuns);

}  // namespace

BENCHMARK_MAIN();
