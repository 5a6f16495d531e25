// What the tests that start the real program share: where it is built and a
// way to read back the files it leaves.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace test_support {

// The game as built beside the tests (one folder above them).
inline std::filesystem::path BuiltGame() {
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "QuorvexOnslaught";
}

// A whole file's bytes; empty when it cannot be read.
inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace test_support
