// Display and drawing on SDL2. Everything is drawn into a render-target
// texture of the logical size (the back buffer); Flip scales it into the
// window, so read-back and grabbing always work at 640x480.
#include "platform/graphics.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "platform/debug_font.h"
#include "platform/graphics_internal.h"
#include "platform/headless.h"
#include "platform/input.h"

std::string WindowTitle;

namespace {

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* back = nullptr;       // what the game draws into
  SDL_Texture* presented = nullptr;  // test mode: copy of the last presented frame
  SDL_Texture* font = nullptr;
  int width = SCREEN_WIDTH, height = SCREEN_HEIGHT;
  int generation = 0;
  int vsync = -1;  // state last asked of the renderer
  bool anyPresented = false;
};
Display display;

struct DrawState {
  int red = 255, green = 255, blue = 255;
  double alpha = 1.0;
  int blend = MASKBLEND;
  double scaleX = 1.0, scaleY = 1.0;
  double rotation = 0.0;
  double originX = 0.0, originY = 0.0;
  int clsRed = 0, clsGreen = 0, clsBlue = 0;
};
DrawState state;

// Frame kept when the display closes in test mode, so a test can still look
// at the last picture after the program has shut its display.
std::vector<uint32_t> closedFrame;

std::chrono::steady_clock::time_point nextFrameDue;
bool paceStarted = false;

[[noreturn]] void FailDisplay(const char* what) {
  std::fprintf(stderr, "Quorvex Onslaught: cannot open the display (%s): %s\n", what, SDL_GetError());
  std::exit(1);
}

int ClampColor(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

Uint8 AlphaByte() { return Uint8(std::lround(state.alpha * 255.0)); }

SDL_BlendMode SdlBlend(int mode) {
  switch (mode) {
    case SOLIDBLEND: return SDL_BLENDMODE_NONE;
    case LIGHTBLEND: return SDL_BLENDMODE_ADD;
    case SHADEBLEND: return SDL_BLENDMODE_MOD;
    default: return SDL_BLENDMODE_BLEND;  // mask and alpha
  }
}

bool Unrotated() { return std::fmod(state.rotation, 360.0) == 0.0; }

// Pixel edge for a coordinate: both renderers then cover the same pixels.
int Snap(double v) { return int(std::floor(v + 0.5)); }

// Values far off screen (or not numbers) are not drawn: they would not fit
// the renderer's integer coordinates.
bool Drawable(double v) { return std::isfinite(v) && std::fabs(v) < 1e6; }

std::vector<uint32_t> ReadTarget(SDL_Texture* target) {
  std::vector<uint32_t> pixels;
  if (!display.renderer || !target) return pixels;
  SDL_Texture* old = SDL_GetRenderTarget(display.renderer);
  SDL_SetRenderTarget(display.renderer, target);
  pixels.resize(size_t(display.width) * display.height);
  if (SDL_RenderReadPixels(display.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                           display.width * 4) != 0)
    pixels.clear();
  SDL_SetRenderTarget(display.renderer, old);
  for (auto& p : pixels) p |= 0xFF000000u;  // the screen is opaque
  return pixels;
}

// Draws a cell of a texture with the current state: placed so that the point
// (handleX, handleY) of the cell lands on (x, y) plus the origin, scaled and
// rotated around that point.
void DrawCell(SDL_Texture* texture, const SDL_Rect& src, double handleX, double handleY, double x, double y) {
  double sx = state.scaleX, sy = state.scaleY;
  if (sx == 0.0 || sy == 0.0 || !texture) return;
  SDL_SetTextureBlendMode(texture, SdlBlend(state.blend));
  SDL_SetTextureColorMod(texture, Uint8(state.red), Uint8(state.green), Uint8(state.blue));
  SDL_SetTextureAlphaMod(texture, AlphaByte());
  int flip = SDL_FLIP_NONE;
  if (sx < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (sy < 0) flip |= SDL_FLIP_VERTICAL;
  double ax = std::fabs(sx), ay = std::fabs(sy);
  double w = src.w * ax, h = src.h * ay;
  // A mirrored cell keeps its handle on the same texel.
  double hx = (sx < 0 ? src.w - handleX : handleX) * ax;
  double hy = (sy < 0 ? src.h - handleY : handleY) * ay;
  double px = x + state.originX, py = y + state.originY;
  if (!Drawable(px) || !Drawable(py) || !Drawable(w) || !Drawable(h) || !std::isfinite(state.rotation)) return;
  if (Unrotated()) {
    int left = Snap(px - hx), top = Snap(py - hy);
    SDL_Rect dst{left, top, Snap(px - hx + w) - left, Snap(py - hy + h) - top};
    if (dst.w <= 0 || dst.h <= 0) return;
    SDL_RenderCopyEx(display.renderer, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
  } else {
    double cx = Snap(px), cy = Snap(py);
    SDL_FRect dst{float(cx - hx), float(cy - hy), float(w), float(h)};
    SDL_FPoint centre{float(hx), float(hy)};
    SDL_RenderCopyExF(display.renderer, texture, &src, &dst, state.rotation, &centre, SDL_RendererFlip(flip));
  }
}

void MakeFontTexture() {
  if (display.font || !display.renderer) return;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  debug_font::Sheet(rgba, w, h);
  display.font = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!display.font) return;
  SDL_UpdateTexture(display.font, nullptr, rgba.data(), w * 4);
  SDL_SetTextureScaleMode(display.font, SDL_ScaleModeNearest);
}

void ClearTarget(SDL_Texture* target, int r, int g, int b) {
  SDL_SetRenderTarget(display.renderer, target);
  SDL_SetRenderDrawBlendMode(display.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(display.renderer, Uint8(r), Uint8(g), Uint8(b), 255);
  SDL_RenderClear(display.renderer);
}

// Keeps presents at the display rate where the driver does not wait for
// the vertical blank (dummy, offscreen, some compositors). A present that
// did wait sets the beat itself.
void PaceFrame(bool presentWaited) {
  using clock = std::chrono::steady_clock;
  const auto period = std::chrono::microseconds(16667);
  auto now = clock::now();
  if (presentWaited || !paceStarted || now > nextFrameDue + period) {
    // synchronised by the driver, first frame, or far behind: count afresh
    paceStarted = true;
    nextFrameDue = now + period;
    return;
  }
  if (now < nextFrameDue) std::this_thread::sleep_until(nextFrameDue);
  nextFrameDue += period;
}

}  // namespace

namespace gfx_internal {
SDL_Renderer* Renderer() { return display.renderer; }
int Generation() { return display.generation; }

bool ReadBackArea(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
  rgba.assign(size_t(std::max(w, 0)) * std::max(h, 0) * 4, 0);
  if (!display.renderer || w <= 0 || h <= 0) return false;
  SDL_Rect want{x, y, w, h}, screen{0, 0, display.width, display.height}, area;
  if (!SDL_IntersectRect(&want, &screen, &area)) return true;
  std::vector<uint8_t> part(size_t(area.w) * area.h * 4);
  SDL_SetRenderTarget(display.renderer, display.back);
  if (SDL_RenderReadPixels(display.renderer, &area, SDL_PIXELFORMAT_RGBA32, part.data(), area.w * 4) != 0)
    return false;
  for (int row = 0; row < area.h; ++row) {
    uint8_t* out = &rgba[(size_t(area.y - y + row) * w + (area.x - x)) * 4];
    const uint8_t* in = &part[size_t(row) * area.w * 4];
    for (int i = 0; i < area.w; ++i) {
      out[i * 4 + 0] = in[i * 4 + 0];
      out[i * 4 + 1] = in[i * 4 + 1];
      out[i * 4 + 2] = in[i * 4 + 2];
      out[i * 4 + 3] = 255;
    }
  }
  return true;
}

std::vector<uint32_t> PresentedPixels() {
  if (display.renderer && display.anyPresented) return ReadTarget(display.presented);
  return closedFrame;
}

uint32_t BackPixel(int x, int y) {
  if (!display.renderer || x < 0 || y < 0 || x >= display.width || y >= display.height) return 0;
  SDL_Rect r{x, y, 1, 1};
  uint32_t p = 0;
  SDL_SetRenderTarget(display.renderer, display.back);
  if (SDL_RenderReadPixels(display.renderer, &r, SDL_PIXELFORMAT_ARGB8888, &p, 4) != 0) return 0;
  return p | 0xFF000000u;
}

void ResetDrawingState() { state = DrawState{}; }

void ForgetPresentedFrame() { closedFrame.clear(); }
}  // namespace gfx_internal

int Graphics(int width, int height, int depth, int hertz, int flags) {
  (void)hertz;
  (void)flags;
  EndGraphics();
  if (width <= 0 || height <= 0) return 0;
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailDisplay("video");
  display.width = width;
  display.height = height;
  if (depth != 0) {
    // Made at the desktop's size too, so that without a window manager to
    // enlarge it the window still covers the screen SDL believes it covers.
    SDL_Rect desk{0, 0, width, height};
    SDL_GetDisplayBounds(0, &desk);
    display.window = SDL_CreateWindow(WindowTitle.c_str(), desk.x, desk.y, desk.w, desk.h,
                                      SDL_WINDOW_SHOWN | SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    display.window = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_SHOWN);
  }
  if (!display.window && depth != 0)  // no full screen here: a window will do
    display.window = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                      height, SDL_WINDOW_SHOWN);
  if (!display.window) FailDisplay("window");
  display.renderer =
      SDL_CreateRenderer(display.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!display.renderer)
    display.renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!display.renderer) FailDisplay("renderer");
  display.back = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                                   height);
  if (!display.back) FailDisplay("back buffer");
  // Smooth when full screen enlarges the picture by an odd factor.
  SDL_SetTextureScaleMode(display.back, SDL_ScaleModeLinear);
  if (headless::Enabled())
    display.presented = SDL_CreateTexture(display.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          width, height);
  ++display.generation;
  display.vsync = -1;
  display.anyPresented = false;
  closedFrame.clear();
  gfx_internal::ResetDrawingState();
  if (display.presented) ClearTarget(display.presented, 0, 0, 0);
  ClearTarget(display.back, 0, 0, 0);
  return 1;
}

void EndGraphics() {
  if (!display.renderer && !display.window) return;
  if (display.anyPresented) closedFrame = ReadTarget(display.presented);
  // Destroying the renderer frees every texture made with it. SDL leaks a
  // little when a texture is still the target at that moment.
  if (display.renderer) {
    SDL_SetRenderTarget(display.renderer, nullptr);
    SDL_DestroyRenderer(display.renderer);
  }
  if (display.window) SDL_DestroyWindow(display.window);
  display.renderer = nullptr;
  display.window = nullptr;
  display.back = display.presented = display.font = nullptr;
  display.anyPresented = false;
}

bool GraphicsOpen() { return display.renderer != nullptr; }

void Flip(int sync) {
  bool presentWaited = false;
  if (display.renderer) {
    SDL_Renderer* r = display.renderer;
    if (display.presented) {
      SDL_SetRenderTarget(r, display.presented);
      SDL_SetTextureBlendMode(display.back, SDL_BLENDMODE_NONE);
      SDL_SetTextureColorMod(display.back, 255, 255, 255);
      SDL_SetTextureAlphaMod(display.back, 255);
      SDL_RenderCopy(r, display.back, nullptr, nullptr);
      display.anyPresented = true;
    }
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    // Scale to the window, keeping the shape (letterbox).
    int ow = display.width, oh = display.height;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    double k = std::min(double(ow) / display.width, double(oh) / display.height);
    int w = int(display.width * k), h = int(display.height * k);
    SDL_Rect dst{(ow - w) / 2, (oh - h) / 2, w, h};
    SDL_SetTextureBlendMode(display.back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(display.back, 255, 255, 255);
    SDL_SetTextureAlphaMod(display.back, 255);
    SDL_RenderCopy(r, display.back, nullptr, &dst);
    int wantVsync = sync == 1 ? 1 : 0;
    if (!headless::Enabled() && wantVsync != display.vsync) {
      SDL_RenderSetVSync(r, wantVsync);
      display.vsync = wantVsync;
    }
    auto before = std::chrono::steady_clock::now();
    SDL_RenderPresent(r);
    presentWaited = wantVsync && std::chrono::steady_clock::now() - before > std::chrono::milliseconds(3);
    SDL_SetRenderTarget(r, display.back);
  }
  if (headless::Enabled()) {
    headless_internal::AfterFlip();  // may throw StopRun
  } else if (sync != 0) {
    // Present does not wait on every driver; keep to the display rate.
    PaceFrame(presentWaited);
  }
  PollSystem();
}

void Cls() {
  if (!display.renderer) return;
  ClearTarget(display.back, state.clsRed, state.clsGreen, state.clsBlue);
}

void HideMouse() { SDL_ShowCursor(SDL_DISABLE); }
void ShowMouse() { SDL_ShowCursor(SDL_ENABLE); }

void SetColor(int red, int green, int blue) {
  state.red = ClampColor(red);
  state.green = ClampColor(green);
  state.blue = ClampColor(blue);
}
void SetAlpha(double alpha) { state.alpha = std::isnan(alpha) ? 0.0 : std::clamp(alpha, 0.0, 1.0); }
void SetBlend(int mode) {
  if (mode >= MASKBLEND && mode <= SHADEBLEND) state.blend = mode;
}
void SetScale(double sx, double sy) {
  state.scaleX = sx;
  state.scaleY = sy;
}
void SetRotation(double degrees) { state.rotation = degrees; }
void SetOrigin(double x, double y) {
  state.originX = x;
  state.originY = y;
}
void SetClsColor(int red, int green, int blue) {
  state.clsRed = ClampColor(red);
  state.clsGreen = ClampColor(green);
  state.clsBlue = ClampColor(blue);
}

void GetColor(int& red, int& green, int& blue) {
  red = state.red;
  green = state.green;
  blue = state.blue;
}
double GetAlpha() { return state.alpha; }
int GetBlend() { return state.blend; }
void GetScale(double& sx, double& sy) {
  sx = state.scaleX;
  sy = state.scaleY;
}
double GetRotation() { return state.rotation; }
void GetOrigin(double& x, double& y) {
  x = state.originX;
  y = state.originY;
}

void DrawImage(const TImage& image, double x, double y, int frame) {
  if (!image || !display.renderer) return;
  int cx = 0, cy = 0;
  if (!image->CellOrigin(frame, cx, cy)) return;
  SDL_Texture* texture = gfx_internal::CellTexture(*image, frame, state.blend == MASKBLEND);
  SDL_Rect src{0, 0, image->cellWidth, image->cellHeight};
  DrawCell(texture, src, image->handleX, image->handleY, x, y);
}

void DrawRect(double x, double y, double width, double height) {
  if (!display.renderer) return;
  SDL_Renderer* r = display.renderer;
  SDL_SetRenderDrawBlendMode(r, SdlBlend(state.blend));
  SDL_SetRenderDrawColor(r, Uint8(state.red), Uint8(state.green), Uint8(state.blue), AlphaByte());
  double px = x + state.originX, py = y + state.originY;
  double w = width * state.scaleX, h = height * state.scaleY;
  if (!Drawable(px) || !Drawable(py) || !Drawable(w) || !Drawable(h) || !std::isfinite(state.rotation)) return;
  if (Unrotated()) {
    double x0 = std::min(px, px + w), x1 = std::max(px, px + w);
    double y0 = std::min(py, py + h), y1 = std::max(py, py + h);
    SDL_Rect rect{Snap(x0), Snap(y0), Snap(x1) - Snap(x0), Snap(y1) - Snap(y0)};
    if (rect.w > 0 && rect.h > 0) SDL_RenderFillRect(r, &rect);
    return;
  }
  // Rotated around its top-left corner, as images turn around their handle.
  double rad = state.rotation * M_PI / 180.0, c = std::cos(rad), s = std::sin(rad);
  double ox = Snap(px), oy = Snap(py);
  SDL_Color colour{Uint8(state.red), Uint8(state.green), Uint8(state.blue), AlphaByte()};
  auto corner = [&](double u, double v) {
    return SDL_Vertex{{float(ox + u * c - v * s), float(oy + u * s + v * c)}, colour, {0, 0}};
  };
  SDL_Vertex v[4] = {corner(0, 0), corner(w, 0), corner(w, h), corner(0, h)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

void DrawText(const std::string& text, double x, double y) {
  if (!display.renderer || text.empty()) return;
  MakeFontTexture();
  int column = 0;
  for (unsigned char ch : text) {
    SDL_Rect src;
    if (debug_font::Glyph(ch, src.x, src.y, src.w, src.h))
      DrawCell(display.font, src, -double(column * debug_font::kAdvance), 0.0, x, y);
    ++column;
  }
}
