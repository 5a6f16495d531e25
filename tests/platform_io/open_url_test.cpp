// OpenURL starts the desktop opener with the address as one argument. A
// stand-in "xdg-open" on PATH reports what it was given through a FIFO.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

class OpenURLTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qo_url_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    fifo_ = dir_ + "/said";
    ASSERT_EQ(mkfifo(fifo_.c_str(), 0600), 0);
    setenv("QO_URL_FIFO", fifo_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    unsetenv("QO_URL_FIFO");
    fs::remove_all(dir_);
  }
  void InstallOpener() {
    const std::string opener = dir_ + "/xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"$QO_URL_FIFO\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    setenv("PATH", (dir_ + ":/usr/bin:/bin").c_str(), 1);
  }
  // What the opener wrote; "" when it did not run within a few seconds.
  std::string Said() {
    const int fd = open(fifo_.c_str(), O_RDONLY | O_NONBLOCK);
    std::string text;
    pollfd p{fd, POLLIN, 0};
    while (poll(&p, 1, 5000) == 1) {
      char buffer[512];
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n <= 0) break;
      text.append(buffer, size_t(n));
    }
    close(fd);
    return text;
  }

  std::string dir_, oldPath_, fifo_;
};

TEST_F(OpenURLTest, PassesTheAddressAsOneArgumentWithoutAShell) {
  InstallOpener();
  const std::string address = "https://example.org/give?a=1&b=$(touch " + dir_ + "/owned);c='x y'";
  ASSERT_TRUE(OpenURL(address));
  EXPECT_EQ(Said(), "1|" + address + "|");
  EXPECT_FALSE(fs::exists(dir_ + "/owned"));
}

TEST_F(OpenURLTest, FailsWhenNoOpenerCanBeStarted) {
  setenv("PATH", dir_.c_str(), 1);  // no xdg-open here
  EXPECT_FALSE(OpenURL("http://example.org/"));
}

}  // namespace
