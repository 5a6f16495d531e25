// The end-of-game picture: dark space, staring eyes and the blue star.
#include <cmath>

#include "pictures.h"

namespace {

void FondoGameOver(Canvas& c) {
  cairo_t* cr = c.cr();
  // The rectangle is the path VerticalGradient fills, covering the whole 640x480 picture.
  cairo_rectangle(cr, 0, 0, 640, 480);
  VerticalGradient(cr, 0, 480, {0.02, 0.0, 0.03}, {0.06, 0.0, 0.04});
  PaintNebula(c, 66, 18, {0.5, 0.02, 0.1}, {0.25, 0.02, 0.35}, 0.7);
  PaintStars(c, 67, 300, 1.8, 0.8);
  // A dead world low on the horizon, its night side towards us.
  PaintPlanet(cr, 320, 720, 380, {0.12, 0.02, 0.04}, {0.01, 0.0, 0.01}, {0.9, 0.15, 0.2}, M_PI / 2);
  // The rim circle sits 240 below the bottom edge with radius 380, so only its top arc shows,
  // peaking at y=340. The glow uses blur 12 and strength 1.2, which is one full add plus about
  // 0.2.
  c.Glow(
      [](cairo_t* g) {
        cairo_arc(g, 320, 720, 380, 0, 2 * M_PI);
        cairo_set_source_rgba(g, 1, 0.2, 0.2, 0.8);
        cairo_set_line_width(g, 2);
        cairo_stroke(g);
      },
      12, 1.2);
}

void Ojos(Canvas& c) {
  // Slanted glowing eyes, each looking at the player.
  Canvas g(310, 117);
  g.Glow(
      [](cairo_t* cr) {
        // side -1 and 1 put the eyes at x=77 and x=233; scaling x by side mirrors the outline for
        // the left eye.
        for (int side = -1; side <= 1; side += 2) {
          const double cx = 155 + side * 78, cy = 60;
          cairo_save(cr);
          cairo_translate(cr, cx, cy);
          cairo_scale(cr, side, 1);
          cairo_move_to(cr, -62, 8);
          cairo_curve_to(cr, -30, -30, 30, -26, 58, -14);
          cairo_curve_to(cr, 40, 22, -20, 34, -62, 8);
          cairo_close_path(cr);
          // The transform is undone before the gradient is set, so the radial pattern lies in
          // canvas coordinates centred on each eye.
          cairo_restore(cr);
          cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 60);
          cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.95, 0.5);
          cairo_pattern_add_color_stop_rgb(p, 0.4, 1, 0.45, 0.05);
          cairo_pattern_add_color_stop_rgb(p, 1, 0.6, 0.02, 0.02);
          cairo_set_source(cr, p);
          cairo_fill(cr);
          cairo_pattern_destroy(p);
          cairo_save(cr);
          // A unit circle scaled 6 by 22 gives a narrow dark pupil just below the eye's centre.
          cairo_translate(cr, cx, cy + 2);
          cairo_scale(cr, 6, 22);
          cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
          cairo_restore(cr);
          cairo_set_source_rgb(cr, 0.05, 0.0, 0.0);
          cairo_fill(cr);
        }
      },
      14, 1.4);
  // The eye canvas matches this picture's 310x117 size, so it is painted at the origin.
  c.Paint(g);
}

void EstrellaAzul(Canvas& c) {
  PaintSparkle(c.cr(), 21, 22, 21, {0.45, 0.7, 1});
}

}  // namespace

void AddGameOverPictures(std::vector<Picture>& out) {
  out.push_back({"gfx_gameover", "fondoGameOver.png", 640, 480, false, true, FondoGameOver});
  out.push_back({"gfx_gameover", "ojos.png", 310, 117, true, false, Ojos});
  out.push_back({"gfx_gameover", "estrellaazul.png", 42, 44, true, false, EstrellaAzul});
}
