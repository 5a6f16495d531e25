// A tiny pattern sequencer. A song is a number of 4/4 bars of 16 steps; each
// part has an arrangement string with one character per bar that picks a
// pattern for that bar ('.' = silent), so a whole piece reads at a glance.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "instruments.h"

namespace snd {

// One bar of drums, 16 steps per line: 'x' hit, 'X' accent, 'g' ghost,
// 'o' (hats only) open hat, '.' nothing.
struct DrumBar {
  std::string kick, snare, clap, hat, tom, crash;
};

struct Song {
  double seconds = 0;  // exact length of the file
  int bars = 0;        // bars of music; they fill the file, less the tail
  double tail = 0;     // seconds left after the last bar for the ring-out
  bool loop = false;   // looping pieces wrap every tail into the start
  uint64_t seed = 1;
  double swing = 0;    // delay of every second 16th, as a fraction of a step

  std::vector<std::string> chords;  // one per bar, repeated when shorter: "Am", "F/A", "Cmaj7"

  // Arrangement strings: one character per bar.
  std::string drums, bass, arp, pad, lead, bell;
  // Noise risers leading into a new section: 'r' rises over the bar. Optional.
  std::string sweep;

  std::map<char, DrumBar> drumBars;
  // Bass steps: 'R' root, 'O' octave up, '5' fifth, '3' third, '-' hold, '.' rest.
  std::map<char, std::string> bassBars;
  // Arp steps: '0'..'9' chord tones counted upwards, '-' hold, '.' rest.
  std::map<char, std::string> arpBars;
  // Melody bars: tokens "note:sixteenths", e.g. "e5:4 r:2 d5:2"; a note may
  // run past its bar.
  std::map<char, std::string> melody;

  Patch bassPatch, arpPatch, padPatch, leadPatch;
  int arpOctave = 60;         // lowest arp tone lies at or above this
  int bellTranspose = 12;     // the bell doubles the melody this far up
  double padBars = 1.0;       // a pad chord sustains this many bars
  double duck = 0.45;
  double sweepLevel = 0.12;
  double kickPunch = 1.0, snareBody = 1.0;  // the kit's character         // side-chain depth of pad, bass and arp under the kick

  // Mix levels.
  double drumLevel = 0.9, bassLevel = 0.5, arpLevel = 0.35, padLevel = 0.45, leadLevel = 0.75, bellLevel = 0.25;
  double echoSend = 0.3, reverbSend = 0.4, echoFeedback = 0.35, reverbSize = 0.8;
  double echoSteps = 3;       // echo time in 16ths (3 = dotted eighth)
};

// Renders the song to exactly SamplesFor(seconds) samples, peak about -1.5 dBFS.
Buffer RenderSong(const Song& song);

// Chord tones (semitones above the chord root) and the pitch class of the
// root and of the bass; throws on a name it does not know.
struct Chord {
  int root = 0;
  int bass = 0;
  std::vector<int> tones;
};
Chord ParseChord(const std::string& name);
// "c#5" -> 73; "r" -> -1. Throws on a bad name.
int ParseNote(const std::string& name);

}  // namespace snd
