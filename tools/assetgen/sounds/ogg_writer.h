// Ogg Vorbis output: mono, 44.1 kHz, variable bit rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace snd {

// Encodes the samples (nominally in [-1, 1]) at the given quality (0..1).
std::vector<uint8_t> EncodeVorbis(const Buffer& samples, float quality);

// Decodes Ogg Vorbis bytes to 16-bit mono samples; false when they do not decode.
bool DecodeVorbis(const std::vector<uint8_t>& bytes, std::vector<int16_t>& out, int& channels, long& rate);

struct WrittenFile {
  size_t bytes = 0;
  long samples = 0;
  double peakDb = 0.0;  // of the decoded file, relative to full scale
};

// Encodes, decodes back and lowers the level until the decoded peak stays
// below `ceilingDb` (the encoder's ringing can push peaks above the input's),
// then writes the file. Throws std::runtime_error on failure.
WrittenFile WriteOgg(const std::string& path, Buffer samples, float quality, double ceilingDb);

}  // namespace snd
