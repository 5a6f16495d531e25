// Building blocks of the synthesiser: random numbers, oscillators, envelopes,
// filters, delay and reverb. Everything works on mono float samples at 44.1 kHz.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

// Exact sample count of a length in seconds.
inline int SamplesFor(double seconds) { return int(std::lround(seconds * kRate)); }
inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double DbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Small, fast, seedable generator so every run gives the same files.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }  // [0, 1)
  double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  float Noise() { return float(Uniform() * 2.0 - 1.0); }  // white noise in [-1, 1)
  int Int(int n) { return int(Uniform() * n); }

 private:
  uint64_t state_;
};

// Band-limited correction for hard edges of the saw and square waves.
inline double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

enum class Wave { Sine, Saw, Square, Triangle, Pulse25 };

// Phase-accumulating oscillator; frequency may change every sample.
class Osc {
 public:
  explicit Osc(Wave w = Wave::Saw, double phase = 0.0) : wave_(w), phase_(phase) {}
  double Next(double hz) {
    double dt = hz / kRate;
    if (dt > 0.49) dt = 0.49;
    double t = phase_;
    double v = 0.0;
    switch (wave_) {
      case Wave::Sine: v = std::sin(kTwoPi * t); break;
      case Wave::Saw: v = 2.0 * t - 1.0 - PolyBlep(t, dt); break;
      case Wave::Square:
      case Wave::Pulse25: {
        double width = wave_ == Wave::Square ? 0.5 : 0.25;
        v = (t < width ? 1.0 : -1.0) + PolyBlep(t, dt) - PolyBlep(std::fmod(t + 1.0 - width, 1.0), dt);
        break;
      }
      case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(t - 0.5); break;
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return v;
  }
  void SetPhase(double p) { phase_ = p; }

 private:
  Wave wave_;
  double phase_;
};

// Attack-decay-sustain-release; the note is released at `gate` seconds.
struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double At(double t, double gate) const {
    auto held = [&](double x) {
      if (x < attack) return x / attack;
      x -= attack;
      if (x < decay) return 1.0 - (1.0 - sustain) * (x / decay);
      return sustain;
    };
    if (t < gate) return held(t);
    double level = held(gate);
    double r = (t - gate) / release;
    return r >= 1.0 ? 0.0 : level * (1.0 - r) * (1.0 - r);
  }
  double Length(double gate) const { return gate + release; }
};

// Topology-preserving state-variable filter: stable while the cutoff moves.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  Out Process(double x, double cutoffHz, double q) {
    if (cutoffHz > kRate * 0.45) cutoffHz = kRate * 0.45;
    if (cutoffHz < 10.0) cutoffHz = 10.0;
    double g = std::tan(kPi * cutoffHz / kRate);
    double k = 1.0 / q;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = x - ic2_;
    double v1 = a1 * ic1_ + a2 * v3;
    double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, x - k * v1 - v2};
  }
  double Low(double x, double hz, double q = 0.707) { return Process(x, hz, q).low; }
  double High(double x, double hz, double q = 0.707) { return Process(x, hz, q).high; }
  double Band(double x, double hz, double q = 0.707) { return Process(x, hz, q).band; }

 private:
  double ic1_ = 0.0, ic2_ = 0.0;
};

// Feedback delay with a damped feedback path (the classic synth echo).
class Echo {
 public:
  Echo(double seconds, double feedback, double damp_hz)
      : line_(size_t(std::max(1.0, seconds * kRate)), 0.0f), feedback_(feedback), damp_(damp_hz) {}
  double Process(double x) {
    double out = line_[pos_];
    double fb = lp_.Low(out, damp_);
    line_[pos_] = float(x + fb * feedback_);
    pos_ = (pos_ + 1) % line_.size();
    return out;
  }

 private:
  std::vector<float> line_;
  size_t pos_ = 0;
  double feedback_;
  double damp_;
  Svf lp_;
};

// Small Schroeder-Moorer reverb: parallel damped combs, then allpasses.
class Reverb {
 public:
  explicit Reverb(double size = 0.8, double damping = 0.3);
  double Process(double x);

 private:
  struct Comb {
    std::vector<float> line;
    size_t pos = 0;
    double store = 0.0;
  };
  struct Allpass {
    std::vector<float> line;
    size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  double feedback_, damp_;
};

// Adds `src` into `dst` starting at `at`; when `wrap` the part past the end
// continues at the start (a looping piece), otherwise it is cut.
void MixInto(Buffer& dst, const Buffer& src, long at, double gain, bool wrap);

// Runs a stateful effect over a buffer. For a loop it runs twice and keeps the
// second pass, so the effect's tail from the end flows into the start and the
// seam is as smooth as anywhere else.
template <typename F>
Buffer ApplyEffect(const Buffer& in, bool loop, F&& fx) {
  Buffer out(in.size());
  if (loop) {
    for (float s : in) fx(double(s));
  }
  for (size_t i = 0; i < in.size(); ++i) out[i] = float(fx(double(in[i])));
  return out;
}

double Peak(const Buffer& b);
void Scale(Buffer& b, double gain);
void Normalize(Buffer& b, double peakDb);
// Short linear fades so a one-shot starts and ends at silence.
void FadeEdges(Buffer& b, double inSeconds, double outSeconds);
// Soft saturation, keeps |y| < 1.
inline double SoftClip(double x) { return std::tanh(x); }

}  // namespace snd
