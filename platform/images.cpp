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

SDL_Texture* MakeTexture(SDL_Renderer* renderer, const Image& image, const std::vector<uint8_t>& rgba) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, rgba.data(), image.width * 4);
  SDL_SetTextureScaleMode(t, (image.flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

}  // namespace

Image::Backend::~Backend() {
  // Textures of an older renderer died with it.
  if (generation != gfx_internal::Generation() || !gfx_internal::Renderer()) return;
  if (texture) SDL_DestroyTexture(texture);
  if (maskTexture) SDL_DestroyTexture(maskTexture);
}

namespace gfx_internal {
SDL_Texture* ImageTexture(Image& image, bool masked) {
  SDL_Renderer* renderer = Renderer();
  if (!renderer || image.width <= 0 || image.height <= 0) return nullptr;
  if (!image.backend) image.backend = std::make_shared<Image::Backend>();
  Image::Backend& b = *image.backend;
  if (b.generation != Generation()) {
    b.texture = b.maskTexture = nullptr;
    b.generation = Generation();
    b.dirty = false;
  }
  if (b.dirty) {
    if (b.texture) SDL_UpdateTexture(b.texture, nullptr, image.rgba.data(), image.width * 4);
    if (b.maskTexture) SDL_DestroyTexture(b.maskTexture);
    b.maskTexture = nullptr;
    b.dirty = false;
  }
  if (!masked) {
    if (!b.texture) b.texture = MakeTexture(renderer, image, image.rgba);
    return b.texture;
  }
  if (!b.maskTexture) {
    std::vector<uint8_t> cut = image.rgba;
    for (size_t i = 3; i < cut.size(); i += 4) cut[i] = cut[i] >= 128 ? 255 : 0;
    b.maskTexture = MakeTexture(renderer, image, cut);
  }
  return b.maskTexture;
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
  if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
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
