// Shared painting: star fields, nebulae, planets, sparkles and glowing text.
#include <cmath>

#include "pictures.h"

// Paints space backdrop pieces with cairo: star fields and nebulae onto a Canvas, a shaded planet,
// four-pointed sparkles and glowing text. Stars and nebulae draw every position, size and colour
// from a Random built from the seed, so one seed redraws one picture. The nebula and the text halo
// are drawn on a separate full-size Canvas, blurred and added onto the target, so the blur never
// touches what is already there.
void PaintStars(Canvas& c, uint64_t seed, int count, double maxRadius, double brightness) {
  Random rnd(seed);
  cairo_t* cr = c.cr();
  for (int i = 0; i < count; ++i) {
    const double x = rnd.Uniform(0, c.width()), y = rnd.Uniform(0, c.height());
    // Cubing a uniform draw skews sizes towards zero: a draw of 0.5 gives 0.125, so most stars are
    // tiny.
    const double size = std::pow(rnd.Uniform(0, 1), 3.0);
    const double r = 0.5 + size * maxRadius;
    const double hue = rnd.Uniform(0, 1);
    // About 60% of stars are pale white, 25% blue and 15% warm.
    Rgb col = hue < 0.6 ? Rgb{0.85, 0.9, 1.0} : hue < 0.85 ? Rgb{0.6, 0.75, 1.0} : Rgb{1.0, 0.85, 0.7};
    const double a = brightness * (0.35 + 0.65 * rnd.Uniform(0, 1)) * (0.4 + 0.6 * size);
    // Only large stars get a halo: with maxRadius 3, size must exceed about 0.37 for r to pass
    // 1.6.
    if (r > 1.6) {
      SoftSpot(cr, x, y, r * 3.0, col, a * 0.5);
    }
    SetRgb(cr, col, std::min(1.0, a + 0.2));
    // The core disc uses 0.6 of r; the halo carries the apparent size.
    cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// A negative w or h means the full canvas width or height; the cloud canvas always covers the
// whole target.
void PaintNebula(Canvas& c, uint64_t seed, int blobs, Rgb a, Rgb b, double strength, double x0, double y0, double w,
                 double h) {
  if (w < 0) w = c.width();
  if (h < 0) h = c.height();
  Random rnd(seed);
  Canvas cloud(c.width(), c.height());
  cairo_t* cr = cloud.cr();
  for (int i = 0; i < blobs; ++i) {
    const double x = x0 + rnd.Uniform(0, w), y = y0 + rnd.Uniform(0, h);
    const double r = rnd.Uniform(0.08, 0.3) * std::max(w, h);
    const Rgb col = Mix(a, b, rnd.Uniform(0, 1));
    SoftSpot(cr, x, y, r, col, rnd.Uniform(0.15, 0.45) * strength);
  }
  // Dark lanes cut through the glow so it reads as gas, not a gradient.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
  // Half as many lanes, each erasing up to half the glow beneath; they follow the glow draws in
  // the same Random sequence.
  for (int i = 0; i < blobs / 2; ++i) {
    const double x = x0 + rnd.Uniform(0, w), y = y0 + rnd.Uniform(0, h);
    SoftSpot(cr, x, y, rnd.Uniform(0.05, 0.15) * std::max(w, h), {0, 0, 0}, rnd.Uniform(0.2, 0.5));
  }
  cloud.Blur(8);
  // Additive painting brightens the target, so stars painted before stay visible.
  c.Paint(cloud, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
}

void PaintPlanet(cairo_t* cr, double cx, double cy, double r, Rgb body, Rgb shade, Rgb rim, double lightAngle) {
  const double lx = cx + std::cos(lightAngle) * r * 0.5, ly = cy + std::sin(lightAngle) * r * 0.5;
  cairo_save(cr);
  // The gradient runs from the light point to the disc edge, so body colour sits near the light
  // and shade at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(lx, ly, r * 0.05, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, body.r, body.g, body.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, Mix(body, shade, 0.6).r, Mix(body, shade, 0.6).g, Mix(body, shade, 0.6).b);
  cairo_pattern_add_color_stop_rgb(p, 1, shade.r, shade.g, shade.b);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // Surface bands.
  cairo_clip(cr);
  // Nine bands 0.22 r apart, clipped to the disc.
  for (int i = -4; i <= 4; ++i) {
    SetRgb(cr, Mix(body, shade, 0.5), 0.18);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + i * r * 0.22);
    cairo_scale(cr, 1.0, 0.12 + 0.04 * (i % 2));
    cairo_arc(cr, 0, 0, r * 1.1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  // Night side: a shadow that deepens away from the light.
  {
    const double dx = std::cos(lightAngle), dy = std::sin(lightAngle);
    // Alpha rises from 0 at 0.3 r towards the light to 0.97 at the far edge.
    cairo_pattern_t* sp = cairo_pattern_create_linear(cx + dx * r * 0.3, cy + dy * r * 0.3, cx - dx * r, cy - dy * r);
    cairo_pattern_add_color_stop_rgba(sp, 0, shade.r, shade.g, shade.b, 0);
    cairo_pattern_add_color_stop_rgba(sp, 0.55, shade.r, shade.g, shade.b, 0.75);
    cairo_pattern_add_color_stop_rgba(sp, 1, shade.r, shade.g, shade.b, 0.97);
    cairo_set_source(cr, sp);
    cairo_paint(cr);
    cairo_pattern_destroy(sp);
  }
  // Lit rim on the side of the light: a concentric edge glow, masked so it
  // fades out towards the night side.
  {
    const double dx = std::cos(lightAngle), dy = std::sin(lightAngle);
    cairo_push_group(cr);
    cairo_pattern_t* rp = cairo_pattern_create_radial(cx, cy, r * 0.82, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(rp, 0, rim.r, rim.g, rim.b, 0);
    cairo_pattern_add_color_stop_rgba(rp, 1, rim.r, rim.g, rim.b, 0.95);
    cairo_set_source(cr, rp);
    cairo_paint(cr);
    cairo_pattern_destroy(rp);
    cairo_pop_group_to_source(cr);
    // The mask is full at the lit edge and zero 0.2 r past the centre, fading the rim away from
    // the light.
    cairo_pattern_t* m = cairo_pattern_create_linear(cx + dx * r, cy + dy * r, cx - dx * r * 0.2, cy - dy * r * 0.2);
    cairo_pattern_add_color_stop_rgba(m, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(m, 1, 0, 0, 0, 0);
    cairo_mask(cr, m);
    cairo_pattern_destroy(m);
  }
  cairo_restore(cr);
  // Atmosphere halo outside the disc, thin even on a huge world.
  const double outer = r + std::min(r * 0.12, 22.0);
  cairo_pattern_t* h = cairo_pattern_create_radial(cx, cy, r * 0.98, cx, cy, outer);
  cairo_pattern_add_color_stop_rgba(h, 0, rim.r, rim.g, rim.b, 0.6);
  cairo_pattern_add_color_stop_rgba(h, 1, rim.r, rim.g, rim.b, 0);
  cairo_set_source(cr, h);
  cairo_arc(cr, cx, cy, outer, 0, 2 * M_PI);
  // The reverse inner arc cuts a hole, leaving a ring under cairo's default winding fill rule.
  cairo_arc_negative(cr, cx, cy, r * 0.98, 2 * M_PI, 0);
  cairo_fill(cr);
  cairo_pattern_destroy(h);
}

void PaintSparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  SoftSpot(cr, cx, cy, r * 0.6, c, alpha * 0.8);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  for (int k = 0; k < 2; ++k) {
    const double len = k == 0 ? r : r * 0.55;
    const double wid = k == 0 ? r * 0.09 : r * 0.07;
    for (int i = 0; i < 4; ++i) {
      cairo_save(cr);
      cairo_rotate(cr, i * M_PI / 2 + k * M_PI / 4);
      cairo_move_to(cr, 0, -wid);
      cairo_line_to(cr, len, 0);
      cairo_line_to(cr, 0, wid);
      cairo_close_path(cr);
      cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, len, 0);
      cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
      cairo_pattern_add_color_stop_rgba(p, 0.3, c.r, c.g, c.b, alpha * 0.9);
      cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
      cairo_set_source(cr, p);
      cairo_fill(cr);
      cairo_pattern_destroy(p);
      cairo_restore(cr);
    }
  }
  cairo_restore(cr);
  SoftSpot(cr, cx, cy, r * 0.18, {1, 1, 1}, alpha);
}

void GlowText(Canvas& c, const std::string& text, const char* family, double size, double cx, double cy, Rgb core,
              Rgb halo, double haloRadius, bool bold, double maxWidth) {
  Canvas h(c.width(), c.height());
  CentredTextPath(h.cr(), text, family, size, cx, cy, bold, maxWidth);
  SetRgb(h.cr(), halo);
  // Stroking the outline as well thickens the halo glyphs by 0.04 of size on each side.
  cairo_set_line_width(h.cr(), size * 0.08);
  cairo_fill_preserve(h.cr());
  cairo_stroke(h.cr());
  h.Blur(haloRadius);
  c.Paint(h, 0, 0, 1, CAIRO_OPERATOR_ADD);
  // Painting the same halo again at 0.6 strengthens it.
  c.Paint(h, 0, 0, 0.6, CAIRO_OPERATOR_ADD);
  cairo_t* cr = c.cr();
  CentredTextPath(cr, text, family, size, cx, cy, bold, maxWidth);
  SetRgb(cr, core);
  cairo_fill(cr);
}
