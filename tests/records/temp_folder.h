// A fresh folder per test, made the working directory for the test's
// duration, and small helpers to read and write its files byte for byte.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace records_test {

class TempFolder {
 public:
  // base: where the folder is made; the fuzz loops use a memory file system
  // so thousands of rewrites do not wait for the disk.
  explicit TempFolder(const std::string& base = "/tmp") {
    std::string pattern = base + "/qo-records-XXXXXX";
    const char* made = mkdtemp(pattern.data());
    EXPECT_NE(made, nullptr);
    path_ = made ? made : "";
    saved_ = std::filesystem::current_path().string();
    EXPECT_TRUE(ChangeDir(path_));
  }
  ~TempFolder() {
    ChangeDir(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }
  std::string at(const std::string& relative) const { return path_ + "/" + relative; }

 private:
  std::string path_, saved_;
};

inline bool Exists(const std::string& path) { return std::filesystem::exists(path); }

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Lines joined the way the game writes them: each followed by CR LF.
inline std::string CrLf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes;
}

// While alive, no new file descriptor can be opened by this process, so every
// file creation fails the way it does on a full or locked-down disk (root
// ignores permission bits, so they cannot stand in for this).
class NoNewFiles {
 public:
  NoNewFiles() {
    getrlimit(RLIMIT_NOFILE, &saved_);
    const int lowestFree = dup(0);
    close(lowestFree);
    rlimit tight = saved_;
    tight.rlim_cur = rlim_t(lowestFree);
    setrlimit(RLIMIT_NOFILE, &tight);
  }
  ~NoNewFiles() { setrlimit(RLIMIT_NOFILE, &saved_); }

 private:
  rlimit saved_{};
};

// While alive, files can be created but not grow: every write to a regular
// file fails (EFBIG) as on a full disk. Standard output goes to /dev/null
// meanwhile (unless the caller catches it itself), since it may itself be a
// regular file.
class NoFileGrowth {
 public:
  explicit NoFileGrowth(bool quietStdout = true) {
    std::fflush(stdout);
    savedOut_ = dup(1);
    if (quietStdout) {
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      close(null);
    }
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileGrowth() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_);
    std::fflush(stdout);
    dup2(savedOut_, 1);
    close(savedOut_);
  }

 private:
  int savedOut_ = -1;
  rlimit saved_{};
  sighandler_t previous_ = SIG_DFL;
};

}  // namespace records_test
