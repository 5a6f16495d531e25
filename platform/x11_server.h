// Internal: what the X server the display runs on offers.
#pragma once

namespace x11_server {

struct Facts {
  bool directRendering = true;  // DRI2 or DRI3: a GPU may be behind OpenGL
  bool windowManager = true;    // something answers full-screen requests
};

// Asked over a connection of our own; the defaults when SDL is not on X11.
Facts Ask();

}  // namespace x11_server
