// The "game over" voice: espeak-ng speaks the words, we make them a deep,
// ringing machine voice.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "effects.h"
#include "instruments.h"

namespace snd {

namespace {

// Runs espeak-ng directly (no shell) and waits for it.
bool Speak(const std::string& wavPath) {
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Quiet child: the generator's own output stays readable.
    std::FILE* devnull = std::fopen("/dev/null", "w");
    if (devnull) {
      dup2(fileno(devnull), 1);
      dup2(fileno(devnull), 2);
    }
    const char* argv[] = {"espeak-ng", "-v", "en-us", "-s", "115", "-p", "25", "-w", wavPath.c_str(), "game over", nullptr};
    execvp("espeak-ng", const_cast<char* const*>(argv));
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Reads a 16-bit PCM mono WAV; empty on anything else.
Buffer ReadWav(const std::string& path, int& rate) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto u32 = [&](size_t at) {
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 | uint32_t(bytes[at + 3]) << 24;
  };
  auto u16 = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return {};
  size_t at = 12;
  int channels = 0, bits = 0;
  Buffer out;
  while (at + 8 <= bytes.size()) {
    uint32_t size = u32(at + 4);
    size_t body = at + 8;
    // espeak-ng writes a streaming header whose data size may be 0x7fffffff.
    size_t end = std::min(bytes.size(), body + size_t(size));
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0 && body + 16 <= bytes.size()) {
      if (u16(body) != 1) return {};
      channels = u16(body + 2);
      rate = int(u32(body + 4));
      bits = u16(body + 14);
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
      if (channels != 1 || bits != 16) return {};
      for (size_t i = body; i + 1 < end; i += 2) out.push_back(float(int16_t(u16(i))) / 32768.0f);
      return out;
    }
    at = body + size + (size & 1);
  }
  return {};
}

// A buzz through moving vowel formants, for machines without espeak-ng.
Buffer FormantVoice() {
  struct Vowel {
    double start, end, f1, f2, f3, pitch;
  };
  // "geI-m oU-v@r"
  const Vowel parts[] = {{0.00, 0.30, 450, 1900, 2500, 120}, {0.30, 0.42, 300, 1000, 2200, 115},
                         {0.48, 0.75, 500, 900, 2400, 110},  {0.75, 0.85, 300, 1200, 2300, 100},
                         {0.85, 1.15, 550, 1300, 1700, 90}};
  Buffer out(size_t(1.2 * kRate), 0.0f);
  Osc buzz(Wave::Saw);
  Svf a, b, c;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    const Vowel* v = nullptr;
    for (const Vowel& p : parts)
      if (t >= p.start && t < p.end) v = &p;
    if (!v) continue;
    double s = buzz.Next(v->pitch);
    double env = std::min(1.0, (t - v->start) / 0.02) * std::min(1.0, (v->end - t) / 0.03);
    out[i] = float((a.Band(s, v->f1, 6) + b.Band(s, v->f2, 8) * 0.6 + c.Band(s, v->f3, 10) * 0.3) * env);
  }
  return out;
}

}  // namespace

Buffer GameOverVoice(double seconds, const std::string& workDir) {
  const std::string wav = workDir + "/gameover-voice.wav";
  int rate = kRate;
  Buffer speech;
  if (Speak(wav)) speech = ReadWav(wav, rate);
  if (speech.empty()) {
    std::fprintf(stderr, "make-sounds: espeak-ng unavailable, using the formant voice\n");
    speech = FormantVoice();
    rate = kRate;
  }
  // Trim the silence around the words.
  double peak = Peak(speech);
  size_t first = 0, last = speech.size();
  while (first < last && std::fabs(speech[first]) < peak * 0.02) ++first;
  while (last > first && std::fabs(speech[last - 1]) < peak * 0.02) --last;
  first = first > size_t(rate / 100) ? first - size_t(rate / 100) : 0;

  // Resample slower and lower: the words fill about 1.25 s, the rest is echo.
  const double words = double(last - first) / rate;
  const double stretch = std::max(1.0, 1.25 / words);
  Buffer out(size_t(SamplesFor(seconds)), 0.0f);
  const double step = double(rate) / kRate / stretch;
  Osc ring(Wave::Sine), sub(Wave::Sine);
  Svf hp, lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double pos = first + i * step;
    size_t k = size_t(pos);
    if (k + 1 >= last) break;
    double frac = pos - double(k);
    double x = speech[k] * (1.0 - frac) + speech[k + 1] * frac;
    // Half dry, half ring-modulated: the classic robot timbre.
    double robot = x * (0.55 + 0.45 * ring.Next(55.0));
    robot = lp.Low(hp.High(robot, 90.0), 3800.0);
    out[i] = float(robot);
  }
  Buffer doubled(out.size(), 0.0f);
  // A second voice a few ms behind thickens it like a chorus of machines.
  MixInto(doubled, out, long(0.012 * kRate), 0.5, false);
  for (size_t i = 0; i < out.size(); ++i) out[i] += doubled[i];
  Echo echo(0.16, 0.35, 2500.0);
  Reverb rv(0.85, 0.4);
  Buffer e = ApplyEffect(out, false, [&](double x) { return echo.Process(x); });
  Buffer w = ApplyEffect(out, false, [&](double x) { return rv.Process(x); });
  for (size_t i = 0; i < out.size(); ++i) out[i] += e[i] * 0.35f + w[i] * 0.5f;
  // Speech peaks far above its body; saturating them brings the words forward.
  Normalize(out, 0.0);
  for (float& x : out) x = float(SoftClip(x * 3.0));
  FadeEdges(out, 0.002, 0.2);
  Normalize(out, -1.5);
  return out;
}

}  // namespace snd
