// Internal: how the loaders take what was decoded ahead.
#pragma once

#include <string>

#include "platform/audio.h"
#include "platform/png_decode.h"

namespace decode_ahead {
// False when the picture was not asked for ahead (or did not decode).
bool TakePicture(const std::string& name, DecodedPicture& out, bool& decoded);
// False when the sound was not asked for ahead; `sound` is then untouched.
bool TakeSound(const std::string& name, bool loop, TSound& sound);
// Drops every result nobody took and every decode not yet started; the
// running ones finish first.
void Forget();

// For tests: while held, the workers start no queued decode (Forget still
// drops them and lets go); and how many decodes the workers have started.
void HoldWorkers(bool held);
int JobsStarted();
}  // namespace decode_ahead
