// Pixel-accurate overlap of two drawn cells, computed on the decoded pixels.
#include <algorithm>
#include <cmath>

#include "platform/images.h"

namespace {

// Where a cell lies on the screen: screen = position + R * S * (texel - handle).
struct Placement {
  const Image* image;
  int frame;
  int cellX, cellY;  // top-left of the cell in the picture
  double x, y;       // handle position, whole pixels
  double cosA, sinA, sx, sy;

  bool Init(const TImage& img, double px, double py, int f, double degrees, double scaleX, double scaleY) {
    // Anything not a number or far off screen overlaps nothing (and would
    // not fit the pixel loop's integers).
    for (double v : {px, py, degrees, scaleX, scaleY})
      if (!std::isfinite(v)) return false;
    if (!img || scaleX == 0.0 || scaleY == 0.0 || std::fabs(px) > 1e6 || std::fabs(py) > 1e6 ||
        std::fabs(scaleX) > 1e3 || std::fabs(scaleY) > 1e3)
      return false;
    image = img.get();
    frame = f;
    if (!image->CellOrigin(frame, cellX, cellY)) return false;
    x = std::trunc(px);
    y = std::trunc(py);
    double rad = degrees * M_PI / 180.0;
    cosA = std::cos(rad);
    sinA = std::sin(rad);
    sx = scaleX;
    sy = scaleY;
    return true;
  }

  void Bounds(double& x0, double& y0, double& x1, double& y1) const {
    double us[2] = {-image->handleX, image->cellWidth - image->handleX};
    double vs[2] = {-image->handleY, image->cellHeight - image->handleY};
    x0 = y0 = INFINITY;
    x1 = y1 = -INFINITY;
    for (double u : us)
      for (double v : vs) {
        double a = u * sx, b = v * sy;
        double X = x + a * cosA - b * sinA, Y = y + a * sinA + b * cosA;
        x0 = std::min(x0, X), x1 = std::max(x1, X);
        y0 = std::min(y0, Y), y1 = std::max(y1, Y);
      }
  }

  // Whether the texel under screen point (X, Y) is solid.
  bool SolidAt(double X, double Y) const {
    double dx = X - x, dy = Y - y;
    double a = dx * cosA + dy * sinA, b = -dx * sinA + dy * cosA;  // undo the rotation
    double u = a / sx + image->handleX, v = b / sy + image->handleY;
    if (u < 0 || v < 0 || u >= image->cellWidth || v >= image->cellHeight) return false;
    if (!image->hasAlpha) return true;  // no alpha channel: opaque everywhere
    int tx = int(u), ty = int(v);
    return image->rgba[(size_t(cellY + ty) * image->width + (cellX + tx)) * 4 + 3] >= 128;
  }
};

}  // namespace

void ResetCollisions(int) {}  // nothing is kept between tests

bool ImagesCollide2(const TImage& image1, double x1, double y1, int frame1, double rotation1, double scaleX1,
                    double scaleY1, const TImage& image2, double x2, double y2, int frame2, double rotation2,
                    double scaleX2, double scaleY2) {
  Placement a{}, b{};
  if (!a.Init(image1, x1, y1, frame1, rotation1, scaleX1, scaleY1)) return false;
  if (!b.Init(image2, x2, y2, frame2, rotation2, scaleX2, scaleY2)) return false;
  double ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
  a.Bounds(ax0, ay0, ax1, ay1);
  b.Bounds(bx0, by0, bx1, by1);
  // Screen pixels whose centres lie inside both boxes.
  double left = std::max(ax0, bx0), right = std::min(ax1, bx1);
  double top = std::max(ay0, by0), bottom = std::min(ay1, by1);
  if (left >= right || top >= bottom) return false;
  int px0 = int(std::floor(left - 0.5)), px1 = int(std::ceil(right - 0.5));
  int py0 = int(std::floor(top - 0.5)), py1 = int(std::ceil(bottom - 0.5));
  for (int py = py0; py <= py1; ++py)
    for (int px = px0; px <= px1; ++px) {
      double X = px + 0.5, Y = py + 0.5;
      if (a.SolidAt(X, Y) && b.SolidAt(X, Y)) return true;
    }
  return false;
}
