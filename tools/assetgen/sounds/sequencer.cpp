/*
 * Turns a Song into one mixed sample buffer, with small parsers for chord names like "F/A" and
 * note names like "c#5". RenderSong walks the bars in order and renders each part's patterns into
 * its own bus: drums, bass, arp, pad, a noise riser and a melody doubled by a bell. Several parts
 * also feed shared echo and reverb send buses. Kick times are collected along the way and later
 * used to duck the bass, arp and pad before the sends are processed and summed. Every note draws
 * from one shared Rng in that fixed order, so adding or reordering a part changes the random
 * values of all later notes.
 */
#include "sequencer.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

// Reads a letter at i, then an optional '#' or 'b', and leaves i past what it consumed; "Eb" gives
// 4-1=3 with i=2.
int PitchClass(const std::string& s, size_t& i) {
  static const int kBase[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (i >= s.size()) throw std::runtime_error("missing note letter in '" + s + "'");
  char c = char(std::tolower(static_cast<unsigned char>(s[i])));
  if (c < 'a' || c > 'g') throw std::runtime_error("bad note letter in '" + s + "'");
  int pc = kBase[c - 'a'];
  ++i;
  if (i < s.size() && s[i] == '#') {
    ++pc;
    ++i;
  } else if (i < s.size() && s[i] == 'b' && i + 1 <= s.size()) {
    // 'b' after a letter is a flat unless it ends a single-letter name ("b")
    --pc;
    ++i;
  }
  // Adding 12 keeps a flat below c in range: "cb" is -1, which becomes 11, and "b#" is 12, which
  // becomes 0.
  return (pc + 12) % 12;
}

struct Bus {
  Buffer b;
  explicit Bus(size_t n) : b(n, 0.0f) {}
};

}  // namespace

// Rests return -1. Otherwise the rest of the name after the pitch must be an integer octave for
// std::stoi, which throws if it is not; "a4" gives 12*5+9=69.
int ParseNote(const std::string& name) {
  if (name == "r") return -1;
  size_t i = 0;
  int pc = PitchClass(name, i);
  if (i >= name.size()) throw std::runtime_error("missing octave in '" + name + "'");
  int octave = std::stoi(name.substr(i));
  // Sharps and flats never cross an octave in our notation: "b#4" is not used.
  return 12 * (octave + 1) + pc;
}

// The part before '/' gives the root and its quality suffix, and the part after gives the bass,
// which defaults to the root; "F/A" gives root 5, tones {0,4,7} and bass 9. Tones may exceed 12,
// as with add9.
Chord ParseChord(const std::string& name) {
  static const std::map<std::string, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},          {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
      {"maj7", {0, 4, 7, 11}},  {"m7", {0, 3, 7, 10}},    {"sus2", {0, 2, 7}},
      {"sus4", {0, 5, 7}},      {"dim", {0, 3, 6}},       {"add9", {0, 4, 7, 14}},
      {"madd9", {0, 3, 7, 14}}, {"m9", {0, 3, 7, 10, 14}}, {"5", {0, 7, 12}},
      {"6", {0, 4, 7, 9}},      {"m6", {0, 3, 7, 9}},
  };
  Chord c;
  std::string main = name, bass;
  size_t slash = name.find('/');
  if (slash != std::string::npos) {
    main = name.substr(0, slash);
    bass = name.substr(slash + 1);
  }
  size_t i = 0;
  // A flat root is written with 'b' ("Bb", "Ebmaj7"); "B" and "Bm" are naturals.
  c.root = PitchClass(main, i);
  auto q = kQualities.find(main.substr(i));
  if (q == kQualities.end()) throw std::runtime_error("unknown chord '" + name + "'");
  c.tones = q->second;
  c.bass = c.root;
  if (!bass.empty()) {
    size_t j = 0;
    c.bass = PitchClass(bass, j);
  }
  return c;
}

Buffer RenderSong(const Song& song) {
  // Worked case: seconds 17, tail 1 and 8 bars give barLen 2 s and stepLen 0.125 s.
  const size_t total = size_t(SamplesFor(song.seconds));
  const double barLen = (song.seconds - song.tail) / song.bars;
  const double stepLen = barLen / 16.0;
  const bool wrap = song.loop;
  Rng rng(song.seed);

  // Odd steps are pushed late by swing; with swing 0.2, step 3 lands at 3.2 steps. A fractional
  // melody position such as 1.5 counts as step 1 and is swung too.
  auto stepTime = [&](int bar, double step) {
    double s = step;
    if (int(step) % 2 == 1) s += song.swing;
    return (bar * 16.0 + s) * stepLen;
  };
  // A loop's events come 5 ms late, so its seam falls in the tails of the
  // last bar rather than on the first hit of the first.
  const double offset = wrap ? 0.005 : 0.0;
  // The offset is added here, so kick times stored in seconds stay unshifted until they are
  // converted back through this.
  auto at = [&](double seconds) { return long(std::lround((seconds + offset) * kRate)); };
  // Bars past the end of an arrangement string are silent.
  auto charAt = [](const std::string& arr, int bar) { return bar < int(arr.size()) ? arr[size_t(bar)] : '.'; };
  // Chords repeat cyclically, so song.chords must not be empty. Each call parses again and throws
  // on an unknown name.
  auto chordAt = [&](int bar) { return ParseChord(song.chords[size_t(bar) % song.chords.size()]); };
  // 'X' gives 1.0, 'g' gives 0.35, and every other mark gives 0.8.
  auto velocityOf = [](char c) { return c == 'X' ? 1.0 : c == 'g' ? 0.35 : 0.8; };

  Bus drums(total), reverbSend(total), echoSend(total), bass(total), arp(total), pad(total), lead(total);
  std::vector<double> kicks;

  for (int bar = 0; bar < song.bars; ++bar) {
    const Chord chord = chordAt(bar);

    // Drums.
    char d = charAt(song.drums, bar);
    auto dp = song.drumBars.find(d);
    // A pattern letter with no map entry is silent as well.
    if (d != '.' && dp != song.drumBars.end()) {
      const DrumBar& db = dp->second;
      for (int s = 0; s < 16; ++s) {
        double t = stepTime(bar, s);
        auto hit = [&](const std::string& line) { return s < int(line.size()) ? line[size_t(s)] : '.'; };
        char k = hit(db.kick);
        if (k != '.') {
          MixInto(drums.b, Kick(velocityOf(k), song.kickPunch), at(t), song.drumLevel, wrap);
          kicks.push_back(t);
        }
        char sn = hit(db.snare);
        if (sn != '.') {
          Buffer b = Snare(velocityOf(sn), rng.Next(), song.snareBody);
          MixInto(drums.b, b, at(t), song.drumLevel * 0.7, wrap);
          MixInto(reverbSend.b, b, at(t), song.drumLevel * 0.5, wrap);
        }
        char cl = hit(db.clap);
        if (cl != '.') {
          Buffer b = Clap(velocityOf(cl), rng.Next());
          MixInto(drums.b, b, at(t), song.drumLevel * 0.5, wrap);
          MixInto(reverbSend.b, b, at(t), song.drumLevel * 0.4, wrap);
        }
        char h = hit(db.hat);
        if (h != '.') {
          // An open hat is fixed at 0.8. Closed hats on the off-beat eighth (s%4==2) keep their
          // full velocity, and the rest get 70%.
          double v = h == 'o' ? 0.8 : velocityOf(h) * (s % 4 == 2 ? 1.0 : 0.7);
          v *= 0.85 + 0.3 * rng.Uniform();  // no two hats alike, as a drummer plays them
          MixInto(drums.b, HiHat(v, h == 'o', rng.Next()), at(t), song.drumLevel * 0.3, wrap);
        }
        char tm = hit(db.tom);
        if (tm != '.') {
          // Toms fall in pitch across the bar, the usual fill.
          Buffer b = Tom(velocityOf(tm), 160.0 - s * 6.0);
          MixInto(drums.b, b, at(t), song.drumLevel * 0.6, wrap);
          MixInto(reverbSend.b, b, at(t), song.drumLevel * 0.3, wrap);
        }
        char cr = hit(db.crash);
        if (cr != '.') {
          Buffer b = Crash(velocityOf(cr), rng.Next());
          MixInto(drums.b, b, at(t), song.drumLevel * 0.35, wrap);
          MixInto(reverbSend.b, b, at(t), song.drumLevel * 0.2, wrap);
        }
      }
    }

    // Bass.
    char bc = charAt(song.bass, bar);
    auto bp = song.bassBars.find(bc);
    if (bc != '.' && bp != song.bassBars.end()) {
      const std::string& line = bp->second;
      // Maps the bass pitch class into MIDI 33..44: A gives 33 and C gives (0-9+12)%12+33=36.
      const int base = 33 + (chord.bass - 9 + 12) % 12;  // A1 .. G#2
      for (int s = 0; s < int(line.size()) && s < 16; ++s) {
        char c = line[size_t(s)];
        if (c == '.' || c == '-') continue;
        int n = base;
        // 'R' and any other unlisted mark fall through and keep the base note.
        if (c == 'O') n += 12;
        else if (c == '5') n = base + ((chord.root + 7 - chord.bass + 12) % 12);
        else if (c == '3') n = base + ((chord.root + chord.tones[1] - chord.bass + 12) % 12);
        int len = 1;
        while (s + len < int(line.size()) && line[size_t(s + len)] == '-') ++len;
        Buffer b = RenderNote(song.bassPatch, n, len * stepLen * 0.85, s % 4 == 0 ? 1.0 : 0.85, rng.Next());
        MixInto(bass.b, b, at(stepTime(bar, s)), song.bassLevel, wrap);
      }
    }

    // Arpeggio.
    char ac = charAt(song.arp, bar);
    auto ap = song.arpBars.find(ac);
    if (ac != '.' && ap != song.arpBars.end()) {
      std::vector<int> tones;
      // Finds the lowest note at or above arpOctave with the root's pitch class: arpOctave 60 with
      // root A gives 69.
      int first = song.arpOctave + (chord.root - song.arpOctave % 12 + 12) % 12;
      for (int oct = 0; oct < 4; ++oct)
        for (int iv : chord.tones)
          if (iv < 12) tones.push_back(first + iv + 12 * oct);
      const std::string& line = ap->second;
      for (int s = 0; s < int(line.size()) && s < 16; ++s) {
        char c = line[size_t(s)];
        if (!std::isdigit(static_cast<unsigned char>(c))) continue;
        int len = 1;
        while (s + len < int(line.size()) && line[size_t(s + len)] == '-') ++len;
        // The digit wraps modulo the tone count, so '9' on a 12-tone list picks index 9.
        int n = tones[size_t(c - '0') % tones.size()];
        Buffer b = RenderNote(song.arpPatch, n, len * stepLen * 0.6, s % 4 == 0 ? 1.0 : 0.8, rng.Next());
        MixInto(arp.b, b, at(stepTime(bar, s)), song.arpLevel, wrap);
        MixInto(echoSend.b, b, at(stepTime(bar, s)), song.arpLevel * song.echoSend, wrap);
      }
    }

    // Pad: a chord held while the same chord and the pad go on.
    char pc = charAt(song.pad, bar);
    // A pad chord starts only on bar 0, after a silent pad bar, or when the chord string changes.
    // "Am" and "Am/C" count as different chords.
    if (pc != '.' && (bar == 0 || charAt(song.pad, bar - 1) == '.' ||
                      song.chords[size_t(bar) % song.chords.size()] !=
                          song.chords[size_t(bar - 1) % song.chords.size()])) {
      int len = 1;
      // Counts how many following bars keep the pad on with the same chord string, so one long
      // note covers them all.
      while (bar + len < song.bars && charAt(song.pad, bar + len) != '.' &&
             song.chords[size_t(bar + len) % song.chords.size()] == song.chords[size_t(bar) % song.chords.size()])
        ++len;
      for (int iv : chord.tones) {
        // Each voice is folded into 55..70. Root C with interval 0 gives 48, which is raised to
        // 60.
        int n = 48 + chord.root + iv;
        while (n < 55) n += 12;
        while (n > 70) n -= 12;
        Buffer b = RenderNote(song.padPatch, n, len * barLen - 0.05, 0.8, rng.Next());
        // Dividing by the square root of the voice count keeps chord loudness even: a triad plays
        // at padLevel/1.73.
        MixInto(pad.b, b, at(stepTime(bar, 0)), song.padLevel / std::sqrt(double(chord.tones.size())), wrap);
      }
    }

    // Riser: filtered noise climbing through the bar into the next section.
    if (charAt(song.sweep, bar) == 'r') {
      Buffer b(size_t(barLen * kRate));
      Svf bp;
      // The riser uses its own noise source seeded per bar, so it never advances the shared rng.
      Rng noise(song.seed * 31 + uint64_t(bar));
      for (size_t i = 0; i < b.size(); ++i) {
        double x = double(i) / double(b.size());
        // The filter frequency sweeps exponentially from 300 Hz to 8000 Hz, reaching about 1549 Hz
        // halfway, while the amplitude rises as x squared.
        double hz = 300.0 * std::pow(8000.0 / 300.0, x);
        b[i] = float(bp.Band(noise.Noise(), hz, 1.5) * x * x);
      }
      FadeEdges(b, 0.0, 0.01);
      MixInto(lead.b, b, at(stepTime(bar, 0)), song.sweepLevel, wrap);
      MixInto(reverbSend.b, b, at(stepTime(bar, 0)), song.sweepLevel, wrap);
    }

    // Melody, on the lead and doubled by the bell.
    for (int which = 0; which < 2; ++which) {
      char mc = charAt(which == 0 ? song.lead : song.bell, bar);
      auto mp = song.melody.find(mc);
      if (mc == '.' || mp == song.melody.end()) continue;
      std::istringstream in(mp->second);
      std::string tok;
      double pos = 0;
      while (in >> tok) {
        size_t colon = tok.find(':');
        // A token without ":len" lasts 2 sixteenths. Rests still advance pos, and pos may pass 16
        // so a note can start in the next bar.
        double len = colon == std::string::npos ? 2.0 : std::stod(tok.substr(colon + 1));
        int n = ParseNote(tok.substr(0, colon));
        if (n >= 0) {
          double t = stepTime(bar, pos);
          if (which == 0) {
            Buffer b = RenderNote(song.leadPatch, n, len * stepLen * 0.92, 0.9, rng.Next());
            MixInto(lead.b, b, at(t), song.leadLevel, wrap);
            MixInto(echoSend.b, b, at(t), song.leadLevel * song.echoSend, wrap);
          } else {
            // The bell's length is twice the note's length, clamped to the range 0.5..1.6 s.
            Buffer b = RenderBell(n + song.bellTranspose, std::min(1.6, std::max(0.5, len * stepLen * 2.0)), 1.5, 0.8);
            MixInto(lead.b, b, at(t), song.bellLevel, wrap);
            MixInto(reverbSend.b, b, at(t), song.bellLevel, wrap);
          }
        }
        pos += len;
      }
    }
  }

  // The pad, bass and arp dip under every kick: the pumping of the style.
  Buffer duckCurve(total, 1.0f);
  for (double t : kicks) {
    long start = at(t);
    // Each kick shapes 0.3 s: a 4 ms linear dip, then recovery with a 90 ms time constant. At 94
    // ms with duck 0.45, the gain is 1-0.45*0.368, about 0.83.
    for (long i = 0; i < long(0.3 * kRate); ++i) {
      long j = start + i;
      // Loops wrap the tail of the dip to the start, and non-loops drop it.
      if (wrap) j %= long(total);
      if (j < 0 || j >= long(total)) continue;
      double x = double(i) / kRate;
      double g = 1.0 - song.duck * (x < 0.004 ? x / 0.004 : std::exp(-(x - 0.004) / 0.09));
      // Taking the minimum keeps the deepest dip where two kicks overlap.
      duckCurve[size_t(j)] = std::min(duckCurve[size_t(j)], float(g));
    }
  }
  for (size_t i = 0; i < total; ++i) {
    // The bass dips less: it carries the groove.
    bass.b[i] *= float(1.0 - (1.0 - duckCurve[i]) * 0.5);
    arp.b[i] *= duckCurve[i];
    pad.b[i] *= duckCurve[i];
    // This runs after ducking, so the reverb also hears the pumped arp and pad.
    reverbSend.b[i] += float((lead.b[i] + arp.b[i] * 0.5 + pad.b[i]) * song.reverbSend);
  }

  // The echo time is in seconds: 3 steps of 0.125 s gives 0.375 s.
  Echo echo(song.echoSteps * stepLen, song.echoFeedback, 3500.0);
  Buffer echoed = ApplyEffect(echoSend.b, wrap, [&](double x) { return echo.Process(x); });
  // The echo feeds the reverb send, so the echo must run before the reverb does.
  for (size_t i = 0; i < total; ++i) reverbSend.b[i] += echoed[i] * 0.4f;
  Reverb reverb(song.reverbSize, 0.35);
  Buffer wet = ApplyEffect(reverbSend.b, wrap, [&](double x) { return reverb.Process(x); });

  Buffer mix(total);
  for (size_t i = 0; i < total; ++i) mix[i] = drums.b[i] + bass.b[i] + arp.b[i] + pad.b[i] + lead.b[i] + echoed[i] * 0.6f + wet[i];
  // Uneven waveforms leave a little DC; a 20 Hz high-pass removes it.
  Svf dc;
  mix = ApplyEffect(mix, wrap, [&](double x) { return dc.High(x, 20.0); });
  // Gentle saturation keeps the drum peaks from setting the level alone.
  Normalize(mix, 0.0);
  // Drives by 1.3 and divides by tanh(1.3) after normalizing to 0 dB.
  for (float& s : mix) s = float(SoftClip(s * 1.3) / std::tanh(1.3));
  // Only non-loops fade, by at most 0.4 s and never longer than the tail.
  if (!song.loop) FadeEdges(mix, 0.0, std::min(0.4, song.tail));
  Normalize(mix, -1.5);
  return mix;
}

}  // namespace snd
