// Start-up and shut-down of the runtime layer.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

#include "platform/decode_ahead_internal.h"
#include "platform/display_check.h"
#include "platform/graphics.h"
#include "platform/internal.h"
#include "platform/platform.h"

namespace {
bool initialised = false;
}

void PlatformInit() {
  if (initialised) return;
  initialised = true;
  // Pictures are large (a scenery layer is over 1 MB), and a fresh page
  // costs a fault on its first touch: ~4 ms a megabyte measured here, which
  // made the level-change frame take 13-18 ms. Freed memory is kept in the
  // heap instead, so the next level's pictures reuse the last level's pages.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Ctrl+C in a terminal must still end the program: SDL would turn it into
  // a quit request, which the game ignores.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  display_check::StartVideo();  // ends the program when there is no display
  SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  platform_internal::InitInput();
  platform_internal::InitAudio();
  // Stop the mixer thread before static objects it may touch are destroyed.
  static bool hooked = false;
  if (!hooked) std::atexit(PlatformShutdown);
  hooked = true;
}

void PlatformShutdown() {
  if (!initialised) return;
  EndGraphics();
  decode_ahead::Forget();
  platform_internal::ShutdownAudio();
  SDL_Quit();
  initialised = false;
}
