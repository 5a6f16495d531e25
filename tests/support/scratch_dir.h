// A fresh folder under /tmp made the working directory for the object's
// lifetime, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace test_support {

struct ScratchDir {
  std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::path dir;
  // prefix: the folder name's start, e.g. "qo_end_".
  explicit ScratchDir(const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "XXXXXX";
    dir = mkdtemp(pattern.data());
    std::filesystem::current_path(dir);
  }
  ~ScratchDir() {
    std::filesystem::current_path(old);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

}  // namespace test_support
