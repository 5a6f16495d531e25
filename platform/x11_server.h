// Internal: what the X server the display runs on offers.
#pragma once

namespace x11_server {

struct Facts {
  bool directRendering = true;  // DRI2 or DRI3: a GPU may be behind OpenGL
  bool windowManager = true;    // something answers full-screen requests
};

// Asked over a connection of our own; the defaults when SDL is not on X11.
Facts Ask();

// When SDL is on X11: a lost connection to the X server ends the process at
// once, with one line on stderr.
void EndProcessOnLostConnection();

}  // namespace x11_server
