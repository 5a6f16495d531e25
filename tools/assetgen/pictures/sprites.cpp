// Formation sheets (three waves of four enemy kinds, three animation cells
// each), the bonus saucer, the player's ship and the hit reference shape.
#include <cmath>

#include "pictures.h"

namespace {

// Draws the game's sprite sheets with cairo: three formation sheets, a hit reference disc and a
// four-frame bonus saucer strip, all listed by AddSpritePictures. Each sprite is drawn in its own
// 86-pixel square Canvas around its centre, passed through Glow and FadeEdges, then pasted into
// the sheet. A formation sheet is three cells wide and five tall: cells 0 to 11 hold four enemy
// kinds with three animation frames each, cell 12 the saucer hull without its sweep band and cell
// 13 the player ship. KindOf picks a shape and two colours for DrawEnemyShape from a wave and
// slot.
constexpr int kCell = 86;
// Half of kCell: shapes built around (0, 0) are moved here.
constexpr double kMid = 43;

// Dark body in a tint of the line colour, lit from above, and a neon tube
// for a rim: coloured glass around a white-hot core.
void Neon(cairo_t* cr, Rgb line, double width = 3.0, double fillLevel = 0.28) {
  double x0, y0, x1, y1;
  // The gradient follows the path's fill extents, so it spans the shape top to bottom wherever it
  // sits.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  // With the default fillLevel 0.28, top is line scaled by 0.476 and bottom by 0.126, a dark body
  // under a bright rim.
  const Rgb top = Scale(line, fillLevel * 1.7), bottom = Scale(line, fillLevel * 0.45);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  SetRgb(cr, line);
  cairo_set_line_width(cr, width);
  // The path survives the fill and the wide stroke; the thin core stroke then consumes it, so each
  // call needs a fresh path.
  cairo_stroke_preserve(cr);
  SetRgb(cr, Mix(line, {1, 1, 1}, 0.6));
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

// Strokes like Neon's rim but without a body fill, and consumes the current path.
void Line(cairo_t* cr, Rgb c, double width) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetRgb(cr, c);
  cairo_set_line_width(cr, width);
  cairo_stroke_preserve(cr);
  SetRgb(cr, Mix(c, {1, 1, 1}, 0.5));
  cairo_set_line_width(cr, width * 0.35);
  cairo_stroke(cr);
}

// The arc joins any pending path, so eyes are drawn after the body path is filled or stroked.
void Eye(cairo_t* cr, double x, double y, double r, Rgb glow) {
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  SetRgb(cr, glow);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.45, 0, 2 * M_PI);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

// Only adds an ellipse to the path; the scale is undone before the caller strokes it, so strokes
// are not stretched. new_sub_path keeps it from joining earlier segments.
void Ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

// shape picks a case in DrawEnemyShape, and any value without a case draws the wraith; main
// colours the body, accent the eyes and details.
struct Kind {
  int shape;
  Rgb main, accent;
};

// One enemy, centred on (0, 0); f is the animation cell 0..2.
void DrawEnemyShape(cairo_t* cr, const Kind& k, int f) {
  // p steps 0, 120 and 240 degrees over frames 0..2, so the motion loops from frame 2 back to
  // frame 0.
  const double p = 2 * M_PI * f / 3.0, s = std::sin(p), c = std::cos(p);
  const Rgb m = k.main, a = k.accent;
  switch (k.shape) {
    case 0: {  // squid: pointed mantle with fins and curling arms
      for (int i = 0; i < 5; ++i) {
        // Neighbouring arms sway in opposite directions, up to 5 units.
        const double x = -14 + i * 7, sway = ((i % 2) ? s : -s) * 5;
        cairo_move_to(cr, x * 0.8, 6);
        cairo_curve_to(cr, x + sway, 14, x - sway, 22, x * 1.3 + sway, 28 - std::abs(x) * 0.25);
        Line(cr, m, 2.8);
      }
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 12, -20);
        cairo_line_to(cr, side * (27 + 2 * c), -12 + 3 * s);
        cairo_line_to(cr, side * 17, -4);
        cairo_close_path(cr);
        // Fins come before the mantle, which covers their inner ends.
        Neon(cr, a, 2.2, 0.45);
      }
      cairo_move_to(cr, 0, -32);
      cairo_curve_to(cr, 14, -24, 20, -8, 18, 6);
      cairo_line_to(cr, -18, 6);
      cairo_curve_to(cr, -20, -8, -14, -24, 0, -32);
      cairo_close_path(cr);
      Neon(cr, m);
      Eye(cr, -7, -4, 4.5, a);
      Eye(cr, 7, -4, 4.5, a);
      break;
    }
    case 1: {  // crab: wide shell, claws snapping
      for (int side = -1; side <= 1; side += 2) {
        for (int l = 0; l < 3; ++l) {
          cairo_move_to(cr, side * (8 + l * 7), 8);
          // Leg tips drop 3 by the parity of l + f, so alternate legs lift each frame.
          cairo_line_to(cr, side * (13 + l * 8), 20 + ((l + f) % 2) * 3);
          Line(cr, m, 2.6);
        }
        // Claws ride up and down with s: y is -12, about -6.8 and -17.2 for frames 0, 1 and 2.
        const double cy = -12 + s * 6;
        cairo_move_to(cr, side * 20, -2);
        cairo_line_to(cr, side * 28, cy + 6);
        Line(cr, m, 3);
        cairo_arc(cr, side * 30, cy, 7, 0, 2 * M_PI);
        Neon(cr, a, 2.5);
        cairo_move_to(cr, side * 30, cy);
        cairo_line_to(cr, side * (30 - 2 * s), cy - 9);
        // A dark stroke splits each claw; its width 3 + c is 4 at frame 0 and 2.5 at frames 1 and
        // 2.
        Line(cr, Scale(a, 0.2), 3 + c);
      }
      Ellipse(cr, 0, 2, 25, 13);
      Neon(cr, m);
      cairo_move_to(cr, -6, -9);
      cairo_line_to(cr, -8, -17);
      cairo_move_to(cr, 6, -9);
      cairo_line_to(cr, 8, -17);
      Line(cr, m, 2.5);
      Eye(cr, -8, -18, 3.5, a);
      Eye(cr, 8, -18, 3.5, a);
      break;
    }
    case 2: {  // beetle: shell with beating wings
      for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, side * 10, -4);
        // Wings mirror by side and flap between about 0.2 and 0.8 radians.
        cairo_rotate(cr, side * (0.5 + 0.35 * s));
        Ellipse(cr, side * 16, 0, 16, 7);
        cairo_restore(cr);
        SetRgb(cr, a, 0.35);
        cairo_fill_preserve(cr);
        Line(cr, a, 2);
      }
      Ellipse(cr, 0, 4, 17, 22);
      Neon(cr, m);
      cairo_move_to(cr, 0, -16);
      cairo_line_to(cr, 0, 25);
      Line(cr, Scale(m, 0.6), 2);
      cairo_arc(cr, 0, -21, 8, 0, 2 * M_PI);
      Neon(cr, m, 2.5);
      cairo_move_to(cr, -4, -27);
      cairo_line_to(cr, -10 - 2 * c, -33);
      cairo_move_to(cr, 4, -27);
      cairo_line_to(cr, 10 + 2 * c, -33);
      Line(cr, m, 2.4);
      Eye(cr, -6, 6, 3, a);
      Eye(cr, 6, 6, 3, a);
      Eye(cr, 0, 14, 2.5, a);
      break;
    }
    case 3: {  // jelly: bell, fringe and trailing strands
      for (int i = 0; i < 5; ++i) {
        // Each strand gets its own phase offset i, so strands differ in length within one frame,
        // between 12 and 24.
        const double x = -16 + i * 8, len = 18 + 6 * std::sin(p + i);
        cairo_move_to(cr, x, 4);
        cairo_curve_to(cr, x + 5 * s, 4 + len / 2, x - 5 * s, 4 + len * 0.8, x + 3 * c, 6 + len);
        Line(cr, a, 2.2);
      }
      cairo_move_to(cr, -26, 2);
      cairo_curve_to(cr, -26, -36, 26, -36, 26, 2);
      // Six scallops run right to left along the bell's rim from x 26 to -26, each about 8.7 wide,
      // bobbing 2 with s.
      for (int i = 0; i < 6; ++i) {
        const double x0 = 26 - i * 52.0 / 6, x1 = x0 - 52.0 / 6;
        cairo_curve_to(cr, x0 - 2, 8 + 2 * s, x1 + 2, 8 + 2 * s, x1, 2);
      }
      cairo_close_path(cr);
      Neon(cr, m);
      for (int i = -1; i <= 1; ++i) SoftSpot(cr, i * 10, -18 + std::abs(i) * 4, 5, {1, 1, 1}, 0.9);
      Eye(cr, -8, -6, 3.5, a);
      Eye(cr, 8, -6, 3.5, a);
      break;
    }
    case 4: {  // drone: hexagonal core with spinning rotors
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 17, 0);
        cairo_line_to(cr, side * 26, 0);
        Line(cr, m, 3);
        const double ang = p + side * 0.4;
        // Blades squash to 40% height to read as seen edge-on, and turn with p, offset 0.4 radians
        // by side.
        cairo_move_to(cr, side * 28 - 9 * std::cos(ang), -9 * std::sin(ang) * 0.4);
        cairo_line_to(cr, side * 28 + 9 * std::cos(ang), 9 * std::sin(ang) * 0.4);
        Line(cr, a, 3.2);
        Ellipse(cr, side * 28, 0, 11, 4.5);
        Line(cr, Scale(a, 0.6), 1.5);
      }
      for (int i = 0; i < 6; ++i) {
        // Vertices at 30 degrees plus multiples of 60 give a hexagon with points at top and
        // bottom.
        const double t = M_PI / 6 + i * M_PI / 3;
        if (i == 0)
          cairo_move_to(cr, 19 * std::cos(t), 19 * std::sin(t));
        else
          cairo_line_to(cr, 19 * std::cos(t), 19 * std::sin(t));
      }
      cairo_close_path(cr);
      Neon(cr, m);
      RoundedRect(cr, -10, -3, 20, 6, 3);
      SetRgb(cr, a);
      cairo_fill(cr);
      SoftSpot(cr, 6 * s, 0, 5, {1, 1, 1}, 1);
      break;
    }
    case 5: {  // fighter diving downwards with pulsing thrusters
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 10 - 4, -22);
        cairo_line_to(cr, side * 10, -30 - 4 - 3 * s);
        cairo_line_to(cr, side * 10 + 4, -22);
        cairo_close_path(cr);
        SetRgb(cr, a, 0.9);
        cairo_fill(cr);
      }
      cairo_move_to(cr, 0, 30);
      cairo_line_to(cr, -31, -8);
      cairo_line_to(cr, -14, -22);
      cairo_line_to(cr, 0, -12);
      cairo_line_to(cr, 14, -22);
      cairo_line_to(cr, 31, -8);
      cairo_close_path(cr);
      Neon(cr, m);
      cairo_move_to(cr, -20, -6);
      cairo_line_to(cr, 0, 18);
      cairo_line_to(cr, 20, -6);
      Line(cr, Scale(m, 0.7), 1.8);
      Ellipse(cr, 0, 2, 5, 8);
      SetRgb(cr, a);
      cairo_fill(cr);
      break;
    }
    case 6: {  // walker pod: saucer on stepping legs, blinking rim lights
      for (int i = 0; i < 3; ++i) {
        // knee cycles -4, 0, 4 as i + f goes round, so the three legs are at different steps every
        // frame.
        const double x = -16 + i * 16, knee = (((i + f) % 3) - 1) * 4;
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x + knee + (i - 1) * 6, 16);
        cairo_line_to(cr, x + (i - 1) * 10, 28);
        Line(cr, m, 2.8);
      }
      cairo_arc(cr, 0, -6, 13, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      SetRgb(cr, a, 0.45);
      cairo_fill_preserve(cr);
      Line(cr, a, 2.2);
      Ellipse(cr, 0, -2, 30, 9);
      Neon(cr, m);
      for (int i = 0; i < 5; ++i) {
        // Lights 0 and 3 blink on at frame 0, 1 and 4 at frame 1, and light 2 alone at frame 2.
        const bool lit = (i % 3) == f;
        SoftSpot(cr, -20 + i * 10, -1, lit ? 6 : 3, lit ? Rgb{1, 1, 1} : a, 1);
      }
      break;
    }
    case 7: {  // mech skull: jaw chewing, blinking antennae
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 10, -16);
        cairo_line_to(cr, side * 18, -31);
        Line(cr, m, 2.4);
        // The left tip flares at frame 0, the right at frame 1, neither at frame 2.
        SoftSpot(cr, side * 18, -31, f == (side < 0 ? 0 : 1) ? 7 : 4, a, 1);
      }
      RoundedRect(cr, -19, -17, 38, 26, 9);
      Neon(cr, m);
      // The jaw top sits at 12 + 2s: 12, about 13.7 and 10.3 over the three frames.
      RoundedRect(cr, -14, 10 + 2 + 2 * s, 28, 11, 4);
      Neon(cr, m, 2.6);
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 7, 13 + 2 * s);
        cairo_line_to(cr, i * 7, 20 + 2 * s);
      }
      Line(cr, Scale(m, 0.7), 1.6);
      Eye(cr, -8, -5, 5.5, a);
      Eye(cr, 8, -5, 5.5, a);
      break;
    }
    case 8: {  // eye: spiked iris that looks around
      for (int i = 0; i < 10; ++i) {
        // Ten spikes turn by p/10 and pulse between 25 and 33 long, each based on ±0.14 radians of
        // the iris circle.
        const double t = i * 2 * M_PI / 10 + p / 10, len = 29 + 4 * std::sin(p + i * 1.3);
        cairo_move_to(cr, 18 * std::cos(t - 0.14), 18 * std::sin(t - 0.14));
        cairo_line_to(cr, len * std::cos(t), len * std::sin(t));
        cairo_line_to(cr, 18 * std::cos(t + 0.14), 18 * std::sin(t + 0.14));
        cairo_close_path(cr);
        SetRgb(cr, a);
        cairo_fill(cr);
      }
      cairo_arc(cr, 0, 0, 20, 0, 2 * M_PI);
      Neon(cr, m, 3, 0.22);
      // The iris shifts -6, 0, +6 over frames 0..2, looking left, ahead, right.
      const double look = (f - 1) * 6;
      cairo_arc(cr, look, 0, 9, 0, 2 * M_PI);
      SetRgb(cr, a);
      cairo_fill(cr);
      Ellipse(cr, look, 0, 2.5, 6.5);
      cairo_set_source_rgb(cr, 0.05, 0, 0.05);
      cairo_fill(cr);
      SoftSpot(cr, look - 4, -4, 3, {1, 1, 1}, 1);
      break;
    }
    case 9: {  // crystal cluster with orbiting shards
      for (int i = 0; i < 4; ++i) {
        // Shards sit on a 25 by 22 ellipse and advance 30 degrees per frame.
        const double t = i * M_PI / 2 + M_PI / 4 + p / 4;
        const double x = 25 * std::cos(t), y = 22 * std::sin(t);
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x + 5, y);
        cairo_line_to(cr, x, y + 8);
        cairo_line_to(cr, x - 5, y);
        cairo_close_path(cr);
        Neon(cr, a, 2, 0.5);
      }
      cairo_move_to(cr, 0, -28);
      cairo_line_to(cr, 15, -4);
      cairo_line_to(cr, 0, 28);
      cairo_line_to(cr, -15, -4);
      cairo_close_path(cr);
      Neon(cr, m);
      cairo_move_to(cr, -15, -4);
      cairo_line_to(cr, 15, -4);
      cairo_move_to(cr, 0, -28);
      cairo_line_to(cr, 0, 28);
      Line(cr, Scale(m, 0.7), 1.6);
      SoftSpot(cr, 0, -4, 8 + 2 * s, {1, 1, 1}, 1);
      break;
    }
    case 10: {  // spinning star creature
      cairo_save(cr);
      // The star turns 20 degrees per frame; alternating radii 30 and 13 give six points.
      cairo_rotate(cr, f * M_PI / 9);
      for (int i = 0; i < 12; ++i) {
        const double t = i * M_PI / 6, r = (i % 2) ? 13 : 30;
        if (i == 0)
          cairo_move_to(cr, r * std::cos(t), r * std::sin(t));
        else
          cairo_line_to(cr, r * std::cos(t), r * std::sin(t));
      }
      cairo_close_path(cr);
      Neon(cr, m);
      for (int i = 0; i < 6; ++i) {
        const double t = i * M_PI / 3;
        SoftSpot(cr, 24 * std::cos(t), 24 * std::sin(t), 3.5, a, 1);
      }
      // The pupil is drawn after restore, so it stays upright while the star turns.
      cairo_restore(cr);
      cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
      SetRgb(cr, a);
      cairo_fill(cr);
      Ellipse(cr, 0, 0, 2.2, 5);
      cairo_set_source_rgb(cr, 0.05, 0, 0.08);
      cairo_fill(cr);
      break;
    }
    default: {  // wraith: hood with eyes and drifting wisps
      for (int i = 0; i < 4; ++i) {
        const double x = -13 + i * 9;
        cairo_move_to(cr, x, 14);
        cairo_curve_to(cr, x + 6 * s, 22, x - 6 * s, 26, x + 4 * std::sin(p + i), 33);
        Line(cr, a, 2.4);
      }
      cairo_move_to(cr, 0, -31);
      cairo_curve_to(cr, 22, -28, 24, 0, 22, 17);
      // Four scallops across the hood's hem from x 22 to -22.
      for (int i = 0; i < 4; ++i) {
        const double x0 = 22 - i * 11, x1 = x0 - 11;
        cairo_curve_to(cr, x0 - 3, 11 + 3 * s, x1 + 3, 11 + 3 * s, x1, 17);
      }
      cairo_curve_to(cr, -24, 0, -22, -28, 0, -31);
      cairo_close_path(cr);
      Neon(cr, m);
      Ellipse(cr, 0, -6, 13, 11);
      cairo_set_source_rgb(cr, 0.03, 0.03, 0.08);
      cairo_fill(cr);
      Eye(cr, -5.5, -7, 3.3, a);
      Eye(cr, 5.5, -7, 3.3, a);
      break;
    }
  }
}

// The saucer body shared by the bonus ship and its hit shape (cell 12).
void SaucerBody(cairo_t* cr, double band) {
  // band is the x of the sweep in saucer units; at -100 or below the sweep is skipped and every
  // rim light stays dim, which gives cell 12 a plain hull.
  cairo_arc(cr, 0, -6, 16, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -22, 0, -6);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.5, 0.8, 0.85);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Line(cr, {0.6, 1, 1}, 2);
  Ellipse(cr, 0, 2, 35, 10.5);
  cairo_pattern_t* b = cairo_pattern_create_linear(0, -9, 0, 13);
  cairo_pattern_add_color_stop_rgb(b, 0, 1.0, 0.8, 0.3);
  cairo_pattern_add_color_stop_rgb(b, 0.5, 0.6, 0.3, 0.05);
  cairo_pattern_add_color_stop_rgb(b, 1, 0.25, 0.1, 0.02);
  cairo_set_source(cr, b);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(b);
  if (band > -100) {
    // The bright band sweeping across the hull.
    cairo_save(cr);
    // clip_preserve confines the sweep to the hull and keeps the ellipse path, which the orange
    // outline strokes after restore.
    cairo_clip_preserve(cr);
    // The sweep is 24 wide, opaque at band and clear 12 either side.
    cairo_pattern_t* l = cairo_pattern_create_linear(band - 12, 0, band + 12, 0);
    cairo_pattern_add_color_stop_rgba(l, 0, 1, 1, 0.8, 0);
    cairo_pattern_add_color_stop_rgba(l, 0.5, 1, 1, 0.9, 0.95);
    cairo_pattern_add_color_stop_rgba(l, 1, 1, 1, 0.8, 0);
    cairo_set_source(cr, l);
    cairo_paint(cr);
    cairo_pattern_destroy(l);
    cairo_restore(cr);
  }
  Line(cr, {1, 0.75, 0.3}, 2.2);
  // Seven lights from -25.5 to 25.5, 8.5 apart; any light within 10 of band grows and turns white,
  // so band 10 lights the two at 8.5 and 17.
  for (int i = 0; i < 7; ++i) {
    const double x = -25.5 + i * 8.5;
    const double d = std::abs(x - band);
    SoftSpot(cr, x, 4, d < 10 ? 5 : 3, d < 10 ? Rgb{1, 1, 1} : Rgb{0.3, 1, 0.9}, 1);
  }
}

void DrawPlayerShip(cairo_t* cr) {
  // Points up; body kept in the upper part of the cell so the ship stands
  // clear of the screen's bottom edge.
  cairo_translate(cr, kMid, 36);
  // Engine glow under the tail, drawn first so the hull covers it.
  SoftSpot(cr, 0, 26, 12, {0.3, 0.6, 1}, 0.9);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 8, 10);
    cairo_line_to(cr, side * 30, 20);
    cairo_line_to(cr, side * 31, 27);
    cairo_line_to(cr, side * 10, 22);
    cairo_close_path(cr);
    Neon(cr, {0.3, 0.8, 1}, 2.2, 0.35);
    cairo_move_to(cr, side * 28, 8);
    cairo_line_to(cr, side * 28, 26);
    Line(cr, {1, 0.3, 0.6}, 2.2);
  }
  cairo_move_to(cr, 0, -27);
  cairo_curve_to(cr, 6, -16, 11, 4, 11, 24);
  cairo_line_to(cr, -11, 24);
  cairo_curve_to(cr, -11, 4, -6, -16, 0, -27);
  cairo_close_path(cr);
  // The horizontal gradient is brightest just left of centre, rounding the hull.
  cairo_pattern_t* g = cairo_pattern_create_linear(-11, 0, 11, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.35, 0.45, 0.6);
  cairo_pattern_add_color_stop_rgb(g, 0.45, 0.9, 0.95, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.4, 0.55);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  Line(cr, {0.4, 0.9, 1}, 2);
  Ellipse(cr, 0, -6, 4, 8);
  SetRgb(cr, {0.1, 0.8, 1});
  cairo_fill(cr);
  SoftSpot(cr, -1, -9, 3, {1, 1, 1}, 1);
  for (int side = -1; side <= 1; side += 2) {
    RoundedRect(cr, side * 6 - 3, 22, 6, 6, 2);
    SetRgb(cr, {1, 0.7, 0.3});
    cairo_fill(cr);
    SoftSpot(cr, side * 6, 29, 5, {1, 0.8, 0.4}, 1);
  }
}

// wave must be 0..2 and kind 0..3, as they index the table directly.
Kind KindOf(int wave, int kind) {
  // Shapes number 0..11 in wave order; 11 has no case and takes DrawEnemyShape's default.
  static const Kind kinds[3][4] = {
      {{0, {0.3, 1, 0.45}, {1, 0.95, 0.3}},
       {1, {0.2, 0.9, 1}, {1, 0.4, 0.5}},
       {2, {1, 0.85, 0.2}, {0.4, 1, 0.6}},
       {3, {1, 0.3, 0.9}, {0.5, 0.9, 1}}},
      {{4, {1, 0.55, 0.15}, {1, 0.2, 0.2}},
       {5, {1, 0.25, 0.3}, {1, 0.85, 0.3}},
       {6, {0.35, 0.6, 1}, {0.6, 1, 1}},
       {7, {0.8, 1, 0.2}, {1, 0.25, 0.2}}},
      {{8, {1, 0.4, 0.75}, {1, 0.85, 0.3}},
       {9, {0.2, 1, 0.85}, {0.8, 0.5, 1}},
       {10, {0.7, 0.45, 1}, {1, 0.4, 0.7}},
       {11, {0.75, 0.9, 1}, {0.2, 1, 0.6}}}};
  return kinds[wave][kind];
}

// Cell n lands at column n % 3, row n / 3: cell 13 goes to (86, 344).
void CellGlow(Canvas& sheet, int cell, const std::function<void(cairo_t*)>& draw, double glowRadius) {
  Canvas one(kCell, kCell);
  one.Glow(draw, glowRadius, 0.9);
  one.FadeEdges(5);
  sheet.Paint(one, (cell % 3) * kCell, (cell / 3) * kCell);
}

void Formation(Canvas& c, int wave) {
  for (int kind = 0; kind < 4; ++kind)
    for (int f = 0; f < 3; ++f) {
      // Frames of one kind are consecutive cells: kind 2, frame 1 is cell 7.
      const Kind k = KindOf(wave, kind);
      CellGlow(c, kind * 3 + f,
               [&](cairo_t* cr) {
                 cairo_translate(cr, kMid, kMid);
                 DrawEnemyShape(cr, k, f);
               },
               6);
    }
  // Cell 12: the saucer's shape for the beam test; cell 13: the player.
  CellGlow(c, 12,
           [](cairo_t* cr) {
             cairo_translate(cr, kMid, kMid);
             // -1000 switches off the sweep band and every lit rim light.
             SaucerBody(cr, -1000);
           },
           2);
  // DrawPlayerShip applies its own offset, so this lambda has no translate.
  CellGlow(c, 13, [](cairo_t* cr) { DrawPlayerShip(cr); }, 5);
}

void SpritesI(Canvas& c) { Formation(c, 0); }
void SpritesJ(Canvas& c) { Formation(c, 1); }
void SpritesK(Canvas& c) { Formation(c, 2); }

void SpriteRef(Canvas& c) {
  // The common hit shape of every enemy: the solid core of an enemy.
  cairo_t* cr = c.cr();
  // A solid disc of radius 27 at the cell centre.
  Ellipse(cr, kMid, kMid, 27, 27);
  cairo_set_source_rgb(cr, 0.5, 0.9, 0.6);
  cairo_fill(cr);
}

void NeoBonus(Canvas& c) {
  // Four frames move band -30, -10, 10, 30, so the sweep crosses the hull left to right.
  for (int f = 0; f < 4; ++f) {
    Canvas one(kCell, kCell);
    one.Glow(
        [f](cairo_t* cr) {
          cairo_translate(cr, kMid, kMid);
          SaucerBody(cr, -30 + f * 20);
        },
        7, 1.0);
    one.FadeEdges(5);
    c.Paint(one, f * kCell, 0);
  }
}

}  // namespace

// Formation sheets are 258 by 430, three by five cells of 86; the bonus strip is four cells wide.
void AddSpritePictures(std::vector<Picture>& out) {
  out.push_back({"gfx", "spriteref.png", 86, 86, true, false, SpriteRef});
  out.push_back({"gfx", "spritesi.png", 258, 430, true, false, SpritesI});
  out.push_back({"gfx", "spritesj.png", 258, 430, true, false, SpritesJ});
  out.push_back({"gfx", "spritesk.png", 258, 430, true, false, SpritesK});
  out.push_back({"gfx", "neobonus4.png", 344, 86, true, false, NeoBonus});
}
