/*
 * Test helpers built on fork and exec. XServer starts an Xvfb and learns its display number, and
 * StartGameDrawing runs a copy of the built game on such a display until it is drawing.
 * WaitingUpload forks a process that opens a window on a given display and then uploads the
 * built-in table's best row. That upload is held either by a local server that stays silent or by
 * a name lookup that never finishes. AwaitWaiting tells the parent once the upload is stuck, so
 * the caller can act while it waits.
 */
#include "testkit/display_loss.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "effects/frlogic.h"
#include "frontend/online_settings.h"
#include "frontend/score_table_screen.h"
#include "platform/embedded.h"
#include "platform/headless.h"
#include "platform/network.h"
#include "platform/platform.h"
#include "records/score_table.h"
#include "state/globals.h"

namespace fs = std::filesystem;

namespace testkit {

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kForeverMs = 600000;  // an exchange limit no wait of ours reaches

// In a child just forked: dies with its parent, reads nothing, writes its
// stderr into `errFile`.
void Detach(const std::string& errFile) {
  // The kernel sends SIGKILL to this child when the forking thread ends, so a crashed test leaves
  // no Xvfb, game or upload process running.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int null = open("/dev/null", O_RDWR);
  const int err = errFile.empty() ? null : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(null, 0);
  dup2(null, 1);
  dup2(err, 2);
}

// The child's side of WaitingUpload; never returns.
[[noreturn]] void RunUpload(const std::string& display, WaitingUpload::Silent silent, const std::string& home,
                            int port, int signal) {
  // These must be set before PlatformInit so SDL picks the x11 driver and the test display. HOME
  // is what places the game's data folder inside the test's folder.
  setenv("DISPLAY", display.c_str(), 1);
  setenv("HOME", home.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  headless::Enable(true);
  RegisterAllEmbeddedFiles();
  PlatformInit();
  ResetProgramGlobals();
  FRlogic::Setup();
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  if (silent == WaitingUpload::Silent::Server) {
    // Sends the score server's host and port to the local silent server instead.
    headless::RedirectHost(kScoreServerHost, kScoreServerPort, port);
  } else {
    // Holds every name lookup long enough that the exchange stays stuck resolving the host.
    headless::DelayNameLookups(kForeverMs);
    // Tells the parent once the lookup is held (the server variant is seen
    // by the server itself).
    std::thread([signal] {
      while (headless::HeldNameLookups() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      (void)!write(signal, "w", 1);
    }).detach();
  }
  // Keeps the exchange's own deadline from ending the wait before the test does.
  SetExchangeTimeLimit(kForeverMs);
  TtablaDeScores table;
  table.IniciarDefaultTable();
  // IniciarDefaultTable only fills the loading list; this copies it into the rows before the
  // upload.
  table.CargarListaEnScore();
  UploadBestRow(table);
  // This line is reached only when the upload returned without being stopped, which lets a test
  // find it in errFile.
  std::fputs("the upload ended by itself\n", stderr);
  // _exit skips the atexit handlers and static destructors this forked copy inherited from the
  // parent.
  _exit(0);
}

}  // namespace

XServer::XServer() {
  int number[2];
  if (pipe2(number, O_CLOEXEC) != 0) return;
  const std::string fd = std::to_string(number[1]);
  pid_ = fork();
  if (pid_ == 0) {
    Detach("");
    // Clears close-on-exec on the write end only, so that end survives execlp while the read end
    // closes.
    fcntl(number[1], F_SETFD, 0);  // the one descriptor Xvfb keeps
    // With -displayfd, Xvfb picks a free display number and writes it, ending in a newline, to
    // that descriptor.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
           (char*)nullptr);
    _exit(127);
  }
  // Once the parent's copy is closed, read returns 0 as soon as the child's copy closes, which
  // happens when Xvfb exits or exec fails.
  close(number[1]);
  // Xvfb writes the number once it accepts connections. The pipe closes
  // unwritten when it ends first, or was never there to run. A hang guard
  // only: it comes up in well under a second.
  std::string told;
  const auto end = Clock::now() + std::chrono::seconds(30);
  while (pid_ > 0 && told.find('\n') == std::string::npos && Clock::now() < end) {
    pollfd p{number[0], POLLIN, 0};
    if (poll(&p, 1, 100) <= 0) continue;
    char buffer[16];
    const ssize_t n = read(number[0], buffer, sizeof buffer);
    if (n <= 0) break;
    told.append(buffer, size_t(n));
  }
  close(number[0]);
  const size_t digits = told.find_first_not_of("0123456789");
  // Only one or more digits followed by a newline are accepted. For example, "1\n" gives ":1",
  // while "", "\n" or an unfinished "12" kill the server and leave display_ unset.
  if (digits == 0 || digits == std::string::npos || told[digits] != '\n') {
    Kill();
    return;
  }
  display_ = ":" + told.substr(0, digits);
}

XServer::~XServer() { Kill(); }

bool XServer::Running() const {
  if (pid_ <= 0) return false;
  siginfo_t info{};
  // Looks without reaping: si_pid stays 0 while the process runs.
  return waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
}

void XServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  // Makes later Kill calls, including the destructor's, do nothing.
  pid_ = -1;
}

Environment GameEnvironment(const std::string& home) {
  // The game gets only these variables plus PATH when it is set; the caller adds DISPLAY.
  Environment env = {{"SDL_AUDIODRIVER", "dummy"}, {"HOME", home}};
  if (const char* path = std::getenv("PATH")) env["PATH"] = path;
  return env;
}

pid_t StartProgram(const std::string& program, const Environment& env, const std::string& errFile) {
  std::vector<std::string> pairs;
  for (const auto& [k, v] : env) pairs.push_back(k + "=" + v);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  Detach(errFile);
  std::vector<char*> envp;
  for (auto& p : pairs) envp.push_back(p.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  // execve does not search PATH, so program must be a path to the file; envp points into pairs,
  // which lives until the call.
  execve(program.c_str(), argv, envp.data());
  _exit(127);
}

int WaitForExit(pid_t pid, std::chrono::milliseconds guard) {
  const auto end = Clock::now() + guard;
  int status = 0;
  while (Clock::now() < end) {
    // Returns the exit code, or 128 plus the signal number as shells report it; for example, a
    // death by SIGKILL (9) gives 137.
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // When the guard runs out, the child is killed and reaped. A guard of 0 skips the loop, so
  // WaitForExit(pid, 0) simply kills and reaps.
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

pid_t StartGameDrawing(const std::string& built, const std::string& dir, const std::string& display,
                       const std::string& errFile, std::chrono::milliseconds guard) {
  const fs::path copy = fs::path(dir) / "QuorvexOnslaught";
  std::error_code ec;
  // With default options copy_file also fails when the copy already exists, so dir must not
  // already hold one.
  if (!fs::copy_file(built, copy, ec)) return -1;
  Environment env = GameEnvironment(dir);
  env["DISPLAY"] = display;
  const pid_t pid = StartProgram(copy, env, errFile);
  // Its data folder is made just after the display opens; a little later it draws.
  const fs::path scores = fs::path(dir) / "gamedata" / "data1.bin";
  const auto end = Clock::now() + guard;
  while (!fs::exists(scores) && Clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (!fs::exists(scores)) {
    WaitForExit(pid, std::chrono::milliseconds(0));
    return -1;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  return pid;
}

WaitingUpload::WaitingUpload(const std::string& display, Silent silent, const std::string& home,
                             const std::string& errFile) {
  // The server is created before the fork so the child can be given its port.
  if (silent == Silent::Server) server_ = std::make_unique<SilentServer>();
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(pipeEnds[0]);
    Detach(errFile);
    // RunUpload never returns, so the child never runs the parent's code below.
    RunUpload(display, silent, home, server_ ? server_->Port() : 0, pipeEnds[1]);
  }
  // With its write end closed here, the child's exit makes the read end report end of file.
  close(pipeEnds[1]);
  signal_ = pipeEnds[0];
}

WaitingUpload::~WaitingUpload() {
  // WNOHANG returns 0 while the child still runs, and then it is killed and reaped; a child that
  // already ended is reaped by this waitpid itself.
  if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) WaitForExit(pid_, std::chrono::milliseconds(0));
  if (signal_ >= 0) close(signal_);
}

bool WaitingUpload::AwaitWaiting(std::chrono::milliseconds guard) {
  if (pid_ <= 0 || signal_ < 0) return false;
  const auto end = Clock::now() + guard;
  while (Clock::now() < end) {
    // Each pass waits about 20 ms, either in Received or in poll, so the guard is checked often.
    if (server_ && server_->Received(std::chrono::milliseconds(20))) return true;
    pollfd p{signal_, POLLIN, 0};
    if (poll(&p, 1, server_ ? 0 : 20) == 1) {
      char byte;
      return read(signal_, &byte, 1) == 1;  // 0: the process ended without getting there
    }
  }
  return false;
}

}  // namespace testkit
