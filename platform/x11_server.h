// Internal: what the X server the display runs on offers.
#pragma once

struct SDL_Window;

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

// Xlib notices a lost server only when something talks to it, which a loop
// blocked in a network wait does not. The window's connection is watched
// (null: no window) so that such a wait, on any thread, can end the process
// as a lost connection does once the server has gone.
void WatchConnection(SDL_Window* window);
void EndProcessIfConnectionLost();

}  // namespace x11_server
