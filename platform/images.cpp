// Pictures: decoding, cells and the textures made from them.
#include "platform/images.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/decode_ahead_internal.h"
#include "platform/embedded.h"
#include "platform/graphics_internal.h"
#include "platform/png_decode.h"

namespace {

// A flags value of -1 selects the default pair; every other value, including 0, is kept exactly as
// given.
int ResolveFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

// Black becomes transparent, as a masked picture without alpha expects.
void MaskBlack(std::vector<uint8_t>& rgba) {
  // Steps one RGBA texel at a time, and the i + 3 bound skips a trailing partial texel. Only pure
  // black loses its alpha, so a texel of (0, 0, 1) stays visible.
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
}

// Names containing "::" come from the embedded table: data then points into that table and bytes
// stays unused. Otherwise the file is read into bytes and data points into it, so bytes must
// outlive every use of data. An empty file still returns true, with size 0.
bool ReadBytes(const std::string& name, std::vector<uint8_t>& bytes, const uint8_t*& data, size_t& size) {
  if (name.find("::") != std::string::npos) {
    const EmbeddedFile* file = FindEmbeddedFile(name);
    if (!file) return false;
    data = file->data;
    size = file->size;
    return true;
  }
  std::ifstream in(name, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  data = bytes.data();
  size = bytes.size();
  return true;
}

// Smallest box around the texels with alpha above 0 (empty when none).
CellBox VisibleBox(const std::vector<uint32_t>& argb, int w, int h) {
  // The bounds start inverted so that the first visible texel sets all four; x1 still at -1 after
  // the loops means nothing showed.
  int x0 = w, y0 = h, x1 = -1, y1 = -1;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (argb[size_t(y) * w + x] >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  if (x1 < 0) return CellBox{};
  // Visible texels spanning x 2..5 and y 1..3 give {2, 1, 4, 3}.
  return CellBox{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Grows the box by one texel on each side, clipped to the w x h texture, and returns an empty box
// unchanged. For example, {0, 1, 4, 3} in an 8 x 8 texture becomes {0, 0, 5, 5}.
CellBox Padded(const CellBox& b, int w, int h) {
  if (b.w == 0) return b;
  int x0 = std::max(0, b.x - 1), y0 = std::max(0, b.y - 1);
  int x1 = std::min(w, b.x + b.w + 1), y1 = std::min(h, b.y + b.h + 1);
  return CellBox{x0, y0, x1 - x0, y1 - y0};
}

// The texels of one cell as the renderer takes them; masked cuts the alpha
// at 128 to 0 or 255. OpenGL gets the back buffer's own pixel format. The
// software renderer keeps RGBA: its blitter rounds blends of matching
// formats differently, and the picture must not change.
std::vector<uint32_t> CellTexels(const Image& image, int cx, int cy, bool masked, bool native) {
  int w = image.cellWidth, h = image.cellHeight;
  std::vector<uint32_t> texels(size_t(w) * h);
  for (int row = 0; row < h; ++row) {
    // Rows are read from the whole picture, with a stride of image.width texels starting at the
    // cell's origin.
    const uint8_t* in = &image.rgba[(size_t(cy + row) * image.width + cx) * 4];
    uint32_t* out = &texels[size_t(row) * w];
    for (int i = 0; i < w; ++i, in += 4) {
      uint32_t a = in[3];
      // The masked cut means alpha 127 becomes 0 and alpha 128 becomes 255.
      if (masked) a = a >= 128 ? 255 : 0;
      // Native packs R into bits 16..23 and B into bits 0..7; the other branch swaps R and B. Each
      // packing matches its format from TexelFormat.
      out[i] = native ? a << 24 | uint32_t(in[0]) << 16 | uint32_t(in[1]) << 8 | in[2]
                      : a << 24 | uint32_t(in[2]) << 16 | uint32_t(in[1]) << 8 | in[0];
    }
  }
  return texels;
}

uint32_t TexelFormat(bool native) { return native ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888; }

// A texture holding `texels` (w x h), with where anything shows in it.
CellTexture MakeTexture(SDL_Renderer* renderer, const std::vector<uint32_t>& texels, int w, int h, bool native,
                        SDL_ScaleMode scaling) {
  CellTexture cell;
  cell.visible = VisibleBox(texels, w, h);
  // The cell is opaque only when every texel has alpha 255.
  cell.opaque = std::all_of(texels.begin(), texels.end(), [](uint32_t p) { return p >> 24 == 255; });
  cell.padded = Padded(cell.visible, w, h);
  cell.texture = SDL_CreateTexture(renderer, TexelFormat(native), SDL_TEXTUREACCESS_STATIC, w, h);
  // The boxes and the opaque flag are filled in even when creation fails; callers test texture for
  // null.
  if (!cell.texture) return cell;
  SDL_UpdateTexture(cell.texture, nullptr, texels.data(), w * 4);
  SDL_SetTextureScaleMode(cell.texture, scaling);
  return cell;
}

SDL_ScaleMode ScalingOf(const Image& image) {
  return (image.flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
}

CellTexture MakeCellTexture(SDL_Renderer* renderer, const Image& image, int frame, bool masked) {
  int cx = 0, cy = 0;
  // A cell outside the picture yields an empty CellTexture with a null texture.
  if (!image.CellOrigin(frame, cx, cy)) return CellTexture{};
  const bool native = gfx_internal::NativeTextures();
  return MakeTexture(renderer, CellTexels(image, cx, cy, masked, native), image.cellWidth, image.cellHeight, native,
                     ScalingOf(image));
}

// The software renderer draws a smoothly scaled cell by stretching it into
// a scratch picture of the drawn size and blending that. This makes the
// same stretched picture once, with SDL's own stretch, so that it can be
// blended again frame after frame with the same result.
CellTexture MakeStretchedTexture(SDL_Renderer* renderer, const Image& image, int frame, bool masked, int width,
                                 int height) {
  int cx = 0, cy = 0;
  if (!image.CellOrigin(frame, cx, cy)) return CellTexture{};
  // Always uses the RGBA packing, because StretchedCellOf asks for stretched cells only when
  // textures are not native.
  std::vector<uint32_t> texels = CellTexels(image, cx, cy, masked, false);
  std::vector<uint32_t> stretched(size_t(width) * height);
  // Both surfaces wrap the vectors' memory, so they are freed before texels and stretched go out
  // of scope.
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(texels.data(), image.cellWidth, image.cellHeight, 32,
                                                         image.cellWidth * 4, TexelFormat(false));
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormatFrom(stretched.data(), width, height, 32, width * 4,
                                                       TexelFormat(false));
  const bool done = from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0;
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  if (!done) return CellTexture{};
  // Nearest scaling, because the picture is already at its drawn size.
  return MakeTexture(renderer, stretched, width, height, false, SDL_ScaleModeNearest);
}

}  // namespace

// Textures are destroyed only while their generation matches and a renderer exists; in every case
// the cell lists and stretched entries are emptied.
void Image::Backend::Release() {
  // Textures of an older renderer died with it.
  bool live = generation == gfx_internal::Generation() && gfx_internal::Renderer();
  for (auto* list : {&cells, &maskCells}) {
    if (live)
      for (const CellTexture& c : *list)
        if (c.texture) SDL_DestroyTexture(c.texture);
    list->clear();
  }
  if (live)
    for (const StretchedCell& s : stretched)
      if (s.cell.texture) SDL_DestroyTexture(s.cell.texture);
  stretched.clear();
}

namespace {
// The backend of an image for the current renderer.
Image::Backend& CurrentBackend(Image& image) {
  // Creates the backend on first use. A new generation or a dirty flag (set by GrabImage) drops
  // every texture, so each is rebuilt from rgba on its next request.
  if (!image.backend) image.backend = std::make_shared<Image::Backend>();
  Image::Backend& b = *image.backend;
  if (b.generation != gfx_internal::Generation() || b.dirty) {
    b.Release();
    b.generation = gfx_internal::Generation();
    b.dirty = false;
  }
  return b;
}

// Stretched cells are kept for large draws only, and only once a size has
// been drawn twice: a cell whose size changes every frame would otherwise
// make a picture per frame.
constexpr int kSmallestStretchedArea = 64 * 64;
// Caps the stretched entries kept per image at 8. The area limit is 4096 texels, so 64 x 64
// qualifies but 100 x 40 (4000) does not.
constexpr size_t kStretchedPerImage = 8;
// A single counter shared by all images; each use takes the next value, so a smaller lastUse means
// an older use.
uint64_t stretchedUses = 0;
}  // namespace

namespace gfx_internal {
const CellTexture* StretchedCellOf(Image& image, int frame, bool masked, int width, int height) {
  SDL_Renderer* renderer = Renderer();
  // Returns null for a native-texture renderer, an unfiltered image, an invalid frame, or a size
  // outside the limits.
  if (!renderer || NativeTextures() || !(image.flags & FILTEREDIMAGE) || frame < 0 || frame >= image.cellCount ||
      width <= 0 || height <= 0 || int64_t(width) * height < kSmallestStretchedArea || width > 4096 || height > 4096)
    return nullptr;
  Image::Backend& b = CurrentBackend(image);
  auto same = [&](const Image::Backend::StretchedCell& s) {
    return s.frame == frame && s.masked == masked && s.width == width && s.height == height;
  };
  auto found = std::find_if(b.stretched.begin(), b.stretched.end(), same);
  if (found == b.stretched.end()) {  // first sight of this size: noted only
    // When the list is full, the entry with the smallest lastUse is evicted and its texture
    // destroyed to make room.
    if (b.stretched.size() >= kStretchedPerImage) {
      auto oldest = std::min_element(b.stretched.begin(), b.stretched.end(),
                                     [](const auto& l, const auto& r) { return l.lastUse < r.lastUse; });
      if (oldest->cell.texture) SDL_DestroyTexture(oldest->cell.texture);
      b.stretched.erase(oldest);
    }
    b.stretched.push_back({frame, masked, width, height, ++stretchedUses, CellTexture{}});
    return nullptr;
  }
  found->lastUse = ++stretchedUses;
  // The second request for a size builds its texture. If building fails, the entry keeps a null
  // texture and later requests try again.
  if (!found->cell.texture) found->cell = MakeStretchedTexture(renderer, image, frame, masked, width, height);
  return found->cell.texture ? &found->cell : nullptr;
}

const CellTexture* CellTextureOf(Image& image, int frame, bool masked) {
  SDL_Renderer* renderer = Renderer();
  if (!renderer || frame < 0 || frame >= image.cellCount) return nullptr;
  Image::Backend& b = CurrentBackend(image);
  auto& list = masked ? b.maskCells : b.cells;
  // The list holds one slot per frame, sized to cellCount on demand; masked and unmasked textures
  // are kept in separate lists.
  if (list.size() != size_t(image.cellCount)) list.assign(size_t(image.cellCount), CellTexture{});
  if (!list[frame].texture) list[frame] = MakeCellTexture(renderer, image, frame, masked);
  return list[frame].texture ? &list[frame] : nullptr;
}
}  // namespace gfx_internal

bool Image::CellOrigin(int frame, int& x, int& y) const {
  if (frame < 0 || frame >= cellCount || cellWidth <= 0 || cellHeight <= 0) return false;
  // Cells are counted along the picture's rows. For example, width 256 with cellWidth 64 gives 4
  // per row, and firstCell 2 with frame 3 gives index 5, so x = 64 and y = cellHeight.
  int perRow = width / cellWidth;
  if (perRow <= 0) return false;
  int index = firstCell + frame;
  x = (index % perRow) * cellWidth;
  y = (index / perRow) * cellHeight;
  // x and y are written even when this returns false because the cell's row runs below the
  // picture.
  return y + cellHeight <= height;
}

uint32_t Image::CellPixel(int frame, int x, int y) const {
  int cx = 0, cy = 0;
  if (x < 0 || y < 0 || x >= cellWidth || y >= cellHeight || !CellOrigin(frame, cx, cy)) return 0;
  const uint8_t* p = &rgba[(size_t(cy + y) * width + (cx + x)) * 4];
  // Packs the stored bytes as they are, so masking shows here only through alpha that MaskBlack
  // already cleared.
  return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

namespace {

TImage ImageOf(DecodedPicture& picture, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags) {
  // A cell size of 0 or less means one cell covering the whole picture.
  if (cellWidth <= 0 || cellHeight <= 0) {
    cellWidth = picture.width;
    cellHeight = picture.height;
  }
  // Cells whose index runs past the picture are not caught here; CellOrigin rejects them later.
  if (cellCount < 1 || firstCell < 0 || cellWidth > picture.width || cellHeight > picture.height) return nullptr;
  auto image = std::make_shared<Image>();
  image->width = picture.width;
  image->height = picture.height;
  image->cellWidth = cellWidth;
  image->cellHeight = cellHeight;
  image->firstCell = firstCell;
  image->cellCount = cellCount;
  image->flags = ResolveFlags(flags);
  image->hasAlpha = picture.hasAlpha;
  // Moving the pixels leaves the caller's DecodedPicture without them.
  image->rgba = std::move(picture.rgba);
  // A picture that has its own alpha keeps it; only one without alpha has its black cleared.
  if ((image->flags & MASKEDIMAGE) && !image->hasAlpha) MaskBlack(image->rgba);
  return image;
}

// A picture decoded ahead is taken as it is; others are decoded now.
TImage LoadNamed(const std::string& name, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags) {
  DecodedPicture picture;
  bool decoded = false;
  // A true return means the name was handled ahead. decoded false is then a failed decode, and the
  // name is not read again.
  if (decode_ahead::TakePicture(name, picture, decoded))
    return decoded ? ImageOf(picture, cellWidth, cellHeight, firstCell, cellCount, flags) : nullptr;
  std::vector<uint8_t> bytes;
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadBytes(name, bytes, data, size)) return nullptr;
  return LoadImageFromMemory(data, size, cellWidth, cellHeight, firstCell, cellCount, flags);
}

}  // namespace

TImage LoadImageFromMemory(const uint8_t* data, size_t size, int cellWidth, int cellHeight, int firstCell,
                           int cellCount, int flags) {
  DecodedPicture picture;
  if (!DecodePng(data, size, picture)) return nullptr;
  return ImageOf(picture, cellWidth, cellHeight, firstCell, cellCount, flags);
}

TImage LoadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell, int cellCount,
                     int flags) {
  // Unlike LoadImage, which passes 0 to mean the whole picture, this refuses cell sizes of 0 or
  // less.
  if (cellWidth <= 0 || cellHeight <= 0) return nullptr;
  return LoadNamed(name, cellWidth, cellHeight, firstCell, cellCount, flags);
}

TImage LoadImage(const std::string& name, int flags) { return LoadNamed(name, 0, 0, 0, 1, flags); }

void MidHandleImage(const TImage& image) {
  if (!image) return;
  // A cell 33 wide gets handleX 16.5.
  image->handleX = image->cellWidth / 2.0;
  image->handleY = image->cellHeight / 2.0;
}

void SetImageHandle(const TImage& image, double x, double y) {
  if (!image) return;
  image->handleX = x;
  image->handleY = y;
}

int ImageWidth(const TImage& image) { return image ? image->cellWidth : 0; }
int ImageHeight(const TImage& image) { return image ? image->cellHeight : 0; }

TImage CreateImage(int width, int height, int frames, int flags) {
  // Refused rather than allocated: no screen needs more than a few screens' worth.
  if (width <= 0 || height <= 0 || frames <= 0 || int64_t(width) * frames > 16384 || height > 16384)
    return nullptr;
  auto image = std::make_shared<Image>();
  // Frames sit side by side in a single row, so CellOrigin places frame n at x = n * width.
  image->width = width * frames;
  image->height = height;
  image->cellWidth = width;
  image->cellHeight = height;
  image->cellCount = frames;
  image->flags = ResolveFlags(flags);
  image->hasAlpha = true;  // empty until grabbed into
  // Every byte is zero, so the image starts as transparent black.
  image->rgba.assign(size_t(image->width) * height * 4, 0);
  return image;
}

void GrabImage(const TImage& image, int x, int y, int frame) {
  int cx = 0, cy = 0;
  // Nothing is changed for a null image, an invalid frame, or a failed read-back.
  if (!image || !image->CellOrigin(frame, cx, cy)) return;
  std::vector<uint8_t> area;
  if (!gfx_internal::ReadBackArea(x, y, image->cellWidth, image->cellHeight, area)) return;
  // Black is cleared whenever the image is masked, whatever hasAlpha says.
  if (image->flags & MASKEDIMAGE) MaskBlack(area);
  size_t rowBytes = size_t(image->cellWidth) * 4;
  for (int row = 0; row < image->cellHeight; ++row)
    std::copy_n(&area[row * rowBytes], rowBytes, &image->rgba[(size_t(cy + row) * image->width + cx) * 4]);
  // Marking the backend dirty makes CurrentBackend discard the old textures before the next draw.
  if (image->backend) image->backend->dirty = true;
}
