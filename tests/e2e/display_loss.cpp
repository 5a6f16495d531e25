// The real program without a display, and with one that goes away under it:
// it must end with status 1 and one line, never run on unseen. How soon it
// ends is measured by bench/display_loss_bench.cpp; here a wait far longer
// than a loaded machine needs only guards against a hang.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <latch>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "testkit/display_loss.h"
#include "tests/support/game_process.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using test_support::BuiltGame;
using test_support::ScratchDir;
using test_support::Slurp;
using testkit::WaitingUpload;

constexpr std::chrono::seconds kHangGuard{60};

// True when something takes connections on the X display ":N".
bool Answers(const std::string& display) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un at{};
  at.sun_family = AF_UNIX;
  std::snprintf(at.sun_path, sizeof at.sun_path, "/tmp/.X11-unix/X%s", display.c_str() + 1);
  const bool answers = connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
  close(fd);
  return answers;
}

// The display tests run side by side, and so may two copies of the suite:
// servers started at the same moment each get a display of their own, and
// taking one down leaves the others serving.
TEST(TestXServer, ServersStartedTogetherAreEachTheirOwn) {
  constexpr int kServers = 4;
  // Each started on a thread of its own that lives until the end: a server
  // goes with the thread that started it.
  std::vector<testkit::XServer*> servers(kServers);
  std::latch started(kServers), done(1);
  std::vector<std::thread> owners;
  for (auto& server : servers)
    owners.emplace_back([&server, &started, &done] {
      testkit::XServer x;
      server = &x;
      started.count_down();
      done.wait();
    });
  started.wait();
  const auto finish = [&] {
    done.count_down();
    for (auto& t : owners) t.join();
  };
  if (!servers[0]->Running()) {
    finish();
    GTEST_SKIP() << "no Xvfb";
  }
  std::set<std::string> displays;
  for (const auto* x : servers) {
    EXPECT_TRUE(x->Running());
    EXPECT_TRUE(Answers(x->Display())) << x->Display();
    displays.insert(x->Display());
  }
  EXPECT_EQ(displays.size(), size_t(kServers));

  servers[0]->Kill();
  EXPECT_FALSE(servers[0]->Running());
  for (int i = 1; i < kServers; ++i) {
    EXPECT_TRUE(servers[i]->Running());
    EXPECT_TRUE(Answers(servers[i]->Display())) << servers[i]->Display();
  }
  finish();
}

TEST(DisplayCheck, NoDisplayEndsWithStatusOneAndOneLine) {
  ScratchDir scratch{"qo_nodisplay_"};
  if (!fs::exists(BuiltGame())) GTEST_SKIP() << "the game is not built beside the tests";
  const fs::path game = scratch.dir / "QuorvexOnslaught";
  fs::copy_file(BuiltGame(), game);
  const pid_t pid = testkit::StartProgram(game, testkit::GameEnvironment(scratch.dir), scratch.dir / "err.txt");
  const int status = testkit::WaitForExit(pid, kHangGuard);
  const std::string err = Slurp(scratch.dir / "err.txt");
  EXPECT_EQ(status, 1) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(scratch.dir / "gamedata"));  // it stopped before touching any file
}

TEST(DisplayCheck, ALostXServerEndsTheGame) {
  ScratchDir scratch{"qo_xloss_"};
  if (!fs::exists(BuiltGame())) GTEST_SKIP() << "the game is not built beside the tests";
  testkit::XServer x;
  if (!x.Running()) GTEST_SKIP() << "no Xvfb";
  const pid_t pid = testkit::StartGameDrawing(BuiltGame(), scratch.dir, x.Display(), scratch.dir / "err.txt", kHangGuard);
  ASSERT_GT(pid, 0) << Slurp(scratch.dir / "err.txt");

  x.Kill();
  const int status = testkit::WaitForExit(pid, kHangGuard);
  const std::string err = Slurp(scratch.dir / "err.txt");
  EXPECT_EQ(status, 1) << err;
  EXPECT_NE(err.find("the display has gone away"), std::string::npos) << err;
}

// The upload holds up the loop while it waits on a server or a name server
// that never answers; its own deadline is ten minutes away, so only the lost
// display can end it within the guard.
TEST(DisplayCheck, ALostXServerEndsTheGameDuringAnUpload) {
  for (const WaitingUpload::Silent silent : {WaitingUpload::Silent::Server, WaitingUpload::Silent::NameServer}) {
    SCOPED_TRACE(silent == WaitingUpload::Silent::Server ? "silent server" : "silent name server");
    ScratchDir scratch{"qo_xloss_upload_"};
    testkit::XServer x;
    if (!x.Running()) GTEST_SKIP() << "no Xvfb";
    WaitingUpload upload(x.Display(), silent, scratch.dir, scratch.dir / "err.txt");
    ASSERT_TRUE(upload.AwaitWaiting(kHangGuard)) << Slurp(scratch.dir / "err.txt");

    x.Kill();
    const int status = testkit::WaitForExit(upload.Pid(), kHangGuard);
    const std::string err = Slurp(scratch.dir / "err.txt");
    EXPECT_EQ(status, 1) << err;
    EXPECT_NE(err.find("the display has gone away"), std::string::npos) << err;
  }
}

}  // namespace
