// Pictures: single images and strips of equal cells, loaded from embedded
// PNGs, plus pixel-accurate collision between drawn cells.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

constexpr int MASKEDIMAGE = 1;    // black is transparent when the picture has no alpha
constexpr int FILTEREDIMAGE = 2;  // smooth scaling
constexpr int MIPMAPPEDIMAGE = 4;
constexpr int DYNAMICIMAGE = 8;   // may be grabbed into

class Image;
using TImage = std::shared_ptr<Image>;

// Decoded pixels of one image, kept for collision tests and to rebuild
// textures when the display is reopened. Straight (not premultiplied) RGBA.
class Image {
 public:
  int width = 0;        // whole picture
  int height = 0;
  int cellWidth = 0;    // one cell
  int cellHeight = 0;
  int cellCount = 1;
  int firstCell = 0;    // picture cell shown as frame 0
  int flags = 0;
  bool hasAlpha = false;  // the source picture had an alpha channel
  double handleX = 0, handleY = 0;
  std::vector<uint8_t> rgba;  // width * height * 4

  // Backend data (textures); owned by the drawing layer.
  struct Backend;
  std::shared_ptr<Backend> backend;

  // Top-left pixel of a cell in the picture; cells are numbered row by row.
  // Returns false when the cell lies outside the picture.
  bool CellOrigin(int frame, int& x, int& y) const;
  // Pixel (x, y) of a cell as straight 0xAARRGGBB; 0 outside the cell.
  uint32_t CellPixel(int frame, int x, int y) const;
};

// flags -1 means MASKEDIMAGE | FILTEREDIMAGE. Null when the name does not
// load or the bytes do not decode.
TImage LoadImage(const std::string& name, int flags = -1);
TImage LoadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell, int cellCount,
                     int flags = -1);
// Decode PNG bytes directly (used by loaders and tests).
TImage LoadImageFromMemory(const uint8_t* data, size_t size, int cellWidth, int cellHeight, int firstCell,
                           int cellCount, int flags = -1);
void MidHandleImage(const TImage& image);
void SetImageHandle(const TImage& image, double x, double y);
int ImageWidth(const TImage& image);   // cell width
int ImageHeight(const TImage& image);  // cell height
TImage CreateImage(int width, int height, int frames = 1, int flags = -1);
// Copies the back-buffer area at (x, y) of the image's cell size into a cell.
void GrabImage(const TImage& image, int x, int y, int frame = 0);

void ResetCollisions(int mask = 0);
// True when the two cells, each placed around its handle at a whole-pixel
// position with its rotation (degrees) and scale, cover a common screen pixel
// with alpha >= 128 in both. An image without alpha is opaque everywhere.
bool ImagesCollide2(const TImage& image1, double x1, double y1, int frame1, double rotation1, double scaleX1,
                    double scaleY1, const TImage& image2, double x2, double y2, int frame2, double rotation2,
                    double scaleX2, double scaleY2);
