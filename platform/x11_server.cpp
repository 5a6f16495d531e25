#include "platform/x11_server.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace {

// SDL has loaded libX11 already; its functions are taken from that copy
// rather than linking our own. Null when SDL is not on X11.
void* SdlsXlib() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return nullptr;
  return dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
}

// Xlib's own handler calls exit(), whose clean-up talks to the dead server
// again and never returns. Nothing is left to tidy: files are only ever
// replaced whole, so ending at once loses nothing.
int DisplayLost(void*) {
  static const char line[] = "Quorvex Onslaught: the display has gone away\n";
  (void)!write(2, line, sizeof line - 1);
  _exit(1);
}

std::atomic<int> watchedFd{-1};  // the window's X connection; -1 without one

}  // namespace

namespace x11_server {

void EndProcessOnLostConnection() {
  void* x11 = SdlsXlib();
  if (!x11) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) set(DisplayLost);
  dlclose(x11);
}

void WatchConnection(SDL_Window* window) {
  int fd = -1;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  void* x11 = window ? SdlsXlib() : nullptr;
  if (x11 && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    using Number = int (*)(void*);
    if (auto number = reinterpret_cast<Number>(dlsym(x11, "XConnectionNumber"))) fd = number(info.info.x11.display);
  }
  if (x11) dlclose(x11);
  watchedFd = fd;
}

void EndProcessIfConnectionLost() {
  const int fd = watchedFd;
  if (fd < 0) return;
  // Only looks: what the server sent stays for Xlib to read.
  pollfd p{fd, POLLRDHUP, 0};
  if (poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLRDHUP | POLLERR))) DisplayLost(nullptr);
}

Facts Ask() {
  Facts facts;
  void* x11 = SdlsXlib();
  if (!x11) return facts;
  using Open = void* (*)(const char*);
  using Close = int (*)(void*);
  using Query = int (*)(void*, const char*, int*, int*, int*);
  using Atom = unsigned long;
  using InternAtom = Atom (*)(void*, const char*, int);
  using DefaultRoot = unsigned long (*)(void*);
  using GetProperty = int (*)(void*, unsigned long, Atom, long, long, int, Atom, Atom*, int*, unsigned long*,
                              unsigned long*, unsigned char**);
  using Free = int (*)(void*);
  auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
  auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
  auto query = reinterpret_cast<Query>(dlsym(x11, "XQueryExtension"));
  auto intern = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
  auto root = reinterpret_cast<DefaultRoot>(dlsym(x11, "XDefaultRootWindow"));
  auto property = reinterpret_cast<GetProperty>(dlsym(x11, "XGetWindowProperty"));
  auto release = reinterpret_cast<Free>(dlsym(x11, "XFree"));
  void* display = open && close && query && intern && root && property && release ? open(nullptr) : nullptr;
  if (display) {
    int opcode = 0, event = 0, error = 0;
    facts.directRendering =
        query(display, "DRI3", &opcode, &event, &error) || query(display, "DRI2", &opcode, &event, &error);
    // A window manager of today names its own window on the root window.
    facts.windowManager = false;
    if (Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", 1)) {
      Atom type = 0;
      int format = 0;
      unsigned long items = 0, after = 0;
      unsigned char* data = nullptr;
      if (property(display, root(display), check, 0, 1, 0, 33 /* XA_WINDOW */, &type, &format, &items, &after,
                   &data) == 0 &&
          data) {
        facts.windowManager = items == 1;
        release(data);
      }
    }
    close(display);
  }
  dlclose(x11);
  return facts;
}

}  // namespace x11_server
