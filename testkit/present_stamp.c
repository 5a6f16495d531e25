// Preloaded into the game to see when frames reach the display, with the
// game unchanged: it wraps SDL_RenderPresent and writes to the file
// descriptor named by QO_PRESENT_FD, as CLOCK_MONOTONIC nanoseconds,
//   "present <ns>"  taken once the present has returned, for the first two
//                   presents (the new window's black, then the logo's first
//                   frame, still covered by its fade),
//   "lit <ns>"      likewise, for the first present with any pixel that is
//                   not black,
//   "enter <ns>"    only when QO_PRESENT_ENTRIES is set: taken as each
//                   present is entered, before any work of ours or SDL's, so
//                   it tells when the game let the frame go.
// With QO_PRESENT_NO_VSYNC set, SDL_RenderSetVSync does nothing and claims
// success, like a driver that ignores the request: SDL would otherwise
// imitate the wait itself for a renderer that cannot wait (the software
// one), and hide whether the game keeps the display's beat on its own.
// Used by bench/game_launch_bench.cpp and tests/e2e/present_pacing.cpp.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long long NowNs(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void Tell(const char* what, long long ns) {
  const char* fd = getenv("QO_PRESENT_FD");
  if (fd) dprintf(atoi(fd), "%s %lld\n", what, ns);
}

// Reads the frame about to be presented; only until the first lit one.
static int AnyPixelLit(SDL_Renderer* r) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0 || w <= 0 || h <= 0) return 0;
  Uint32* px = malloc((size_t)w * h * 4);
  int lit = 0;
  if (px && SDL_RenderReadPixels(r, NULL, SDL_PIXELFORMAT_ARGB8888, px, w * 4) == 0)
    for (size_t i = 0; i < (size_t)w * h && !lit; ++i) lit = (px[i] & 0xFFFFFF) != 0;
  free(px);
  return lit;
}

void SDL_RenderPresent(SDL_Renderer* r) {
  const long long entered = NowNs();
  static void (*real)(SDL_Renderer*);
  static int presents, litSeen;
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  if (getenv("QO_PRESENT_ENTRIES")) Tell("enter", entered);
  // Read before presenting: after it the back buffer may hold anything.
  const int lit = !litSeen && AnyPixelLit(r);
  real(r);
  if (++presents <= 2) Tell("present", NowNs());
  if (lit) {
    litSeen = 1;
    Tell("lit", NowNs());
  }
}

int SDL_RenderSetVSync(SDL_Renderer* r, int vsync) {
  static int (*real)(SDL_Renderer*, int);
  if (getenv("QO_PRESENT_NO_VSYNC")) return 0;
  if (!real) real = (int (*)(SDL_Renderer*, int))dlsym(RTLD_NEXT, "SDL_RenderSetVSync");
  return real(r, vsync);
}
