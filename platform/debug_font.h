// Built-in 5x7 font in 8x8 cells for debug text.
#pragma once

#include <cstdint>
#include <vector>

namespace debug_font {
constexpr int kAdvance = 8;  // pixels from one character to the next
// White glyphs on transparent, one row of cells for the printable ASCII set.
void Sheet(std::vector<uint8_t>& rgba, int& width, int& height);
// Cell of a character in the sheet; false for characters without a glyph.
bool Glyph(unsigned char ch, int& x, int& y, int& w, int& h);
}  // namespace debug_font
