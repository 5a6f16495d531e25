// Registry of the files built into the program.
#include "platform/embedded.h"

#include <cctype>
#include <deque>
#include <unordered_map>

namespace {
// deque: entries never move, so returned pointers stay valid.
std::deque<EmbeddedFile>& Files() {
  static std::deque<EmbeddedFile> files;
  return files;
}
std::unordered_map<std::string, size_t>& Index() {
  static std::unordered_map<std::string, size_t> index;
  return index;
}
}  // namespace

int RegisterEmbeddedFile(const std::string& name, const uint8_t* data, size_t size) {
  if (Index().count(name)) return 0;  // the first registration wins
  Files().push_back(EmbeddedFile{name, data, size});
  Index().emplace(name, Files().size() - 1);
  return 1;
}

const EmbeddedFile* FindEmbeddedFile(const std::string& url) {
  size_t mark = url.find("::");
  if (mark == std::string::npos) return nullptr;
  std::string scheme = url.substr(0, mark);
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "incbin") return nullptr;
  auto it = Index().find(url.substr(mark + 2));
  return it == Index().end() ? nullptr : &Files()[it->second];
}

int EmbeddedFileCount() { return int(Files().size()); }
