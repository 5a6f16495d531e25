// Decoding ahead: a picture or sound that a screen is going to load is
// decoded on a worker thread while the current screen goes on; the later
// LoadImage, LoadAnimImage or LoadSound of the same name takes the result,
// waiting only for what is still running. The result is what the load would
// have decoded itself. Only built-in files ("incbin::") are decoded ahead.
#pragma once

#include <string>

void DecodeImageAhead(const std::string& name);
void DecodeSoundAhead(const std::string& name, int flags = 0);
