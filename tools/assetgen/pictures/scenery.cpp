// The ten scenery sets: backgrounds, foregrounds (ground and horizon over the
// lower playfield) and the drifting items. Backgrounds and foregrounds are
// drawn at (-5, -5) and never scroll, so nothing has to tile.
#include <cmath>

#include "pictures.h"

namespace {

// Shared width of every scenery background and foreground; the ridge and outline paths run from -2
// to kW + 2, so their edges never show a gap at the picture's sides.
constexpr int kW = 530;

// A ridge line by midpoint displacement across the picture's width.
std::vector<double> RidgeLine(uint64_t seed, double baseY, double amplitude, double roughness) {
  // 129 samples is 2^7 + 1, so each halving of the step lands on a whole index: steps 64, 32, 16,
  // 8, 4, 2, 1, seven passes in all.
  const int n = 129;
  std::vector<double> h(n, 0);
  Random rnd(seed);
  h[0] = rnd.Uniform(-1, 1);
  h[n - 1] = rnd.Uniform(-1, 1);
  double span = 1.0;
  // Each pass sets the midpoints between samples already known to their average plus noise in
  // [-span, span]. Span then shrinks by `roughness`, so with 0.6 the last pass adds at most 0.6^6
  // ≈ 0.047 and only the coarse passes shape the big hills.
  for (int step = (n - 1) / 2; step >= 1; step /= 2) {
    for (int i = step; i < n - 1; i += 2 * step) h[i] = (h[i - step] + h[i + step]) / 2 + rnd.Uniform(-span, span);
    span *= roughness;
  }
  // Raw heights can stray past ±1 where noise adds up, so the crest can reach a little beyond
  // baseY ± amplitude.
  for (double& v : h) v = baseY + v * amplitude;
  return h;
}

// Closes the ridge into a solid shape: down the left edge at x = -2, along the crest, then back to
// `bottom`. Sample i goes to x = -2 + 534·i/(n-1), so i = 0 gives -2 and i = 128 gives kW + 2.
void RidgePath(cairo_t* cr, const std::vector<double>& h, double bottom) {
  const int n = (int)h.size();
  cairo_move_to(cr, -2, bottom);
  for (int i = 0; i < n; ++i) cairo_line_to(cr, -2 + (kW + 4) * i / (double)(n - 1), h[i]);
  cairo_line_to(cr, kW + 2, bottom);
  cairo_close_path(cr);
}

// Same x mapping as RidgePath, but as an open line, so stroking it lights only the crest and not
// the sides or bottom.
void RidgeEdge(cairo_t* cr, const std::vector<double>& h) {
  const int n = (int)h.size();
  for (int i = 0; i < n; ++i) {
    const double x = -2 + (kW + 4) * i / (double)(n - 1);
    if (i == 0)
      cairo_move_to(cr, x, h[i]);
    else
      cairo_line_to(cr, x, h[i]);
  }
}

// A terrain layer: dark gradient body with a neon rim light along its crest.
void Ridge(Canvas& c, uint64_t seed, double baseY, double amplitude, double roughness, Rgb top, Rgb bottom, Rgb rim,
           double rimAlpha = 0.9) {
  // The seed fixes the crest, so a layer comes out the same on every run; changing the seed
  // reshapes the whole ridge.
  const auto h = RidgeLine(seed, baseY, amplitude, roughness);
  cairo_t* cr = c.cr();
  // The fill reaches y = 502, below a 500-tall foreground, so there is no unfilled seam at the
  // bottom. The gradient starts at baseY - amplitude, near the highest crest, so the `top` colour
  // sits along the ridge line.
  RidgePath(cr, h, 502);
  VerticalGradient(cr, baseY - amplitude, 500, top, bottom);
  // The rim is stroked on its own canvas so the blurred halo can be built from it without blurring
  // the terrain body.
  Canvas glow(c.width(), c.height());
  RidgeEdge(glow.cr(), h);
  SetRgb(glow.cr(), rim, rimAlpha);
  cairo_set_line_width(glow.cr(), 2.0);
  cairo_stroke(glow.cr());
  // The halo is a blurred copy of the rim. Adding it first and painting the sharp rim over it
  // afterwards keeps the line crisp inside its glow.
  Canvas halo(c.width(), c.height());
  halo.Paint(glow);
  halo.Blur(8);
  c.Paint(halo, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
  c.Paint(glow, 0, 0, 1.0, CAIRO_OPERATOR_OVER);
}

void SpaceGradient(Canvas& c, Rgb top, Rgb bottom) {
  // The rectangle covers the whole canvas, and the gradient runs over its full height, whatever
  // height the picture is registered with.
  cairo_rectangle(c.cr(), 0, 0, c.width(), c.height());
  VerticalGradient(c.cr(), 0, c.height(), top, bottom);
}

// Fades the lowest `band` pixels of a background to black, so the picture's
// bottom edge melts into the dark behind it.
void FadeBottom(Canvas& c, double band) {
  // Uses c.height(), so one call suits every background height; on the 391-tall fondo3 a band of
  // 40 covers y 351 to 391.
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, c.height() - band, c.width(), band);
  // Both colour ends are black; only the last two arguments differ, ramping from 0 at the band's
  // top to 1 at the bottom edge.
  VerticalGradient(cr, c.height() - band, c.height(), {0, 0, 0}, {0, 0, 0}, 0, 1);
}

// A glowing point light (window, beacon).
void Light(cairo_t* cr, double x, double y, double r, Rgb c) {
  // The halo is three times the radius and the core 0.6 times it, pushed halfway to white. With r
  // = 1.6 that gives a 4.8 halo around a 0.96 core.
  SoftSpot(cr, x, y, r * 3, c, 0.6);
  SetRgb(cr, Mix(c, {1, 1, 1}, 0.5));
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  cairo_fill(cr);
}

// --- backgrounds ---

void Fondo1(Canvas& c) {
  SpaceGradient(c, {0.01, 0.01, 0.05}, {0.02, 0.03, 0.1});
  PaintNebula(c, 101, 18, {0.1, 0.2, 0.7}, {0.4, 0.1, 0.6}, 0.9);
  PaintStars(c, 102, 420, 2.2);
}

void Fondo2(Canvas& c) {
  // Drawn over black: the nebula thins out downwards into transparency.
  SpaceGradient(c, {0.04, 0.01, 0.08}, {0.02, 0.01, 0.06});
  PaintNebula(c, 201, 20, {0.7, 0.1, 0.5}, {0.2, 0.1, 0.7}, 1.0);
  PaintStars(c, 202, 380, 2.0);
  cairo_t* cr = c.cr();
  // DEST_IN keeps what is already drawn and scales its alpha by the source's alpha; the source
  // colour itself is ignored.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, c.height());
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 1);
  // Alpha stays 1 down to 60% of the height, then falls to 0. On the 399-tall fondo2 that keeps y
  // 0 to about 239 intact and clears the bottom row fully. This is why fondo2 is registered with
  // alpha. It is the last step, so nothing else is drawn under DEST_IN.
  cairo_pattern_add_color_stop_rgba(p, 0.6, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void Fondo3(Canvas& c) {
  SpaceGradient(c, {0.0, 0.02, 0.05}, {0.02, 0.08, 0.14});
  PaintNebula(c, 301, 16, {0.0, 0.5, 0.7}, {0.1, 0.2, 0.6}, 0.8);
  PaintStars(c, 302, 350, 2.0);
  PaintPlanet(c.cr(), 430, 90, 55, {0.3, 0.6, 0.8}, {0.02, 0.05, 0.12}, {0.4, 0.9, 1}, M_PI * 1.1);
  FadeBottom(c, 40);
}

void Fondo4(Canvas& c) {
  SpaceGradient(c, {0.02, 0.01, 0.03}, {0.35, 0.12, 0.05});
  PaintNebula(c, 401, 14, {0.6, 0.25, 0.05}, {0.5, 0.1, 0.2}, 0.6);
  PaintStars(c, 402, 260, 1.8, 0.8);
  // A low, hot sun behind the haze.
  SoftSpot(c.cr(), 140, 300, 160, {1, 0.5, 0.15}, 0.55);
  SoftSpot(c.cr(), 140, 300, 40, {1, 0.85, 0.5}, 0.9);
  FadeBottom(c, 30);
}

void Fondo5(Canvas& c) {
  SpaceGradient(c, {0.02, 0.0, 0.05}, {0.12, 0.03, 0.2});
  PaintNebula(c, 501, 16, {0.5, 0.1, 0.8}, {0.9, 0.2, 0.6}, 0.7);
  PaintStars(c, 502, 300, 2.0);
  cairo_t* cr = c.cr();
  // A ringed giant.
  cairo_save(cr);
  // The ring is drawn in two halves around the planet. This is the back half, the arc from π to
  // 2π, which lies above the centre once squashed to 0.22 height and tilted.
  cairo_translate(cr, 360, 170);
  cairo_rotate(cr, -0.25);
  cairo_scale(cr, 1, 0.22);
  cairo_arc(cr, 0, 0, 190, M_PI, 2 * M_PI);
  // The path is built under the transform, but the stroke comes after restore, so the 10-wide line
  // is not flattened by the 0.22 scale.
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.8, 0.6, 1, 0.35);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  // The planet is painted between the two halves, so it hides the back arc and the front arc
  // passes over it.
  PaintPlanet(cr, 360, 170, 110, {0.6, 0.35, 0.85}, {0.08, 0.02, 0.15}, {0.9, 0.6, 1}, M_PI * 1.25);
  cairo_save(cr);
  cairo_translate(cr, 360, 170);
  cairo_rotate(cr, -0.25);
  cairo_scale(cr, 1, 0.22);
  // Front half, 0 to π, on the lower side, stroked brighter (0.6 against 0.35) so it reads as
  // nearer.
  cairo_arc(cr, 0, 0, 190, 0, M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.9, 0.7, 1, 0.6);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  FadeBottom(c, 30);
}

void Fondo6(Canvas& c) {
  SpaceGradient(c, {0.0, 0.02, 0.03}, {0.02, 0.15, 0.1});
  PaintStars(c, 602, 260, 1.8);
  // Aurora curtains.
  Canvas aurora(c.width(), c.height());
  // Fixed seed, so the curtains match on every run. Each curtain uses several draws, so adding or
  // reordering a draw changes all the curtains after it.
  Random rnd(603);
  for (int i = 0; i < 7; ++i) {
    cairo_t* cr = aurora.cr();
    const double x = rnd.Uniform(0, kW), w = rnd.Uniform(30, 90);
    cairo_move_to(cr, x, 60 + rnd.Uniform(0, 60));
    // Starts near the top (y 60 to 120), bows right then left by w through the two control points,
    // and ends at y 320 with a random sideways drift.
    cairo_curve_to(cr, x + w, 120, x - w, 200, x + rnd.Uniform(-60, 60), 320);
    SetRgb(cr, Mix({0.1, 1, 0.5}, {0.2, 0.6, 1}, rnd.Uniform(0, 1)), 0.5);
    cairo_set_line_width(cr, rnd.Uniform(12, 30));
    cairo_stroke(cr);
  }
  // The heavy blur turns the strokes into soft veils. Adding them lights up the sky beneath
  // without darkening anything.
  aurora.Blur(18);
  c.Paint(aurora, 0, 0, 1, CAIRO_OPERATOR_ADD);
  FadeBottom(c, 30);
}

void Fondo7(Canvas& c) {
  SpaceGradient(c, {0.04, 0.0, 0.07}, {0.45, 0.08, 0.2});
  PaintStars(c, 702, 160, 1.5, 0.7);
  cairo_t* cr = c.cr();
  // A huge setting sun striped by haze.
  SoftSpot(cr, 265, 300, 220, {1, 0.3, 0.4}, 0.5);
  // A disc of radius 90 spans y 200 to 380, the same range as its gradient, so it runs from yellow
  // at the top to pink at the bottom.
  cairo_arc(cr, 265, 290, 90, 0, 2 * M_PI);
  VerticalGradient(cr, 200, 380, {1, 0.85, 0.3}, {1, 0.2, 0.5});
  for (int i = 0; i < 8; ++i) {
    // Stripe i starts at 240 + 9i + 0.6i² and is 2 + 0.6i tall, so the bands spread and thicken
    // downwards. For i = 7 the stripe sits at y ≈ 332.4 and is 6.2 tall. x 150 to 380 covers the
    // disc's full width of 175 to 355.
    cairo_rectangle(cr, 150, 240 + i * 9 + i * i * 0.6, 230, 2 + i * 0.6);
    cairo_set_source_rgba(cr, 0.5, 0.05, 0.2, 0.85);
    cairo_fill(cr);
  }
}

void Fondo8(Canvas& c) {
  SpaceGradient(c, {0.0, 0.01, 0.04}, {0.04, 0.06, 0.16});
  PaintNebula(c, 801, 12, {0.1, 0.3, 0.8}, {0.1, 0.6, 0.7}, 0.6);
  PaintStars(c, 802, 320, 2.0);
  cairo_t* cr = c.cr();
  // A distant ring station.
  cairo_save(cr);
  // Scaling y by 0.35 flattens the 80-radius circle into an ellipse 80 wide and 28 tall, a ring
  // seen at a slant.
  cairo_translate(cr, 150, 120);
  cairo_scale(cr, 1, 0.35);
  cairo_arc(cr, 0, 0, 80, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 0.5, 0.8, 1, 0.7);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The twelve lights sit 30° apart on that same ellipse; the 28 matches 80 × 0.35, so they land
  // on the stroked ring.
  for (int i = 0; i < 12; ++i) {
    const double t = i * M_PI / 6;
    Light(cr, 150 + 80 * std::cos(t), 120 + 28 * std::sin(t), 1.6, {0.6, 0.9, 1});
  }
  // The hub is 20 wide from x 140, so it is centred on the ring's x of 150.
  RoundedRect(cr, 140, 95, 20, 50, 6);
  cairo_set_source_rgb(cr, 0.25, 0.3, 0.45);
  cairo_fill(cr);
  FadeBottom(c, 60);
}

void Fondo9(Canvas& c) {
  SpaceGradient(c, {0.03, 0.0, 0.07}, {0.2, 0.05, 0.3});
  PaintNebula(c, 901, 16, {0.6, 0.1, 0.9}, {0.2, 0.1, 0.5}, 0.8);
  PaintStars(c, 902, 280, 2.0);
  PaintPlanet(c.cr(), 90, 110, 45, {0.9, 0.5, 0.8}, {0.1, 0.02, 0.12}, {1, 0.6, 0.9}, M_PI * 0.2);
}

void Fondo10(Canvas& c) {
  SpaceGradient(c, {0.03, 0.0, 0.02}, {0.1, 0.01, 0.04});
  PaintNebula(c, 1001, 22, {0.9, 0.15, 0.1}, {0.9, 0.5, 0.1}, 0.9);
  // A galactic core burning through.
  cairo_t* cr = c.cr();
  // The soft spot is drawn while the context is scaled and rotated, so the radius-260 glow becomes
  // an ellipse about 260 by 78, tilted by -0.35 rad. A small round spot then marks the bright
  // centre.
  cairo_save(cr);
  cairo_translate(cr, 300, 200);
  cairo_rotate(cr, -0.35);
  cairo_scale(cr, 1, 0.3);
  SoftSpot(cr, 0, 0, 260, {1, 0.5, 0.2}, 0.7);
  cairo_restore(cr);
  SoftSpot(cr, 300, 200, 50, {1, 0.9, 0.7}, 0.9);
  // Stars come last, so they sit over the nebula and the core.
  PaintStars(c, 1002, 420, 2.0);
}

// --- foregrounds (530x500 with alpha) ---

void Frente1(Canvas& c) {
  // The limb of a blue world along the bottom.
  cairo_t* cr = c.cr();
  // The circle's centre is 1390 down with radius 960, so its top edge is at y 430. Only a shallow
  // cap shows at the bottom of the 500-tall picture.
  PaintPlanet(cr, 265, 1390, 960, {0.04, 0.09, 0.22}, {0.005, 0.01, 0.04}, {0.3, 0.7, 1}, M_PI / 2);
  // City lights on the night side.
  Random rnd(12);
  for (int i = 0; i < 140; ++i) {
    const double x = rnd.Uniform(0, kW), y = rnd.Uniform(445, 500);
    // The height of the planet's edge above x. At x = 265 it is 430; at x = 0 it is 1390 − √(960²
    // − 265²) ≈ 467.3. The max guards the square root for x farther out than the radius.
    const double surface = 1390 - std::sqrt(std::max(0.0, 960.0 * 960.0 - (x - 265) * (x - 265)));
    // A light is kept only when it is at least 8 px inside the limb. Skipped lights have still
    // used up their random draws, so fewer than 140 appear, and the layout stays fixed.
    if (y < surface + 8) continue;
    SoftSpot(cr, x, y, rnd.Uniform(1.5, 3.5), {1, 0.8, 0.4}, rnd.Uniform(0.3, 0.8));
  }
}

void Frente2(Canvas& c) {
  // The second, lower ridge is drawn after the first, so it covers that ridge's base and reads as
  // nearer.
  Ridge(c, 21, 360, 30, 0.6, {0.18, 0.04, 0.25}, {0.02, 0.0, 0.04}, {1, 0.3, 0.9});
  Ridge(c, 22, 420, 22, 0.55, {0.08, 0.02, 0.12}, {0.01, 0.0, 0.02}, {0.6, 0.3, 1});
}

void Frente3(Canvas& c) {
  Ridge(c, 31, 370, 28, 0.55, {0.05, 0.12, 0.18}, {0.01, 0.02, 0.04}, {0.3, 0.9, 1});
  cairo_t* cr = c.cr();
  Random rnd(33);
  // Crystal spikes: triangles with their tip 2s above y and a base s wide, each with a glow at
  // half height of radius 2s.
  for (int i = 0; i < 10; ++i) {
    const double x = rnd.Uniform(10, 520), y = rnd.Uniform(420, 490), s = rnd.Uniform(6, 16);
    cairo_move_to(cr, x, y - s * 2);
    cairo_line_to(cr, x + s * 0.5, y);
    cairo_line_to(cr, x - s * 0.5, y);
    cairo_close_path(cr);
    SetRgb(cr, {0.3, 0.85, 1}, 0.8);
    cairo_fill(cr);
    SoftSpot(cr, x, y - s, s * 2, {0.3, 0.8, 1}, 0.4);
  }
  // A last low ridge drawn over the crystals hides their bases, so they seem to stand in the
  // ground.
  Ridge(c, 32, 455, 14, 0.6, {0.03, 0.06, 0.1}, {0.005, 0.01, 0.02}, {0.2, 0.6, 0.9}, 0.6);
}

void Frente4(Canvas& c) {
  // Canyon mesas with flat tops before a low far ridge.
  Ridge(c, 40, 350, 10, 0.5, {0.2, 0.08, 0.04}, {0.08, 0.03, 0.01}, {1, 0.5, 0.2}, 0.4);
  cairo_t* cr = c.cr();
  Random rnd(41);
  // Starts left of the picture, so the first mesa covers the left edge. The loop stops once x
  // passes kW, so the last mesa may run past the right edge.
  double x = -10;
  while (x < kW) {
    const double w = rnd.Uniform(60, 140), top = rnd.Uniform(320, 380);
    cairo_move_to(cr, x, 502);
    cairo_line_to(cr, x + 8, top + 10);
    cairo_line_to(cr, x + 14, top);
    cairo_line_to(cr, x + w - 14, top);
    cairo_line_to(cr, x + w - 8, top + 10);
    cairo_line_to(cr, x + w, 502);
    cairo_close_path(cr);
    VerticalGradient(cr, top, 500, {0.35, 0.16, 0.08}, {0.06, 0.02, 0.01});
    // The top line is half a pixel lower than the path's top, so the bright rim sits on the edge
    // of the flat top.
    cairo_move_to(cr, x + 14, top + 0.5);
    cairo_line_to(cr, x + w - 14, top + 0.5);
    cairo_set_source_rgba(cr, 1, 0.6, 0.3, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Advances by the width less an overlap of 10 to 30, so neighbouring mesas always overlap and
    // leave no gaps between them.
    x += w - rnd.Uniform(10, 30);
  }
  // A nearer ridge drawn last covers the mesa bases.
  Ridge(c, 42, 440, 16, 0.55, {0.18, 0.07, 0.03}, {0.03, 0.01, 0.0}, {1, 0.5, 0.2}, 0.6);
}

void Frente5(Canvas& c) {
  Ridge(c, 51, 345, 20, 0.5, {0.2, 0.08, 0.3}, {0.02, 0.0, 0.04}, {0.9, 0.5, 1});
  cairo_t* cr = c.cr();
  Random rnd(52);
  for (int i = 0; i < 14; ++i) {
    // Pools spread over y 400 to 495; the 0.35 scale makes circles of radius 6 to 18 into flat
    // ellipses lying on the ground.
    const double x = rnd.Uniform(0, kW), y = rnd.Uniform(400, 495), r = rnd.Uniform(6, 18);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 1, 0.35);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.04, 0.0, 0.07, 0.9);
    // fill_preserve keeps the ellipse path, so the faint rim is stroked along the same outline.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.8, 0.5, 1, 0.35);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

void Frente6(Canvas& c) {
  Ridge(c, 61, 380, 20, 0.6, {0.02, 0.12, 0.06}, {0.0, 0.02, 0.01}, {0.2, 1, 0.5});
  cairo_t* cr = c.cr();
  Random rnd(62);
  // Alien spires with glowing pods.
  for (int i = 0; i < 9; ++i) {
    // Each spire's tip is at base - h, so spires reach y 250 to 380; their feet at base + 60 lie
    // below the front ridge drawn at the end.
    const double x = rnd.Uniform(10, 520), h = rnd.Uniform(50, 140), base = rnd.Uniform(390, 430);
    cairo_move_to(cr, x - 7, base + 60);
    cairo_curve_to(cr, x - 5, base - h * 0.4, x + 8, base - h * 0.7, x + rnd.Uniform(-10, 10), base - h);
    cairo_curve_to(cr, x + 5, base - h * 0.6, x + 4, base - h * 0.3, x + 7, base + 60);
    cairo_close_path(cr);
    VerticalGradient(cr, base - h, base + 60, {0.05, 0.25, 0.12}, {0.0, 0.03, 0.01});
    // The pod sits three quarters of the way up, near where the two curves lean the same way.
    Light(cr, x + 1, base - h * 0.75, 2.2, {0.4, 1, 0.5});
  }
  Ridge(c, 63, 450, 14, 0.6, {0.01, 0.06, 0.03}, {0.0, 0.01, 0.0}, {0.1, 0.7, 0.4}, 0.5);
}

void Frente7(Canvas& c) {
  // Neon city skyline.
  cairo_t* cr = c.cr();
  Random rnd(71);
  // Layer 0 is the far row, with tall tops at y 250 to 330 and dim windows; layer 1 is nearer and
  // lower, at 330 to 400, drawn after it with brighter windows. One Random feeds both rows, so any
  // new draw reshuffles every building after it.
  for (int layer = 0; layer < 2; ++layer) {
    double x = -5;
    while (x < kW) {
      // Each tower runs down to y 502, past the bottom edge, so no seam shows under it.
      const double w = rnd.Uniform(18, 46), top = layer == 0 ? rnd.Uniform(250, 330) : rnd.Uniform(330, 400);
      cairo_rectangle(cr, x, top, w, 502 - top);
      const Rgb body = layer == 0 ? Rgb{0.1, 0.03, 0.12} : Rgb{0.04, 0.01, 0.05};
      SetRgb(cr, body);
      cairo_fill(cr);
      // Each tower picks one of two window colours for its windows and its roof line.
      const Rgb win = rnd.Uniform(0, 1) < 0.5 ? Rgb{1, 0.4, 0.8} : Rgb{0.3, 0.9, 1};
      // Windows lie on a 6 × 8 grid inset 4 px; each cell is lit with odds of 1 in 4.
      for (double wy = top + 6; wy < 495; wy += 8)
        for (double wx = x + 4; wx < x + w - 4; wx += 6)
          if (rnd.Uniform(0, 1) < 0.25) {
            cairo_rectangle(cr, wx, wy, 2.5, 3);
            SetRgb(cr, win, layer == 0 ? 0.35 : 0.65);
            cairo_fill(cr);
          }
      cairo_move_to(cr, x, top + 0.5);
      cairo_line_to(cr, x + w, top + 0.5);
      SetRgb(cr, win, 0.9);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // About 30% of towers get a red beacon 4 px above the roof.
      if (rnd.Uniform(0, 1) < 0.3) Light(cr, x + w / 2, top - 4, 1.6, {1, 0.3, 0.3});
      // A step of w − 4 to w + 6 lets towers overlap by up to 4 px or stand up to 6 px apart.
      x += w + rnd.Uniform(-4, 6);
    }
  }
}

void Frente8(Canvas& c) {
  // Lanes of a space highway the craft race along, and a station deck.
  cairo_t* cr = c.cr();
  for (int i = 0; i < 3; ++i) {
    // Three lanes at y 350, 372 and 394. The markers start 17 px further right on each lane, so
    // they stagger instead of lining up.
    const double y = 350 + i * 22;
    cairo_rectangle(cr, 0, y, kW, 1.5);
    cairo_set_source_rgba(cr, 0.3, 0.8, 1, 0.35);
    cairo_fill(cr);
    for (double x = 10 + i * 17; x < kW; x += 60) SoftSpot(cr, x, y + 0.7, 4, {0.5, 0.9, 1}, 0.8);
  }
  // The deck outline is flat at 420 with a raised centre at 410 between x 160 and 370, and ramps
  // 20 px wide on each side.
  cairo_move_to(cr, -2, 502);
  cairo_line_to(cr, -2, 420);
  cairo_line_to(cr, 140, 420);
  cairo_line_to(cr, 160, 410);
  cairo_line_to(cr, 370, 410);
  cairo_line_to(cr, 390, 420);
  cairo_line_to(cr, 532, 420);
  cairo_line_to(cr, 532, 502);
  cairo_close_path(cr);
  VerticalGradient(cr, 410, 500, {0.2, 0.24, 0.35}, {0.03, 0.04, 0.07});
  // Lights every 40 px from x 20, just below the deck's outer top.
  for (double x = 20; x < kW; x += 40) Light(cr, x, 426, 1.5, {1, 0.8, 0.3});
  cairo_rectangle(cr, 0, 440, kW, 2);
  cairo_set_source_rgba(cr, 0.3, 0.8, 1, 0.6);
  cairo_fill(cr);
}

void Frente9(Canvas& c) {
  // Towers that carry the spinning discs (the discs turn at x 79, 218, 373
  // on screen, just above these masts).
  cairo_t* cr = c.cr();
  Ridge(c, 91, 420, 16, 0.55, {0.15, 0.05, 0.22}, {0.02, 0.0, 0.03}, {0.9, 0.4, 1});
  // The x values are the screen positions from the comment above; the y values are the matching
  // tops.
  const double xs[3] = {79, 218, 373}, ys[3] = {314, 286, 328};
  for (int i = 0; i < 3; ++i) {
    // Adding 5 turns screen coordinates into picture coordinates, because the foreground is drawn
    // at (-5, -5).
    const double x = xs[i] + 5, y = ys[i] + 5;
    cairo_move_to(cr, x - 4, y + 18);
    cairo_line_to(cr, x + 4, y + 18);
    // Each mast is 8 wide at its top, 18 below the point, and 28 wide where it meets y 470.
    cairo_line_to(cr, x + 14, 470);
    cairo_line_to(cr, x - 14, 470);
    cairo_close_path(cr);
    VerticalGradient(cr, y, 470, {0.3, 0.2, 0.4}, {0.05, 0.02, 0.08});
    // Lights every 30 px, from 40 below the point down to 460.
    for (double ly = y + 40; ly < 460; ly += 30) Light(cr, x, ly, 1.5, {1, 0.4, 0.9});
  }
}

void Frente10(Canvas& c) {
  // The broken hull of a derelict carrier along the bottom, still burning.
  cairo_t* cr = c.cr();
  Random rnd(1010);
  cairo_move_to(cr, -2, 502);
  // The hull edge walks right in random steps of 12 to 40. About 30% of steps add a spike 4 px
  // further on, up to y 380 to 400.
  double x = -2;
  cairo_line_to(cr, x, 430);
  while (x < kW) {
    x += rnd.Uniform(12, 40);
    cairo_line_to(cr, x, rnd.Uniform(400, 440));
    if (rnd.Uniform(0, 1) < 0.3) cairo_line_to(cr, x + 4, rnd.Uniform(380, 400));
  }
  cairo_line_to(cr, kW + 2, 502);
  cairo_close_path(cr);
  VerticalGradient(cr, 380, 500, {0.16, 0.08, 0.08}, {0.03, 0.01, 0.01});
  // Ribs and plates.
  for (double rx = 20; rx < kW; rx += 46) {
    // Ribs every 46 px from x 20, each 5 wide, running from y 440 to the bottom.
    cairo_rectangle(cr, rx, 440, 5, 60);
    cairo_set_source_rgba(cr, 0.3, 0.15, 0.12, 0.8);
    cairo_fill(cr);
  }
  for (int i = 0; i < 9; ++i) {
    const double fx = rnd.Uniform(10, 520), fy = rnd.Uniform(440, 490);
    SoftSpot(cr, fx, fy, rnd.Uniform(8, 18), {1, 0.4, 0.1}, 0.6);
    SoftSpot(cr, fx, fy, 3, {1, 0.9, 0.5}, 0.9);
  }
  // The seam line is drawn on its own canvas and added, so it brightens what lies under it instead
  // of covering it.
  Canvas glow(c.width(), c.height());
  cairo_move_to(glow.cr(), 0, 452);
  cairo_line_to(glow.cr(), kW, 452);
  cairo_set_source_rgba(glow.cr(), 1, 0.35, 0.2, 0.5);
  cairo_set_line_width(glow.cr(), 1.5);
  cairo_stroke(glow.cr());
  c.Paint(glow, 0, 0, 1, CAIRO_OPERATOR_ADD);
}

// --- items ---

void ItemA1(Canvas& c) { PaintSparkle(c.cr(), 21, 22, 21, {1, 0.9, 0.6}); }

void Rock(Canvas& c, uint64_t seed, Rgb light, Rgb dark, Rgb glow, double glowAlpha) {
  // The rock fills 0.36 of the width. On the 86-px items that gives r ≈ 31 around (43, 43),
  // leaving margin for the blurred halo.
  const double cx = c.width() / 2.0, cy = c.height() / 2.0, r = c.width() * 0.36;
  Random rnd(seed);
  auto outline = [&](cairo_t* cr) {
    // The outline reseeds its own Random on every call, so the halo, the body and the crater clip
    // all trace the same 14-point outline. `rnd` is kept apart for the craters.
    Random shape(seed);
    const int n = 14;
    for (int i = 0; i < n; ++i) {
      const double t = i * 2 * M_PI / n, d = r * shape.Uniform(0.78, 1.0);
      if (i == 0)
        cairo_move_to(cr, cx + d * std::cos(t), cy + d * std::sin(t));
      else
        cairo_line_to(cr, cx + d * std::cos(t), cy + d * std::sin(t));
    }
    cairo_close_path(cr);
  };
  cairo_t* cr = c.cr();
  // ItemA4 passes 0 here, so it gets no halo canvas at all.
  if (glowAlpha > 0) {
    Canvas halo(c.width(), c.height());
    outline(halo.cr());
    SetRgb(halo.cr(), glow, glowAlpha);
    cairo_fill(halo.cr());
    halo.Blur(10);
    c.Paint(halo);
  }
  outline(cr);
  // The light focus is set up and left of centre and the outer circle is 1.1r, so the far side
  // falls into the dark colour.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, Mix(light, {1, 1, 1}, 0.3), 0.6);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Craters.
  cairo_save(cr);
  // Clipping to the outline keeps craters near the border from spilling past the rock.
  outline(cr);
  cairo_clip(cr);
  // Crater centres lie within 0.6r of the middle, with radii of 0.08r to 0.2r.
  for (int i = 0; i < 6; ++i) {
    const double x = cx + rnd.Uniform(-r * 0.6, r * 0.6), y = cy + rnd.Uniform(-r * 0.6, r * 0.6);
    const double cr2 = rnd.Uniform(r * 0.08, r * 0.2);
    cairo_arc(cr, x, y, cr2, 0, 2 * M_PI);
    SetRgb(cr, Scale(dark, 0.7), 0.7);
    cairo_fill(cr);
    // The rim arc is moved down and right by 0.2 of the radius and covers 0.9π to 1.9π, the upper
    // left side in cairo's downward y, so the rim catches light from the same side as the body's
    // highlight.
    cairo_arc(cr, x + cr2 * 0.2, y + cr2 * 0.2, cr2, M_PI * 0.9, M_PI * 1.9);
    SetRgb(cr, Mix(light, {1, 1, 1}, 0.2), 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// Each item uses a different seed, so each gets its own outline and crater layout.
void ItemA3b(Canvas& c) { Rock(c, 3, {0.5, 0.8, 1}, {0.05, 0.12, 0.25}, {0.2, 0.6, 1}, 0.9); }
void ItemA4(Canvas& c) { Rock(c, 4, {0.7, 0.45, 0.25}, {0.15, 0.07, 0.03}, {0, 0, 0}, 0); }
void ItemA5(Canvas& c) { Rock(c, 5, {0.85, 0.55, 1}, {0.2, 0.05, 0.3}, {0.7, 0.3, 1}, 0.7); }

void ItemA8(Canvas& c) {
  // A capsule-shaped craft flying left: nose on the left, engines on the right.
  Canvas g(86, 42);
  g.Glow(
      [](cairo_t* cr) {
        SoftSpot(cr, 78, 21, 10, {0.4, 0.7, 1}, 1);
        // A corner radius of 9 is half the 18 height, so both ends are full half circles.
        RoundedRect(cr, 8, 12, 66, 18, 9);
        VerticalGradient(cr, 12, 30, {0.85, 0.9, 1}, {0.25, 0.3, 0.45});
        RoundedRect(cr, 14, 15, 18, 7, 3.5);
        cairo_set_source_rgb(cr, 0.2, 0.9, 1);
        cairo_fill(cr);
        // Four portholes at x 40, 48, 56 and 64 along the lower half of the hull.
        for (int i = 0; i < 4; ++i) {
          cairo_arc(cr, 40 + i * 8, 24, 1.6, 0, 2 * M_PI);
          cairo_set_source_rgb(cr, 1, 0.85, 0.3);
          cairo_fill(cr);
        }
        // The upper and lower fins are two subpaths filled together in one colour.
        cairo_move_to(cr, 50, 12);
        cairo_line_to(cr, 64, 4);
        cairo_line_to(cr, 70, 4);
        cairo_line_to(cr, 66, 12);
        cairo_move_to(cr, 50, 30);
        cairo_line_to(cr, 64, 38);
        cairo_line_to(cr, 70, 38);
        cairo_line_to(cr, 66, 30);
        cairo_set_source_rgb(cr, 0.5, 0.6, 0.8);
        cairo_fill(cr);
      },
      4, 0.8);
  g.FadeEdges(4);
  c.Paint(g);
}

void ItemA9b(Canvas& c) {
  // A violet disc with spokes and rim lights; it spins fast, so it needs
  // marks that read when turning.
  Canvas g(180, 180);
  g.Glow(
      [](cairo_t* cr) {
        cairo_arc(cr, 90, 90, 80, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(90, 90, 10, 90, 90, 80);
        cairo_pattern_add_color_stop_rgb(p, 0, 0.9, 0.6, 1);
        cairo_pattern_add_color_stop_rgb(p, 0.5, 0.35, 0.1, 0.55);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.15, 0.03, 0.25);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // Three wedges 120° apart, each 0.7 rad wide, give the spin marks.
        for (int i = 0; i < 3; ++i) {
          cairo_save(cr);
          cairo_translate(cr, 90, 90);
          cairo_rotate(cr, i * 2 * M_PI / 3);
          cairo_move_to(cr, 0, 0);
          cairo_arc(cr, 0, 0, 74, -0.35, 0.35);
          cairo_close_path(cr);
          cairo_restore(cr);
          cairo_set_source_rgba(cr, 1, 0.5, 0.95, 0.55);
          cairo_fill(cr);
        }
        cairo_arc(cr, 90, 90, 78, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 0.95, 0.6, 1);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        // Twelve rim lights 30° apart; every third one (i % 3 == 0) is larger, so four big marks
        // sit at 0°, 90°, 180° and 270°.
        for (int i = 0; i < 12; ++i) {
          const double t = i * M_PI / 6;
          cairo_arc(cr, 90 + 68 * std::cos(t), 90 + 68 * std::sin(t), i % 3 == 0 ? 4 : 2.2, 0, 2 * M_PI);
          cairo_set_source_rgb(cr, 1, 0.95, 1);
          cairo_fill(cr);
        }
        cairo_arc(cr, 90, 90, 16, 0, 2 * M_PI);
        cairo_set_source_rgb(cr, 1, 0.9, 1);
        cairo_fill(cr);
      },
      8, 0.9);
  c.Paint(g);
}

}  // namespace

void AddSceneryPictures(std::vector<Picture>& out) {
  // The fields are folder, name, width, height, alpha and opaque. Backgrounds are saved as RGB
  // with opaque set so their dark pixels stay visible. fondo2 keeps alpha because its bottom fades
  // out. Foregrounds and items use alpha.
  const char* f = "gfx_fondo";
  // Backgrounds take their heights from this table, not from the draw function. Their drawing uses
  // fixed coordinates and fades by c.height().
  out.push_back({f, "fondo1.png", kW, 500, false, true, Fondo1});
  out.push_back({f, "fondo2.png", kW, 399, true, false, Fondo2});
  out.push_back({f, "fondo3.png", kW, 391, false, true, Fondo3});
  out.push_back({f, "fondo4.png", kW, 362, false, true, Fondo4});
  out.push_back({f, "fondo5.png", kW, 350, false, true, Fondo5});
  out.push_back({f, "fondo6.png", kW, 351, false, true, Fondo6});
  out.push_back({f, "fondo7.png", kW, 293, false, true, Fondo7});
  out.push_back({f, "fondo8.png", kW, 336, false, true, Fondo8});
  out.push_back({f, "fondo9.png", kW, 500, false, true, Fondo9});
  out.push_back({f, "fondo10.png", kW, 500, false, true, Fondo10});
  // The foreground functions assume a 500-tall canvas: their fills end at y 502 and their details
  // sit in y 350 to 500.
  out.push_back({f, "frente1.png", kW, 500, true, false, Frente1});
  out.push_back({f, "frente2.png", kW, 500, true, false, Frente2});
  out.push_back({f, "frente3.png", kW, 500, true, false, Frente3});
  out.push_back({f, "frente4b.png", kW, 500, true, false, Frente4});
  out.push_back({f, "frente5c.png", kW, 500, true, false, Frente5});
  out.push_back({f, "frente6.png", kW, 500, true, false, Frente6});
  out.push_back({f, "frente7b.png", kW, 500, true, false, Frente7});
  out.push_back({f, "frente8.png", kW, 500, true, false, Frente8});
  out.push_back({f, "frente9.png", kW, 500, true, false, Frente9});
  out.push_back({f, "frente10.png", kW, 500, true, false, Frente10});
  out.push_back({f, "ItemA1.png", 42, 44, true, false, ItemA1});
  out.push_back({f, "ItemA3b.png", 86, 86, true, false, ItemA3b});
  out.push_back({f, "ItemA4.png", 86, 86, true, false, ItemA4});
  out.push_back({f, "ItemA5.png", 86, 86, true, false, ItemA5});
  // ItemA8 and ItemA9b draw on their own fixed canvases of 86 × 42 and 180 × 180, which match the
  // sizes given here.
  out.push_back({f, "ItemA8.png", 86, 42, true, false, ItemA8});
  out.push_back({f, "ItemA9b.png", 180, 180, true, false, ItemA9b});
}
