/*
 * Queues an SDL quit event and a window-close event, the two forms a close request takes.
 */
#include "platform/close_request.h"

#include <SDL.h>

namespace headless {

void PushCloseRequest() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);
}

}  // namespace headless
