// Ogg Vorbis from memory to mono 16-bit PCM, decoded whole when loaded.
#include <vorbis/vorbisfile.h>

#include <cstring>

#include "platform/audio_internal.h"

namespace {

// Read position over a caller-owned byte buffer; `pos` stays within 0..`size`.
struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

// Copies only whole elements: with size 4, count 10 and 9 bytes left it copies 8 and returns 2; a
// return of 0 at the end tells vorbisfile the data is exhausted.
size_t ReadMem(void* out, size_t size, size_t count, void* source) {
  auto* r = static_cast<MemoryReader*>(source);
  if (size == 0) return 0;
  size_t want = size * count;
  size_t left = r->size - r->pos;
  if (want > left) want = left - left % size;
  std::memcpy(out, r->data + r->pos, want);
  r->pos += want;
  return want / size;
}

// Moves to `offset` from the start, the current position or the end; a target before 0 or past
// `size` fails with -1 and leaves `pos` unchanged.
int SeekMem(void* source, ogg_int64_t offset, int whence) {
  auto* r = static_cast<MemoryReader*>(source);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? ogg_int64_t(r->pos) : ogg_int64_t(r->size);
  if (whence != SEEK_SET && whence != SEEK_CUR && whence != SEEK_END) return -1;
  ogg_int64_t target = base + offset;
  if (target < 0 || target > ogg_int64_t(r->size)) return -1;
  r->pos = size_t(target);
  return 0;
}

long TellMem(void* source) { return long(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

namespace audio_internal {

TSound DecodeOggVorbis(const uint8_t* data, size_t size, bool loop) {
  if (!data || size == 0) return nullptr;
  MemoryReader reader{data, size, 0};
  // No close callback: the reader lives on this stack frame and the bytes stay the caller's. The
  // seek callback makes the stream seekable, which `ov_pcm_total` needs.
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File file;
  if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0) return nullptr;

  const vorbis_info* info = ov_info(&file, -1);
  if (!info || info->channels < 1 || info->rate < 1) {
    ov_clear(&file);
    return nullptr;
  }
  auto sound = std::make_shared<Sound>();
  sound->sampleRate = int(info->rate);
  sound->loop = loop;
  const ogg_int64_t total = ov_pcm_total(&file, -1);
  // Reserves only for a positive total under 2^27 frames; otherwise the vector just grows.
  if (total > 0 && total < (ogg_int64_t(1) << 27)) sound->samples.reserve(size_t(total));

  // ov_read_float hands us planar samples of the current link, so a change
  // in channel count between chained links is handled too.
  bool failed = false;
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data: keep going
    if (frames < 0) {
      failed = true;
      break;
    }
    if (frames == 0) break;
    const vorbis_info* link = ov_info(&file, section);
    const int channels = link && link->channels > 0 ? link->channels : 1;
    for (long i = 0; i < frames; ++i) {
      float sum = 0.0f;
      for (int c = 0; c < channels; ++c) sum += pcm[c][i];
      // Downmix by averaging, e.g. stereo 0.5 and 1.0 gives 0.75 × 32767 = 24575; clamped since
      // float samples may exceed ±1.
      float v = sum / float(channels) * 32767.0f;
      if (v > 32767.0f) v = 32767.0f;
      if (v < -32768.0f) v = -32768.0f;
      sound->samples.push_back(int16_t(v));
    }
  }
  ov_clear(&file);
  // A read error or a stream with no samples yields null, so callers never get an empty sound from
  // here.
  if (failed || sound->samples.empty()) return nullptr;
  return sound;
}

}  // namespace audio_internal
