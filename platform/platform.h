// Everything the game sees of the runtime layer.
#pragma once

#include "platform/audio.h"
#include "platform/decode_ahead.h"
#include "platform/embedded.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/images.h"
#include "platform/input.h"
#include "platform/network.h"
#include "platform/system.h"
#include "platform/timing.h"
#include "platform/tlist.h"

// Initialises drawing, audio, input and files (start-up step 2). Safe to call
// more than once.
void PlatformInit();
void PlatformShutdown();
