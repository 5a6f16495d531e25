// Preloaded into the game by game_launch_bench to see when frames reach the
// display, with the game unchanged: it wraps SDL_RenderPresent and writes to
// the file descriptor named by QO_PRESENT_FD, as CLOCK_MONOTONIC nanoseconds
// taken once the present has returned,
//   "present <ns>"  the first two presents (the new window's black, then the
//                   logo's first frame, still covered by its fade),
//   "lit <ns>"      the first present with any pixel that is not black.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static void Tell(const char* what) {
  const char* fd = getenv("QO_PRESENT_FD");
  if (!fd) return;
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  dprintf(atoi(fd), "%s %lld\n", what, (long long)t.tv_sec * 1000000000LL + t.tv_nsec);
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
  static void (*real)(SDL_Renderer*);
  static int presents, litSeen;
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  // Read before presenting: after it the back buffer may hold anything.
  const int lit = !litSeen && AnyPixelLit(r);
  real(r);
  if (++presents <= 2) Tell("present");
  if (lit) {
    litSeen = 1;
    Tell("lit");
  }
}
