// Picks the video driver and renderer for the benchmarks that follow (the
// game itself lets SDL choose).
#pragma once

#include <SDL.h>

#include <cstdlib>

#include "platform/platform.h"

// False when that renderer cannot be made here.
inline bool UseDriver(const char* video, const char* renderer) {
  EndGraphics();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  setenv("SDL_VIDEODRIVER", video, 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderer);
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  // Graphics exits when no renderer can be made; check first.
  SDL_Window* probe = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  SDL_Renderer* r = SDL_CreateRenderer(probe, -1, SDL_RENDERER_TARGETTEXTURE);
  bool ok = false;
  if (r) {
    SDL_RendererInfo info;
    ok = SDL_GetRendererInfo(r, &info) == 0 && SDL_strcmp(info.name, renderer) == 0;
    SDL_DestroyRenderer(r);
  }
  SDL_DestroyWindow(probe);
  return ok;
}
