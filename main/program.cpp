// Placeholder until the entry lands.
#include "main/program.h"

int ProgramMain() { return 0; }
int WindowFullScreenSwap() { return 0; }
