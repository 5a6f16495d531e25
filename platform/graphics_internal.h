// Internal: what the drawing, picture and test-mode parts of the platform
// share. Game code never includes this.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/images.h"

struct SDL_Renderer;
struct SDL_Texture;

// Textures of one image for the renderer that made them, one per cell so
// that smooth scaling never samples a neighbouring cell. A renderer that is
// destroyed takes its textures with it, so textures of an older generation
// are forgotten, never freed.
struct Image::Backend {
  int generation = -1;
  std::vector<SDL_Texture*> cells;      // as loaded, made on first draw of a cell
  std::vector<SDL_Texture*> maskCells;  // alpha cut to 0 or 255, for masked drawing
  bool dirty = false;                   // pixels changed since the textures were made
  void Release();                       // frees the textures of the current renderer
  ~Backend() { Release(); }
};

namespace gfx_internal {
SDL_Renderer* Renderer();      // null when the display is closed
int Generation();              // changes every time a renderer is made
// Texture of one cell (cell size) for the current renderer, made or
// refreshed as needed; null for a cell outside the picture.
SDL_Texture* CellTexture(Image& image, int frame, bool masked);
// Copies an area of the back buffer as straight RGBA bytes (alpha 255).
bool ReadBackArea(int x, int y, int w, int h, std::vector<uint8_t>& rgba);
// The last presented frame (0xAARRGGBB), empty before the first Flip.
std::vector<uint32_t> PresentedPixels();
uint32_t BackPixel(int x, int y);  // 0 outside the screen or when closed
void ForgetPresentedFrame();       // what a closed display left behind
void ResetDrawingState();
}  // namespace gfx_internal

namespace headless_internal {
// Called by Flip after presenting: advances the virtual clock, counts the
// frame and runs the hook (which may throw headless::StopRun).
void AfterFlip();
}  // namespace headless_internal
