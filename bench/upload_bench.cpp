// How long the score upload's exchange holds the game when nothing answers:
// a silent score server and a silent name server, with a 1 s time limit. The
// figure is the time from the request's start to its giving up; over_ms is
// how far past the limit that was.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/game_main.h"
#include "bench/timed_runs.h"
#include "frontend/online_settings.h"
#include "frontend/score_table_screen.h"
#include "platform/headless.h"
#include "platform/network.h"
#include "records/upload_request.h"
#include "state/globals.h"
#include "testkit/silent_server.h"

namespace {

constexpr int kLimitMs = 1000;

// Arg 0: a silent score server; 1: a silent name server.
void BM_UploadGivesUpAtItsDeadline(benchmark::State& state) {
  for (auto _ : state) {
    testkit::SilentServer server;
    if (state.range(0) == 0)
      headless::RedirectHost(kScoreServerHost, kScoreServerPort, server.Port());
    else
      headless::DelayNameLookups(60000);
    SetExchangeTimeLimit(kLimitMs);
    const auto start = std::chrono::steady_clock::now();
    const int answer = ReadUploadAnswer(
        SendPoGdata(kScoreServerHost, kScoreServerPath, kScoreServerPort, METHOD_POST, {"juego", kScoreGameId}));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    headless::ClearRedirects();
    state.SetIterationTime(seconds);
    state.counters["over_ms"] = seconds * 1e3 - kLimitMs;
    if (answer != 0) state.SkipWithError("something answered");
  }
}
BENCHMARK(BM_UploadGivesUpAtItsDeadline)->Arg(0)->Arg(1)->Apply(FiveTimedRuns);

}  // namespace

int main(int argc, char** argv) { return RunGameBenchmarks(argc, argv); }
