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

// Lays every picture out in rows of 8 cells, each 240x200, reading the files back from disk. Rows
// round up, so 50 pictures make 7 rows.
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
        // Alternates two greys every 8 pixels over a 172-pixel-high area inset 4 pixels into the
        // cell.
        const double v = ((cx / 8 + cy / 8) % 2) ? 0.22 : 0.28;
        cairo_set_source_rgb(cr, v, v, v);
        cairo_rectangle(cr, x0 + 4 + cx, y0 + 4 + cy, 8, 8);
        cairo_fill(cr);
      }
    const std::string path = assets + "/" + p.folder + "/" + p.name;
    // cairo gives an error surface rather than null for an unreadable file, so the status is
    // checked and the surface is destroyed either way.
    cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
      // Fits the picture into 232x172 and keeps its aspect; 640x480 gives min(0.3625, 0.358) =
      // 0.358.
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
    // Labels the cell with the file name and marks pictures saved without alpha as (rgb).
    cairo_show_text(cr, (p.name + (p.alpha ? "" : " (rgb)")).c_str());
  }
  sheet.SavePng(out + "/contact-sheet.png", false);
}

// A closer look at one picture over the playfield's deep blue.
static void Preview(const Picture& p, const std::string& assets, const std::string& out) {
  const std::string path = assets + "/" + p.folder + "/" + p.name;
  cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
  // The scale is 900 over the longer side, clamped to 1..3. A 640x480 picture gets 1.41, and a
  // 42x44 picture gets 3.
  const double s = std::max(1.0, std::min(3.0, 900.0 / std::max(p.width, p.height)));
  // The view is the scaled size truncated to whole pixels. It is painted deep blue before the
  // picture goes on top.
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

// The ten scenery sets as the playfield shows them: background and
// foreground at (-5, -5) over black, clipped to the 510-unit playfield.
static void ScenerySheet(const std::string& assets, const std::string& out) {
  // Front layer names in set order, paired by index with fondo1 to fondo10.
  const char* fronts[10] = {"frente1", "frente2", "frente3", "frente4b", "frente5c",
                            "frente6", "frente7b", "frente8", "frente9", "frente10"};
  // A grid of five by two cells of 515x485. Each cell holds a 510x480 playfield clip, which leaves
  // 5-pixel grey gaps.
  Canvas sheet(5 * 515, 2 * 485);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_paint(cr);
  for (int i = 0; i < 10; ++i) {
    const double x0 = (i % 5) * 515, y0 = (i / 5) * 485;
    cairo_save(cr);
    cairo_rectangle(cr, x0, y0, 510, 480);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    // The background goes first and then the front, both offset (-5, -5) from the cell corner and
    // cut by the clip.
    for (const std::string& name : {"fondo" + std::to_string(i + 1), std::string(fronts[i])}) {
      cairo_surface_t* img = cairo_image_surface_create_from_png((assets + "/gfx_fondo/" + name + ".png").c_str());
      cairo_set_source_surface(cr, img, x0 - 5, y0 - 5);
      cairo_paint(cr);
      cairo_surface_destroy(img);
    }
    cairo_restore(cr);
  }
  sheet.SavePng(out + "/scenery-sheet.png", false);
}

// Menu screens put together the way the screens draw their layers: glows
// added, titles alpha blended, each at its screen's point and scale.
namespace {
// One image drawn on a menu screen. It holds a file stem, a position, a uniform scale, whether (x,
// y) is the image's centre rather than its top-left corner, and whether it is added instead of
// blended.
struct Layer {
  const char* name;
  double x, y, scale;
  bool centred, additive;
};
}  // namespace

static void ScreensSheet(const std::string& assets, const std::string& out) {
  // One layer list per screen, drawn in list order, so each later layer lands over the earlier
  // ones.
  const std::vector<std::vector<Layer>> screens = {
      {{"fondomenu", 0, 0, 1, false, false}, {"planetas", 0, 0, 1, false, false},
       {"estelaTitulo", 320, 140, 0.75, true, true}, {"glintGlow", 320, 140, 0.75, true, true},
       {"PebbleGlow", 320, 140, 0.75, true, true}, {"titulob", 320, 140, 0.75, true, false},
       {"marca1", 320, 265, 0.5, true, true}, {"marca2", 320, 265, 0.5, true, true},
       {"web", 320, 440, 1, true, true}},
      {{"fondoOptionsb", 0, 0, 1, false, false}, {"optionsEstela1", 80, 20, 1, false, true},
       {"optionsEstela2", 80, 20, 1, false, true}, {"options", 80, 20, 1, false, false},
       {"marca1", -10, 165, 1, false, true}, {"marca2", -10, 165, 1, false, true}},
      {{"keyfondo", 0, 0, 1, false, false}, {"configureKeye1", 80, -30, 1, false, true},
       {"configureKeye2", 80, -30, 1, false, true}, {"configureKey", 80, -30, 1, false, false},
       {"allbuttons", 20, 180, 1, false, false}},
      {{"fondoscore", 0, 0, 1, false, false}, {"beste1", 135, -20, 0.8, false, true},
       {"beste2", 135, -20, 0.8, false, true}, {"best", 135, -20, 0.8, false, false}},
      {{"exitFondo", 0, 0, 1, false, false}, {"estelaexitgame", 80, 90, 1, false, true},
       {"nubeexitgame", 80, 90, 1, false, true}, {"exitgame", 80, 90, 1, false, true},
       {"exitgamemate", 80, 90, 1, false, false}, {"marca1", 150, 270, 0.5, false, true},
       {"marca2", 150, 270, 0.5, false, true}},
      {{"fondoesta", 0, 0, 1, false, false}},
      {{"fondoGameOver", 0, 0, 1, false, true}, {"ojos", 165, 100, 1, false, true}},
      {{"donate", 0, 0, 1, false, false}, {"donateo", 320, 350, 1, true, false}, {"exitg", 320, 400, 1, true, false}},
      {{"sending", 320, 240, 1, true, false}, {"press", 320, 400, 1, true, false}},
  };
  // Three by three cells of 645x485, one for each of the nine screens, with 5-pixel gaps.
  Canvas sheet(3 * 645, 3 * 485);
  cairo_t* cr = sheet.cr();
  cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
  cairo_paint(cr);
  for (size_t i = 0; i < screens.size(); ++i) {
    const double x0 = (i % 3) * 645, y0 = (i / 3) * 485;
    Canvas screen(640, 480);
    cairo_t* s = screen.cr();
    cairo_set_source_rgb(s, 0, 0, 0);
    cairo_paint(s);
    for (const Layer& l : screens[i]) {
      std::string path = assets + "/gfx_menus/" + l.name + ".png";
      // Looks in gfx_menus first and falls back to gfx_gameover for names that are only there.
      if (!fs::exists(path)) path = assets + "/gfx_gameover/" + l.name + ".png";
      cairo_surface_t* img = cairo_image_surface_create_from_png(path.c_str());
      const double w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
      cairo_save(s);
      cairo_translate(s, l.x, l.y);
      cairo_scale(s, l.scale, l.scale);
      // The centring shift comes after scaling, so it moves by half the unscaled size. A 400-wide
      // image at (320, y) with scale 0.75 spans x=170 to 470.
      if (l.centred) cairo_translate(s, -w / 2, -h / 2);
      // The operator is set inside save/restore, so it applies to this layer only.
      cairo_set_operator(s, l.additive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
      cairo_set_source_surface(s, img, 0, 0);
      cairo_paint(s);
      cairo_restore(s);
      cairo_surface_destroy(img);
    }
    // Screen 6 is the end-of-game screen, which also draws single cells from the letter sheet.
    if (i == 6) {
      // The end-of-game words, letters centred on their places.
      const int xs[15] = {70, 100, 130, 160, 210, 240, 270, 300, 330, 380, 410, 460, 490, 520, 550};
      // Frame numbers index the 64-pixel grid of Fuentes.png, 8 per row, so frame 24 is at column
      // 0, row 3.
      const int frames[15] = {24, 14, 20, 17, 22, 14, 17, 11, 3, 8, 18, 12, 8, 13, 4};
      cairo_surface_t* font = cairo_image_surface_create_from_png((assets + "/gfx_gameover/Fuentes.png").c_str());
      for (int k = 0; k < 15; ++k) {
        cairo_save(s);
        // Each 64x64 window is centred on (xs[k], 300). The sheet is offset so that only the
        // chosen frame shows through the clip, and it is added at 80%.
        cairo_translate(s, xs[k] - 32, 300 - 32);
        cairo_rectangle(s, 0, 0, 64, 64);
        cairo_clip(s);
        cairo_set_operator(s, CAIRO_OPERATOR_ADD);
        cairo_set_source_surface(s, font, -(frames[k] % 8) * 64, -(frames[k] / 8) * 64);
        cairo_paint_with_alpha(s, 0.8);
        cairo_restore(s);
      }
      cairo_surface_destroy(font);
    }
    sheet.Paint(screen, x0, y0);
  }
  sheet.SavePng(out + "/screens-sheet.png", false);
}

// Each scenery set with a wave's formation, the ship, a few shots and the
// side panel, to judge how the sprites read over every background.
static void PlayfieldSheet(const std::string& assets, const std::string& out) {
  const char* fronts[10] = {"frente1", "frente2", "frente3", "frente4b", "frente5c",
                            "frente6", "frente7b", "frente8", "frente9", "frente10"};
  const char* sheets[3] = {"spritesi", "spritesj", "spritesk"};
  // Paths are relative to the assets folder. The panel, shots and bonus sheets are loaded once and
  // freed after the loop.
  auto load = [&](const std::string& rel) { return cairo_image_surface_create_from_png((assets + "/" + rel).c_str()); };
  cairo_surface_t* panel = load("gfx/paneld.png");
  cairo_surface_t* shots = load("gfx/weapon3.png");
  cairo_surface_t* ufo = load("gfx/neobonus4.png");
  Canvas sheet(5 * 645, 2 * 485);
  cairo_t* cr = sheet.cr();
  // Nothing is painted on the sheet itself, so its gaps stay transparent and come out black when
  // saved without alpha.
  for (int i = 0; i < 10; ++i) {
    Canvas screen(640, 480);
    cairo_t* s = screen.cr();
    cairo_set_source_rgb(s, 0, 0, 0);
    cairo_paint(s);
    for (const std::string& name : {"gfx_fondo/fondo" + std::to_string(i + 1) + ".png",
                                    "gfx_fondo/" + std::string(fronts[i]) + ".png"}) {
      cairo_surface_t* img = load(name);
      cairo_set_source_surface(s, img, -5, -5);
      cairo_paint(s);
      cairo_surface_destroy(img);
    }
    // The three sprite sheets take turns by set: i = 0, 3, 6 and 9 use the first.
    cairo_surface_t* sprites = load("gfx/" + std::string(sheets[i % 3]) + ".png");
    // Draws one frame of a sheet that is perRow frames wide, centred on (x, y) and scaled by (sx,
    // sy). The clip covers one cw by ch cell, and the source offset brings column frame%perRow and
    // row frame/perRow under it; frame 13 with 3 per row is column 1, row 4.
    auto cell = [&](cairo_surface_t* img, int cw, int ch, int perRow, int frame, double x, double y, double sx,
                    double sy) {
      cairo_save(s);
      cairo_translate(s, x, y);
      cairo_scale(s, sx, sy);
      cairo_rectangle(s, -cw / 2.0, -ch / 2.0, cw, ch);
      cairo_clip(s);
      cairo_set_source_surface(s, img, -cw / 2.0 - (frame % perRow) * cw, -ch / 2.0 - (frame / perRow) * ch);
      cairo_paint(s);
      cairo_restore(s);
    };
    // Each formation row starts at the frame listed here and cycles through three frames by
    // column, drawn at half size on a 42-pixel grid from (90, 80).
    const int rowCells[5] = {9, 6, 6, 3, 0};
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 8; ++col)
        cell(sprites, 86, 86, 3, rowCells[row] + (col % 3), 90 + col * 42, 80 + row * 42, 0.5, 0.5);
    // The ship uses frame 13 near the bottom, drawn at 0.7 by 0.8.
    cell(sprites, 86, 86, 3, 13, 250, 460, 0.7, 0.8);
    // The bonus sprite's frame rotates through four by set index.
    cell(ufo, 86, 86, 4, i % 4, 150, 50, 0.6, 0.6);
    // Shots as the game draws them: additive, enemy shots at 0.4.
    cairo_set_operator(s, CAIRO_OPERATOR_ADD);
    cell(shots, 28, 28, 6, 4, 250, 380, 0.8, 0.9);
    for (int k = 0; k < 4; ++k) cell(shots, 28, 28, 6, 0, 130 + k * 80, 300 + (k % 2) * 40, 0.4, 0.4);
    // The operator goes back to OVER so the extras and the panel blend normally.
    cairo_set_operator(s, CAIRO_OPERATOR_OVER);
    // Sets with i = 1, 4 and 7 also show the beam, the shield and the capsules.
    if (i % 3 == 1) {
      // Superlaser and bubble shield on the ship, a capsule falling.
      cairo_surface_t* beam = load("gfx/superlaser.png");
      cairo_save(s);
      cairo_set_operator(s, CAIRO_OPERATOR_ADD);
      // The beam's image starts 3 pixels left of x=250 and 242 above y=213.
      cairo_set_source_surface(s, beam, 250 - 3, 213 - 242);
      cairo_paint(s);
      cairo_restore(s);
      cairo_surface_destroy(beam);
      cairo_surface_t* bubble = load("gfx/escudoburbuja3.png");
      cairo_save(s);
      cairo_translate(s, 247, 443);
      cairo_scale(s, 0.8, 0.8);
      cairo_set_source_surface(s, bubble, -43, -43);
      // The shield is drawn on the ship's spot at 80% size and half opacity.
      cairo_paint_with_alpha(s, 0.5);
      cairo_restore(s);
      cairo_surface_destroy(bubble);
      cairo_surface_t* caps = load("gfx/bonuss.png");
      for (int k = 0; k < 4; ++k) cell(caps, 24, 24, 4, k, 330 + k * 30, 400, 1, 1);
      cairo_surface_destroy(caps);
    }
    // The side panel sits just right of the 510-pixel playfield.
    cairo_set_source_surface(s, panel, 510, 0);
    cairo_paint(s);
    cairo_surface_destroy(sprites);
    sheet.Paint(screen, (i % 5) * 645, (i / 5) * 485);
  }
  cairo_surface_destroy(panel);
  cairo_surface_destroy(shots);
  cairo_surface_destroy(ufo);
  (void)cr;
  sheet.SavePng(out + "/playfield-sheet.png", false);
}

// Draws every registered picture, or, given a third argument, only those whose file name contains
// it, and then builds the review sheets.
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
    // An empty filter keeps every picture; otherwise the filter is a plain substring match on the
    // file name.
    if (!filter.empty() && p.name.find(filter) == std::string::npos) continue;
    fs::create_directories(assets + "/" + p.folder);
    Canvas c(p.width, p.height);
    p.draw(c);
    // Pictures saved without alpha and marked opaque get a (1,1,2)/255 backdrop behind any
    // transparency. That is the colour liftBlack gives exact black, so these files end up with no
    // (0,0,0) pixel.
    if (!p.alpha && p.opaque) c.Fill({1 / 255.0, 1 / 255.0, 2 / 255.0});
    const std::string path = assets + "/" + p.folder + "/" + p.name;
    if (!c.SavePng(path, p.alpha, !p.alpha && p.opaque)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++failures;
    }
    // With a filter set, each matching picture also gets an enlarged preview.
    if (!filter.empty()) Preview(p, assets, out);
  }
  fs::create_directories(out);
  // The sheets always cover the full list and read whatever files are on disk, even when a filter
  // limited what was redrawn.
  ContactSheet(pics, assets, out);
  ScenerySheet(assets, out);
  ScreensSheet(assets, out);
  PlayfieldSheet(assets, out);
  // Counts all registered pictures, not only the filtered ones.
  std::printf("%zu pictures\n", pics.size());
  // Exit status is 1 if any picture failed to save and 0 otherwise; a usage error exits with 2
  // above.
  return failures ? 1 : 0;
}
