// Front-end pictures: logo, title and its glow layers, screen backgrounds,
// marker bars, screen titles, key grid, banners, notices and buttons.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace {

// ---- shared pieces ----

struct TitleLine {
  // Borrowed C strings: every table in this file points them at string literals or font constants,
  // so they stay valid for every later draw call.
  const char* text;
  const char* font;
  // size is the font size and also sets the extrusion depth, rim width and gradient span in
  // TitleFace; (cx, cy) is the centre handed to CentredTextPath and maxWidth the width the line is
  // squeezed to.
  double size, cx, cy, maxWidth;
};

// Title lettering: the heavy face, squeezed to the line's width.
double TitlePath(cairo_t* cr, const TitleLine& l) {
  // Only adds the line's outline to the current path; callers choose the source and fill or stroke
  // it. Every caller in this file ignores the returned value.
  return CentredTextPath(cr, l.text, l.font, l.size, l.cx, l.cy, true, l.maxWidth);
}

// Appends every line to one path, so a single stroke or fill covers all of them; an empty vector
// leaves the path empty.
void LinesPath(cairo_t* cr, const std::vector<TitleLine>& lines) {
  for (const auto& l : lines) TitlePath(cr, l);
}

// A blurred coloured copy of the lines: the glow layers drawn additively.
void TitleGlow(Canvas& c, const std::vector<TitleLine>& lines, Rgb colour, double radius, double spread,
               double strength = 1.0) {
  // A scratch canvas the size of the target, so blurring spreads the glow without touching what c
  // already holds.
  Canvas g(c.width(), c.height());
  LinesPath(g.cr(), lines);
  SetRgb(g.cr(), colour);
  // The stroke of width spread, followed by a fill of the same path, fattens the letters by
  // spread/2 on each side before the blur.
  cairo_set_line_width(g.cr(), spread);
  cairo_set_line_join(g.cr(), CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(g.cr());
  cairo_fill(g.cr());
  g.Blur(radius);
  g.FadeEdges(12);
  // Strength above 1 becomes repeated additive paints: 1.3 gives one pass at alpha 1, then one at
  // about 0.3, and the loop stops when strength drops to about -0.7. A strength of 0 or below
  // paints nothing.
  while (strength > 0) {
    c.Paint(g, 0, 0, std::min(1.0, strength), CAIRO_OPERATOR_ADD);
    strength -= 1.0;
  }
}

// The letters themselves: a metallic face with a dark rim and a bright edge.
void TitleFace(Canvas& c, const std::vector<TitleLine>& lines, Rgb top, Rgb mid, Rgb bottom, Rgb rim) {
  cairo_t* cr = c.cr();
  // Depth: stacked copies below and right of the letters.
  for (const auto& l : lines) {
    // Extrusion layers: 6% of the font size, but never fewer than 3. Size 118 gives int(7.08) = 7,
    // size 70 gives 4, and size 60 gives int(3.6) = 3.
    const int depth = std::max(3, (int)(l.size * 0.06));
    // Layers go from deepest to shallowest, so nearer copies cover farther ones. Each step shifts
    // the copy by (d/2, d), down and to the right.
    for (int d = depth; d >= 1; --d) {
      cairo_save(cr);
      // Cairo keeps the path in device space, so restoring the transform before the fill keeps the
      // shifted outline.
      cairo_translate(cr, d * 0.5, d);
      TitlePath(cr, l);
      cairo_restore(cr);
      // Shade brightens towards the letters. The deepest layer (d = depth) gets 0.25 of the bottom
      // colour; with depth 7, layer d = 1 gets 0.25 + 0.25·6/7 ≈ 0.46.
      SetRgb(cr, Scale(bottom, 0.25 + 0.25 * (depth - d) / depth), 1.0);
      cairo_fill(cr);
    }
  }
  // The dark outline is stroked 9% of size wide. Half of it falls inside the letters and is
  // covered by the face fill, leaving a rim of about 4.5% outside. All outlines are drawn before
  // any face, so one line's rim never covers another line's face.
  for (const auto& l : lines) {
    TitlePath(cr, l);
    cairo_set_source_rgba(cr, 0.01, 0.01, 0.04, 0.9);
    cairo_set_line_width(cr, l.size * 0.09);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  for (const auto& l : lines) {
    TitlePath(cr, l);
    const double h = l.size * 0.5;
    // The gradient spans one font size centred on cy: for size 118 at cy 175 it runs from y 116 to
    // 234.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, l.cy - h, 0, l.cy + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
    // The stops at 0.5 and 0.52 make a hard step from mid down to a darker mid, giving the banded
    // metallic middle.
    cairo_pattern_add_color_stop_rgb(p, 0.52, Scale(mid, 0.6).r, Scale(mid, 0.6).g, Scale(mid, 0.6).b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // fill_preserve keeps the outline for the thin rim stroke below. The pattern can be destroyed
    // once set, because cairo holds its own reference.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetRgb(cr, rim);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

// A horizontal streak of light: a soft ellipse much wider than tall.
void Streak(Canvas& c, double cx, double cy, double halfWidth, double halfHeight, Rgb colour, double alpha) {
  Canvas s(c.width(), c.height());
  cairo_t* cr = s.cr();
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Scaling the unit circle by the two half-extents turns the radial gradient into an ellipse:
  // (330, 10) gives a streak 660 wide and 20 tall.
  cairo_scale(cr, halfWidth, halfHeight);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // A white core out to 15% of the radius, then the colour fading to transparent at the rim.
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.15, colour.r, colour.g, colour.b, alpha * 0.9);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
  // The transform is restored before this call, and the streak is added rather than laid over, so
  // overlapping streaks brighten each other.
  c.Paint(s, 0, 0, 1, CAIRO_OPERATOR_ADD);
}

// The shared backdrop for screen backgrounds: a near-black gradient, a nebula from seed, then
// stars from seed + 1, so each screen's sky depends only on its one seed.
void DeepSpace(Canvas& c, uint64_t seed, Rgb nebulaA, Rgb nebulaB) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, c.width(), c.height());
  VerticalGradient(cr, 0, c.height(), {0.01, 0.01, 0.04}, {0.03, 0.02, 0.08});
  PaintNebula(c, seed, 20, nebulaA, nebulaB, 0.85);
  PaintStars(c, seed + 1, 350, 2.0, 0.8);
}

// A perspective grid floor fading into the distance: the menus' own look.
void GridFloor(Canvas& c, double horizon, Rgb colour, double alpha) {
  Canvas g(c.width(), c.height());
  cairo_t* cr = g.cr();
  const double w = c.width(), h = c.height(), cx = w / 2;
  // 29 rays run from a narrow fan at the horizon (8 apart) to a wide one at the bottom (90 apart),
  // converging on cx. Ray i = 14 runs from cx + 112 to cx + 1260, far past the edge.
  for (int i = -14; i <= 14; ++i) {
    cairo_move_to(cr, cx + i * 8, horizon);
    cairo_line_to(cr, cx + i * 90, h);
  }
  // t = (i/13)^2.2 packs the cross lines near the horizon. For i = 1, t ≈ 0.0035, so with horizon
  // 330 and h 480 the line sits at y ≈ 330.5; i = 13 gives t = 1, on the bottom edge.
  for (int i = 1; i < 14; ++i) {
    const double t = std::pow(i / 13.0, 2.2);
    const double y = horizon + (h - horizon) * t;
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  SetRgb(cr, colour, alpha);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // DEST_IN with a vertical alpha ramp keeps the lines' colour but scales their alpha from 0 at
  // the horizon to 1 at the bottom: the fade into distance.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, horizon, 0, h);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 1);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // The halo is a blurred copy of the already faded grid. Adding both gives each line a soft glow
  // around a crisp core.
  Canvas halo(c.width(), c.height());
  halo.Paint(g);
  halo.Blur(4);
  c.Paint(halo, 0, 0, 1, CAIRO_OPERATOR_ADD);
  c.Paint(g, 0, 0, 1, CAIRO_OPERATOR_ADD);
  // Drawn on c after both paints, at the vanishing point on the horizon.
  SoftSpot(c.cr(), cx, horizon, 260, colour, 0.15);
}

// A thin bright line along a planet's edge, with its glow.
void LimbGlow(Canvas& c, double cx, double cy, double r, Rgb colour) {
  // Light scattered just inside the edge, so the night side is not a hole.
  cairo_t* cr = c.cr();
  // Radial ramp from r − 60 to r: transparent inside, and 0.3 alpha at the edge. This lights a
  // 60-unit band just inside the disc.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r - 60, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0.3);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Canvas::Glow receives a lambda that builds and strokes the rim circle itself, setting its own
  // colour and width.
  c.Glow(
      [&](cairo_t* g) {
        cairo_arc(g, cx, cy, r, 0, 2 * M_PI);
        SetRgb(g, colour, 0.9);
        cairo_set_line_width(g, 2.5);
        cairo_stroke(g);
      },
      14, 1.5);
}

// ---- main menu ----

// The title sits in the 640x480 layer so that, drawn centred at (320, 140)
// and scaled 0.75, it stays above the first menu item at y 260.
const std::vector<TitleLine> kQuorvex = {{"QUORVEX", kTitleFont, 118, 320, 175, 600}};
// The second word sits 115 below the first. The streaks in EstelaTitulo hard-code these centres
// (175 and 290), so moving a word means moving its streak too.
const std::vector<TitleLine> kOnslaught = {{"ONSLAUGHT", kTitleFont, 70, 320, 290, 520}};

void Titulob(Canvas& c) {
  std::vector<TitleLine> both = kQuorvex;
  both.insert(both.end(), kOnslaught.begin(), kOnslaught.end());
  // Each word gets its own ramp: the upper in white-to-cyan tones, the lower in pink-purple. Each
  // call draws depth, outline and face for that one word.
  TitleFace(c, kQuorvex, {1, 1, 1}, {0.55, 0.9, 1}, {0.1, 0.35, 0.8}, {0.75, 1, 1});
  TitleFace(c, kOnslaught, {1, 0.95, 1}, {1, 0.5, 0.9}, {0.5, 0.1, 0.6}, {1, 0.8, 1});
  // A thin rule between the words.
  cairo_t* cr = c.cr();
  // The rule spans y 236 to 238, between the word centres 175 and 290. It is 340 wide, centred on
  // x 320 (150 to 490).
  cairo_rectangle(cr, 150, 236, 340, 2);
  cairo_set_source_rgba(cr, 0.8, 0.9, 1, 0.9);
  cairo_fill(cr);
}

// The glow colours follow the faces. Strength 1.3 means one full additive pass plus one at 0.3,
// and the larger word gets the wider blur and spread.
void GlintGlow(Canvas& c) { TitleGlow(c, kQuorvex, {0.2, 0.7, 1}, 24, 4, 1.3); }
void PebbleGlow(Canvas& c) { TitleGlow(c, kOnslaught, {1, 0.25, 0.85}, 18, 3, 1.3); }

void EstelaTitulo(Canvas& c) {
  // One streak along each word's centre line; each is wider than the lettering it underlines.
  Streak(c, 320, 175, 330, 10, {0.3, 0.7, 1}, 0.9);
  Streak(c, 320, 290, 300, 7, {1, 0.35, 0.85}, 0.9);
}

void FondoMenu(Canvas& c) {
  DeepSpace(c, 3001, {0.15, 0.1, 0.6}, {0.5, 0.1, 0.5});
  // The grid's horizon is at y 330, so the floor fills the lower 150 rows under the nebula.
  GridFloor(c, 330, {0.7, 0.2, 1}, 0.55);
}

void Planetas(Canvas& c) {
  cairo_t* cr = c.cr();
  PaintPlanet(cr, 560, 400, 120, {0.25, 0.35, 0.8}, {0.02, 0.02, 0.08}, {0.4, 0.8, 1}, M_PI * 1.2);
  PaintPlanet(cr, 80, 380, 34, {0.85, 0.45, 0.7}, {0.08, 0.01, 0.08}, {1, 0.6, 0.9}, M_PI * 1.8);
  PaintPlanet(cr, 40, 215, 12, {0.7, 0.8, 0.9}, {0.05, 0.05, 0.1}, {0.8, 0.9, 1}, M_PI * 1.5);
}

// Centred on (178.5, 12.5), the middle of the 357x25 picture it is registered with.
void Web(Canvas& c) {
  // Footer caption, drawn additively at half alpha.
  GlowText(c, "Q U O R V E X   O N S L A U G H T", kCondFont, 15, 178.5, 12.5, {0.9, 0.95, 1}, {0.4, 0.6, 1}, 4,
           true, 340);
}

// Marker bars, drawn additively behind the selected item's letters (scaled
// to half or full width): a soft band that lights the row without washing
// out the text, and a slimmer band with chevrons at both ends.
void Band(Canvas& c, double halfHeight, Rgb colour, double peak) {
  // The canvas matches the 640x30 marker pictures, and the band is centred on row 15.
  Canvas band(640, 30);
  cairo_t* cr = band.cr();
  // The vertical ramp peaks at the centre row. With halfHeight 14 the band covers rows 1 to 29;
  // with 5, rows 10 to 20.
  cairo_pattern_t* v = cairo_pattern_create_linear(0, 15 - halfHeight, 0, 15 + halfHeight);
  cairo_pattern_add_color_stop_rgba(v, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(v, 0.5, colour.r, colour.g, colour.b, peak);
  cairo_pattern_add_color_stop_rgba(v, 1, colour.r, colour.g, colour.b, 0);
  cairo_rectangle(cr, 0, 15 - halfHeight, 640, 2 * halfHeight);
  cairo_set_source(cr, v);
  cairo_fill(cr);
  cairo_pattern_destroy(v);
  // DEST_IN with a horizontal ramp fades both ends: full strength only between 12% and 88% of the
  // width, x 76.8 to 563.2.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* h = cairo_pattern_create_linear(0, 0, 640, 0);
  cairo_pattern_add_color_stop_rgba(h, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(h, 0.12, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(h, 0.88, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(h, 1, 0, 0, 0, 0);
  cairo_set_source(cr, h);
  cairo_paint(cr);
  cairo_pattern_destroy(h);
  c.Paint(band);
}

// The wide, soft band; Marca2 reuses Band with a slimmer one.
void Marca1(Canvas& c) { Band(c, 14, {0.1, 0.35, 0.9}, 0.32); }

void Marca2(Canvas& c) {
  Band(c, 5, {0.3, 0.6, 1}, 0.28);
  Canvas marks(640, 30);
  marks.Glow(
      [](cairo_t* cr) {
        // side takes -1, then 1, putting chevrons at x 24 and x 616. Each has its open side 10
        // units inward, so both point outward.
        for (int side = -1; side <= 1; side += 2) {
          const double x = 320 + side * 296;
          cairo_move_to(cr, x - side * 10, 7);
          cairo_line_to(cr, x, 15);
          cairo_line_to(cr, x - side * 10, 23);
          cairo_set_source_rgb(cr, 0.7, 0.9, 1);
          cairo_set_line_width(cr, 4);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
          // Each chevron is stroked inside the loop, so the two never join into one path.
          cairo_stroke(cr);
        }
      },
      5, 1.0);
  marks.FadeEdges(3);
  c.Paint(marks);
}

// ---- screen titles (459x196 layers drawn at one point) ----

struct ScreenTitle {
  // One entry per title line; every title here has exactly one.
  std::vector<TitleLine> lines;
  // glowA tints the faces and drives the wide glow layer. glowB drives the tight glow layer and
  // most streaks; BEST's streak uses glowA.
  Rgb glowA, glowB;
};

// x 229.5 is the centre of the 459-wide layer. Each title has its own cy (80, 80, 95, 62, 98), and
// the matching glow and streak functions repeat that value by hand.
ScreenTitle OptionsTitle() { return {{{"OPTIONS", kTitleFont, 74, 229.5, 80, 400}}, {0.2, 1, 0.5}, {0.2, 0.6, 1}}; }
ScreenTitle KeysTitle() {
  return {{{"DEFINE KEYS", kTitleFont, 60, 229.5, 80, 400}}, {1, 0.6, 0.1}, {1, 0.2, 0.5}};
}
ScreenTitle BestTitle() {
  return {{{"BEST SCORES", kTitleFont, 60, 229.5, 95, 400}}, {1, 0.85, 0.2}, {1, 0.4, 0.1}};
}
ScreenTitle ExitTitle() { return {{{"EXIT GAME", kTitleFont, 66, 229.5, 62, 400}}, {1, 0.2, 0.2}, {1, 0.5, 0.1}}; }
ScreenTitle PauseTitle() { return {{{"PAUSE", kTitleFont, 80, 229.5, 98, 400}}, {0.7, 0.3, 1}, {0.3, 0.6, 1}}; }

// Bright face for the titles drawn steady over their glows.
void BrightFace(Canvas& c, const ScreenTitle& t) {
  // Face colours derived from glowA. For OPTIONS, glowA (0.2, 1, 0.5) mixed half with white gives
  // a mid of (0.6, 1, 0.75).
  TitleFace(c, t.lines, {1, 1, 1}, Mix(t.glowA, {1, 1, 1}, 0.5), Scale(t.glowA, 0.6), Mix(t.glowA, {1, 1, 1}, 0.7));
}
// Dark letters on a transparent ground, lit only by the glows behind them.
void DarkFace(Canvas& c, const ScreenTitle& t) {
  // A near-black face with only the rim tinted, so the colour on screen comes from the glow layers
  // drawn with it.
  TitleFace(c, t.lines, {0.2, 0.2, 0.28}, {0.08, 0.08, 0.12}, {0.02, 0.02, 0.04}, Mix(t.glowA, {1, 1, 1}, 0.4));
}

void Options(Canvas& c) { BrightFace(c, OptionsTitle()); }
// Each accessor builds a new ScreenTitle per call; the separate calls return equal values.
void OptionsEstela1(Canvas& c) { TitleGlow(c, OptionsTitle().lines, OptionsTitle().glowA, 20, 3, 1.0); }
void OptionsEstela2(Canvas& c) {
  TitleGlow(c, OptionsTitle().lines, OptionsTitle().glowB, 8, 2, 0.9);
  Streak(c, 229.5, 80, 225, 6, OptionsTitle().glowB, 0.8);
}

void ConfigureKey(Canvas& c) { BrightFace(c, KeysTitle()); }
void ConfigureKeye1(Canvas& c) { TitleGlow(c, KeysTitle().lines, KeysTitle().glowA, 20, 3, 1.0); }
void ConfigureKeye2(Canvas& c) {
  TitleGlow(c, KeysTitle().lines, KeysTitle().glowB, 8, 2, 0.9);
  Streak(c, 229.5, 80, 225, 6, KeysTitle().glowB, 0.8);
}

void Best(Canvas& c) { DarkFace(c, BestTitle()); }
// A heavier glow than the other screens: spread 4 and strength 1.2.
void Beste1(Canvas& c) { TitleGlow(c, BestTitle().lines, BestTitle().glowA, 20, 4, 1.2); }
void Beste2(Canvas& c) {
  TitleGlow(c, BestTitle().lines, BestTitle().glowB, 9, 2, 1.0);
  Streak(c, 229.5, 95, 225, 6, BestTitle().glowA, 0.8);
}

// Exit title: drawn additively at full strength, then the matte faces over it.
void ExitGameTitle(Canvas& c) {
  // A tight, thick glow (radius 6, spread 6) drawn into the same picture before the bright face.
  TitleGlow(c, ExitTitle().lines, ExitTitle().glowA, 6, 6, 1.0);
  BrightFace(c, ExitTitle());
}
// Just a translucent red fill of each line, with no depth or rim: alpha 0.55 at the top of the
// span around cy, rising to 0.85 at the foot.
void ExitGameMate(Canvas& c) {
  cairo_t* cr = c.cr();
  for (const auto& l : ExitTitle().lines) {
    TitlePath(cr, l);
    const double h = l.size * 0.5;
    cairo_pattern_t* p = cairo_pattern_create_linear(0, l.cy - h, 0, l.cy + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.6, 0.1, 0.1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.15, 0.0, 0.02, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}
void EstelaExitGame(Canvas& c) {
  // Two streaks on the same centre: a long thin one, and a shorter, taller, fainter one that
  // widens the glow.
  Streak(c, 229.5, 62, 228, 8, {1, 0.3, 0.2}, 0.9);
  Streak(c, 229.5, 62, 150, 22, {1, 0.2, 0.1}, 0.35);
  c.FadeEdges(8);
}
void NubeExitGame(Canvas& c) {
  // Additive cloud on black (no alpha channel: black adds nothing).
  PaintNebula(c, 4401, 16, {0.6, 0.05, 0.05}, {0.5, 0.15, 0.0}, 0.9, 60, 20, 340, 90);
  c.FadeEdges(40);
}

void EstelaPause(Canvas& c) { TitleGlow(c, PauseTitle().lines, PauseTitle().glowA, 20, 3, 1.0); }
void EstelaPause2(Canvas& c) {
  TitleGlow(c, PauseTitle().lines, PauseTitle().glowB, 8, 2, 0.9);
  Streak(c, 229.5, 98, 225, 6, PauseTitle().glowB, 0.8);
}
void PauseBlack(Canvas& c) { DarkFace(c, PauseTitle()); }

// ---- backgrounds of the other screens ----

void ExitFondo(Canvas& c) {
  // Each screen background pairs DeepSpace, with its own seed and tints, with a GridFloor whose
  // horizon, colour and alpha differ.
  DeepSpace(c, 3101, {0.5, 0.05, 0.1}, {0.3, 0.05, 0.3});
  GridFloor(c, 360, {1, 0.25, 0.3}, 0.45);
}
void FondoOptions(Canvas& c) {
  DeepSpace(c, 3201, {0.05, 0.4, 0.3}, {0.1, 0.2, 0.6});
  GridFloor(c, 380, {0.2, 1, 0.6}, 0.4);
}
void KeyFondo(Canvas& c) {
  DeepSpace(c, 3301, {0.5, 0.25, 0.05}, {0.4, 0.05, 0.3});
  GridFloor(c, 400, {1, 0.6, 0.2}, 0.35);
}
void FondoScore(Canvas& c) {
  DeepSpace(c, 3401, {0.5, 0.4, 0.05}, {0.2, 0.1, 0.5});
  GridFloor(c, 380, {1, 0.8, 0.2}, 0.4);
}
void FondoEsta(Canvas& c) {
  // A dark planet with a glowing green rim in a star field.
  cairo_t* cr = c.cr();
  // An opaque fill of the whole 640x480 in place of DeepSpace's gradient.
  cairo_rectangle(cr, 0, 0, 640, 480);
  cairo_set_source_rgb(cr, 0.01, 0.01, 0.03);
  cairo_fill(cr);
  PaintNebula(c, 3501, 12, {0.05, 0.3, 0.15}, {0.05, 0.1, 0.3}, 0.6);
  PaintStars(c, 3502, 380, 2.0);
  // The centre lies at y 905, well below the 480-high picture. The planet of radius 460 shows only
  // its top cap from y 445, while the glow spot reaches higher.
  SoftSpot(cr, 320, 905, 560, {0.2, 1, 0.4}, 0.25);
  PaintPlanet(cr, 320, 905, 460, {0.03, 0.06, 0.05}, {0.0, 0.01, 0.01}, {0.3, 1, 0.45}, M_PI / 2);
  // Drawn after the planet, so the bright rim lies over its edge.
  LimbGlow(c, 320, 905, 460, {0.35, 1, 0.5});
}

// ---- key grid ----

std::string KeyLabel(int i) {
  // Indices 36 to 47 map to entries 0 to 11. Entries 6 to 9 are keys 42 to 45, which AllButtons
  // draws as arrows instead of text.
  static const char* const kSpecial[12] = {"L SHIFT", "L CTRL", "R CTRL", "R SHIFT", "ALT", "ALT GR",
                                           "",        "",       "",       "",        "SPACE", "ENTER"};
  // 0 to 8 give '1' to '9', 9 gives '0', and 10 to 35 give 'A' to 'Z' (i = 12 gives 'C'). Valid
  // for 0 to 47, the range AllButtons uses.
  if (i < 9) return std::string(1, (char)('1' + i));
  if (i == 9) return "0";
  if (i < 36) return std::string(1, (char)('A' + i - 10));
  return kSpecial[i - 36];
}

// Adds a closed arrow path pointing up at angle 0, with its tip 13 above the centre and its shaft
// 12 below. With y down, positive angles turn it clockwise, so -π/2 points left and π points down.
void Arrow(cairo_t* cr, double cx, double cy, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, -13);
  cairo_line_to(cr, 11, 0);
  cairo_line_to(cr, 4, 0);
  cairo_line_to(cr, 4, 12);
  cairo_line_to(cr, -4, 12);
  cairo_line_to(cr, -4, 0);
  cairo_line_to(cr, -11, 0);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// 48 keys in 10 columns of 60x60 cells: key i goes to column i % 10, row i / 10, so i = 47 lands
// at (420, 240) and the fifth row holds 8.
void AllButtons(Canvas& c) {
  for (int i = 0; i < 48; ++i) {
    // Fresh canvases per key keep each keycap's paths and blur separate.
    Canvas key(60, 60);
    cairo_t* cr = key.cr();
    // Keycap: bevelled dark body, neon rim.
    RoundedRect(cr, 4, 4, 52, 52, 9);
    VerticalGradient(cr, 4, 56, {0.3, 0.32, 0.45}, {0.08, 0.08, 0.14});
    RoundedRect(cr, 8, 7, 44, 42, 7);
    VerticalGradient(cr, 7, 49, {0.16, 0.17, 0.26}, {0.06, 0.06, 0.1});
    RoundedRect(cr, 4.5, 4.5, 51, 51, 9);
    cairo_set_source_rgba(cr, 0.4, 0.8, 1, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Canvas label(60, 60);
    // The lambda captures i by value, so each key's label is built from its own index.
    label.Glow(
        [i](cairo_t* l) {
          if (i >= 42 && i <= 45) {
            // Cursor keys: left, up, right, down.
            const double angles[4] = {-M_PI / 2, 0, M_PI / 2, M_PI};
            Arrow(l, 30, 28, angles[i - 42]);
          } else {
            const std::string s = KeyLabel(i);
            // Single characters get size 26. Longer names split at the first space: "L SHIFT" puts
            // "L" at y 21 and "SHIFT" at y 35, while "SPACE" and "ENTER" stay on one line at size
            // 12.
            if (s.size() == 1) {
              CentredTextPath(l, s, kCondFont, 26, 30, 28, true, 30);
            } else {
              // Two-word names on two lines.
              const auto sp = s.find(' ');
              if (sp == std::string::npos) {
                CentredTextPath(l, s, kCondFont, 12, 30, 28, true, 40);
              } else {
                CentredTextPath(l, s.substr(0, sp), kCondFont, 11, 30, 21, true, 40);
                CentredTextPath(l, s.substr(sp + 1), kCondFont, 12, 30, 35, true, 40);
              }
            }
          }
          cairo_set_source_rgb(l, 0.85, 0.97, 1);
          // One fill covers whatever path the branch above built, arrow or text.
          cairo_fill(l);
        },
        3, 1.0);
    key.Paint(label);
    // Places the finished key in its grid cell of the 600x300 picture.
    c.Paint(key, (i % 10) * 60, (i / 10) * 60);
  }
}

// ---- upload banners ----

// Letters laid out one by one with extra tracking and a wide word gap, the
// whole line centred on (cx, cy) and squeezed to maxWidth: at banner size
// plain spacing runs the words together.
void SpacedTextPath(cairo_t* cr, const std::string& text, const char* family, double size, double cx, double cy,
                    double tracking, double wordGap, double maxWidth) {
  // save/restore brackets the font and transform changes, so the caller's context is left as it
  // was apart from the added path.
  cairo_save(cr);
  cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
  std::vector<double> xs;
  // top and bottom start at opposite extremes, so the first visible glyph sets them. If there is
  // no visible glyph, nothing is drawn.
  double x = 0, top = 1e9, bottom = -1e9;
  for (char ch : text) {
    const char glyph[2] = {ch, 0};
    cairo_text_extents_t e;
    cairo_text_extents(cr, glyph, &e);
    // The left x of every character, spaces included, so xs[i] matches text[i] in the drawing
    // loop.
    xs.push_back(x);
    // A space advances by wordGap alone, with no tracking, and its ink is ignored.
    if (ch == ' ') {
      x += wordGap;
      continue;
    }
    top = std::min(top, e.y_bearing), bottom = std::max(bottom, e.y_bearing + e.height);
    x += e.x_advance + tracking;
  }
  // Removes the tracking added after the last glyph: "AB" with advances 20 and 22 and tracking 3
  // reaches x = 48, giving width 45.
  const double width = x - tracking;
  // Only ever shrinks: a line narrower than maxWidth keeps its natural width.
  const double sx = width > maxWidth ? maxWidth / width : 1.0;
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, sx, 1.0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const char glyph[2] = {text[i], 0};
    // x is shifted by half the width. y puts the middle of the ink band on cy: top −30 and bottom
    // 2 give a baseline at +14.
    cairo_move_to(cr, xs[i] - width / 2, -(top + bottom) / 2);
    cairo_text_path(cr, glyph);
  }
  cairo_restore(cr);
}

// Display-panel lettering in two lines split by a rule: bold condensed
// letters (every stroke reads, slanted ones too) lit in one colour with a
// soft glow and fine scan lines for the panel look.
void Banner(Canvas& c, const char* line1, const char* line2, Rgb colour, double size2 = 27) {
  const Rgb hot = Mix(colour, {1, 1, 1}, 0.55);
  // One lambda lays out both lines at y 38 and 110, so the halo and the face share the same
  // geometry.
  auto lettering = [&](cairo_t* g) {
    SpacedTextPath(g, line1, kCondFont, 46, 320, 38, 3, 22, 600);
    SpacedTextPath(g, line2, kCondFont, size2, 320, 110, 1.5, 14, 580);
  };
  // The canvas matches the 640x147 banner pictures.
  Canvas glyphs(640, 147);
  cairo_t* g = glyphs.cr();
  // Halo: the lettering and rule, blurred, in the banner's colour.
  {
    Canvas halo(640, 147);
    lettering(halo.cr());
    cairo_rectangle(halo.cr(), 40, 72, 560, 3);
    SetRgb(halo.cr(), colour);
    cairo_fill(halo.cr());
    halo.Blur(7);
    // The halo is added twice, at 1.0 and 0.5, for one and a half times the glow.
    glyphs.Paint(halo, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
    glyphs.Paint(halo, 0, 0, 0.5, CAIRO_OPERATOR_ADD);
  }
  // Letters: a pale hot face fading to the full colour at the foot.
  lettering(g);
  // The ramp runs from y 14 to 128 over both lines. The stops at 0.42 and 0.58 fall near y 62 and
  // 80, around the rule at 72, so each line starts hot and ends in the full colour.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 128);
  cairo_pattern_add_color_stop_rgb(p, 0, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(p, 0.42, colour.r, colour.g, colour.b);
  cairo_pattern_add_color_stop_rgb(p, 0.58, hot.r, hot.g, hot.b);
  cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
  cairo_set_source(g, p);
  cairo_fill(g);
  cairo_pattern_destroy(p);
  // The rule: a bright line fading out towards both ends.
  cairo_pattern_t* rule = cairo_pattern_create_linear(40, 0, 600, 0);
  // The rule fades in over its first and last 15%, reaching full hot colour only between x 124 and
  // 516.
  cairo_pattern_add_color_stop_rgba(rule, 0, colour.r, colour.g, colour.b, 0);
  cairo_pattern_add_color_stop_rgba(rule, 0.15, hot.r, hot.g, hot.b, 1);
  cairo_pattern_add_color_stop_rgba(rule, 0.85, hot.r, hot.g, hot.b, 1);
  cairo_pattern_add_color_stop_rgba(rule, 1, colour.r, colour.g, colour.b, 0);
  cairo_rectangle(g, 40, 72, 560, 2);
  cairo_set_source(g, rule);
  cairo_fill(g);
  cairo_pattern_destroy(rule);
  // Scan lines: every fourth row of the lettering a little dimmer.
  cairo_save(g);
  // DEST_OUT with alpha 0.35 removes 35% of the alpha on rows 0, 4, 8 and so on. Rows 72 and 76
  // are skipped, so the rule is never cut.
  cairo_set_operator(g, CAIRO_OPERATOR_DEST_OUT);
  for (int y = 0; y < 147; y += 4) {
    if (y >= 70 && y <= 76) continue;
    cairo_rectangle(g, 0, y, 640, 1);
  }
  cairo_set_source_rgba(g, 0, 0, 0, 0.35);
  cairo_fill(g);
  cairo_restore(g);
  glyphs.FadeEdges(6);
  c.Paint(glyphs);
}

void Sending(Canvas& c) { Banner(c, "SENDING DATA", "PLEASE WAIT", {0.3, 1, 0.4}); }
void Sended(Canvas& c) {
  // The long second line uses size 25; SpacedTextPath still squeezes it to 580 if needed.
  Banner(c, "SCORE SENT", "SEE THE RANKING ON THE QUORVEX ONSLAUGHT PAGE", {0.3, 1, 0.4}, 25);
}
void SendingNot(Canvas& c) { Banner(c, "SENDING FAILED", "PLEASE TRY AGAIN LATER", {1, 0.25, 0.2}); }

void Press(Canvas& c) {
  // Centred on (98.5, 18.5), the middle of the 197x37 picture.
  GlowText(c, "PRESS A BUTTON", kCondFont, 24, 98.5, 18.5, {1, 0.75, 1}, {0.7, 0.2, 1}, 6, true, 185);
  c.FadeEdges(3);
}

// ---- notices ----

void NoCd(Canvas& c) {
  cairo_t* cr = c.cr();
  DeepSpace(c, 3601, {0.1, 0.1, 0.3}, {0.2, 0.05, 0.2});
  // A faded disc with a cross behind the text.
  Canvas disc(640, 480);
  cairo_t* d = disc.cr();
  // The outer circle runs one way and the inner the other, so under cairo's default winding rule
  // the inner circle of radius 28 stays empty.
  cairo_arc(d, 320, 230, 150, 0, 2 * M_PI);
  cairo_arc_negative(d, 320, 230, 28, 2 * M_PI, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(170, 80, 470, 380);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.6, 0.7, 0.9);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.9, 0.6, 0.9);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.4, 0.8, 0.8);
  cairo_set_source(d, p);
  cairo_fill(d);
  cairo_pattern_destroy(p);
  cairo_move_to(d, 200, 110);
  cairo_line_to(d, 440, 350);
  cairo_move_to(d, 440, 110);
  cairo_line_to(d, 200, 350);
  cairo_set_source_rgb(d, 1, 0.2, 0.2);
  cairo_set_line_width(d, 26);
  cairo_set_line_cap(d, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(d);
  // Painted at 0.18 alpha, so the disc and cross stay faint behind the text.
  c.Paint(disc, 0, 0, 0.18);
  const char* lines[] = {"THIS GAME IS RUNNING FROM A MEDIUM", "THAT CANNOT BE WRITTEN.", "",
                         "YOU CAN PLAY, BUT SCORES AND", "KEY SETTINGS CANNOT BE SAVED."};
  // Rows sit at y 150 + 34i. The empty third entry is skipped but keeps its slot, leaving a blank
  // row at 218.
  for (int i = 0; i < 5; ++i)
    if (*lines[i]) GlowText(c, lines[i], kCondFont, 24, 320, 150 + i * 34, {1, 1, 1}, {0.3, 0.6, 1}, 6, true, 580);
  GlowText(c, "PRESS SPACE OR BUTTON 1 TO CONTINUE", kCondFont, 20, 320, 400, {1, 0.85, 0.4}, {1, 0.5, 0.1}, 6,
           true, 560);
  (void)cr;
}

void Donate(Canvas& c) {
  DeepSpace(c, 3701, {0.15, 0.2, 0.7}, {0.4, 0.1, 0.5});
  GlowText(c, "QUORVEX", kTitleFont, 64, 320, 70, {0.9, 1, 1}, {0.2, 0.6, 1}, 14, true, 460);
  GlowText(c, "ONSLAUGHT", kTitleFont, 38, 320, 128, {1, 0.9, 1}, {1, 0.3, 0.8}, 12, true, 380);
  const char* lines[] = {"THANK YOU FOR PLAYING!", "IF YOU ENJOYED THE GAME, PLEASE CONSIDER",
                         "A SMALL DONATION TO SUPPORT ITS DEVELOPMENT."};
  // The first line is larger, at 24, with a warm glow. The others are 19 and pushed down 8 more,
  // landing at y 200, 242 and 276.
  for (int i = 0; i < 3; ++i)
    GlowText(c, lines[i], kCondFont, i == 0 ? 24 : 19, 320, 200 + i * 34 + (i ? 8 : 0), {1, 1, 1},
             i == 0 ? Rgb{1, 0.7, 0.2} : Rgb{0.3, 0.6, 1}, 5, true, 580);
}

void Button(Canvas& c, const char* text, bool lit) {
  cairo_t* cr = c.cr();
  const Rgb rim = lit ? Rgb{0.4, 0.8, 1} : Rgb{0.5, 0.5, 0.55};
  // Only the lit state gets a halo. It is painted before the body, so the body covers its centre.
  if (lit) {
    Canvas halo(118, 40);
    RoundedRect(halo.cr(), 6, 6, 106, 28, 9);
    SetRgb(halo.cr(), {0.2, 0.6, 1});
    cairo_fill(halo.cr());
    halo.Blur(6);
    c.Paint(halo);
  }
  // The 106x28 body at (6, 6) leaves a 6-unit margin in the 118x40 picture for the halo.
  RoundedRect(cr, 6, 6, 106, 28, 9);
  if (lit)
    VerticalGradient(cr, 6, 34, {0.2, 0.5, 0.95}, {0.05, 0.15, 0.45});
  else
    VerticalGradient(cr, 6, 34, {0.3, 0.3, 0.34}, {0.12, 0.12, 0.15});
  RoundedRect(cr, 6.5, 6.5, 105, 27, 9);
  SetRgb(cr, rim);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Centred on (59, 20), the middle of the picture, and squeezed to 90 wide.
  CentredTextPath(cr, text, kCondFont, 16, 59, 20, true, 90);
  SetRgb(cr, lit ? Rgb{1, 1, 1} : Rgb{0.7, 0.7, 0.74});
  cairo_fill(cr);
}

// Each button is generated in a lit and an unlit state.
void DonateO(Canvas& c) { Button(c, "DONATE", true); }
void DonateG(Canvas& c) { Button(c, "DONATE", false); }
void ExitO(Canvas& c) { Button(c, "EXIT", true); }
void ExitG(Canvas& c) { Button(c, "EXIT", false); }

// ---- logo: a studio mark of our own ----

void Logo(Canvas& c) {
  cairo_t* cr = c.cr();
  cairo_rectangle(cr, 0, 0, 640, 480);
  VerticalGradient(cr, 0, 480, {0.01, 0.01, 0.03}, {0.02, 0.02, 0.06});
  PaintStars(c, 3901, 120, 1.4, 0.5);
  // Emblem: a flame held in an orbit ring.
  Canvas mark(640, 480);
  mark.Glow(
      [](cairo_t* m) {
        cairo_save(m);
        cairo_translate(m, 320, 190);
        // Rotating, then squashing y to 0.38, tilts a flat ring: radius 95 across and about 36
        // high. Restoring before the stroke keeps the 5-wide pen round rather than squashed.
        cairo_rotate(m, -0.35);
        cairo_scale(m, 1, 0.38);
        cairo_arc(m, 0, 0, 95, 0, 2 * M_PI);
        cairo_restore(m);
        cairo_set_source_rgb(m, 0.3, 0.8, 1);
        cairo_set_line_width(m, 5);
        cairo_stroke(m);
        cairo_move_to(m, 320, 120);
        cairo_curve_to(m, 360, 165, 362, 200, 345, 230);
        cairo_curve_to(m, 335, 248, 305, 248, 295, 230);
        cairo_curve_to(m, 280, 200, 290, 175, 305, 160);
        cairo_curve_to(m, 305, 180, 312, 188, 318, 190);
        cairo_curve_to(m, 312, 160, 315, 140, 320, 120);
        cairo_close_path(m);
        // The ramp spans the flame's height, from its tip at y 120 to its base near y 248.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 120, 0, 248);
        cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.6);
        cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.35, 0.2);
        cairo_set_source(m, p);
        cairo_fill(m);
        cairo_pattern_destroy(p);
      },
      16, 1.4);
  c.Paint(mark);
  GlowText(c, "ORBITAL KILN", kTitleFont, 46, 320, 320, {1, 1, 1}, {0.3, 0.6, 1}, 10, true, 520);
  GlowText(c, "INDEPENDENT GAMES", kCondFont, 16, 320, 362, {0.7, 0.85, 1}, {0.2, 0.4, 0.8}, 4, true, 400);
}

}  // namespace

// Each entry gives a folder, a file name, a width and height, two flags and the draw function. The
// size must match what the function assumes: Banner fills 640x147 and AllButtons 600x300.
void AddMenuPictures(std::vector<Picture>& out) {
  const char* m = "gfx_menus";
  out.push_back({m, "logo.png", 640, 480, false, true, Logo});
  out.push_back({m, "titulob.png", 640, 480, true, false, Titulob});
  out.push_back({m, "estelaTitulo.png", 640, 480, true, false, EstelaTitulo});
  out.push_back({m, "glintGlow.png", 640, 480, true, false, GlintGlow});
  out.push_back({m, "PebbleGlow.png", 640, 480, true, false, PebbleGlow});
  out.push_back({m, "fondomenu.png", 640, 480, true, false, FondoMenu});
  out.push_back({m, "planetas.png", 640, 480, true, false, Planetas});
  out.push_back({m, "web.png", 357, 25, true, false, Web});
  out.push_back({m, "marca1.png", 640, 30, true, false, Marca1});
  out.push_back({m, "marca2.png", 640, 30, true, false, Marca2});
  out.push_back({m, "estelapause.png", 459, 196, true, false, EstelaPause});
  out.push_back({m, "estelapause2.png", 459, 196, true, false, EstelaPause2});
  out.push_back({m, "pauseBlack.png", 459, 196, true, false, PauseBlack});
  out.push_back({m, "exitFondo.png", 640, 480, false, true, ExitFondo});
  out.push_back({m, "exitgame.png", 459, 196, true, false, ExitGameTitle});
  out.push_back({m, "exitgamemate.png", 459, 196, true, false, ExitGameMate});
  out.push_back({m, "estelaexitgame.png", 459, 196, true, false, EstelaExitGame});
  out.push_back({m, "nubeexitgame.png", 459, 196, false, false, NubeExitGame});
  out.push_back({m, "options.png", 459, 196, true, false, Options});
  out.push_back({m, "optionsEstela1.png", 459, 196, true, false, OptionsEstela1});
  out.push_back({m, "optionsEstela2.png", 459, 196, true, false, OptionsEstela2});
  out.push_back({m, "fondoOptionsb.png", 640, 480, false, true, FondoOptions});
  out.push_back({m, "configureKey.png", 459, 196, true, false, ConfigureKey});
  out.push_back({m, "configureKeye1.png", 459, 196, true, false, ConfigureKeye1});
  out.push_back({m, "configureKeye2.png", 459, 196, true, false, ConfigureKeye2});
  out.push_back({m, "keyfondo.png", 640, 480, false, true, KeyFondo});
  out.push_back({m, "allbuttons.png", 600, 300, true, false, AllButtons});
  out.push_back({m, "best.png", 459, 196, true, false, Best});
  out.push_back({m, "beste1.png", 459, 196, true, false, Beste1});
  out.push_back({m, "beste2.png", 459, 196, true, false, Beste2});
  out.push_back({m, "fondoscore.png", 640, 480, false, true, FondoScore});
  out.push_back({m, "fondoesta.png", 640, 480, true, false, FondoEsta});
  out.push_back({m, "sending.png", 640, 147, true, false, Sending});
  out.push_back({m, "sended.png", 640, 147, true, false, Sended});
  out.push_back({m, "sendingnot.png", 640, 147, true, false, SendingNot});
  out.push_back({m, "press.png", 197, 37, true, false, Press});
  out.push_back({m, "nocd.png", 640, 480, false, true, NoCd});
  out.push_back({m, "donate.png", 640, 480, false, true, Donate});
  out.push_back({m, "donateo.png", 118, 40, true, false, DonateO});
  out.push_back({m, "donateg.png", 118, 40, true, false, DonateG});
  out.push_back({m, "exito.png", 118, 40, true, false, ExitO});
  out.push_back({m, "exitg.png", 118, 40, true, false, ExitG});
}
