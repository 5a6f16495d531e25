/*
 * Turns a mono float buffer into Ogg Vorbis bytes in memory with libvorbis and libogg, and reads
 * such bytes back through vorbisfile with a read callback over the vector. WriteOgg joins the two:
 * it encodes, decodes, measures the 16-bit peak and lowers the level until that peak is at or
 * below the ceiling, and only then writes the file. Every failure surfaces as std::runtime_error.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace snd {

namespace {

void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

struct MemoryReader {
  const std::vector<uint8_t>* bytes;
  size_t pos = 0;
};

// Stands in for fread: copies up to size*count bytes, clamped to what is left, and returns whole
// elements. At the end it returns 0, which vorbisfile treats as end of stream.
size_t ReadMem(void* dst, size_t size, size_t count, void* src) {
  auto* r = static_cast<MemoryReader*>(src);
  size_t want = size * count;
  size_t left = r->bytes->size() - r->pos;
  if (want > left) want = left;
  std::memcpy(dst, r->bytes->data() + r->pos, want);
  r->pos += want;
  return size ? want / size : 0;
}

}  // namespace

std::vector<uint8_t> EncodeVorbis(const Buffer& samples, float quality) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 1, kRate, quality) != 0) {
    vorbis_info_clear(&vi);
    throw std::runtime_error("vorbis encoder set-up failed");
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "make-sounds");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, 0x51564F52);  // fixed serial: identical output on every run

  std::vector<uint8_t> out;
  ogg_packet header, comments, codebooks;
  // The three header packets go first, and the flush gives them their own pages so that audio data
  // starts on a fresh page.
  vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
  ogg_stream_packetin(&os, &header);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &codebooks);
  ogg_page page;
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  auto drain = [&]() {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page) != 0) AppendPage(out, page);
      }
    }
  };

  const size_t chunk = 4096;
  for (size_t at = 0; at < samples.size(); at += chunk) {
    size_t n = std::min(chunk, samples.size() - at);
    float** buf = vorbis_analysis_buffer(&vd, int(n));
    std::memcpy(buf[0], samples.data() + at, n * sizeof(float));
    vorbis_analysis_wrote(&vd, int(n));
    drain();
  }
  // Writing 0 samples marks the end of the stream; the final drain and flush then emit the last,
  // partial page.
  vorbis_analysis_wrote(&vd, 0);
  drain();
  while (ogg_stream_flush(&os, &page) != 0) AppendPage(out, page);

  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

bool DecodeVorbis(const std::vector<uint8_t>& bytes, std::vector<int16_t>& out, int& channels, long& rate) {
  MemoryReader reader{&bytes};
  ov_callbacks cb{ReadMem, nullptr, nullptr, nullptr};
  OggVorbis_File vf;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  channels = info->channels;
  rate = info->rate;
  out.clear();
  char buf[8192];
  int section = 0;
  for (;;) {
    // Asks for little-endian, 16-bit signed samples. n counts bytes, so n / 2 samples are
    // appended.
    long n = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section);
    if (n < 0) {
      ov_clear(&vf);
      return false;
    }
    if (n == 0) break;
    const int16_t* s = reinterpret_cast<const int16_t*>(buf);
    out.insert(out.end(), s, s + n / 2);
  }
  ov_clear(&vf);
  return true;
}

WrittenFile WriteOgg(const std::string& path, Buffer samples, float quality, double ceilingDb) {
  // Lowering the level changes the encoding, so each pass re-encodes and measures again, for up to
  // 8 passes.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::vector<uint8_t> bytes = EncodeVorbis(samples, quality);
    std::vector<int16_t> decoded;
    int channels = 0;
    long rate = 0;
    if (!DecodeVorbis(bytes, decoded, channels, rate) || channels != 1 || rate != kRate)
      throw std::runtime_error("encoded file does not decode: " + path);
    int peak = 0;
    for (int16_t s : decoded) peak = std::max(peak, std::abs(int(s)));
    // max(1, peak) keeps silence finite: a peak of 0 reads as 20*log10(1/32768), about -90.3 dBFS.
    double peakDb = 20.0 * std::log10(std::max(1, peak) / 32768.0);
    if (peakDb > ceilingDb) {
      // Lowers the level by the excess plus 0.1 dB: with a -1.0 dB ceiling and a decoded peak of
      // -0.6 dB, the gain is -0.5 dB.
      Scale(samples, DbToGain(ceilingDb - peakDb - 0.1));
      continue;
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = std::fclose(f) == 0 && ok;
    if (!ok) throw std::runtime_error("cannot write " + path);
    return {bytes.size(), long(decoded.size()), peakDb};
  }
  throw std::runtime_error("level does not settle below the ceiling: " + path);
}

}  // namespace snd
