// PNG bytes to straight 8-bit RGBA, and RGBA to a PNG file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct DecodedPicture {
  int width = 0;
  int height = 0;
  bool hasAlpha = false;      // the file carried alpha (an alpha channel or transparency chunk)
  std::vector<uint8_t> rgba;  // width * height * 4
};

// False (and an empty picture) for anything that is not a whole, valid PNG.
bool DecodePng(const uint8_t* data, size_t size, DecodedPicture& out);
// Writes 8-bit RGBA rows; false when the file cannot be written.
bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height);
