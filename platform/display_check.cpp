#include "platform/display_check.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/headless.h"
#include "platform/internal.h"
#include "platform/x11_server.h"

namespace {

// Drivers that draw into memory only.
bool Invisible(const char* driver) {
  return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

[[noreturn]] void NoDisplay(const char* why) {
  std::fprintf(stderr, "Quorvex Onslaught: no display to show the game on (%s)\n", why);
  std::exit(1);
}

// Sends stderr into a scratch file until Release, which passes what was
// written on or drops it.
class HeldStderr {
 public:
  HeldStderr() {
    std::fflush(stderr);
    scratch_ = std::tmpfile();
    saved_ = scratch_ ? dup(2) : -1;
    if (saved_ >= 0) dup2(fileno(scratch_), 2);
  }
  ~HeldStderr() { Release(true); }
  void Release(bool show) {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, 2);
    close(saved_);
    saved_ = -1;
    if (show) {
      std::rewind(scratch_);
      char buffer[4096];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, scratch_)) > 0) (void)!write(2, buffer, n);
    }
    std::fclose(scratch_);
    scratch_ = nullptr;
  }

 private:
  std::FILE* scratch_ = nullptr;
  int saved_ = -1;
};

}  // namespace

namespace display_check {

void StartVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return;
  const bool asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || headless::Enabled();
  // The libraries behind the drivers SDL tries in turn complain on stderr on
  // their own; that is kept back and shown only when a display was found.
  HeldStderr held;
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
  const bool usable = started && (asked || !Invisible(driver));
  held.Release(usable || asked);
  if (!started) {
    if (!asked) NoDisplay(SDL_GetError());
    // Tests and explicit requests go on; Graphics reports a display it cannot open.
    std::fprintf(stderr, "Quorvex Onslaught: video unavailable: %s\n", SDL_GetError());
    return;
  }
  if (!usable) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY leads to a running display");
  }
  x11_server::EndProcessOnLostConnection();
}

}  // namespace display_check

namespace platform_internal {
void EndIfDisplayLost() { x11_server::EndProcessIfConnectionLost(); }
}  // namespace platform_internal
