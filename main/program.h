// Program entry, top-level state loop and the display switch.
#pragma once

int ProgramMain();
int WindowFullScreenSwap();
