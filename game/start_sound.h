// Starting a sound on a channel of its own at a volume.
#pragma once

#include "platform/platform.h"

// Prepares a channel for a sound and starts it at a volume; no channel when
// the sound is missing.
TChannel StartSound(const TSound& sound, float volume);
