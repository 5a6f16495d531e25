// Pictures: decoding, cells and the textures made from them.
#include "platform/images.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/embedded.h"
#include "platform/graphics_internal.h"
#include "platform/png_decode.h"

namespace {

int ResolveFlags(int flags) { return flags == -1 ? (MASKEDIMAGE | FILTEREDIMAGE) : flags; }

// Black becomes transparent, as a masked picture without alpha expects.
void MaskBlack(std::vector<uint8_t>& rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4)
    if (rgba[i] == 0 && rgba[i + 1] == 0 && rgba[i + 2] == 0) rgba[i + 3] = 0;
}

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

// A texture of one cell; masked cuts the alpha at 128 to 0 or 255.
SDL_Texture* MakeCellTexture(SDL_Renderer* renderer, const Image& image, int frame, bool masked) {
  int cx = 0, cy = 0;
  if (!image.CellOrigin(frame, cx, cy)) return nullptr;
  int w = image.cellWidth, h = image.cellHeight;
  std::vector<uint8_t> cell(size_t(w) * h * 4);
  for (int row = 0; row < h; ++row)
    std::copy_n(&image.rgba[(size_t(cy + row) * image.width + cx) * 4], size_t(w) * 4, &cell[size_t(row) * w * 4]);
  if (masked)
    for (size_t i = 3; i < cell.size(); i += 4) cell[i] = cell[i] >= 128 ? 255 : 0;
  SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, cell.data(), w * 4);
  SDL_SetTextureScaleMode(t, (image.flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

}  // namespace

void Image::Backend::Release() {
  // Textures of an older renderer died with it.
  bool live = generation == gfx_internal::Generation() && gfx_internal::Renderer();
  for (auto* list : {&cells, &maskCells}) {
    if (live)
      for (SDL_Texture* t : *list)
        if (t) SDL_DestroyTexture(t);
    list->clear();
  }
}

namespace gfx_internal {
SDL_Texture* CellTexture(Image& image, int frame, bool masked) {
  SDL_Renderer* renderer = Renderer();
  if (!renderer || frame < 0 || frame >= image.cellCount) return nullptr;
  if (!image.backend) image.backend = std::make_shared<Image::Backend>();
  Image::Backend& b = *image.backend;
  if (b.generation != Generation() || b.dirty) {
    b.Release();
    b.generation = Generation();
    b.dirty = false;
  }
  auto& list = masked ? b.maskCells : b.cells;
  if (list.size() != size_t(image.cellCount)) list.assign(size_t(image.cellCount), nullptr);
  if (!list[frame]) list[frame] = MakeCellTexture(renderer, image, frame, masked);
  return list[frame];
}
}  // namespace gfx_internal

bool Image::CellOrigin(int frame, int& x, int& y) const {
  if (frame < 0 || frame >= cellCount || cellWidth <= 0 || cellHeight <= 0) return false;
  int perRow = width / cellWidth;
  if (perRow <= 0) return false;
  int index = firstCell + frame;
  x = (index % perRow) * cellWidth;
  y = (index / perRow) * cellHeight;
  return y + cellHeight <= height;
}

uint32_t Image::CellPixel(int frame, int x, int y) const {
  int cx = 0, cy = 0;
  if (x < 0 || y < 0 || x >= cellWidth || y >= cellHeight || !CellOrigin(frame, cx, cy)) return 0;
  const uint8_t* p = &rgba[(size_t(cy + y) * width + (cx + x)) * 4];
  return uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
}

TImage LoadImageFromMemory(const uint8_t* data, size_t size, int cellWidth, int cellHeight, int firstCell,
                           int cellCount, int flags) {
  DecodedPicture picture;
  if (!DecodePng(data, size, picture)) return nullptr;
  if (cellWidth <= 0 || cellHeight <= 0) {
    cellWidth = picture.width;
    cellHeight = picture.height;
  }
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
  image->rgba = std::move(picture.rgba);
  if ((image->flags & MASKEDIMAGE) && !image->hasAlpha) MaskBlack(image->rgba);
  return image;
}

TImage LoadAnimImage(const std::string& name, int cellWidth, int cellHeight, int firstCell, int cellCount,
                     int flags) {
  if (cellWidth <= 0 || cellHeight <= 0) return nullptr;
  std::vector<uint8_t> bytes;
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadBytes(name, bytes, data, size)) return nullptr;
  return LoadImageFromMemory(data, size, cellWidth, cellHeight, firstCell, cellCount, flags);
}

TImage LoadImage(const std::string& name, int flags) {
  std::vector<uint8_t> bytes;
  const uint8_t* data = nullptr;
  size_t size = 0;
  if (!ReadBytes(name, bytes, data, size)) return nullptr;
  return LoadImageFromMemory(data, size, 0, 0, 0, 1, flags);
}

void MidHandleImage(const TImage& image) {
  if (!image) return;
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
  image->width = width * frames;
  image->height = height;
  image->cellWidth = width;
  image->cellHeight = height;
  image->cellCount = frames;
  image->flags = ResolveFlags(flags);
  image->hasAlpha = true;  // empty until grabbed into
  image->rgba.assign(size_t(image->width) * height * 4, 0);
  return image;
}

void GrabImage(const TImage& image, int x, int y, int frame) {
  int cx = 0, cy = 0;
  if (!image || !image->CellOrigin(frame, cx, cy)) return;
  std::vector<uint8_t> area;
  if (!gfx_internal::ReadBackArea(x, y, image->cellWidth, image->cellHeight, area)) return;
  if (image->flags & MASKEDIMAGE) MaskBlack(area);
  size_t rowBytes = size_t(image->cellWidth) * 4;
  for (int row = 0; row < image->cellHeight; ++row)
    std::copy_n(&area[row * rowBytes], rowBytes, &image->rgba[(size_t(cy + row) * image->width + cx) * 4]);
  if (image->backend) image->backend->dirty = true;
}
