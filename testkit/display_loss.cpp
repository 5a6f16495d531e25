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
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int null = open("/dev/null", O_RDWR);
  const int err = errFile.empty() ? null : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(null, 0);
  dup2(null, 1);
  dup2(err, 2);
}

// The child's side of WaitingUpload; never returns.
[[noreturn]] void RunUpload(const std::string& display, WaitingUpload::Silent silent, int port, int signal) {
  setenv("DISPLAY", display.c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  headless::Enable(true);
  RegisterAllEmbeddedFiles();
  PlatformInit();
  ResetProgramGlobals();
  FRlogic::Setup();
  Graphics(640, 480, 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  if (silent == WaitingUpload::Silent::Server) {
    headless::RedirectHost(kScoreServerHost, kScoreServerPort, port);
  } else {
    headless::DelayNameLookups(kForeverMs);
    // Tells the parent once the lookup is held (the server variant is seen
    // by the server itself).
    std::thread([signal] {
      while (headless::HeldNameLookups() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      (void)!write(signal, "w", 1);
    }).detach();
  }
  SetExchangeTimeLimit(kForeverMs);
  TtablaDeScores table;
  table.IniciarDefaultTable();
  table.CargarListaEnScore();
  UploadBestRow(table);
  std::fputs("the upload ended by itself\n", stderr);
  _exit(0);
}

}  // namespace

XServer::XServer() {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
  int number = 140;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  display_ = ":" + std::to_string(number);
  pid_ = fork();
  if (pid_ == 0) {
    Detach("");
    execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", (char*)nullptr);
    _exit(127);
  }
  const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
  // A hang guard only: Xvfb comes up in well under a second.
  for (int i = 0; i < 3000 && pid_ > 0 && !fs::exists(socket); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (pid_ > 0 && !fs::exists(socket)) Kill();
}

XServer::~XServer() { Kill(); }

void XServer::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

Environment GameEnvironment() {
  Environment env = {{"SDL_AUDIODRIVER", "dummy"}, {"HOME", "/tmp"}};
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
  execve(program.c_str(), argv, envp.data());
  _exit(127);
}

int WaitForExit(pid_t pid, std::chrono::milliseconds guard) {
  const auto end = Clock::now() + guard;
  int status = 0;
  while (Clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

pid_t StartGameDrawing(const std::string& built, const std::string& dir, const std::string& display,
                       const std::string& errFile, std::chrono::milliseconds guard) {
  const fs::path copy = fs::path(dir) / "QuorvexOnslaught";
  std::error_code ec;
  if (!fs::copy_file(built, copy, ec)) return -1;
  Environment env = GameEnvironment();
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

WaitingUpload::WaitingUpload(const std::string& display, Silent silent, const std::string& errFile) {
  if (silent == Silent::Server) server_ = std::make_unique<SilentServer>();
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(pipeEnds[0]);
    Detach(errFile);
    RunUpload(display, silent, server_ ? server_->Port() : 0, pipeEnds[1]);
  }
  close(pipeEnds[1]);
  signal_ = pipeEnds[0];
}

WaitingUpload::~WaitingUpload() {
  if (pid_ > 0 && waitpid(pid_, nullptr, WNOHANG) == 0) WaitForExit(pid_, std::chrono::milliseconds(0));
  if (signal_ >= 0) close(signal_);
}

bool WaitingUpload::AwaitWaiting(std::chrono::milliseconds guard) {
  if (pid_ <= 0 || signal_ < 0) return false;
  const auto end = Clock::now() + guard;
  while (Clock::now() < end) {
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
