/*
 * Implements a cairo ARGB32 canvas and the drawing helpers the picture generators share. A Canvas
 * owns one image surface and one context on it. Ordinary drawing goes through the context, while
 * Blur, Fade and FadeEdges rewrite the surface bytes directly, between a flush and a mark_dirty.
 * Glow builds on Blur and Paint: it draws a shape into a temporary canvas, blurs it, adds it back,
 * then draws the shape sharply. SavePng reads the premultiplied pixels and writes straight-alpha
 * RGBA or RGB over black through libpng, and Random gives a seeded xorshift stream so layouts
 * repeat.
 */
#include "canvas.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

// Xorshift64 step with shifts 13, 7 and 17, updating the state in place and returning it.
uint64_t Random::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  return state_;
}

double Random::Uniform(double lo, double hi) {
  // Keeps the top 53 bits, which a double holds exactly, and divides by 2^53 for a fraction in [0,
  // 1); Uniform(2, 4) with a fraction of 0.25 gives 2.5.
  return lo + (hi - lo) * (double)(Next() >> 11) / (double)(1ull << 53);
}

// Takes Next() modulo the span size; Int(1, 6) computes 1 + Next() % 6, giving 1 to 6 inclusive.
int Random::Int(int lo, int hi) { return lo + (int)(Next() % (uint64_t)(hi - lo + 1)); }

// Both cairo objects are created here and owned for the canvas's lifetime; copying is deleted so
// they are never destroyed twice.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// The context is destroyed before the surface it draws on.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// One horizontal or vertical box pass over premultiplied ARGB32 channels.
void BoxPass(std::vector<float>& src, std::vector<float>& dst, int w, int h, int r, bool horizontal) {
  // n is the length of each filtered line and lines is how many there are, so one routine serves
  // both rows and columns.
  const int n = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  // Every output divides by the full window of 2r+1, even where part of the window lies outside
  // the image and counts as zero, so the borders fade toward transparent.
  const float inv = 1.0f / (2 * r + 1);
  for (int line = 0; line < lines; ++line) {
    auto at = [&](int i) -> size_t { return horizontal ? ((size_t)line * w + i) * 4 : ((size_t)i * w + line) * 4; };
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int i = -r; i <= r; ++i) {
        if (i >= 0 && i < n) sum += src[at(i) + c];
      }
      // Sliding window: after writing position i, the sample at i-r leaves and the one at i+r+1
      // enters. With r=2, dst[0]=(s0+s1+s2)/5 and dst[1]=(s0+s1+s2+s3)/5.
      for (int i = 0; i < n; ++i) {
        dst[at(i) + c] = sum * inv;
        int out = i - r, in = i + r + 1;
        if (out >= 0) sum -= src[at(out) + c];
        if (in < n) sum += src[at(in) + c];
      }
    }
  }
}

}  // namespace

void Canvas::Blur(double radius) {
  // Radii under half a pixel leave the surface untouched.
  if (radius < 0.5) return;
  // cairo requires a flush before its bytes are read directly and mark_dirty after they are
  // written.
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Floats avoid rounding between passes. These buffers are packed at width*4 values per row,
  // whereas surface rows follow cairo's stride.
  std::vector<float> a((size_t)width_ * height_ * 4), b(a.size());
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      for (int c = 0; c < 4; ++c) a[((size_t)y * width_ + x) * 4 + c] = data[y * stride + x * 4 + c];
  // Three box passes of this size approximate a gaussian of sigma ~ radius/2.
  const int r = std::max(1, (int)std::lround(radius / 2));
  // With r = max(1, lround(radius/2)), radius 5 gives lround(2.5)=3 and radius 7 gives 4. Each
  // pass filters rows into b and columns back into a, so the result ends in a.
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(a, b, width_, height_, r, true);
    BoxPass(b, a, width_, height_, r, false);
  }
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const size_t i = ((size_t)y * width_ + x) * 4;
      // Colour is clamped to at most alpha so the bytes keep the premultiplied rule colour <=
      // alpha. The fourth byte of each pixel is handled as alpha.
      const float alpha = std::clamp(a[i + 3], 0.0f, 255.0f);
      data[y * stride + x * 4 + 3] = (unsigned char)std::lround(alpha);
      for (int c = 0; c < 3; ++c)
        data[y * stride + x * 4 + c] = (unsigned char)std::lround(std::clamp(a[i + c], 0.0f, alpha));
    }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::Paint(const Canvas& other, double x, double y, double alpha, cairo_operator_t op) {
  // save/restore keeps the operator and source change from leaking into later drawing.
  cairo_save(cr_);
  cairo_set_operator(cr_, op);
  cairo_set_source_surface(cr_, other.surface_, x, y);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Canvas::Glow(const std::function<void(cairo_t*)>& shape, double radius, double strength) {
  // The halo is a fresh transparent canvas of the same size, so the shape draws in the same
  // coordinates.
  Canvas halo(width_, height_);
  shape(halo.cr());
  halo.Blur(radius);
  // Strength is split into whole additive paints plus one partial paint. For example, 1.4 gives
  // one full add and one at about 0.4, and 2.0 gives two full adds.
  while (strength > 1.0) {
    Paint(halo, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
    strength -= 1.0;
  }
  Paint(halo, 0, 0, strength, CAIRO_OPERATOR_ADD);
  // The sharp copy is drawn last, inside save/restore, so any source or line width the shape sets
  // does not persist.
  cairo_save(cr_);
  shape(cr_);
  cairo_restore(cr_);
}

void Canvas::Fade(double f) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_ * 4; ++x) data[y * stride + x] = (unsigned char)std::lround(data[y * stride + x] * f);
  cairo_surface_mark_dirty(surface_);
}

void Canvas::FadeEdges(double margin) {
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // d is the distance to the nearest edge. Edge pixels (d=0) vanish, and with margin 4 a pixel
      // at d=1 keeps a quarter of its value.
      const double d = std::min(std::min(x, width_ - 1 - x), std::min(y, height_ - 1 - y));
      if (d >= margin) continue;
      const double f = d / margin;
      for (int k = 0; k < 4; ++k) data[y * stride + x * 4 + k] = (unsigned char)std::lround(data[y * stride + x * 4 + k] * f);
    }
  cairo_surface_mark_dirty(surface_);
}

void Canvas::Fill(Rgb c) {
  cairo_save(cr_);
  // DEST_OVER paints c only behind existing content. Transparent pixels become c, partly covered
  // ones get c blended underneath, and opaque ones stay unchanged.
  cairo_set_operator(cr_, CAIRO_OPERATOR_DEST_OVER);
  SetRgb(cr_, c);
  cairo_paint(cr_);
  cairo_restore(cr_);
}

bool Canvas::SavePng(const std::string& path, bool withAlpha, bool liftBlack) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by longjmp back here; the structures are freed and the file is closed
  // with whatever was already written.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return false;
  }
  png_init_io(png, f);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, width_, height_, 8, withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  const int channels = withAlpha ? 4 : 3;
  std::vector<unsigned char> row((size_t)width_ * channels);
  for (int y = 0; y < height_; ++y) {
    // Reading each pixel as a 32-bit word lets the shifts pick alpha, red, green and blue from
    // cairo's native-endian ARGB32 layout.
    const uint32_t* src = reinterpret_cast<const uint32_t*>(data + (size_t)y * stride);
    for (int x = 0; x < width_; ++x) {
      const uint32_t p = src[x];
      int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
      unsigned char* d = &row[(size_t)x * channels];
      if (withAlpha) {
        // Straight alpha; fully transparent pixels carry black.
        if (a == 0) {
          r = g = b = 0;
        } else if (a < 255) {
          // Un-premultiplies with rounding, so a=128, r=64 gives (16320+64)/128 = 128; the min
          // caps the result at 255.
          r = std::min(255, (r * 255 + a / 2) / a);
          g = std::min(255, (g * 255 + a / 2) / a);
          b = std::min(255, (b * 255 + a / 2) / a);
        }
        d[0] = r, d[1] = g, d[2] = b, d[3] = a;
      } else {
        // Premultiplied colour is the colour over black.
        if (liftBlack && r == 0 && g == 0 && b == 0) r = 1, g = 1, b = 2;
        d[0] = r, d[1] = g, d[2] = b;
      }
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Success also depends on fclose, so a late write error still returns false.
  return std::fclose(f) == 0;
}

void SetRgb(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The corner radius is capped at half the shorter side, so w=10, h=40, r=8 becomes r=5, giving
  // fully round ends.
  r = std::min(r, std::min(w, h) / 2);
  // The new sub-path avoids a line from any current point. The arcs run clockwise from the
  // top-right corner, and close_path joins the last arc to the first.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

static void SelectFont(cairo_t* cr, const char* family, double size, bool bold) {
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

void TextInk(cairo_t* cr, const std::string& text, const char* family, double size, bool bold, double& w,
             double& h) {
  cairo_save(cr);
  SelectFont(cr, family, size, bold);
  cairo_text_extents_t e;
  // Measures the glyphs' ink box rather than their advance, using a font that restore then drops.
  cairo_text_extents(cr, text.c_str(), &e);
  w = e.width;
  h = e.height;
  cairo_restore(cr);
}

double CentredTextPath(cairo_t* cr, const std::string& text, const char* family, double size, double cx, double cy,
                       bool bold, double maxWidth) {
  cairo_save(cr);
  SelectFont(cr, family, size, bold);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  double sx = 1.0;
  // Squeezes horizontally only: ink 40 wide with maxWidth 30 gives sx=0.75 and a returned width of
  // 30. A maxWidth of 0 turns the squeeze off.
  if (maxWidth > 0 && e.width > maxWidth) sx = maxWidth / e.width;
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, 1.0);
  // Offsetting by the bearings and half the extents puts the centre of the ink box on (cx, cy).
  cairo_move_to(cr, -e.x_bearing - e.width / 2, -e.y_bearing - e.height / 2);
  cairo_text_path(cr, text.c_str());
  // cairo_save does not save the path, so the text path built under this transform survives
  // restore for the caller to fill or stroke.
  cairo_restore(cr);
  return e.width * sx;
}

void SoftSpot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  // Full alpha at the centre, 45% of it at 35% of the radius, and zero at the rim.
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, alpha * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_save(cr);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(p);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a0, double a1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a0);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a1);
  cairo_set_source(cr, p);
  // Fills and consumes the caller's current path; the context holds its own reference to the
  // pattern while it is the source.
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// Per-channel linear interpolation: t=0 gives a, t=1 gives b, and t=0.5 gives the midpoint.
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scale(Rgb a, double f) { return {a.r * f, a.g * f, a.b * f}; }
