/*
 * Toggles ModoVentana and reopens the 640x480 display, with depth 32 in full screen and 0 in a
 * window.
 */
#include "state/display_switch.h"

#include "platform/platform.h"
#include "state/globals.h"

int WindowFullScreenSwap() {
  EndGraphics();
  ModoVentana = ModoVentana != 0 ? 0 : 1;
  Graphics(640, 480, ModoVentana == 0 ? 32 : 0, 60, GRAPHICS_BACKBUFFER | GRAPHICS_ALPHABUFFER);
  return 0;
}
