// Test mode: puts a request to close the window (the window manager's close
// button, or the system asking the program to quit) in the event queue, as
// a user would, so tests can show that the game ignores it.
#pragma once

namespace headless {
void PushCloseRequest();
}  // namespace headless
