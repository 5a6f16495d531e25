// Tells which full-width picture, drawn at the screen's centre over black,
// the last presented frame shows: the message screens are known by their
// banners.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

namespace test_pictures {

// Mean difference per sampled channel between the presented frame and
// `name` drawn centred at (cx, cy) with its alpha thresholded (masked).
inline double Distance(const std::vector<uint32_t>& shown, const std::string& name, int cx, int cy) {
  static std::map<std::string, TImage> loaded;
  TImage& pic = loaded[name];
  if (!pic) pic = LoadImage(name);
  if (!pic || shown.empty()) return 1e9;
  const int left = cx - pic->width / 2, top = cy - pic->height / 2;
  double sum = 0;
  int count = 0;
  for (int y = 4; y < pic->height - 4; y += 7)
    for (int x = 4; x < pic->width - 4; x += 11) {
      const uint32_t p = pic->CellPixel(0, x, y);
      const bool opaque = (p >> 24) >= 128;
      const uint32_t q = shown[size_t(top + y) * 640 + size_t(left + x)];
      for (int shift : {0, 8, 16}) {
        const int want = opaque ? int((p >> shift) & 0xFF) : 0;
        sum += std::abs(want - int((q >> shift) & 0xFF));
        ++count;
      }
    }
  return count ? sum / count : 1e9;
}

// Index of the closest of `names` (each drawn centred at 320, 240), or -1
// when none is close or the closest is not clearly closer than the others.
inline int ClosestBanner(const std::vector<std::string>& names, double within = 16) {
  const std::vector<uint32_t> shown = headless::ReadBackBuffer();
  int best = -1;
  double bestDistance = 1e9, second = 1e9;
  for (size_t i = 0; i < names.size(); ++i) {
    const double d = Distance(shown, names[i], 320, 240);
    if (d < bestDistance) {
      second = bestDistance;
      bestDistance = d;
      best = int(i);
    } else if (d < second) {
      second = d;
    }
  }
  return bestDistance < within && bestDistance < 0.7 * second ? best : -1;
}

inline const std::vector<std::string>& UploadBanners() {
  static const std::vector<std::string> names = {"incbin::gfx_menus\\sending.png", "incbin::gfx_menus\\sended.png",
                                                 "incbin::gfx_menus\\sendingnot.png"};
  return names;
}
enum { kSendingBanner = 0, kSuccessBanner = 1, kFailureBanner = 2 };

}  // namespace test_pictures
