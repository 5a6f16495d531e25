// Small PNG files made in memory for picture tests, in any colour type and depth.
#pragma once

#include <cstdint>
#include <vector>

namespace testpng {

struct Spec {
  int width = 1, height = 1;
  int colourType = 6;  // PNG colour type: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<uint8_t> samples;  // packed rows exactly as stored (big-endian for 16-bit)
  std::vector<uint8_t> palette;  // RGB triples (colour type 3)
  std::vector<uint8_t> trns;     // transparency chunk bytes, as stored
};

std::vector<uint8_t> Encode(const Spec& spec);

// Straight 8-bit RGBA picture, every pixel given (0xAARRGGBB).
std::vector<uint8_t> Rgba(int width, int height, const std::vector<uint32_t>& pixels);
// One colour everywhere.
std::vector<uint8_t> Filled(int width, int height, uint32_t argb);
// 8-bit RGB without alpha channel.
std::vector<uint8_t> Rgb(int width, int height, const std::vector<uint32_t>& pixels);

}  // namespace testpng
