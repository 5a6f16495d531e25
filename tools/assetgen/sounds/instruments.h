// Voices of the synthesiser. Each renders one note (or one drum hit) into a
// fresh buffer that starts at the note's onset and includes its release.
#pragma once

#include "dsp.h"

namespace snd {

// A subtractive voice: detuned oscillators, a sub oscillator, a resonant
// low-pass with its own envelope, vibrato.
struct Patch {
  Wave wave = Wave::Saw;
  int voices = 1;           // oscillators per note
  double detuneCents = 0;   // spread between them
  double subLevel = 0;      // sine an octave below
  double cutoff = 2000;     // Hz, filter resting point
  double envAmount = 0;     // Hz added at the filter envelope's peak
  double filterDecay = 0.2; // s, filter envelope decay
  double resonance = 0.9;   // filter Q
  double keyTrack = 0;      // cutoff follows pitch (1 = fully)
  Adsr amp;
  double vibratoHz = 0, vibratoCents = 0, vibratoDelay = 0.2;
  double driftCents = 0;      // slow independent wander of each oscillator (lushness)
  double glideFromSemis = 0;  // pitch starts this far off and slides in
  double glideTime = 0.03;
  double gain = 1.0;
};

Buffer RenderNote(const Patch& p, double midi, double gateSeconds, double velocity, uint64_t seed);

// A two-operator FM bell: bright attack, long shimmering decay.
Buffer RenderBell(double midi, double seconds, double brightness, double velocity);

// Drum voices.
Buffer Kick(double velocity, double punch = 1.0);
Buffer Snare(double velocity, uint64_t seed, double body = 1.0);
Buffer Clap(double velocity, uint64_t seed);
Buffer HiHat(double velocity, bool open, uint64_t seed);
Buffer Crash(double velocity, uint64_t seed);
Buffer Tom(double velocity, double hz);

}  // namespace snd
