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
#include <utility>

#include "platform/debug_font.h"
#include "platform/graphics_internal.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/renderer_choice.h"
#include "platform/x11_server.h"

std::string WindowTitle;

namespace {

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* back = nullptr;       // what the game draws into
  SDL_Texture* presented = nullptr;  // test mode: the last presented frame
  // Test mode: the back buffer still holds the frame last presented, and
  // `presented` is out of date; it is brought up to date only before the
  // back buffer changes, by trading the two when the change covers it all.
  bool presentedIsBack = false;
  bool windowUnseen = false;  // test mode on the dummy driver: nobody sees the window
  SDL_Texture* font = nullptr;
  int width = SCREEN_WIDTH, height = SCREEN_HEIGHT;
  int generation = 0;
  int vsync = -1;  // state last asked of the renderer
  bool anyPresented = false;
  double refreshHz = 60.0;
  // The renderer maps texture positions exactly under scaling and turning
  // (OpenGL), so a cell may be drawn in part there too.
  bool exactTransforms = false;
  void (*glFinish)() = nullptr;  // OpenGL: finish drawing before the wait for the beat
  // Cls only notes the colour; the clear is made before the next drawing or
  // read, so clears with nothing drawn between them cost one.
  bool clearPending = false;
  Uint8 clearRed = 0, clearGreen = 0, clearBlue = 0;
};
Display display;

double filledPixels = 0;

gfx_internal::PresentBeat presentBeat;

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


[[noreturn]] void FailDisplay(const char* what) {
  std::fprintf(stderr, "Quorvex Onslaught: cannot open the display (%s): %s\n", what, SDL_GetError());
  std::exit(1);
}

int ClampColor(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

Uint8 AlphaByte() { return Uint8(std::lround(state.alpha * 255.0)); }

// Test mode: keeps the presented frame before the back buffer changes.
void KeepPresentedFrame(bool overwritesAll) {
  if (!display.presentedIsBack) return;
  display.presentedIsBack = false;
  SDL_Renderer* r = display.renderer;
  if (overwritesAll) {
    std::swap(display.back, display.presented);
  } else {
    SDL_SetRenderTarget(r, display.presented);
    SDL_SetTextureBlendMode(display.back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(display.back, 255, 255, 255);
    SDL_SetTextureAlphaMod(display.back, 255);
    SDL_RenderCopy(r, display.back, nullptr, nullptr);
  }
  SDL_SetRenderTarget(r, display.back);
}

// Makes the clear that Cls asked for, before anything touches the back buffer.
void FlushClear() {
  if (!display.clearPending || !display.renderer) return;
  display.clearPending = false;
  KeepPresentedFrame(true);
  filledPixels += double(display.width) * display.height;
  SDL_SetRenderTarget(display.renderer, display.back);
  SDL_SetRenderDrawBlendMode(display.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(display.renderer, display.clearRed, display.clearGreen, display.clearBlue, 255);
  SDL_RenderClear(display.renderer);
}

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

// A draw that cannot change a pixel: alpha 0 under alpha, mask or light
// blending, or black added.
bool DrawsNothing() {
  if (state.blend == SOLIDBLEND || state.blend == SHADEBLEND) return false;
  if (AlphaByte() == 0) return true;
  return state.blend == LIGHTBLEND && state.red == 0 && state.green == 0 && state.blue == 0;
}

// Draws a cell of a texture with the current state: placed so that the point
// (handleX, handleY) of the cell lands on (x, y) plus the origin, scaled and
// rotated around that point. Only the part of the cell where something
// shows is sent to the renderer, at the place it has in the whole cell.
// A cell of a picture, for the software renderer's stretched copies.
struct CellOf {
  Image* image = nullptr;
  int frame = 0;
  bool masked = false;
};

// Blends, in place of a stretch of the whole cell to `dst`, the part of the
// stretched cell where anything shows. Alpha, mask and light blending
// leave the pixels under a transparent texel as they were.
bool DrawStretched(const CellOf& of, const SDL_Rect& dst) {
  if (!of.image || state.blend == SOLIDBLEND || state.blend == SHADEBLEND) return false;
  const CellTexture* stretched = gfx_internal::StretchedCellOf(*of.image, of.frame, of.masked, dst.w, dst.h);
  if (!stretched) return false;
  SDL_Texture* texture = stretched->texture;
  SDL_SetTextureBlendMode(texture, SdlBlend(state.blend));
  SDL_SetTextureColorMod(texture, Uint8(state.red), Uint8(state.green), Uint8(state.blue));
  SDL_SetTextureAlphaMod(texture, AlphaByte());
  const CellBox& part = stretched->visible;
  if (part.w <= 0) return true;
  SDL_Rect from{part.x, part.y, part.w, part.h};
  SDL_Rect to{dst.x + part.x, dst.y + part.y, part.w, part.h};
  filledPixels += double(part.w) * part.h;
  SDL_RenderCopy(display.renderer, texture, &from, &to);
  return true;
}

void DrawCell(const CellTexture& cell, const SDL_Rect& src, double handleX, double handleY, double x, double y,
              const CellOf& of = {}) {
  double sx = state.scaleX, sy = state.scaleY;
  if (sx == 0.0 || sy == 0.0 || !cell.texture || cell.visible.w <= 0 || DrawsNothing()) return;
  SDL_Texture* texture = cell.texture;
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
  const bool plain = sx == 1.0 && sy == 1.0 && Unrotated();
  // A copy texel for texel gives the same pixels from any part of the cell;
  // a scaled or turned one only where the renderer maps positions exactly
  // (OpenGL), and then with the texel round the part that filtering reads.
  CellBox part{0, 0, src.w, src.h};
  if (plain) part = cell.visible;
  else if (display.exactTransforms && flip == SDL_FLIP_NONE) part = cell.padded;
  SDL_Rect from{src.x + part.x, src.y + part.y, part.w, part.h};
  if (Unrotated()) {
    int left = Snap(px - hx), top = Snap(py - hy);
    SDL_Rect dst{left, top, Snap(px - hx + w) - left, Snap(py - hy + h) - top};
    if (dst.w <= 0 || dst.h <= 0) return;
    // An opaque picture over the whole screen hides whatever a clear would leave.
    if (plain && cell.opaque && AlphaByte() == 255 && state.blend != LIGHTBLEND && state.blend != SHADEBLEND &&
        state.red == 255 && state.green == 255 && state.blue == 255 && dst.x <= 0 && dst.y <= 0 &&
        dst.x + dst.w >= display.width && dst.y + dst.h >= display.height) {
      display.clearPending = false;
      KeepPresentedFrame(true);
    }
    FlushClear();
    KeepPresentedFrame(false);
    if (!plain && !display.exactTransforms && flip == SDL_FLIP_NONE && DrawStretched(of, dst)) return;
    filledPixels += double(plain ? part.w * part.h : dst.w * dst.h);
    if (part.w == src.w && part.h == src.h) {
      SDL_RenderCopyEx(display.renderer, texture, &src, &dst, 0.0, nullptr, SDL_RendererFlip(flip));
    } else if (plain) {
      SDL_Rect sub{left + part.x, top + part.y, part.w, part.h};
      SDL_RenderCopy(display.renderer, texture, &from, &sub);
    } else {
      double kx = double(dst.w) / src.w, ky = double(dst.h) / src.h;
      SDL_FRect sub{float(left + part.x * kx), float(top + part.y * ky), float(part.w * kx), float(part.h * ky)};
      SDL_RenderCopyExF(display.renderer, texture, &from, &sub, 0.0, nullptr, SDL_FLIP_NONE);
    }
  } else {
    FlushClear();
    KeepPresentedFrame(false);
    filledPixels += double(part.w * ax * part.h * ay);
    double cx = Snap(px), cy = Snap(py);
    // The turn stays around the handle: the centre is given from the part's corner.
    double ox = part.x * ax, oy = part.y * ay;
    SDL_FRect dst{float(cx - hx + ox), float(cy - hy + oy), float(part.w * ax), float(part.h * ay)};
    SDL_FPoint centre{float(hx - ox), float(hy - oy)};
    SDL_RenderCopyExF(display.renderer, texture, &from, &dst, state.rotation, &centre, SDL_RendererFlip(flip));
  }
}

SDL_Window* MakeWindow(int width, int height, int depth, Uint32 extra, bool windowManager) {
  SDL_Window* window = nullptr;
  if (depth != 0) {
    // Made at the desktop's size too, so that without a window manager to
    // enlarge it the window still covers the screen SDL believes it covers.
    SDL_Rect desk{0, 0, width, height};
    SDL_GetDisplayBounds(0, &desk);
    // With nobody to answer a full-screen request, SDL waits 0.1 s for an
    // answer; a borderless window over the desktop is all it would get.
    const Uint32 cover = windowManager ? SDL_WINDOW_FULLSCREEN_DESKTOP : SDL_WINDOW_BORDERLESS;
    window = SDL_CreateWindow(WindowTitle.c_str(), desk.x, desk.y, desk.w, desk.h, SDL_WINDOW_SHOWN | cover | extra);
  }
  if (!window)  // a window, or no full screen here: a window will do
    window = SDL_CreateWindow(WindowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_SHOWN | extra);
  return window;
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

// The software renderer scales the back buffer into the window with a
// plain stretch only when the two share a format; otherwise every frame
// goes through a converted copy as large as the window.
Uint32 BackBufferFormat() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(display.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    const Uint32 window = SDL_GetWindowPixelFormat(display.window);
    if (window == SDL_PIXELFORMAT_RGB888 || window == SDL_PIXELFORMAT_ARGB8888) return window;
  }
  return SDL_PIXELFORMAT_ARGB8888;
}

void PaceBeforePresent() {
  const auto period = std::chrono::nanoseconds(int64_t(1e9 / display.refreshHz));
  gfx_internal::PaceBeforePresent(presentBeat, period, std::chrono::steady_clock::now,
                                  [](gfx_internal::PresentBeat::Clock::time_point due) {
                                    std::this_thread::sleep_until(due);
                                  });
}

}  // namespace

namespace gfx_internal {

// Presents keep to the display rate on a steady beat whether or not the
// driver waits for the vertical blank: each present starts (after a sleep)
// on its beat, and none starts sooner than most of a period after the last
// one, so a late frame is not followed by a burst of early ones. The beat
// counts from where presents start: a present that draws or waits a while
// (Mesa renders there) must not push the next one later.
void PaceBeforePresent(PresentBeat& beat, std::chrono::nanoseconds period,
                       const std::function<PresentBeat::Clock::time_point()>& now,
                       const std::function<void(PresentBeat::Clock::time_point)>& sleepUntil) {
  if (beat.started && now() < beat.due) sleepUntil(beat.due);
  const auto start = now();
  beat.due = beat.started ? std::max(beat.due + period, start + period * 9 / 10) : start + period;
  beat.started = true;
}

SDL_Renderer* Renderer() { return display.renderer; }
int Generation() { return display.generation; }
bool NativeTextures() { return display.exactTransforms; }

double TakeFilledPixels() { return std::exchange(filledPixels, 0.0); }

bool ReadBackArea(int x, int y, int w, int h, std::vector<uint8_t>& rgba) {
  rgba.assign(size_t(std::max(w, 0)) * std::max(h, 0) * 4, 0);
  if (!display.renderer || w <= 0 || h <= 0) return false;
  SDL_Rect want{x, y, w, h}, screen{0, 0, display.width, display.height}, area;
  if (!SDL_IntersectRect(&want, &screen, &area)) return true;
  FlushClear();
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
  if (display.renderer && display.anyPresented)
    return ReadTarget(display.presentedIsBack ? display.back : display.presented);
  return closedFrame;
}

uint32_t BackPixel(int x, int y) {
  if (!display.renderer || x < 0 || y < 0 || x >= display.width || y >= display.height) return 0;
  SDL_Rect r{x, y, 1, 1};
  uint32_t p = 0;
  FlushClear();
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
  const x11_server::Facts x11 = headless::Enabled() ? x11_server::Facts{} : x11_server::Ask();
  std::string reason;
  const bool software = renderer_choice::SoftwareFromTheStart(x11.directRendering, reason);
  // Else GL-capable from the start: the OpenGL renderer would otherwise
  // destroy and re-create the window. Drivers without OpenGL get a plain one.
  if (!software) display.window = MakeWindow(width, height, depth, SDL_WINDOW_OPENGL, x11.windowManager);
  if (!display.window) display.window = MakeWindow(width, height, depth, 0, x11.windowManager);
  if (!display.window) FailDisplay("window");
  if (!software) {
    display.renderer =
        SDL_CreateRenderer(display.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (display.renderer) reason = renderer_choice::LeaveCpuOpenGl(display.renderer);
    if (!reason.empty()) {
      SDL_DestroyRenderer(display.renderer);
      display.renderer = nullptr;
    }
  }
  if (!display.renderer)
    display.renderer = SDL_CreateRenderer(display.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!display.renderer) FailDisplay("renderer");
  renderer_choice::Tell(reason);
  const Uint32 format = BackBufferFormat();
  display.back = SDL_CreateTexture(display.renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!display.back) FailDisplay("back buffer");
  // Smooth when full screen enlarges the picture by an odd factor.
  SDL_SetTextureScaleMode(display.back, SDL_ScaleModeLinear);
  if (headless::Enabled()) {
    display.presented = SDL_CreateTexture(display.renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (display.presented) SDL_SetTextureScaleMode(display.presented, SDL_ScaleModeLinear);  // they trade places
  }
  display.presentedIsBack = false;
  display.windowUnseen = headless::Enabled() && !headless_internal::KeepsRealDrivers();
  ++display.generation;
  display.vsync = -1;
  display.anyPresented = false;
  display.clearPending = false;
  SDL_DisplayMode mode;
  display.refreshHz = SDL_GetWindowDisplayMode(display.window, &mode) == 0 && mode.refresh_rate >= 30 &&
                              mode.refresh_rate <= 240
                          ? mode.refresh_rate
                          : 60.0;
  SDL_RendererInfo info;
  display.exactTransforms = SDL_GetRendererInfo(display.renderer, &info) == 0 &&
                            SDL_strncmp(info.name, "opengl", 6) == 0;
  display.glFinish =
      display.exactTransforms ? reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
  closedFrame.clear();
  gfx_internal::ResetDrawingState();
  if (display.presented) ClearTarget(display.presented, 0, 0, 0);
  // A new window shows black at once, as the logo's first pause expects,
  // rather than whatever the window system leaves in it until a Flip.
  if (!display.windowUnseen) {
    ClearTarget(nullptr, 0, 0, 0);
    SDL_RenderPresent(display.renderer);
  }
  ClearTarget(display.back, 0, 0, 0);
  x11_server::WatchConnection(display.window);
  return 1;
}

void EndGraphics() {
  if (!display.renderer && !display.window) return;
  x11_server::WatchConnection(nullptr);
  if (display.anyPresented) closedFrame = gfx_internal::PresentedPixels();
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
  if (display.renderer) {
    FlushClear();
    if (display.presented) {
      display.presentedIsBack = true;
      display.anyPresented = true;
    }
  }
  if (display.renderer && !display.windowUnseen) {
    SDL_Renderer* r = display.renderer;
    SDL_SetRenderTarget(r, nullptr);
    // Scale to the window, keeping the shape (letterbox).
    int ow = display.width, oh = display.height;
    SDL_GetRendererOutputSize(r, &ow, &oh);
    double k = std::min(double(ow) / display.width, double(oh) / display.height);
    int w = int(display.width * k), h = int(display.height * k);
    SDL_Rect dst{(ow - w) / 2, (oh - h) / 2, w, h};
    if (w != ow || h != oh) {  // black bars; the picture covers the rest
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
    }
    SDL_SetTextureBlendMode(display.back, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(display.back, 255, 255, 255);
    SDL_SetTextureAlphaMod(display.back, 255);
    SDL_RenderCopy(r, display.back, nullptr, &dst);
    filledPixels += double(ow) * oh;
    int wantVsync = sync == 1 ? 1 : 0;
    if (!headless::Enabled() && wantVsync != display.vsync) {
      SDL_RenderSetVSync(r, wantVsync);
      display.vsync = wantVsync;
    }
    const bool paced = sync != 0 && !headless::Enabled();
    if (paced) {
      // Drawn before the wait, so that the present itself is short and
      // frames show as evenly as they are paced (Mesa draws on the CPU).
      if (display.glFinish && SDL_RenderFlush(r) == 0) display.glFinish();
      PaceBeforePresent();
    }
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, display.back);
  }
  if (headless::Enabled()) headless_internal::AfterFlip();  // may throw StopRun
  PollSystem();
}

void Cls() {
  if (!display.renderer) return;
  display.clearPending = true;
  display.clearRed = Uint8(state.clsRed);
  display.clearGreen = Uint8(state.clsGreen);
  display.clearBlue = Uint8(state.clsBlue);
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
  const CellTexture* cell = gfx_internal::CellTextureOf(*image, frame, state.blend == MASKBLEND);
  if (!cell) return;
  SDL_Rect src{0, 0, image->cellWidth, image->cellHeight};
  DrawCell(*cell, src, image->handleX, image->handleY, x, y, CellOf{image.get(), frame, state.blend == MASKBLEND});
}

void DrawRect(double x, double y, double width, double height) {
  if (!display.renderer || DrawsNothing()) return;
  FlushClear();
  KeepPresentedFrame(false);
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
    filledPixels += double(std::max(rect.w, 0)) * std::max(rect.h, 0);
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
  filledPixels += std::fabs(w * h);
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r, nullptr, v, 4, indices, 6);
}

void DrawText(const std::string& text, double x, double y) {
  if (!display.renderer || text.empty()) return;
  MakeFontTexture();
  int column = 0;
  for (unsigned char ch : text) {
    SDL_Rect src;
    if (debug_font::Glyph(ch, src.x, src.y, src.w, src.h)) {
      CellTexture glyph{display.font, {0, 0, src.w, src.h}, {0, 0, src.w, src.h}};
      DrawCell(glyph, src, -double(column * debug_font::kAdvance), 0.0, x, y);
    }
    ++column;
  }
}
