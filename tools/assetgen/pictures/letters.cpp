// Letter sheets: the menu text sheet (digits and A-Z, tinted at draw time),
// the flying message letters and the end-of-game letters.
#include <cmath>

#include "pictures.h"

namespace {

constexpr int kCell = 64;

std::string CellChar(int cell) {
  if (cell < 10) return std::string(1, (char)('0' + cell));
  return std::string(1, (char)('A' + cell - 10));
}

void CellOrigin(int cell, double& x, double& y) {
  x = (cell % 8) * kCell;
  y = (cell / 8) * kCell;
}

// Menu letters: light grey so the phrase colour tints them, a brighter core
// and a soft rim so they glow when added to the screen. The pitch of the text
// is 32 cell units plus a little, so every glyph stays within 30 units.
void TextosGris(Canvas& c) {
  for (int cell = 0; cell < 36; ++cell) {
    Canvas one(kCell, kCell);
    const std::string ch = CellChar(cell);
    Canvas halo(kCell, kCell);
    CentredTextPath(halo.cr(), ch, kCondFont, 54, 32, 32, true, 30);
    cairo_set_source_rgb(halo.cr(), 0.75, 0.75, 0.75);
    cairo_set_line_width(halo.cr(), 3);
    cairo_stroke(halo.cr());
    halo.Blur(5);
    one.Paint(halo, 0, 0, 0.8, CAIRO_OPERATOR_ADD);
    cairo_t* cr = one.cr();
    CentredTextPath(cr, ch, kCondFont, 54, 32, 32, true, 30);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 10, 0, 54);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.95, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.82, 0.82, 0.82);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.7, 0.7, 0.7);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    one.FadeEdges(4);
    double x, y;
    CellOrigin(cell, x, y);
    c.Paint(one, x, y);
  }
}

// Big message letters (alpha blended, not tinted): hot orange with a dark
// rim so they read over any scenery.
void Caracteres(Canvas& c) {
  for (int cell = 0; cell < 26; ++cell) {
    const std::string ch(1, (char)('A' + cell));
    Canvas one(kCell, kCell);
    cairo_t* cr = one.cr();
    Canvas halo(kCell, kCell);
    CentredTextPath(halo.cr(), ch, kSansFont, 50, 32, 32, true, 28);
    cairo_set_source_rgb(halo.cr(), 1, 0.45, 0.05);
    cairo_set_line_width(halo.cr(), 6);
    cairo_stroke_preserve(halo.cr());
    cairo_fill(halo.cr());
    halo.Blur(7);
    one.Paint(halo, 0, 0, 0.55);
    CentredTextPath(cr, ch, kSansFont, 50, 32, 32, true, 28);
    cairo_set_source_rgb(cr, 0.25, 0.06, 0.0);
    cairo_set_line_width(cr, 4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 50);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 1, 0.62, 0.1);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.9, 0.3, 0.02);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A thin highlight across the top half.
    CentredTextPath(cr, ch, kSansFont, 50, 32, 32, true, 28);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 14, 64, 6);
    cairo_set_source_rgba(cr, 1, 1, 0.9, 0.35);
    cairo_fill(cr);
    one.FadeEdges(4);
    double x, y;
    CellOrigin(cell, x, y);
    c.Paint(one, x, y);
  }
}

// End-of-game letters, drawn additively: a cold violet-red menace.
void Fuentes(Canvas& c) {
  for (int cell = 0; cell < 26; ++cell) {
    const std::string ch(1, (char)('A' + cell));
    Canvas one(kCell, kCell);
    Canvas halo(kCell, kCell);
    CentredTextPath(halo.cr(), ch, kSansFont, 46, 32, 32, true, 25);
    cairo_set_source_rgb(halo.cr(), 0.9, 0.1, 0.45);
    cairo_set_line_width(halo.cr(), 4);
    cairo_stroke_preserve(halo.cr());
    cairo_fill(halo.cr());
    halo.Blur(8);
    one.Paint(halo, 0, 0, 1.0, CAIRO_OPERATOR_ADD);
    cairo_t* cr = one.cr();
    CentredTextPath(cr, ch, kSansFont, 46, 32, 32, true, 25);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 14, 0, 50);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.85, 0.95);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.3, 0.55);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    one.FadeEdges(4);
    double x, y;
    CellOrigin(cell, x, y);
    c.Paint(one, x, y);
  }
}

}  // namespace

void AddLetterPictures(std::vector<Picture>& out) {
  out.push_back({"gfx", "textosgris.png", 512, 512, true, false, TextosGris});
  out.push_back({"gfx", "Caracteres01.png", 512, 278, true, false, Caracteres});
  out.push_back({"gfx_gameover", "Fuentes.png", 512, 278, true, false, Fuentes});
}
