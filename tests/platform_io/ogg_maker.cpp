/*
 * Builds an in-memory Ogg Vorbis file holding a sine tone by calling libvorbisenc through function
 * pointers found with dlopen and dlsym, so the library is needed only at run time. Encoder holds
 * the pointers and fills them once in Load. MakeOggTone then runs the usual encoder order: set up
 * info, comment, DSP state, block and Ogg stream; write the three header packets; feed samples in
 * chunks; pull blocks, packets and pages until the end-of-stream page appears; and clear
 * everything. Each finished page is appended to the output vector by AppendPage.
 */
#include "tests/platform_io/ogg_maker.h"

#include <dlfcn.h>
#include <ogg/ogg.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

// The handful of encoder entry points we need, looked up in libvorbisenc
// (and, through it, libvorbis and libogg).
struct Encoder {
  // Library handle from dlopen, used for every dlsym lookup in Load; null until Load runs.
  void* lib = nullptr;
// Expands each entry into a null-initialised function pointer whose type matches the library
// function's signature, so each call site reads like the plain C call.
#define QO_FN(ret, name, args) ret(*name) args = nullptr;
  QO_FN(void, vorbis_info_init, (vorbis_info*))
  QO_FN(int, vorbis_encode_init_vbr, (vorbis_info*, long, long, float))
  QO_FN(void, vorbis_comment_init, (vorbis_comment*))
  QO_FN(int, vorbis_analysis_init, (vorbis_dsp_state*, vorbis_info*))
  QO_FN(int, vorbis_block_init, (vorbis_dsp_state*, vorbis_block*))
  QO_FN(int, vorbis_analysis_headerout, (vorbis_dsp_state*, vorbis_comment*, ogg_packet*, ogg_packet*, ogg_packet*))
  QO_FN(float**, vorbis_analysis_buffer, (vorbis_dsp_state*, int))
  QO_FN(int, vorbis_analysis_wrote, (vorbis_dsp_state*, int))
  QO_FN(int, vorbis_analysis_blockout, (vorbis_dsp_state*, vorbis_block*))
  QO_FN(int, vorbis_analysis, (vorbis_block*, ogg_packet*))
  QO_FN(int, vorbis_bitrate_addblock, (vorbis_block*))
  QO_FN(int, vorbis_bitrate_flushpacket, (vorbis_dsp_state*, ogg_packet*))
  QO_FN(int, vorbis_block_clear, (vorbis_block*))
  QO_FN(void, vorbis_dsp_clear, (vorbis_dsp_state*))
  QO_FN(void, vorbis_comment_clear, (vorbis_comment*))
  QO_FN(void, vorbis_info_clear, (vorbis_info*))
  QO_FN(int, ogg_stream_init, (ogg_stream_state*, int))
  QO_FN(int, ogg_stream_packetin, (ogg_stream_state*, ogg_packet*))
  QO_FN(int, ogg_stream_flush, (ogg_stream_state*, ogg_page*))
  QO_FN(int, ogg_stream_pageout, (ogg_stream_state*, ogg_page*))
  QO_FN(int, ogg_stream_clear, (ogg_stream_state*))
#undef QO_FN

  bool Load() {
    // RTLD_NOW resolves every symbol at load time, so a broken library fails here instead of on a
    // later call.
    lib = dlopen("libvorbisenc.so.2", RTLD_NOW);
    if (!lib) return false;
    bool ok = true;
    auto get = [&](auto& fn, const char* name) {
      // fn arrives as a reference to the pointer member, so remove_reference gives the pointer
      // type that dlsym's void* result is cast to.
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      // Once any lookup fails, ok stays false, but the remaining lookups still run.
      ok = ok && fn;
    };
    get(vorbis_info_init, "vorbis_info_init");
    get(vorbis_encode_init_vbr, "vorbis_encode_init_vbr");
    get(vorbis_comment_init, "vorbis_comment_init");
    get(vorbis_analysis_init, "vorbis_analysis_init");
    get(vorbis_block_init, "vorbis_block_init");
    get(vorbis_analysis_headerout, "vorbis_analysis_headerout");
    get(vorbis_analysis_buffer, "vorbis_analysis_buffer");
    get(vorbis_analysis_wrote, "vorbis_analysis_wrote");
    get(vorbis_analysis_blockout, "vorbis_analysis_blockout");
    get(vorbis_analysis, "vorbis_analysis");
    get(vorbis_bitrate_addblock, "vorbis_bitrate_addblock");
    get(vorbis_bitrate_flushpacket, "vorbis_bitrate_flushpacket");
    get(vorbis_block_clear, "vorbis_block_clear");
    get(vorbis_dsp_clear, "vorbis_dsp_clear");
    get(vorbis_comment_clear, "vorbis_comment_clear");
    get(vorbis_info_clear, "vorbis_info_clear");
    get(ogg_stream_init, "ogg_stream_init");
    get(ogg_stream_packetin, "ogg_stream_packetin");
    get(ogg_stream_flush, "ogg_stream_flush");
    get(ogg_stream_pageout, "ogg_stream_pageout");
    get(ogg_stream_clear, "ogg_stream_clear");
    // True only when the library opened and all twenty lookups were found.
    return ok;
  }
};

// An Ogg page on disk is its header bytes followed directly by its body bytes, so copying them in
// this order yields valid stream bytes.
void AppendPage(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

// seconds becomes a sample count; hz is the tone's frequency and rate the sample rate.
std::vector<uint8_t> MakeOggTone(double seconds, int rate, int channels, double hz) {
  static Encoder enc;
  // The static initialiser runs Load only on the first call; if it failed, every later call
  // returns an empty vector straight away.
  static const bool loaded = enc.Load();
  std::vector<uint8_t> out;
  if (!loaded) return out;

  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  enc.vorbis_info_init(&info);
  // VBR quality 0.2; if the library rejects the rate or channel count, only info has been
  // initialised, so only info is cleared.
  if (enc.vorbis_encode_init_vbr(&info, channels, rate, 0.2f) != 0) {
    enc.vorbis_info_clear(&info);
    return out;
  }
  enc.vorbis_comment_init(&comment);
  enc.vorbis_analysis_init(&dsp, &info);
  enc.vorbis_block_init(&dsp, &block);
  // Serial number 1 identifies the single logical stream in the file.
  enc.ogg_stream_init(&stream, 1);

  ogg_packet head, commentPacket, code;
  // The three Vorbis header packets must lead the stream.
  enc.vorbis_analysis_headerout(&dsp, &comment, &head, &commentPacket, &code);
  enc.ogg_stream_packetin(&stream, &head);
  enc.ogg_stream_packetin(&stream, &commentPacket);
  enc.ogg_stream_packetin(&stream, &code);
  ogg_page page;
  while (enc.ogg_stream_flush(&stream, &page)) AppendPage(out, page);

  // Truncated toward zero, for example 0.05 s at 44100 Hz gives 2205 samples, fed as chunks of
  // 1024, 1024 and 157, then a zero chunk.
  const long total = long(seconds * rate);
  long written = 0;
  bool finished = false;
  while (!finished) {
    // Zero or negative, including when total is negative, means every sample has been written and
    // the end of input is signalled.
    const int chunk = int(std::min<long>(1024, total - written));
    if (chunk > 0) {
      float** buffer = enc.vorbis_analysis_buffer(&dsp, chunk);
      for (int i = 0; i < chunk; ++i) {
        // The phase uses the absolute sample index written + i, so the wave continues across chunk
        // edges without a jump; the amplitude is 0.5 of full scale.
        const float v = float(0.5 * std::sin(2.0 * M_PI * hz * double(written + i) / rate));
        // The same sample goes to every channel.
        for (int c = 0; c < channels; ++c) buffer[c][i] = v;
      }
      // Tells the encoder how many of the buffer's samples are valid.
      enc.vorbis_analysis_wrote(&dsp, chunk);
      written += chunk;
    } else {
      // A zero count marks end of input; it is written at most once because this pass always sets
      // finished.
      enc.vorbis_analysis_wrote(&dsp, 0);  // end of stream
    }
    // blockout returns 1 while a full block is ready for analysis.
    while (enc.vorbis_analysis_blockout(&dsp, &block) == 1) {
      // A null packet is passed because in bitrate-managed mode the packets are collected through
      // vorbis_bitrate_flushpacket below.
      enc.vorbis_analysis(&block, nullptr);
      enc.vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (enc.vorbis_bitrate_flushpacket(&dsp, &packet)) {
        enc.ogg_stream_packetin(&stream, &packet);
        while (enc.ogg_stream_pageout(&stream, &page)) {
          AppendPage(out, page);
          // Byte 5 of an Ogg page header holds the header-type flags, and bit 0x04 marks the
          // stream's last page.
          if (page.header[5] & 4) finished = true;  // end-of-stream page
        }
      }
    }
    // If the end was signalled but no end-of-stream page has come out yet, the remaining data is
    // flushed and the loop stops, so it cannot spin forever.
    if (chunk <= 0 && !finished) {
      while (enc.ogg_stream_flush(&stream, &page)) AppendPage(out, page);
      finished = true;
    }
  }
  // Teardown runs in reverse order of setup.
  enc.ogg_stream_clear(&stream);
  enc.vorbis_block_clear(&block);
  enc.vorbis_dsp_clear(&dsp);
  enc.vorbis_comment_clear(&comment);
  enc.vorbis_info_clear(&info);
  return out;
}
