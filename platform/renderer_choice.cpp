// Without a GPU, OpenGL is Mesa drawing on the CPU (llvmpipe). Measured in
// the main menu under Xvfb at 1024x768 full screen, 60 fps both ways: Mesa
// took 1.7 CPU-seconds per second over its worker threads, the software
// renderer presenting through X's shared-memory images 0.27 on one thread.
// Loading Mesa also costs 0.2 s before the window shows and ~85 MB of
// memory, so where no GPU can be behind OpenGL it is not loaded at all.
#include "platform/renderer_choice.h"

#include <SDL.h>

#include <cstdio>

#include "platform/headless.h"

namespace {

const char kSoftwareIsCheaper[] =
    "drawing with the software renderer, which costs far less CPU for the same frames";

// A renderer named in SDL_RENDER_DRIVER is the user's choice, and tests
// draw on what their driver gives.
bool ChosenElsewhere() {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return (hint && *hint) || headless::Enabled();
}

// SDL would otherwise present a software-drawn window through an OpenGL
// texture, loading Mesa after all.
void PresentThroughWindowSystem() {
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

namespace renderer_choice {

bool SoftwareFromTheStart(bool directRendering, std::string& reason) {
  reason.clear();
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (hint && *hint) {  // asked for by name
    if (SDL_strcasecmp(hint, "software") != 0) return false;
    PresentThroughWindowSystem();
    return true;
  }
  // Without direct rendering Mesa could only draw on the CPU.
  if (ChosenElsewhere() || directRendering) return false;
  PresentThroughWindowSystem();
  reason = std::string("no GPU (the X server offers no direct rendering, so OpenGL would be Mesa's rasteriser on "
                       "the CPU): ") +
           kSoftwareIsCheaper;
  return true;
}

std::string LeaveCpuOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (ChosenElsewhere() || SDL_GetRendererInfo(renderer, &info) != 0 || SDL_strncmp(info.name, "opengl", 6) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */)) : nullptr;
  if (!name || (!SDL_strstr(name, "llvmpipe") && !SDL_strstr(name, "softpipe"))) return {};
  PresentThroughWindowSystem();
  return std::string("no GPU (OpenGL is Mesa's ") + name + " on the CPU): " + kSoftwareIsCheaper;
}

void Tell(const std::string& reason) {
  static bool told = false;
  if (told || reason.empty()) return;
  std::fprintf(stderr, "Quorvex Onslaught: %s\n", reason.c_str());
  told = true;
}

}  // namespace renderer_choice
