// Internal: what the drawing, picture and test-mode parts of the platform
// share. Game code never includes this.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/images.h"

struct SDL_Renderer;
struct SDL_Texture;

// Textures of one image for the renderer that made them, one per cell so
// that smooth scaling never samples a neighbouring cell. A renderer that is
// destroyed takes its textures with it, so textures of an older generation
// are forgotten, never freed.
// Part of a cell, in texels from the cell's top-left corner.
struct CellBox {
  int x = 0, y = 0, w = 0, h = 0;
};

// One cell's texture and where in it anything can show: pixels outside
// `visible` have alpha 0, so drawing only that part changes the same pixels.
// `padded` adds a texel all round for draws that filter or transform, whose
// samples reach one texel beyond what they cover.
struct CellTexture {
  SDL_Texture* texture = nullptr;
  CellBox visible, padded;
  bool opaque = false;  // every texel has alpha 255
};

struct Image::Backend {
  int generation = -1;
  std::vector<CellTexture> cells;      // as loaded, made on first draw of a cell
  std::vector<CellTexture> maskCells;  // alpha cut to 0 or 255, for masked drawing
  // Software renderer: cells stretched to a size they are drawn at.
  struct StretchedCell {
    int frame = 0;
    bool masked = false;
    int width = 0, height = 0;
    uint64_t lastUse = 0;
    CellTexture cell;  // none yet when the size was seen once
  };
  std::vector<StretchedCell> stretched;
  bool dirty = false;                   // pixels changed since the textures were made
  void Release();                       // frees the textures of the current renderer
  ~Backend() { Release(); }
};

namespace gfx_internal {
// When the next present is due.
struct PresentBeat {
  using Clock = std::chrono::steady_clock;
  Clock::time_point due;
  bool started = false;
};
// Before a present that the driver does not pace: sleeps until its beat
// through `sleepUntil` (never spinning on `now`) and sets the next beat.
void PaceBeforePresent(PresentBeat& beat, std::chrono::nanoseconds period,
                       const std::function<PresentBeat::Clock::time_point()>& now,
                       const std::function<void(PresentBeat::Clock::time_point)>& sleepUntil);

SDL_Renderer* Renderer();      // null when the display is closed
int Generation();              // changes every time a renderer is made
bool NativeTextures();         // textures in the back buffer's format (OpenGL)
// Texture of one cell (cell size) for the current renderer, made or
// refreshed as needed; null for a cell outside the picture.
const CellTexture* CellTextureOf(Image& image, int frame, bool masked);
// Software renderer: the cell smoothly stretched to width x height, as the
// renderer itself would stretch it before blending, for a size drawn
// before; null where that does not apply (the caller draws the cell).
const CellTexture* StretchedCellOf(Image& image, int frame, bool masked, int width, int height);
// Copies an area of the back buffer as straight RGBA bytes (alpha 255).
bool ReadBackArea(int x, int y, int w, int h, std::vector<uint8_t>& rgba);
// The last presented frame (0xAARRGGBB), empty before the first Flip.
std::vector<uint32_t> PresentedPixels();
uint32_t BackPixel(int x, int y);  // 0 outside the screen or when closed
void ForgetPresentedFrame();       // what a closed display left behind
// Pixels the renderer was asked to fill (draws and clears, the window's
// copy at Flip included) since the last call; for the benchmarks.
double TakeFilledPixels();
void ResetDrawingState();
}  // namespace gfx_internal

namespace headless_internal {
// Called by Flip after presenting: advances the virtual clock, counts the
// frame and runs the hook (which may throw headless::StopRun).
void AfterFlip();
// Test mode that kept the real drivers (benchmarks): the window is presented
// as in the game.
bool KeepsRealDrivers();
}  // namespace headless_internal
