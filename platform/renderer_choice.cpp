// Without a GPU, OpenGL is Mesa drawing on the CPU (llvmpipe). Measured in
// the main menu under Xvfb at 1024x768 full screen, 60 fps both ways: Mesa
// took 1.7 CPU-seconds per second over its worker threads, the software
// renderer presenting through X's shared-memory images 0.64 on one thread.
// Loading Mesa also costs 0.2 s before the window shows and ~85 MB of
// memory, so where no GPU can be behind OpenGL it is not loaded at all.
#include "platform/renderer_choice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

#include "platform/headless.h"

namespace {

const char kSoftwareIsCheaper[] =
    "drawing with the software renderer, which costs less than a third of the CPU for the same frames";

// An X server without DRI2 or DRI3 gives no client direct access to a GPU,
// so Mesa can only draw there on the CPU. SDL has loaded libX11 already.
bool XServerWithoutDirectRendering() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return false;
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return false;
  using Open = void* (*)(const char*);
  using Close = int (*)(void*);
  using Query = int (*)(void*, const char*, int*, int*, int*);
  auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  auto query = reinterpret_cast<Query>(dlsym(x11, "XQueryExtension"));
  bool without = false;
  if (open && close && query) {
    if (void* display = open(nullptr)) {
      int opcode = 0, event = 0, error = 0;
      without = !query(display, "DRI3", &opcode, &event, &error) && !query(display, "DRI2", &opcode, &event, &error);
      close(display);
    }
  }
  dlclose(x11);
  return without;
}

// SDL would otherwise present a software-drawn window through an OpenGL
// texture, loading Mesa after all.
void PresentThroughWindowSystem() {
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

namespace renderer_choice {

bool SoftwareFromTheStart(std::string& reason) {
  reason.clear();
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (hint && *hint) {  // asked for by name
    if (SDL_strcasecmp(hint, "software") != 0) return false;
    PresentThroughWindowSystem();
    return true;
  }
  if (headless::Enabled() || !XServerWithoutDirectRendering()) return false;
  PresentThroughWindowSystem();
  reason = std::string("no GPU (the X server offers no direct rendering, so OpenGL would be Mesa's rasteriser on "
                       "the CPU): ") +
           kSoftwareIsCheaper;
  return true;
}

std::string LeaveCpuOpenGl(SDL_Renderer* renderer) {
  const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  SDL_RendererInfo info;
  if ((hint && *hint) || headless::Enabled() || SDL_GetRendererInfo(renderer, &info) != 0 ||
      SDL_strncmp(info.name, "opengl", 6) != 0)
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
