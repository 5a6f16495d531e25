// Process entry: make the program's folder the working directory, so the
// data folder always lies beside the program, then run the game.
#include <filesystem>

#include "main/program.h"

int main(int, char** argv) {
  std::error_code ec;
  auto exe = std::filesystem::canonical("/proc/self/exe", ec);
  if (ec) exe = std::filesystem::absolute(argv[0], ec);
  if (!ec) std::filesystem::current_path(exe.parent_path(), ec);
  return ProgramMain();
}
