// The display switch: closes the display and opens it again in the other
// mode (full screen or window). The main menu calls it on F10; the entry
// calls it once at start-up to open the display full screen.
#pragma once

int WindowFullScreenSwap();
