// make-pictures <assets dir> <out dir>: draws every picture of the game into
// <assets dir>/<folder>/<name> and a contact sheet into <out dir>.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "pictures.h"

namespace fs = std::filesystem;

static void ContactSheet(const std::vector<Picture>& pics, const std::string& assets, const std::string& out) {
  const int cols = 8, cellW = 240, cellH = 200;
  const int rows = ((int)pics.size() + cols - 1) / cols;
  Canvas sheet(cols * cellW, rows * cellH);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.16, 0.16, 0.19);
  cairo_paint(cr);
  for (size_t i = 0; i < pics.size(); ++i) {
    const Picture& p = pics[i];
    const double x0 = (i % cols) * cellW, y0 = (i / cols) * cellH;
    // Checker squares show transparency.
    for (int cy = 0; cy < 172; cy += 8)
      for (int cx = 0; cx < cellW - 8; cx += 8) {
        const double v = ((cx / 8 + cy / 8) % 2) ? 0.22 : 0.28;
        cairo_set_source_rgb(cr, v, v, v);
        cairo_rectangle(cr, x0 + 4 + cx, y0 + 4 + cy, 8, 8);
        cairo_fill(cr);
      }
    const std::string path = assets + "/" + p.folder + "/" + p.name;
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      const double s = std::min((cellW - 8.0) / p.width, 172.0 / p.height);
      cairo_save(cr);
      cairo_rectangle(cr, x0 + 4, y0 + 4, cellW - 8, 172);
      cairo_clip(cr);
      cairo_translate(cr, x0 + 4, y0 + 4);
      cairo_scale(cr, s, s);
      cairo_set_source_surface(cr, img, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
    }
    cairo_surface_destroy(img);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_select_font_face(cr, kSansFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 12);
    cairo_move_to(cr, x0 + 4, y0 + 192);
    cairo_show_text(cr, (p.name + (p.alpha ? "" : " (rgb)")).c_str());
  }
  sheet.SavePng(out + "/contact-sheet.png", false);
}

// A closer look at one picture over the playfield's deep blue.
static void Preview(const Picture& p, const std::string& assets, const std::string& out) {
  const std::string path = assets + "/" + p.folder + "/" + p.name;
  cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
  const double s = std::max(1.0, std::min(3.0, 900.0 / std::max(p.width, p.height)));
  Canvas view((int)(p.width * s), (int)(p.height * s));
  cairo_t* cr = view.cr();
  cairo_set_source_rgb(cr, 0.03, 0.03, 0.09);
  cairo_paint(cr);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, img, 0, 0);
  cairo_paint(cr);
  cairo_surface_destroy(img);
  view.SavePng(out + "/preview-" + p.name, false);
}

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make-pictures <assets dir> <out dir> [name filter]\n");
    return 2;
  }
  const std::string assets = argv[1], out = argv[2];
  const std::string filter = argc > 3 ? argv[3] : "";
  std::vector<Picture> pics;
  AddSpritePictures(pics);
  AddWeaponPictures(pics);
  AddPanelPictures(pics);
  AddLetterPictures(pics);
  AddSceneryPictures(pics);
  AddGameOverPictures(pics);
  AddMenuPictures(pics);
  int failures = 0;
  for (const Picture& p : pics) {
    if (!filter.empty() && p.name.find(filter) == std::string::npos) continue;
    fs::create_directories(assets + "/" + p.folder);
    Canvas c(p.width, p.height);
    p.draw(c);
    if (!p.alpha && p.opaque) c.Fill({1 / 255.0, 1 / 255.0, 2 / 255.0});
    const std::string path = assets + "/" + p.folder + "/" + p.name;
    if (!c.SavePng(path, p.alpha, !p.alpha && p.opaque)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
    if (!filter.empty()) Preview(p, assets, out);
  }
  fs::create_directories(out);
  ContactSheet(pics, assets, out);
  std::printf("%zu pictures\n", pics.size());
  return failures ? 1 : 0;
}
