// Starting the video layer only on a display a player can see, and ending
// the program when that display goes away.
#pragma once

namespace display_check {
// Starts SDL's video. Without a usable display the program ends with status
// 1 and one line on stderr: the dummy and offscreen drivers, which show
// nothing, count only when SDL_VIDEODRIVER asks for them or in test mode.
// On X11 a lost connection then ends the program at once.
void StartVideo();
}  // namespace display_check
