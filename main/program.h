// Program entry and top-level state loop.
#pragma once

int ProgramMain();
