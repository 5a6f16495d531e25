// Registry of files built into the program, looked up by "incbin::name".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct EmbeddedFile {
  std::string name;  // relative name with backslashes, e.g. "gfx\\spriteref.png"
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// 1 when added, 0 when the name was already registered (the first wins).
int RegisterEmbeddedFile(const std::string& name, const uint8_t* data, size_t size);
// Registers every file of assets/ that the build embedded. Generated.
void RegisterAllEmbeddedFiles();
// The registered file for "scheme::name" with scheme "incbin" in any case;
// null for other schemes or unknown names.
const EmbeddedFile* FindEmbeddedFile(const std::string& url);
int EmbeddedFileCount();
