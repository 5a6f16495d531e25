/*
 * Implements the DSP helpers declared in dsp.h: the reverb's two stages, and the whole-buffer
 * steps used after rendering (mixing, measuring the peak, scaling, normalising and fading the
 * edges).
 */
#include "dsp.h"

#include <algorithm>

namespace snd {

// size maps 0..1 onto comb feedback 0.70..0.98: the default 0.8 gives 0.924, and the 0.5 used by
// the effects gives 0.84.
Reverb::Reverb(double size, double damping) : feedback_(0.70 + 0.28 * size), damp_(damping) {
  // Mutually prime lengths (in samples at 44.1 kHz) avoid metallic ringing.
  static const int kComb[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAllpass[] = {556, 441, 341, 225};
  for (int n : kComb) combs_.push_back({std::vector<float>(size_t(n), 0.0f)});
  for (int n : kAllpass) allpasses_.push_back({std::vector<float>(size_t(n), 0.0f)});
}

double Reverb::Process(double x) {
  double in = x * 0.015;
  double out = 0.0;
  for (auto& c : combs_) {
    double y = c.line[c.pos];
    // One-pole low-pass in each comb's feedback path: with damping 0 the stored value is y itself,
    // and values toward 1 dull each later repeat.
    c.store = y * (1.0 - damp_) + c.store * damp_;
    c.line[c.pos] = float(in + c.store * feedback_);
    c.pos = (c.pos + 1) % c.line.size();
    out += y;
  }
  for (auto& a : allpasses_) {
    double b = a.line[a.pos];
    a.line[a.pos] = float(out + b * 0.5);
    a.pos = (a.pos + 1) % a.line.size();
    out = b - out;
  }
  return out;
}

void MixInto(Buffer& dst, const Buffer& src, long at, double gain, bool wrap) {
  const long n = long(dst.size());
  if (n == 0) return;
  for (size_t i = 0; i < src.size(); ++i) {
    long j = at + long(i);
    if (wrap) {
      // With wrap, any offset folds into [0, n). For n = 100 and at = 95, a 10-sample source lands
      // on 95..99 and then 0..4; a negative remainder from % is lifted by n.
      j %= n;
      if (j < 0) j += n;
    } else if (j < 0 || j >= n) {
      continue;
    }
    dst[size_t(j)] += float(src[i] * gain);
  }
}

double Peak(const Buffer& b) {
  double p = 0.0;
  for (float s : b) p = std::max(p, double(std::fabs(s)));
  return p;
}

void Scale(Buffer& b, double gain) {
  for (float& s : b) s = float(s * gain);
}

void Normalize(Buffer& b, double peakDb) {
  double p = Peak(b);
  // A silent buffer (peak 0) is left as it is. Otherwise, for example, peakDb -1.5 gives a target
  // of about 0.841, so a peak of 0.5 is scaled by about 1.68.
  if (p > 0.0) Scale(b, DbToGain(peakDb) / p);
}

void FadeEdges(Buffer& b, double inSeconds, double outSeconds) {
  size_t in = std::min(b.size(), size_t(inSeconds * kRate));
  size_t out = std::min(b.size(), size_t(outSeconds * kRate));
  for (size_t i = 0; i < in; ++i) b[i] = float(b[i] * double(i) / double(in));
  for (size_t i = 0; i < out; ++i) {
    double g = double(i) / double(out);
    b[b.size() - 1 - i] = float(b[b.size() - 1 - i] * g * g);
  }
}

}  // namespace snd
