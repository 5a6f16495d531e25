// The side panel and what is drawn on it: base picture, slot grid glow,
// segment digits, NO DATA plate and the pause lamp.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace {

// Where the game draws on the panel (panel coordinates: screen x - 510).
// Digit cells are 40x48 with the glyph centred at (20, 24).
constexpr double kLevelY = 57 + 24 * 0.6;
constexpr double kWaveX = 92 + 20 * 0.6, kWaveY = 92 + 24 * 0.6;
constexpr double kScoreY = 147 + 24 * 0.45;
constexpr double kLivesX = 60 + 20 * 0.8, kLivesY = 330 + 24 * 0.8;
constexpr double kPauseX = 85 + 20, kPauseY = 387 + 24;
constexpr double kSlotX = 24, kSlotY = 206, kSlotW = 98, kSlotH = 82;
// The panel is drawn at x 510 of a 640-wide screen: only its first 130
// columns are seen. Everything that matters stays left of kVisible.
constexpr double kVisible = 130;

const Rgb kTrim{0.25, 0.85, 1.0};
const Rgb kLabel{0.55, 0.9, 1.0};

void Label(Canvas& c, const char* text, double cx, double cy, double size = 11) {
  GlowText(c, text, kCondFont, size, cx, cy, kLabel, Scale(kTrim, 0.6), 3, true);
}

// A sunken dark window with a lit rim.
void Window(cairo_t* cr, double x, double y, double w, double h, double r) {
  RoundedRect(cr, x - 3, y - 3, w + 6, h + 6, r + 3);
  VerticalGradient(cr, y - 3, y + h + 3, {0.32, 0.36, 0.5}, {0.1, 0.1, 0.18});
  RoundedRect(cr, x, y, w, h, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.01, 0.02, 0.05);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.06, 0.12);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  SetRgb(cr, kTrim, 0.8);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void PanelBase(Canvas& c) {
  cairo_t* cr = c.cr();
  // Brushed dark hull with a slight vertical sheen.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 140, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.06, 0.07, 0.13);
  cairo_pattern_add_color_stop_rgb(p, 0.3, 0.13, 0.14, 0.24);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.07, 0.08, 0.14);
  cairo_rectangle(cr, 0, 0, 140, 480);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Random rnd(77);
  for (int i = 0; i < 900; ++i) {
    const double y = rnd.Uniform(0, 480);
    cairo_rectangle(cr, rnd.Uniform(0, 140), y, rnd.Uniform(4, 30), 1);
    cairo_set_source_rgba(cr, 1, 1, 1, rnd.Uniform(0.01, 0.035));
    cairo_fill(cr);
  }
  // Plate seams and rivets.
  for (double y : {36.0, 128.0, 192.0, 298.0, 380.0, 446.0}) {
    cairo_rectangle(cr, 6, y, kVisible - 12, 1);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_fill(cr);
    cairo_rectangle(cr, 6, y + 1, kVisible - 12, 1);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    cairo_fill(cr);
    for (double x : {12.0, kVisible - 9}) {
      cairo_arc(cr, x, y + 6, 1.8, 0, 2 * M_PI);
      cairo_set_source_rgba(cr, 0.6, 0.65, 0.8, 0.6);
      cairo_fill(cr);
    }
  }
  // Neon edge against the playfield.
  Canvas edge(140, 480);
  edge.Glow(
      [](cairo_t* e) {
        cairo_rectangle(e, 2, 0, 2, 480);
        SetRgb(e, kTrim);
        cairo_fill(e);
        cairo_rectangle(e, kVisible - 4, 0, 1.5, 480);
        SetRgb(e, {0.7, 0.3, 1}, 0.7);
        cairo_fill(e);
      },
      6, 1.0);
  c.Paint(edge);
  cairo_rectangle(cr, 0, 0, 2, 480);
  cairo_set_source_rgb(cr, 0.02, 0.03, 0.06);
  cairo_fill(cr);

  // Level: three digit places in a rounded window.
  Label(c, "LEVEL", 52, 45);
  Window(cr, 28, kLevelY - 17, 49, 34, 12);
  // Wave: one digit in a round window, label to its left.
  Label(c, "WAVE", 50, kWaveY);
  Window(cr, kWaveX - 18, kWaveY - 18, 36, 36, 18);
  // Score: a long bar for ten digits.
  Label(c, "SCORE", 66, 136);
  Window(cr, 11, kScoreY - 13, 113, 26, 6);
  // Special weapon: a dark grid the slot glow lights up.
  RoundedRect(cr, kSlotX - 4, kSlotY - 4, kSlotW + 8, kSlotH + 8, 8);
  VerticalGradient(cr, kSlotY - 4, kSlotY + kSlotH + 4, {0.3, 0.34, 0.46}, {0.1, 0.1, 0.17});
  RoundedRect(cr, kSlotX, kSlotY, kSlotW, kSlotH, 5);
  cairo_set_source_rgb(cr, 0.015, 0.03, 0.03);
  cairo_fill(cr);
  for (double x = kSlotX + 7; x < kSlotX + kSlotW; x += 7) {
    cairo_rectangle(cr, x, kSlotY + 1, 1, kSlotH - 2);
  }
  for (double y = kSlotY + 7; y < kSlotY + kSlotH; y += 7) {
    cairo_rectangle(cr, kSlotX + 1, y, kSlotW - 2, 1);
  }
  cairo_set_source_rgb(cr, 0.04, 0.14, 0.08);
  cairo_fill(cr);
  // Lives: a big round window with a small ship mark beside it.
  Label(c, "LIVES", 70, 312);
  Window(cr, kLivesX - 24, kLivesY - 24, 48, 48, 24);
  for (int i = 0; i < 2; ++i) {
    const double x = 26, y = 341 + i * 16;
    cairo_move_to(cr, x, y - 6);
    cairo_line_to(cr, x + 6, y + 5);
    cairo_line_to(cr, x - 6, y + 5);
    cairo_close_path(cr);
    SetRgb(cr, kTrim, 0.35 + 0.2 * i);
    cairo_fill(cr);
  }
  // Pause button: label and a lamp window for the play/pause symbol.
  RoundedRect(cr, 16, kPauseY - 21, 108, 42, 10);
  VerticalGradient(cr, kPauseY - 21, kPauseY + 21, {0.2, 0.22, 0.33}, {0.08, 0.08, 0.14});
  RoundedRect(cr, 16, kPauseY - 21, 108, 42, 10);
  SetRgb(cr, {0.7, 0.3, 1}, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  Label(c, "PAUSE", 54, kPauseY, 12);
  Window(cr, kPauseX - 16, kPauseY - 16, 32, 32, 16);
  // Vent slots at the bottom.
  for (int i = 0; i < 6; ++i) {
    RoundedRect(cr, 22 + i * 17, 458, 11, 12, 3);
    cairo_set_source_rgb(cr, 0.02, 0.02, 0.05);
    cairo_fill(cr);
  }
  // Maker-free emblem at the top: the game's initials.
  GlowText(c, "QO", kTitleFont, 18, 65, 18, {0.9, 0.95, 1}, {0.6, 0.3, 1}, 5, true);
}

void Rejilla(Canvas& c) {
  // Green light on the slot grid lines only.
  Canvas g(140, 480);
  cairo_t* cr = g.cr();
  for (double x = kSlotX + 7; x < kSlotX + kSlotW; x += 7) cairo_rectangle(cr, x, kSlotY + 1, 1, kSlotH - 2);
  for (double y = kSlotY + 7; y < kSlotY + kSlotH; y += 7) cairo_rectangle(cr, kSlotX + 1, y, kSlotW - 2, 1);
  cairo_set_source_rgb(cr, 0.2, 1, 0.35);
  cairo_fill(cr);
  RoundedRect(cr, kSlotX + 0.5, kSlotY + 0.5, kSlotW - 1, kSlotH - 1, 5);
  cairo_set_source_rgb(cr, 0.4, 1, 0.5);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Canvas halo(140, 480);
  halo.Paint(g);
  halo.Blur(6);
  c.Paint(halo, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
  c.Paint(g, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
}

void DigitCell(Canvas& c, int cell, const std::function<void(cairo_t*)>& glyph) {
  Canvas one(40, 48);
  one.Glow(glyph, 5, 1.3);
  one.FadeEdges(4);
  c.Paint(one, (cell % 3) * 40, (cell / 3) * 48);
}

void Numbers(Canvas& c) {
  for (int d = 0; d < 10; ++d) {
    const std::string s(1, (char)('0' + d));
    DigitCell(c, d, [&](cairo_t* cr) {
      // Every digit sits where the 8 sits, so a lit digit covers the
      // segments of the unlit 8 drawn behind it (a 1 on the right ones).
      // The 8 stays within 20 units: the score digits are 22 apart.
      cairo_select_font_face(cr, kSegFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
      cairo_set_font_size(cr, 34);
      cairo_text_extents_t eight;
      cairo_text_extents(cr, "8", &eight);
      const double sx = std::min(1.0, 19.0 / eight.width);
      cairo_save(cr);
      cairo_translate(cr, 20, 24);
      cairo_scale(cr, sx, 1.0);
      cairo_move_to(cr, -eight.x_bearing - eight.width / 2, -eight.y_bearing - eight.height / 2);
      cairo_text_path(cr, s.c_str());
      cairo_restore(cr);
      cairo_set_source_rgb(cr, 0.85, 1, 1);
      cairo_fill(cr);
    });
  }
  DigitCell(c, 10, [](cairo_t* cr) {
    cairo_move_to(cr, 12, 10);
    cairo_line_to(cr, 31, 24);
    cairo_line_to(cr, 12, 38);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, 0.85, 1, 1);
    cairo_fill(cr);
  });
  DigitCell(c, 11, [](cairo_t* cr) {
    RoundedRect(cr, 11, 11, 7, 26, 2);
    RoundedRect(cr, 22, 11, 7, 26, 2);
    cairo_set_source_rgb(cr, 0.85, 1, 1);
    cairo_fill(cr);
  });
}

void NoData(Canvas& c) {
  // Drawn additively: black stays invisible.
  Canvas g(73, 58);
  g.Glow(
      [](cairo_t* cr) {
        CentredTextPath(cr, "NO", kCondFont, 22, 36.5, 17, true, 60);
        CentredTextPath(cr, "DATA", kCondFont, 22, 36.5, 40, true, 62);
        cairo_set_source_rgb(cr, 1, 0.35, 0.25);
        cairo_fill(cr);
      },
      4, 1.0);
  c.Paint(g);
}

void PanelPausa(Canvas& c) {
  // Lit over the pause button at (30, 393) of the panel.
  Canvas g(87, 32);
  g.Glow(
      [](cairo_t* cr) {
        CentredTextPath(cr, "PAUSE", kCondFont, 12, 54 - 30, 16, true);
        cairo_set_source_rgb(cr, 1, 0.55, 1);
        cairo_fill(cr);
        RoundedRect(cr, kPauseX - 30 - 8, 8, 5, 16, 1.5);
        RoundedRect(cr, kPauseX - 30 + 3, 8, 5, 16, 1.5);
        cairo_set_source_rgb(cr, 1, 0.8, 1);
        cairo_fill(cr);
      },
      4, 1.2);
  g.FadeEdges(3);
  c.Paint(g);
}

void Paused(Canvas& c) {
  // A dimming veil over the panel with a vertical PAUSED.
  cairo_t* cr = c.cr();
  cairo_set_source_rgba(cr, 0.02, 0.0, 0.06, 0.6);
  cairo_paint(cr);
  const char* letters = "PAUSED";
  for (int i = 0; i < 6; ++i)
    GlowText(c, std::string(1, letters[i]), kCondFont, 44, 70, 90 + i * 60, {1, 0.7, 1}, {0.7, 0.2, 1}, 8, true);
}

}  // namespace

void AddPanelPictures(std::vector<Picture>& out) {
  out.push_back({"gfx", "paneld.png", 140, 480, false, true, PanelBase});
  out.push_back({"gfx", "rejilla.png", 140, 480, true, false, Rejilla});
  out.push_back({"gfx", "Panelnumerosg.png", 120, 192, true, false, Numbers});
  out.push_back({"gfx", "nodata.png", 73, 58, false, false, NoData});
  out.push_back({"gfx", "panelPausa.png", 87, 32, true, false, PanelPausa});
  out.push_back({"gfx", "paused.png", 140, 480, true, false, Paused});
}
