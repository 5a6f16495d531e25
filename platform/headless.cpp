// Test mode: dummy drivers, the virtual clock that Flip advances, the Flip
// hook and read-back of presented frames.
#include "platform/headless.h"

#include <cstdlib>

#include "platform/clock_source.h"
#include "platform/graphics.h"
#include "platform/graphics_internal.h"
#include "platform/internal.h"
#include "platform/png_decode.h"

namespace {
// Start of the virtual clock, set by both Enable and Reset, so every test begins from the same
// time.
constexpr int kStartClock = 1000;
bool enabled = false;
int frames = 0;
int frameLength = 0;  // 0: 60 Hz
std::function<void(int)> hook;
}  // namespace

namespace headless_internal {
void AfterFlip() {
  // Counted before the hook runs, so the first Flip passes frame 1; with no frame length set,
  // frame 1 adds 17 ms, frame 2 adds 16 and frame 3 adds 17.
  ++frames;
  if (frameLength > 0)
    clock_source::AdvanceVirtual(frameLength);
  else  // 60 Hz on whole milliseconds: 17, 16, 17 = 50 ms every three frames
    clock_source::AdvanceVirtual(frames % 3 == 2 ? 16 : 17);
  if (hook) {
    // The copy keeps the callable alive even if it clears or replaces `hook` while running.
    auto run = hook;  // the hook may replace itself
    run(frames);
  }
}
}  // namespace headless_internal

namespace headless {

void Enable(bool keepRealDrivers) {
  if (!keepRealDrivers) {
    // Overwrites any driver choice already in the environment, which SDL reads only when it
    // initialises.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  enabled = true;
  clock_source::UseVirtual(true);
  clock_source::SetVirtual(kStartClock);
}

bool Enabled() { return enabled; }

void SetClock(int ms) { clock_source::SetVirtual(ms); }
void AdvanceClock(int ms) { clock_source::AdvanceVirtual(ms); }
int FrameCount() { return frames; }
// Zero or negative falls back to the 60 Hz cadence in AfterFlip.
void SetFrameLength(int ms) { frameLength = ms > 0 ? ms : 0; }

void SetFlipHook(std::function<void(int frame)> h) { hook = std::move(h); }
void ClearFlipHook() { hook = nullptr; }

void RunFrames(int count) {
  // Sync 0 skips any real-time wait, so only the virtual clock moves.
  for (int i = 0; i < count; ++i) Flip(0);
}

std::vector<uint32_t> ReadBackBuffer() { return gfx_internal::PresentedPixels(); }

uint32_t BackBufferPixel(int x, int y) { return gfx_internal::BackPixel(x, y); }

uint32_t PresentedPixel(int x, int y) {
  auto pixels = ReadBackBuffer();
  if (pixels.empty() || x < 0 || y < 0 || x >= SCREEN_WIDTH || y >= SCREEN_HEIGHT) return 0;
  // Row-major: pixel (10, 2) is at 2 * 640 + 10 = 1290.
  return pixels[size_t(y) * SCREEN_WIDTH + x];
}

bool SaveScreenshot(const std::string& pngPath) {
  auto pixels = ReadBackBuffer();
  // Also fails before the first Flip, when the frame is empty.
  if (pixels.size() != size_t(SCREEN_WIDTH) * SCREEN_HEIGHT) return false;
  std::vector<uint8_t> rgba(pixels.size() * 4);
  for (size_t i = 0; i < pixels.size(); ++i) {
    rgba[i * 4 + 0] = uint8_t(pixels[i] >> 16);
    rgba[i * 4 + 1] = uint8_t(pixels[i] >> 8);
    rgba[i * 4 + 2] = uint8_t(pixels[i]);
    rgba[i * 4 + 3] = 255;
  }
  return WritePng(pngPath, rgba.data(), SCREEN_WIDTH, SCREEN_HEIGHT);
}

void Reset() {
  // Closing first matters: ForgetPresentedFrame then drops the frame the closed display left
  // behind.
  EndGraphics();
  gfx_internal::ForgetPresentedFrame();
  platform_internal::ResetInput();
  platform_internal::StopAllChannels();
  platform_internal::ResetRedirects();
  gfx_internal::ResetDrawingState();
  hook = nullptr;
  clock_source::SetVirtual(kStartClock);
  frames = 0;
  frameLength = 0;
}

}  // namespace headless
