// A cairo drawing surface plus the few helpers every picture uses: glows,
// text, seeded randomness and PNG output with a chosen colour type.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Rgb {
  double r, g, b;
};

// Deterministic generator (xorshift), so every run draws the same pictures.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) { Next(); }
  uint64_t Next();
  double Uniform(double lo, double hi);  // [lo, hi)
  int Int(int lo, int hi);              // [lo, hi]

 private:
  uint64_t state_;
};

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Gaussian-like blur (three box passes) of the whole surface.
  void Blur(double radius);
  // Paints another canvas onto this one at (x, y) with the given operator.
  void Paint(const Canvas& other, double x = 0, double y = 0, double alpha = 1,
             cairo_operator_t op = CAIRO_OPERATOR_OVER);
  // Draws `shape` twice: blurred and tinted as a halo, then sharp on top.
  // `shape` draws with the cairo context handed to it.
  void Glow(const std::function<void(cairo_t*)>& shape, double radius, double strength = 1.0);
  // Fades the outermost `margin` pixels to nothing, so a glow never ends in
  // a hard line at the edge of a cell.
  void FadeEdges(double margin);
  // Multiplies every pixel's alpha by f (premultiplied, so colour too).
  void Fade(double f);
  // Turns fully transparent or near-black opaque pixels of a picture that is
  // saved without alpha into the colour that stays visible when masked.
  void Fill(Rgb c);

  // Writes a PNG: RGBA (colour type 6) when withAlpha, else RGB composited
  // over black (colour type 2); liftBlack turns pure black into (1,1,2) so a
  // masked draw keeps it. Returns false when the file cannot be written.
  bool SavePng(const std::string& path, bool withAlpha, bool liftBlack = false) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// --- drawing helpers on a cairo context ---
void SetRgb(cairo_t* cr, Rgb c, double a = 1.0);
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Text path with its ink box centred on (cx, cy). `family` is a fontconfig
// family; size in pixels. Returns the ink width.
double CentredTextPath(cairo_t* cr, const std::string& text, const char* family, double size, double cx,
                       double cy, bool bold = false, double maxWidth = 0);
// Measures the ink box of a text.
void TextInk(cairo_t* cr, const std::string& text, const char* family, double size, bool bold, double& w,
             double& h);
// Radial soft spot (additive-friendly glow blob).
void SoftSpot(cairo_t* cr, double cx, double cy, double radius, Rgb c, double alpha);
// Linear vertical gradient fill of the current path.
void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double a0 = 1, double a1 = 1);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Scale(Rgb a, double f);

// Fonts used across the pictures.
// Titles in a plain heavy face: every letter must read at a glance at the
// size the screens draw them (always drawn bold).
inline const char* kTitleFont = "DejaVu Sans";
inline const char* kSansFont = "DejaVu Sans";
inline const char* kCondFont = "DejaVu Sans Condensed";
inline const char* kSegFont = "DSEG7 Classic";
inline const char* kSeg14Font = "DSEG14 Classic";
