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
void Forget();  // drops every result nobody took
}  // namespace decode_ahead
