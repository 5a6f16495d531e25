/*
 * Builds PNG files in memory with libpng: Encode writes any Spec through a write callback that
 * appends to a vector, and Rgba, Filled and Rgb pack 0xAARRGGBB pixels into 8-bit samples before
 * handing them to Encode. A libpng error jumps back into Encode, which frees its structures and
 * throws.
 */
#include "testkit/png_writer.h"

#include <png.h>

#include <stdexcept>

namespace testpng {
namespace {
// libpng hands each piece of the encoded file here; the io pointer is the output vector registered
// in Encode.
void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}
// Nothing is buffered, so a flush has nothing to do.
void Flush(png_structp) {}
}  // namespace

std::vector<uint8_t> Encode(const Spec& spec) {
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Any libpng error after this point longjmps here, so the structures are destroyed before the
  // exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("png encode failed");
  }
  png_set_write_fn(png, &out, Append, Flush);
  png_set_IHDR(png, info, spec.width, spec.height, spec.bitDepth, spec.colourType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    std::vector<png_color> colours;
    // Palette bytes are taken three at a time; one or two trailing bytes are dropped, so 7 bytes
    // give 2 colours.
    for (size_t i = 0; i + 2 < spec.palette.size(); i += 3)
      colours.push_back(png_color{spec.palette[i], spec.palette[i + 1], spec.palette[i + 2]});
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
  }
  if (!spec.trns.empty()) {
    if (spec.colourType == 3) {
      png_set_tRNS(png, info, spec.trns.data(), int(spec.trns.size()), nullptr);
    } else {
      png_color_16 key{};
      // Each key word is big-endian, as stored: bytes 0x01, 0x02 give 0x0102. Grey uses bytes 0-1;
      // otherwise red, green and blue use bytes 0-1, 2-3 and 4-5.
      auto word = [&](size_t i) { return png_uint_16(spec.trns[i] << 8 | spec.trns[i + 1]); };
      if (spec.colourType == 0) key.gray = word(0);
      else key.red = word(0), key.green = word(2), key.blue = word(4);
      png_set_tRNS(png, info, nullptr, 0, &key);
    }
  }
  png_write_info(png, info);
  size_t rowBytes = png_get_rowbytes(png, info);
  std::vector<png_bytep> rows(spec.height);
  std::vector<uint8_t> samples = spec.samples;
  // Padded with zeros or cut to exactly rowBytes times height, so every row pointer lies inside
  // the buffer; 3x2 RGBA at depth 8 gives 12-byte rows and 24 bytes.
  samples.resize(rowBytes * spec.height);
  for (int y = 0; y < spec.height; ++y) rows[y] = &samples[y * rowBytes];
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> Rgba(int width, int height, const std::vector<uint32_t>& pixels) {
  // Spec is aggregate-initialised in field order, so 6 is the colour type (RGBA) and 8 the bit
  // depth.
  Spec s{width, height, 6, 8, false, {}, {}, {}};
  for (uint32_t p : pixels) {
    // Samples go out as R, G, B, A, so the top byte of 0xAARRGGBB becomes the fourth sample.
    s.samples.push_back(uint8_t(p >> 16));
    s.samples.push_back(uint8_t(p >> 8));
    s.samples.push_back(uint8_t(p));
    s.samples.push_back(uint8_t(p >> 24));
  }
  return Encode(s);
}

std::vector<uint8_t> Filled(int width, int height, uint32_t argb) {
  return Rgba(width, height, std::vector<uint32_t>(size_t(width) * height, argb));
}

std::vector<uint8_t> Rgb(int width, int height, const std::vector<uint32_t>& pixels) {
  Spec s{width, height, 2, 8, false, {}, {}, {}};
  for (uint32_t p : pixels) {
    s.samples.push_back(uint8_t(p >> 16));
    s.samples.push_back(uint8_t(p >> 8));
    s.samples.push_back(uint8_t(p));
  }
  return Encode(s);
}

}  // namespace testpng
