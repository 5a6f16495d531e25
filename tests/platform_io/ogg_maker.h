// Makes small Ogg Vorbis files for the audio tests with the system's
// libvorbisenc, loaded at run time (the game itself never encodes).
#pragma once

#include <cstdint>
#include <vector>

// A sine tone of `seconds` at `rate` Hz with `channels` channels; empty when
// the encoder library is not installed.
std::vector<uint8_t> MakeOggTone(double seconds, int rate = 44100, int channels = 1, double hz = 440.0);
