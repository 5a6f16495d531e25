/*
 * Renders single instrument hits into buffers: subtractive synth notes described by a Patch, FM
 * bells and a set of drum sounds. Each function starts its own oscillators, filters and seeded
 * generator, so the same arguments always give the same samples. Notes and drums step a time t = i
 * / kRate and shape pitch, filter and level from it. Most finish with a short fade-out so their
 * last sample is silent.
 */
#include "instruments.h"

namespace snd {

Buffer RenderNote(const Patch& p, double midi, double gateSeconds, double velocity, uint64_t seed) {
  const double len = p.amp.Length(gateSeconds);
  // The buffer covers the gate plus the release, and one extra sample so that t reaches the full
  // length.
  Buffer out(size_t(len * kRate) + 1);
  Rng rng(seed);
  std::vector<Osc> oscs;
  std::vector<double> ratio, driftRate, driftPhase;
  for (int v = 0; v < p.voices; ++v) {
    // The draws happen in a fixed order per voice (drift rate 0.15..0.6 Hz, drift phase, start
    // phase), so a given seed always yields the same voices.
    driftRate.push_back(rng.Range(0.15, 0.6));
    driftPhase.push_back(rng.Range(0.0, kTwoPi));
    oscs.emplace_back(p.wave, rng.Uniform());
    // Voices spread evenly from -1 to +1. With 3 voices and 15 cents of detune the ratios are
    // 2^(-15/1200), 1 and 2^(15/1200); a single voice gets spread 0.
    double spread = p.voices > 1 ? (double(v) / (p.voices - 1) - 0.5) * 2.0 : 0.0;
    ratio.push_back(std::pow(2.0, spread * p.detuneCents / 1200.0));
  }
  Osc sub(Wave::Sine);
  Svf filter;
  const double baseHz = MidiToHz(midi);
  // Cutoff scales with pitch relative to 261.6 Hz. With keyTrack 1, MIDI 72 (523.25 Hz) gives a
  // factor of about 2.
  const double track = std::pow(baseHz / 261.6, p.keyTrack);
  // Dividing by sqrt(voices) keeps the level of the detuned stack roughly steady; 4 voices are
  // scaled by 0.5.
  const double norm = 1.0 / std::sqrt(double(p.voices));
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double semis = 0.0;
    // The pitch bend moves linearly from glideFromSemis to 0 over glideTime.
    if (p.glideFromSemis != 0.0 && t < p.glideTime) semis = p.glideFromSemis * (1.0 - t / p.glideTime);
    if (p.vibratoCents > 0.0 && t > p.vibratoDelay) {
      // Vibrato depth ramps up over 0.3 s after the delay, converting cents into semitones.
      double depth = std::min(1.0, (t - p.vibratoDelay) / 0.3) * p.vibratoCents / 100.0;
      semis += depth * std::sin(kTwoPi * p.vibratoHz * t);
    }
    double hz = baseHz * std::pow(2.0, semis / 12.0);
    double s = 0.0;
    for (size_t v = 0; v < oscs.size(); ++v) {
      double drift = 1.0;
      if (p.driftCents > 0.0)
        drift = std::pow(2.0, p.driftCents / 1200.0 * std::sin(kTwoPi * driftRate[v] * t + driftPhase[v]));
      s += oscs[v].Next(hz * ratio[v] * drift);
    }
    s *= norm;
    if (p.subLevel > 0.0) s += p.subLevel * sub.Next(hz * 0.5);
    double fenv = std::exp(-t / std::max(0.001, p.filterDecay));
    // The filter envelope decays from cutoff + envAmount*velocity toward the base cutoff. The
    // max(0.001) guard keeps a zero filterDecay from dividing by zero. Velocity changes both the
    // brightness here and the level below.
    double cutoff = (p.cutoff + p.envAmount * fenv * velocity) * track;
    s = filter.Low(s, cutoff, p.resonance);
    out[i] = float(s * p.amp.At(t, gateSeconds) * velocity * p.gain);
  }
  return out;
}

Buffer RenderBell(double midi, double seconds, double brightness, double velocity) {
  Buffer out(size_t(seconds * kRate));
  const double hz = MidiToHz(midi);
  double pc = 0.0, pm = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double env = std::exp(-t * 3.0 / seconds) * std::min(1.0, t / 0.002);
    // FM: the modulator runs at 3.5 times the carrier. Its index starts at brightness and decays
    // twice as fast as the amplitude, which ends near e^-3 (about 0.05), so the tone grows purer
    // as it fades.
    double index = brightness * std::exp(-t * 6.0 / seconds);
    double m = std::sin(kTwoPi * pm) * index;
    double s = std::sin(kTwoPi * pc + m);
    pc += hz / kRate;
    pm += hz * 3.5 / kRate;
    // Wrapping both phases into [0, 1) keeps them small and precise over long notes.
    pc -= std::floor(pc);
    pm -= std::floor(pm);
    out[i] = float(s * env * velocity * 0.6);
  }
  FadeEdges(out, 0.0, 0.01);
  return out;
}

Buffer Kick(double velocity, double punch) {
  const double len = 0.45;
  Buffer out(size_t(len * kRate));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The pitch falls from 45 + 140*punch Hz toward 45 Hz with a 35 ms time constant; punch 1
    // starts at 185 Hz.
    double hz = 45.0 + 140.0 * punch * std::exp(-t / 0.035);
    phase += hz / kRate;
    double body = std::sin(kTwoPi * phase) * std::exp(-t / 0.16);
    double click = std::exp(-t / 0.003) * 0.5 * std::sin(kTwoPi * 1200.0 * t);
    double env = std::min(1.0, t / 0.0008);
    out[i] = float(SoftClip(1.4 * (body + click)) * env * velocity);
  }
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Buffer Snare(double velocity, uint64_t seed, double body) {
  const double len = 0.3;
  Buffer out(size_t(len * kRate));
  Rng rng(seed);
  Svf hp, bp;
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double n = rng.Noise();
    double noise = hp.High(n, 1800.0) * 0.7 + bp.Band(n, 4000.0, 1.2) * 0.5;
    noise *= std::exp(-t / 0.07);
    // The tone starts at 250 Hz and settles at 190 Hz within a few tens of milliseconds.
    double hz = 190.0 + 60.0 * std::exp(-t / 0.01);
    phase += hz / kRate;
    double tone = std::sin(kTwoPi * phase) * std::exp(-t / 0.05) * 0.8 * body;
    double env = std::min(1.0, t / 0.0008);
    out[i] = float((noise + tone) * env * velocity);
  }
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Buffer Clap(double velocity, uint64_t seed) {
  const double len = 0.35;
  Buffer out(size_t(len * kRate));
  Rng rng(seed);
  Svf bp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double env = 0.0;
    for (int k = 0; k < 3; ++k) {
      double tk = t - k * 0.011;
      // Three 6 ms bursts 11 ms apart. Taking the maximum rather than the sum keeps overlaps from
      // stacking.
      if (tk >= 0) env = std::max(env, std::exp(-tk / 0.006));
    }
    // The longer tail starts at 22 ms, when the third burst begins.
    double tail = t > 0.022 ? std::exp(-(t - 0.022) / 0.08) * 0.6 : 0.0;
    env = std::max(env, tail) * std::min(1.0, t / 0.0008);
    out[i] = float(bp.Band(rng.Noise(), 1300.0, 1.5) * env * velocity * 1.6);
  }
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Buffer HiHat(double velocity, bool open, uint64_t seed) {
  const double decay = open ? 0.12 : 0.025;
  Buffer out(size_t((open ? 0.4 : 0.09) * kRate));
  Rng rng(seed);
  Svf hp, bp;
  // A few square partials under the noise give it a metallic edge.
  static const double kMetal[] = {205.3, 304.4, 369.6, 522.7, 800.0, 540.0};
  double ph[6] = {};
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double m = 0.0;
    for (int k = 0; k < 6; ++k) {
      ph[k] += kMetal[k] * 8.0 / kRate;
      ph[k] -= std::floor(ph[k]);
      // Six square waves at the kMetal frequencies times 8. Their ±1 values sum to between -6 and
      // 6 before the 0.08 scaling.
      m += ph[k] < 0.5 ? 1.0 : -1.0;
    }
    double s = rng.Noise() * 0.7 + m * 0.08;
    s = hp.High(bp.Band(s, 9000.0, 0.6) * 2.0, 7000.0);
    double env = std::exp(-t / decay) * std::min(1.0, t / 0.0005);
    out[i] = float(s * env * velocity);
  }
  FadeEdges(out, 0.0, 0.01);
  return out;
}

Buffer Crash(double velocity, uint64_t seed) {
  Buffer out(size_t(1.8 * kRate));
  Rng rng(seed);
  Svf hp, lp;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    double s = hp.High(rng.Noise(), 4000.0);
    // The low-pass cutoff falls from 12 kHz to 6 kHz over the first second and then holds.
    s = lp.Low(s, 12000.0 - 6000.0 * std::min(1.0, t));
    double env = std::exp(-t / 0.5) * std::min(1.0, t / 0.001);
    out[i] = float(s * env * velocity * 0.8);
  }
  FadeEdges(out, 0.0, 0.2);
  return out;
}

Buffer Tom(double velocity, double hz) {
  Buffer out(size_t(0.4 * kRate));
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = double(i) / kRate;
    // The pitch starts at 1.6 times hz and settles to hz with a 40 ms time constant.
    double f = hz * (1.0 + 0.6 * std::exp(-t / 0.04));
    phase += f / kRate;
    double env = std::exp(-t / 0.12) * std::min(1.0, t / 0.001);
    out[i] = float(std::sin(kTwoPi * phase) * env * velocity);
  }
  FadeEdges(out, 0.0, 0.02);
  return out;
}

}  // namespace snd
