// Internal: which of SDL's renderers draws the game, and why.
#pragma once

#include <string>

struct SDL_Renderer;

namespace renderer_choice {

// Before the window is made: true when the software renderer is to draw
// from the start, with `reason` filled in when we chose it ourselves.
// `directRendering`: the display offers clients direct access to a GPU.
// Then SDL is also told to present through the window system's own
// framebuffer, not through an OpenGL texture.
bool SoftwareFromTheStart(bool directRendering, std::string& reason);

// After an OpenGL renderer is made: a reason to leave it for the software
// renderer when OpenGL turns out to be Mesa's rasteriser on the CPU, else
// empty.
std::string LeaveCpuOpenGl(SDL_Renderer* renderer);

// The choice told once per run on stderr.
void Tell(const std::string& reason);

}  // namespace renderer_choice
