// Bullets, particles, capsules, weapon icons, beam, shield and warning tile.
#include <cmath>

#include "pictures.h"

namespace {

void Weapon3(Canvas& c) {
  // Enemy shots: drawn additively at 0.4 scale (about 11 px on screen), so
  // the whole cell is used: a white-hot core in a thick ring of fire with a
  // short trail above it (they fall), in hot tints unlike the pale stars.
  const Rgb ring[4] = {{1, 0.42, 0.05}, {1, 0.12, 0.3}, {1, 0.7, 0.05}, {1, 0.2, 0.05}};
  for (int i = 0; i < 4; ++i) {
    Canvas g(28, 28);
    cairo_t* gcr = g.cr();
    const double cx = 14, cy = 15.5;
    const Rgb edge = Mix(ring[i], {0.9, 0, 0.1}, 0.45);
    SoftSpot(gcr, cx, cy, 13, ring[i], 0.75);
    // Trail: a tapered flame from the head up towards the top of the cell.
    cairo_move_to(gcr, cx - 8.5, cy - 2);
    cairo_curve_to(gcr, cx - 6, cy - 8, cx - 1.5, cy - 11, cx, cy - 14);
    cairo_curve_to(gcr, cx + 1.5, cy - 11, cx + 6, cy - 8, cx + 8.5, cy - 2);
    cairo_close_path(gcr);
    cairo_pattern_t* t = cairo_pattern_create_linear(0, cy - 14, 0, cy - 2);
    cairo_pattern_add_color_stop_rgba(t, 0, edge.r, edge.g, edge.b, 0.1);
    cairo_pattern_add_color_stop_rgba(t, 0.6, ring[i].r, ring[i].g, ring[i].b, 0.85);
    cairo_pattern_add_color_stop_rgba(t, 1, 1, 0.9, 0.6, 1);
    cairo_set_source(gcr, t);
    cairo_fill(gcr);
    cairo_pattern_destroy(t);
    // Head: white centre, yellow, the tint, a deep red rim.
    cairo_pattern_t* h = cairo_pattern_create_radial(cx, cy - 1, 0, cx, cy, 10);
    cairo_pattern_add_color_stop_rgb(h, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(h, 0.38, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgb(h, 0.55, ring[i].r, ring[i].g, ring[i].b);
    cairo_pattern_add_color_stop_rgb(h, 0.85, edge.r, edge.g, edge.b);
    cairo_pattern_add_color_stop_rgb(h, 1, Scale(edge, 0.8).r, Scale(edge, 0.8).g, Scale(edge, 0.8).b);
    cairo_arc(gcr, cx, cy, 10, 0, 2 * M_PI);
    cairo_set_source(gcr, h);
    cairo_fill(gcr);
    g.FadeEdges(2);
    c.Paint(g, i * 28, 0);
  }
  // Normal shot: a slim cyan bolt.
  {
    const double cx = 4 * 28 + 14;
    Canvas g(28, 28);
    g.Glow(
        [](cairo_t* gcr) {
          RoundedRect(gcr, 14 - 3, 3.5, 6, 21, 3);
          SetRgb(gcr, {0.2, 0.9, 1});
          cairo_fill(gcr);
          RoundedRect(gcr, 14 - 1.3, 5, 2.6, 18, 1.3);
          cairo_set_source_rgb(gcr, 1, 1, 1);
          cairo_fill(gcr);
        },
        4, 1.2);
    g.FadeEdges(3);
    c.Paint(g, cx - 14, 0);
  }
  // Charge shot: a heavy magenta-white lance.
  {
    Canvas g(28, 28);
    g.Glow(
        [](cairo_t* gcr) {
          cairo_move_to(gcr, 14, 3);
          cairo_line_to(gcr, 21, 12);
          cairo_line_to(gcr, 17, 25);
          cairo_line_to(gcr, 11, 25);
          cairo_line_to(gcr, 7, 12);
          cairo_close_path(gcr);
          SetRgb(gcr, {1, 0.3, 0.85});
          cairo_fill(gcr);
          cairo_move_to(gcr, 14, 6);
          cairo_line_to(gcr, 17, 12);
          cairo_line_to(gcr, 15, 23);
          cairo_line_to(gcr, 13, 23);
          cairo_line_to(gcr, 11, 12);
          cairo_close_path(gcr);
          cairo_set_source_rgb(gcr, 1, 1, 1);
          cairo_fill(gcr);
        },
        4, 1.0);
    g.FadeEdges(3);
    c.Paint(g, 5 * 28, 0);
  }
}

// Particles are tinted at draw time, so they are white to light grey.
void Burbuja(Canvas& c) {
  cairo_t* cr = c.cr();
  SoftSpot(cr, 8, 8, 8, {1, 1, 1}, 0.7);
  cairo_arc(cr, 8, 8, 5.2, 0, 2 * M_PI);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  SoftSpot(cr, 6.5, 6.5, 2.5, {1, 1, 1}, 1);
}

void Trozo(Canvas& c) {
  cairo_t* cr = c.cr();
  SoftSpot(cr, 8, 8, 8, {1, 1, 1}, 0.35);
  cairo_move_to(cr, 3, 5);
  cairo_line_to(cr, 12, 2.5);
  cairo_line_to(cr, 13.5, 10);
  cairo_line_to(cr, 7, 13.5);
  cairo_close_path(cr);
  cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, 5, 6);
  cairo_line_to(cr, 11, 4.5);
  cairo_set_source_rgba(cr, 0.7, 0.7, 0.7, 1);
  cairo_stroke(cr);
}

void Humo(Canvas& c) {
  // A billowing cloud: bright core, lumpy edge, fading out well inside the
  // picture so no square edge shows when it grows.
  Random rnd(11);
  Canvas puff(64, 64);
  cairo_t* cr = puff.cr();
  SoftSpot(cr, 32, 32, 26, {1, 1, 1}, 0.7);
  for (int i = 0; i < 18; ++i) {
    const double a = rnd.Uniform(0, 2 * M_PI), d = rnd.Uniform(4, 16);
    const double v = rnd.Uniform(0.8, 1.0);
    SoftSpot(cr, 32 + d * std::cos(a), 32 + d * std::sin(a), rnd.Uniform(9, 14), {v, v, v}, rnd.Uniform(0.5, 0.85));
  }
  puff.Blur(2);
  puff.FadeEdges(6);
  c.Paint(puff);
}

void Capsule(cairo_t* cr, double cx, Rgb left, Rgb right) {
  cairo_save(cr);
  cairo_translate(cr, cx, 12);
  cairo_rotate(cr, -M_PI / 4);
  RoundedRect(cr, -10, -5.5, 20, 11, 5.5);
  cairo_clip_preserve(cr);
  cairo_rectangle(cr, -10, -6, 10, 12);
  SetRgb(cr, left);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, -6, 10, 12);
  SetRgb(cr, right);
  cairo_fill(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, -6, 0, 6);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.4, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  cairo_reset_clip(cr);
  RoundedRect(cr, -10, -5.5, 20, 11, 5.5);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + 8 * s);
  cairo_curve_to(cr, cx - 12 * s, cy - 1 * s, cx - 7 * s, cy - 10 * s, cx, cy - 4 * s);
  cairo_curve_to(cr, cx + 7 * s, cy - 10 * s, cx + 12 * s, cy - 1 * s, cx, cy + 8 * s);
  cairo_close_path(cr);
}

// Fills the current path with `fill` (and frees it), then draws its light rim.
void FillWithRim(cairo_t* cr, cairo_pattern_t* fill, Rgb rim) {
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  SetRgb(cr, rim, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// One capsule kind drawn at the centre of a 24x24 cell, shrunk a little so
// its rim fits: a dark outline parts it from any scenery, and a bright halo
// in the kind's colour makes it catch the eye as it falls.
void CapsuleCell(Canvas& c, int cell, Rgb halo, const std::function<void(cairo_t*)>& body) {
  Canvas shape(24, 24);
  cairo_t* s = shape.cr();
  cairo_translate(s, 12, 12);
  cairo_scale(s, 0.82, 0.82);
  cairo_translate(s, -12, -12);
  body(s);
  auto silhouette = [&](Canvas& out, Rgb colour, double blur) {
    out.Paint(shape);
    cairo_set_operator(out.cr(), CAIRO_OPERATOR_IN);
    SetRgb(out.cr(), colour);
    cairo_paint(out.cr());
    out.Blur(blur);
  };
  Canvas one(24, 24), glow(24, 24), rim(24, 24);
  silhouette(glow, halo, 1.8);
  for (int i = 0; i < 5; ++i) one.Paint(glow);
  silhouette(rim, {0.02, 0.02, 0.05}, 0.8);
  one.Paint(rim);
  one.Paint(rim);
  one.Paint(shape);
  one.FadeEdges(1.5);
  c.Paint(one, cell * 24, 0);
}

void Bonuss(Canvas& c) {
  CapsuleCell(c, 0, {0.4, 1, 0.6}, [](cairo_t* cr) { Capsule(cr, 12, {0.1, 0.85, 0.3}, {0.15, 0.45, 1}); });
  // Green and yellow ball.
  CapsuleCell(c, 1, {1, 0.95, 0.4}, [](cairo_t* cr) {
    cairo_arc(cr, 12, 12, 8.5, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_linear(4, 4, 20, 20);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.2, 0.9, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 0.2, 0.9, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0.5, 1, 0.9, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.9, 0.15);
    FillWithRim(cr, p, {1, 1, 1});
    SoftSpot(cr, 9, 9, 4, {1, 1, 1}, 0.9);
  });
  CapsuleCell(c, 2, {0.5, 0.85, 1}, [](cairo_t* cr) { Capsule(cr, 12, {0.2, 0.55, 1}, {0.5, 0.8, 1}); });
  CapsuleCell(c, 3, {1, 0.45, 0.5}, [](cairo_t* cr) {
    Heart(cr, 12, 13, 1.0);
    cairo_pattern_t* p = cairo_pattern_create_radial(9, 8, 0, 12, 12, 11);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.75, 0.75);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.85, 0.05, 0.15);
    FillWithRim(cr, p, {1, 0.9, 0.9});
  });
}

void Boestrella(Canvas& c) { PaintSparkle(c.cr(), 8, 7.5, 7.5, {1, 0.95, 0.5}); }

// Weapon icons for the panel slot, drawn additively over the green grid.
void BonusIcons(Canvas& c) {
  Canvas g(192, 48);
  g.Glow(
      [](cairo_t* cr) {
        // 0: charge shots, three stacked lances.
        for (int i = 0; i < 3; ++i) {
          const double x = 14 + i * 10;
          cairo_move_to(cr, x, 6);
          cairo_line_to(cr, x + 4, 16);
          cairo_line_to(cr, x + 2.5, 42);
          cairo_line_to(cr, x - 2.5, 42);
          cairo_line_to(cr, x - 4, 16);
          cairo_close_path(cr);
          cairo_set_source_rgb(cr, 1, 0.5, 0.9);
          cairo_fill(cr);
        }
        // 1: shield bubble.
        cairo_arc(cr, 72, 24, 16, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 0.3, 1, 0.5, 0.35);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.5, 1, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_arc(cr, 66, 18, 5, M_PI, 1.5 * M_PI);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // 2: superlaser: emitter and beam.
        cairo_rectangle(cr, 120 - 3, 7, 6, 27);
        cairo_set_source_rgb(cr, 0.6, 0.9, 1);
        cairo_fill(cr);
        cairo_rectangle(cr, 120 - 1, 7, 2, 27);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        cairo_move_to(cr, 106, 44);
        cairo_line_to(cr, 112, 32);
        cairo_line_to(cr, 128, 32);
        cairo_line_to(cr, 134, 44);
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 0.3, 0.7, 1);
        cairo_fill(cr);
        // 3: extra life, a heart.
        Heart(cr, 168, 26, 1.7);
        cairo_set_source_rgb(cr, 1, 0.3, 0.4);
        cairo_fill(cr);
      },
      5, 1.2);
  for (int i = 0; i < 4; ++i) {
    Canvas cell(48, 48);
    cell.Paint(g, -48 * i, 0);
    cell.FadeEdges(4);
    c.Paint(cell, 48 * i, 0);
  }
}

void Superlaser(Canvas& c) {
  // Only six units wide and drawn additively (no dark rim can part it from
  // bright scenery), so it burns at full strength across its whole width: a
  // white-hot core, saturated blue edges and magenta pulses along it.
  cairo_t* cr = c.cr();
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 6, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.5, 1, 0.75);
  cairo_pattern_add_color_stop_rgba(p, 0.2, 0.2, 0.8, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.65, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.2, 0.8, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.5, 1, 0.75);
  cairo_rectangle(cr, 0, 0, 6, 484);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  for (int y = 0; y < 484; y += 22) {
    cairo_pattern_t* k = cairo_pattern_create_linear(0, y, 0, y + 10);
    cairo_pattern_add_color_stop_rgba(k, 0, 1, 0.3, 1, 0);
    cairo_pattern_add_color_stop_rgba(k, 0.5, 1, 0.45, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(k, 1, 1, 0.3, 1, 0);
    cairo_rectangle(cr, 0, y, 6, 10);
    cairo_set_source(cr, k);
    cairo_fill(cr);
    cairo_pattern_destroy(k);
  }
  // Soft end at the emitter.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_pattern_t* v = cairo_pattern_create_linear(0, 0, 0, 484);
  cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(v, 0.96, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.3);
  cairo_set_source(cr, v);
  cairo_paint(cr);
  cairo_pattern_destroy(v);
}

void ShieldBubble(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.08);
  cairo_pattern_add_color_stop_rgba(p, 0.75, c.r, c.g, c.b, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 0.93, Mix(c, {1, 1, 1}, 0.4).r, Mix(c, {1, 1, 1}, 0.4).g,
                                    Mix(c, {1, 1, 1}, 0.4).b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Hexagon cells faintly over the surface.
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r * 0.92, 0, 2 * M_PI);
  cairo_clip(cr);
  const double h = r / 4;
  for (int row = -5; row <= 5; ++row)
    for (int col = -5; col <= 5; ++col) {
      const double x = cx + col * h * 1.5, y = cy + row * h * 1.732 + (col % 2 ? h * 0.866 : 0);
      for (int k = 0; k < 6; ++k) {
        const double t = k * M_PI / 3;
        if (k == 0)
          cairo_move_to(cr, x + h * 0.9 * std::cos(t), y + h * 0.9 * std::sin(t));
        else
          cairo_line_to(cr, x + h * 0.9 * std::cos(t), y + h * 0.9 * std::sin(t));
      }
      cairo_close_path(cr);
    }
  SetRgb(cr, c, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx - r * 0.35, cy - r * 0.4);
  cairo_rotate(cr, -0.6);
  cairo_scale(cr, r * 0.32, r * 0.16);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
  cairo_fill(cr);
}

void EscudoBurbuja(Canvas& c) { ShieldBubble(c.cr(), 43, 43, 41, {0.25, 1, 0.45}); }

void Escudos48(Canvas& c) {
  // A small shield emblem.
  cairo_t* cr = c.cr();
  cairo_move_to(cr, 24, 4);
  cairo_curve_to(cr, 32, 9, 40, 9, 44, 9);
  cairo_curve_to(cr, 44, 30, 36, 42, 24, 49);
  cairo_curve_to(cr, 12, 42, 4, 30, 4, 9);
  cairo_curve_to(cr, 8, 9, 16, 9, 24, 4);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, 0.1, 0.5, 0.25, 0.8);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.4, 1, 0.6);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  SoftSpot(cr, 24, 24, 10, {0.6, 1, 0.7}, 0.8);
}

// Warning-line tile: slanted red and yellow stripes that repeat every 11
// pixels, so tiles laid side by side run on without a seam.
void Barrera(Canvas& c) {
  cairo_t* cr = c.cr();
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 33; ++x) {
      const int m = (x + y) % 11;
      Rgb col = m < 6 ? Rgb{0.95, 0.12, 0.08} : Rgb{1, 0.85, 0.1};
      if (y == 0 || y == 6) col = Scale(col, 0.6);
      SetRgb(cr, col);
      cairo_rectangle(cr, x, y, 1, 1);
      cairo_fill(cr);
    }
}

}  // namespace

void AddWeaponPictures(std::vector<Picture>& out) {
  out.push_back({"gfx", "weapon3.png", 168, 28, true, false, Weapon3});
  out.push_back({"gfx", "burbuja.png", 16, 16, true, false, Burbuja});
  out.push_back({"gfx", "trozo.png", 16, 16, true, false, Trozo});
  out.push_back({"gfx", "humo.png", 64, 64, true, false, Humo});
  out.push_back({"gfx", "bonuss.png", 96, 24, true, false, Bonuss});
  out.push_back({"gfx", "boestrella.png", 16, 15, true, false, Boestrella});
  out.push_back({"gfx", "bonus.png", 192, 48, true, false, BonusIcons});
  out.push_back({"gfx", "superlaser.png", 6, 484, true, false, Superlaser});
  out.push_back({"gfx", "escudos48_13.png", 48, 52, true, false, Escudos48});
  out.push_back({"gfx", "escudoburbuja3.png", 86, 86, true, false, EscudoBurbuja});
  out.push_back({"gfx", "barreraf.png", 33, 7, false, true, Barrera});
}
