// The non-writable notice and the donation screen: their confirm rule, the
// donation choice, and the page handed to the browser.
#include "frontend/notices.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "frontend/online_settings.h"
#include "frontend_fixture.h"
#include "input_script.h"

namespace {

using test_input::InputScript;
using Notices = FrontEndWithPicturesTest;

TEST_F(Notices, TheDonationChoiceFollowsTheLastDirectionBeforeTheConfirm) {
  struct Case {
    const char* name;
    std::function<void(InputScript&)> act;
    int chosen;
  };
  const Case cases[] = {
      {"no direction", [](InputScript&) {}, 1},
      {"down", [](InputScript& s) { s.Hold(TeclaDown).Wait(150); }, 2},
      {"down then up", [](InputScript& s) { s.Hold(TeclaDown).Wait(150).Hold(TeclaUp).Wait(150); }, 1},
      {"up and down together", [](InputScript& s) { 
         // A confirm within 200 ms of a direction step is lost: let go first.
         s.Press(TeclaUp).Press(TeclaDown).Wait(500).Release(TeclaUp).Release(TeclaDown).Wait(300);
       }, 2},
      {"stick short of full travel", [](InputScript& s) {
         s.Do([] { headless::JoyAxes(0, 0.99); }, 300);
       }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UseJoystick(true);
    InputScript script;
    script.Wait(700);  // past the opening fade
    c.act(script);
    script.Tap(disparo1).Wait(100).Hold(TeclaDown);  // too late: the closing fade runs
    int chosen = 0;
    EXPECT_TRUE(RunScreen([&] { chosen = RunDonateChoice(); }, [&] { script.OnFlip(); }, 400));
    EXPECT_EQ(chosen, c.chosen);
    headless::ClearInput();
  }
}

TEST_F(Notices, TheNoticeLosesAPressFromBeforeItAndWaitsForANewOne) {
  headless::KeyTap(disparo1);
  InputScript script;
  script.Wait(1500);
  int confirmAt = 0;
  script.Do([&] { confirmAt = MilliSecs(); }).Tap(disparo1);
  EXPECT_TRUE(RunScreen([] { noCD(); }, [&] { script.OnFlip(); }, 400));
  EXPECT_GE(MilliSecs() - confirmAt, 6 * 125 - 20);  // the whole closing fade after the new press
}

// A stand-in opener on PATH writes what it was given into a FIFO.
TEST_F(Notices, ChoosingDonateOpensTheDonationPageAfterTheScreen) {
  char pattern[] = "/tmp/qo_donate_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern, fifo = dir + "/said";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string opener = dir + "/xdg-open";
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << fifo << "\"\n";
  std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", (dir + ":/usr/bin:/bin").c_str(), 1);
  const int fd = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);

  InputScript script;
  script.Wait(700).Tap(disparo1);
  EXPECT_TRUE(RunScreen([] { donate(); }, [&] { script.OnFlip(); }, 400));

  std::string said;
  pollfd p{fd, POLLIN, 0};
  while (poll(&p, 1, 5000) > 0) {
    char buf[256];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    said.append(buf, size_t(n));
  }
  close(fd);
  setenv("PATH", oldPath.c_str(), 1);
  std::filesystem::remove_all(dir);
  EXPECT_EQ(said, kDonationPageAddress);
}

}  // namespace
