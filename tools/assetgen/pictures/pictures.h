// The catalogue of pictures and the drawing function of each.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

struct Picture {
  std::string folder;  // gfx, gfx_fondo, gfx_gameover, gfx_menus
  std::string name;
  int width, height;
  bool alpha;      // saved with an alpha channel (RGBA) or without (RGB, black = transparent)
  bool opaque;     // without alpha: lift pure black so nothing turns transparent
  void (*draw)(Canvas&);
};

// Each group file adds its pictures.
void AddSpritePictures(std::vector<Picture>& out);
void AddWeaponPictures(std::vector<Picture>& out);
void AddPanelPictures(std::vector<Picture>& out);
void AddLetterPictures(std::vector<Picture>& out);
void AddSceneryPictures(std::vector<Picture>& out);
void AddGameOverPictures(std::vector<Picture>& out);
void AddMenuPictures(std::vector<Picture>& out);

// Shared space painting.
void PaintStars(Canvas& c, uint64_t seed, int count, double maxRadius, double brightness = 1.0);
void PaintNebula(Canvas& c, uint64_t seed, int blobs, Rgb a, Rgb b, double strength, double x0 = 0, double y0 = 0,
                 double w = -1, double h = -1);
void PaintPlanet(cairo_t* cr, double cx, double cy, double r, Rgb body, Rgb shade, Rgb rim, double lightAngle);
// A star sprite (four long points plus glow), centred.
void PaintSparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 1.0);
// Glowing text: blurred coloured halo plus a bright core.
void GlowText(Canvas& c, const std::string& text, const char* family, double size, double cx, double cy, Rgb core,
              Rgb halo, double haloRadius, bool bold = false, double maxWidth = 0);
