/*
 * Decodes a PNG held in memory into 8-bit RGBA, and writes RGBA pixels to a PNG file. DecodePng
 * checks the signature and creates libpng's structs, then DecodeInto reads through a MemoryReader,
 * applies transforms until each pixel is four bytes and reads rows straight into the picture. Any
 * libpng error jumps back to DecodeInto's setjmp, after which DecodePng frees the structs and
 * empties the output. WritePng uses libpng's simplified write API.
 */
#include "platform/png_decode.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {
// Pictures larger than this are refused rather than allocated.
constexpr png_uint_32 kMaxSide = 16384;
// 64 << 20 is 67,108,864 pixels, so 16384 x 16384 passes the per-side limit but is still refused
// by the area check.
constexpr size_t kMaxPixels = size_t(64) << 20;

// Cursor over the caller's bytes; pos stays within size because each read is checked before
// copying.
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, png_size_t count) {
  auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
  // size - pos cannot wrap while pos stays within size; png_error does not return but jumps to the
  // setjmp in DecodeInto.
  if (count > reader->size - reader->pos) png_error(png, "truncated");
  std::memcpy(out, reader->data + reader->pos, count);
  reader->pos += count;
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Everything touched after setjmp lives in the caller, so no C++ object is
// skipped by the longjmp of an error.
bool DecodeInto(png_structp png, png_infop info, MemoryReader& reader, DecodedPicture& out,
                std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &reader, ReadFromMemory);
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  int colourType = png_get_color_type(png, info);
  int depth = png_get_bit_depth(png, info);
  if (w == 0 || h == 0 || size_t(w) * h > kMaxPixels) return false;
  bool alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (depth == 16) png_set_scale_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!alpha) png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // Every accepted image must come out 8-bit RGBA; a format whose rows still differ from four
  // bytes per pixel is refused rather than misread.
  if (png_get_rowbytes(png, info) != size_t(w) * 4) return false;
  out.rgba.resize(size_t(w) * h * 4);
  rows.resize(h);
  // Row pointers aim into out.rgba, so png_read_image fills the picture with no copy, over every
  // interlace pass.
  for (png_uint_32 y = 0; y < h; ++y) rows[y] = &out.rgba[size_t(y) * w * 4];
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  out.width = int(w);
  out.height = int(h);
  out.hasAlpha = alpha;
  return true;
}
}  // namespace

bool DecodePng(const uint8_t* data, size_t size, DecodedPicture& out) {
  out = DecodedPicture{};
  if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, IgnoreWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryReader reader{data, size, 0};
  std::vector<png_bytep> rows;
  bool ok = DecodeInto(png, info, reader, out, rows);
  png_destroy_read_struct(&png, &info, nullptr);
  // Without this, a failure after rgba was resized would leave a half-filled picture.
  if (!ok) out = DecodedPicture{};
  return ok;
}

bool WritePng(const std::string& path, const uint8_t* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  png_image image;
  // The simplified API needs a zeroed struct with its version set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(width);
  image.height = png_uint_32(height);
  image.format = PNG_FORMAT_RGBA;
  int ok = png_image_write_to_file(&image, path.c_str(), 0, rgba, width * 4, nullptr);
  png_image_free(&image);
  return ok != 0;
}
