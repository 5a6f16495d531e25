// The real program without a display, and with one that goes away under it:
// it must end with status 1 and one line, never run on unseen.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using test_support::ScratchDir;

// The game as built beside the tests, copied into a scratch folder so that a
// start-up that gets as far as the data folder writes there.
fs::path CopyOfGame(const fs::path& into) {
  const fs::path built = fs::canonical("/proc/self/exe").parent_path().parent_path() / "QuorvexOnslaught";
  if (!fs::exists(built)) return {};
  const fs::path copy = into / "QuorvexOnslaught";
  fs::copy_file(built, copy);
  return copy;
}

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts `program` with exactly this environment, stderr into `errFile`.
pid_t Start(const fs::path& program, const std::map<std::string, std::string>& env, const fs::path& errFile) {
  std::vector<std::string> pairs;
  for (const auto& [k, v] : env) pairs.push_back(k + "=" + v);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(err, 2);
  std::vector<char*> envp;
  for (auto& p : pairs) envp.push_back(p.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  execve(program.c_str(), argv, envp.data());
  _exit(127);
}

// Exit status once the process has ended, or -1 when it is still running
// after `limit` (it is then killed).
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

std::map<std::string, std::string> BaseEnv() {
  std::map<std::string, std::string> env = {{"SDL_AUDIODRIVER", "dummy"}, {"HOME", "/tmp"}};
  if (const char* path = std::getenv("PATH")) env["PATH"] = path;
  return env;
}

TEST(DisplayCheck, NoDisplayEndsWithStatusOneAndOneLine) {
  ScratchDir scratch{"qo_nodisplay_"};
  const fs::path game = CopyOfGame(scratch.dir);
  if (game.empty()) GTEST_SKIP() << "the game is not built beside the tests";
  const int status = WaitFor(Start(game, BaseEnv(), scratch.dir / "err.txt"), std::chrono::seconds(20));
  const std::string err = Slurp(scratch.dir / "err.txt");
  EXPECT_EQ(status, 1) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(scratch.dir / "gamedata"));  // it stopped before touching any file
}

TEST(DisplayCheck, ALostXServerEndsTheGameWithinASecond) {
  ScratchDir scratch{"qo_xloss_"};
  const fs::path game = CopyOfGame(scratch.dir);
  if (game.empty()) GTEST_SKIP() << "the game is not built beside the tests";
  if (system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb";
  // A display number of our own: the lowest free one from 140 on.
  int number = 140;
  while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  const std::string display = ":" + std::to_string(number);
  const pid_t server = fork();
  ASSERT_GE(server, 0);
  if (server == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 1);
    dup2(null, 2);
    execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp", (char*)nullptr);
    _exit(127);
  }
  const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(number);
  for (int i = 0; i < 500 && !fs::exists(socket); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(fs::exists(socket)) << "Xvfb did not start";

  auto env = BaseEnv();
  env["DISPLAY"] = display;
  const pid_t pid = Start(game, env, scratch.dir / "err.txt");
  // Until the program is drawing (its data folder is made just after the
  // display opens) and a little more.
  for (int i = 0; i < 3000 && !fs::exists(scratch.dir / "gamedata" / "data1.bin"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ASSERT_TRUE(fs::exists(scratch.dir / "gamedata" / "data1.bin")) << Slurp(scratch.dir / "err.txt");

  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  const int status = WaitFor(pid, std::chrono::milliseconds(1000));
  const std::string err = Slurp(scratch.dir / "err.txt");
  EXPECT_EQ(status, 1) << err;
  EXPECT_NE(err.find("the display has gone away"), std::string::npos) << err;
}

}  // namespace
