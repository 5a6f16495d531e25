// The game started as a new process on the real video driver, from just
// before the fork to its first presented frame (the new window's black), to
// its second (the logo's first frame, after its 250 ms black pause) and to
// its first lit one (the logo showing through its fade).
// A preloaded library (testkit/present_stamp.c) reports the presents; the
// game is not changed. Needs an X display; skipped without one.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/timed_runs.h"

extern char** environ;

namespace {

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

const char* NoDisplayReason() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "DISPLAY is not set: no X display to start the game on";
  if (SDL_VideoInit("x11") != 0) return "the X server named by DISPLAY does not answer";
  SDL_VideoQuit();
  return nullptr;
}

// This environment, with a fresh HOME, silent sound, the preloaded library
// and SDL left to choose the video driver as it does for a player.
std::vector<std::string> GameEnvironment(const std::string& home, int stampFd) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string var = *e;
    const std::string name = var.substr(0, var.find('='));
    if (name != "HOME" && name != "SDL_AUDIODRIVER" && name != "SDL_VIDEODRIVER" && name != "LD_PRELOAD" &&
        name != "QO_PRESENT_FD")
      env.push_back(var);
  }
  env.push_back("HOME=" + home);
  env.push_back("SDL_AUDIODRIVER=dummy");
  env.push_back(std::string("LD_PRELOAD=") + QO_PRESENT_STAMP_PATH);
  env.push_back("QO_PRESENT_FD=" + std::to_string(stampFd));
  return env;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int waited = 0; waited < 200; ++waited) {  // 2 s
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

struct Launch {
  double firstPresent = -1, secondPresent = -1, firstLit = -1;  // seconds from the fork
  std::string error;
};

Launch StartGameProcess() {
  Launch out;
  char homeTemplate[] = "/tmp/qo_launch_home_XXXXXX";
  if (!mkdtemp(homeTemplate)) return {-1, -1, -1, "cannot make a temporary HOME"};
  const std::string home = homeTemplate;
  int stamps[2];
  if (pipe2(stamps, O_CLOEXEC) != 0) {
    std::filesystem::remove_all(home);
    return {-1, -1, -1, "cannot make a pipe"};
  }
  std::vector<std::string> env = GameEnvironment(home, stamps[1]);
  std::vector<char*> envp;
  for (auto& var : env) envp.push_back(var.data());
  envp.push_back(nullptr);
  char game[] = QO_GAME_PATH;
  char* argv[] = {game, nullptr};
  const int devNull = open("/dev/null", O_WRONLY | O_CLOEXEC);

  const double start = Now();
  const pid_t pid = fork();
  if (pid == 0) {
    // Only the pipe's writing end is kept open across exec.
    fcntl(stamps[1], F_SETFD, 0);
    if (devNull >= 0) {
      dup2(devNull, 1);
      dup2(devNull, 2);
    }
    execve(game, argv, envp.data());
    _exit(127);
  }
  close(stamps[1]);
  if (devNull >= 0) close(devNull);
  if (pid < 0) out.error = "cannot fork";

  // Lines "present <ns>" (twice) and "lit <ns>", CLOCK_MONOTONIC as Now.
  std::string lines;
  const double deadline = start + 20;
  while (pid > 0 && out.firstLit < 0 && Now() < deadline) {
    pollfd p{stamps[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = read(stamps[0], buf, sizeof buf);
    if (n <= 0) break;  // the game has ended
    lines.append(buf, size_t(n));
    for (size_t eol; (eol = lines.find('\n')) != std::string::npos; lines.erase(0, eol + 1)) {
      char what[16];
      long long ns = 0;
      if (std::sscanf(lines.c_str(), "%15s %lld", what, &ns) != 2) continue;
      const double at = ns * 1e-9 - start;
      if (std::strcmp(what, "present") == 0) {
        if (out.firstPresent < 0)
          out.firstPresent = at;
        else
          out.secondPresent = at;
      }
      if (std::strcmp(what, "lit") == 0) out.firstLit = at;
    }
  }
  if (pid > 0) {
    if (out.firstPresent < 0)
      out.error = "the game presented no frame within 20 s";
    else if (out.firstLit < 0)
      out.error = "the game presented no lit frame within 20 s";
    Stop(pid);
  }
  close(stamps[0]);
  std::filesystem::remove_all(home);
  return out;
}

void BM_GameProcessToFirstFrame(benchmark::State& state) {
  if (const char* why = NoDisplayReason()) {
    state.SkipWithError(why);
    return;
  }
  for (auto _ : state) {
    const Launch launch = StartGameProcess();
    if (!launch.error.empty()) {
      state.SkipWithError(launch.error.c_str());
      break;
    }
    state.SetIterationTime(launch.firstPresent);
    state.counters["logo_first_frame_ms"] = launch.secondPresent * 1e3;
    state.counters["first_lit_ms"] = launch.firstLit * 1e3;
  }
}
BENCHMARK(BM_GameProcessToFirstFrame)->Apply(FiveTimedRuns);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
