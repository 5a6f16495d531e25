/*
 * Builds each piece of the game's music as a Song, which main.cpp passes to RenderSong. Base
 * starts every piece from a fresh Song holding the shared drum, bass and arpeggio patterns, each
 * keyed by one character, and the default bass, arpeggio, pad and lead patches. Each piece then
 * sets its chord list, its melody phrases keyed by letter and its arrangement lines, which choose
 * one phrase or pattern per bar. It then adjusts patches and levels, and calls Check last so that
 * a line of the wrong length throws before the Song is returned.
 */
#include "music.h"

#include <sstream>
#include <stdexcept>

namespace snd {

namespace {

// Splits on whitespace, and runs of spaces collapse, so the wider gaps in the chord strings only
// group bars for reading. A blank string gives an empty list.
std::vector<std::string> Split(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Every non-empty step string has 16 characters, one per step of a bar, and an empty string leaves
// that instrument out of the bar. 'f' is the only pattern with tom hits, and 'C', 'D' and 'e'
// strike the crash on the first step.
std::map<char, DrumBar> Kit() {
  //                kick                snare               clap                hat                 tom                 crash
  return {
      {'i', {"", "", "", "x.x.x.x.x.x.x.x.", "", ""}},
      {'k', {"x...x...x...x...", "", "", "..x...x...x...x.", "", ""}},
      {'q', {"x.......x.......", "", "", "", "", ""}},
      {'h', {"x.........x.....", "........x.......", "", "x.x.x.x.x.x.x.x.", "", ""}},
      {'H', {"x.........x..x..", "........X.......", "........x.......", "x.x.x.x.x.x.x.xo", "", ""}},
      {'F', {"x...x...x...x...", "....x.......x...", "....x.......x...", "xxoxxxoxxxoxxxox", "", ""}},
      {'C', {"x...x...x...x...", "....x.......x...", "....x.......x...", "..oxxxoxxxoxxxox", "", "x..............."}},
      {'B', {"x.....x...x.....", "....X.......X...", "....x.......x...", "x.x.x.x.x.x.x.x.", "", ""}},
      {'D', {"x.....x...x.....", "....X.......X...", "....x.......x...", "..x.x.x.x.x.x.x.", "", "x..............."}},
      {'S', {"x...x...x...x...", "....X.......X...", "", "xxxxxxxxxxxxxxxx", "", ""}},
      {'f', {"x...x...x...x...", "....x.......xgxX", "....x...........", "x.x.x.x.x.x.....", "........xx.x....", ""}},
      {'e', {"x...............", "", "", "", "", "x..............."}},
  };
}

// Bass patterns of 16 steps, like the drum bars, chosen per bar by the bass arrangement line; 'r'
// and 'e' hold the same pattern under two keys.
std::map<char, std::string> BassLines() {
  return {
      {'r', "R---------------"}, {'o', "R-O-R-O-R-O-R-O-"}, {'s', "RRRRRRRRRRRRRRRR"},
      {'p', "R-----R-R-----O-"}, {'e', "R---------------"}, {'w', "R-----5-R---3-5-"},
      {'g', "R-RRR-RRR-RRR-RO"},
  };
}

std::map<char, std::string> ArpLines() {
  return {
      {'a', "0123012301230123"}, {'b', "0.2.3.2.4.2.3.2."},
      {'c', "0123432101234321"}, {'d', "0---1---2---1---"},
  };
}

// Two saws 10 cents apart over a sub at 0.6. The filter rests at 250 Hz, and its envelope adds
// 1500 Hz at the peak, so it reaches 1750 Hz before decaying over 0.1 s.
Patch BassPatch() {
  Patch p;
  p.wave = Wave::Saw;
  p.voices = 2;
  p.detuneCents = 10;
  p.subLevel = 0.6;
  p.cutoff = 250;
  p.envAmount = 1500;
  p.filterDecay = 0.1;
  p.resonance = 1.0;
  p.amp = {0.003, 0.1, 0.85, 0.04};
  p.gain = 0.8;
  return p;
}

Patch ArpPatch() {
  Patch p;
  p.wave = Wave::Square;
  p.cutoff = 600;
  p.envAmount = 5000;
  p.filterDecay = 0.07;
  p.resonance = 1.5;
  p.keyTrack = 0.5;
  p.amp = {0.002, 0.14, 0.0, 0.05};
  return p;
}

Patch PadPatch() {
  Patch p;
  p.wave = Wave::Saw;
  p.voices = 5;
  p.detuneCents = 20;
  p.cutoff = 1200;
  p.envAmount = 600;
  p.filterDecay = 1.0;
  p.amp = {0.35, 0.6, 0.8, 0.9};
  p.driftCents = 7;
  p.gain = 0.6;
  return p;
}

Patch LeadPatch() {
  Patch p;
  p.wave = Wave::Saw;
  p.voices = 3;
  p.detuneCents = 14;
  p.cutoff = 2500;
  p.envAmount = 2500;
  p.filterDecay = 0.25;
  p.resonance = 1.0;
  p.amp = {0.008, 0.25, 0.75, 0.18};
  p.vibratoHz = 5.5;
  p.vibratoCents = 18;
  p.vibratoDelay = 0.25;
  p.gain = 0.7;
  return p;
}

// Each call builds new maps and patches, so a piece may change its own copies freely. seconds must
// be the length main.cpp lists for the file, because main rejects a rendered buffer whose sample
// count differs from SamplesFor of that length; the themes all pass 46.22, as main does. Looping
// pieces pass a tail of 0.
Song Base(double seconds, int bars, double tail, bool loop, uint64_t seed) {
  Song s;
  s.seconds = seconds;
  s.bars = bars;
  s.tail = tail;
  s.loop = loop;
  s.seed = seed;
  s.drumBars = Kit();
  s.bassBars = BassLines();
  s.arpBars = ArpLines();
  s.bassPatch = BassPatch();
  s.arpPatch = ArpPatch();
  s.padPatch = PadPatch();
  s.leadPatch = LeadPatch();
  return s;
}

// Checks lengths only. The six arrangement lines and the chord list need exactly one entry per
// bar, and the sweep line may be empty or match too. A mismatch throws std::runtime_error, which
// main.cpp's worker reports for the file before exiting with status 1.
void Check(const Song& s) {
  for (const std::string* a : {&s.drums, &s.bass, &s.arp, &s.pad, &s.lead, &s.bell})
    if (int(a->size()) != s.bars)
      throw std::runtime_error("arrangement line of the wrong length: " + *a);
  if (!s.sweep.empty() && int(s.sweep.size()) != s.bars) throw std::runtime_error("sweep line of the wrong length");
  if (int(s.chords.size()) != s.bars) throw std::runtime_error("chord list of the wrong length");
}

// Heroic A minor at 129 bpm, steady four-on-the-floor, a wide detuned saw
// lead. Every theme starts on its groove: the game restarts the theme at
// each wave, so the opening bars are the part players hear most.
Song Theme1() {
  // There are 24 bars, and the chord list is six groups of four. Each phrase below fills one bar:
  // its durations add to 16, like the 16-step patterns. For example, 'a' is 3+3+2+4+2+2.
  Song s = Base(46.22, 24, 1.5, false, 101);
  s.chords = Split(
      "Am F C G  Am F C G  F G Em Am  F G Em Am  Am F C G  Am F G Am");
  s.melody = {
      {'a', "a4:3 c5:3 e5:2 d5:4 c5:2 b4:2"}, {'b', "a4:4 r:2 f4:2 a4:2 c5:2 d5:2 e5:2"},
      {'c', "e5:3 g5:3 e5:2 d5:3 c5:3 d5:2"}, {'d', "b4:6 g4:2 b4:4 d5:4"},
      {'e', "d5:4 b4:4 g5:8"},                {'f', "c6:4 a5:2 f5:2 c6:4 d6:4"},
      {'g', "b5:6 g5:2 d6:4 b5:4"},           {'h', "g5:3 e5:3 b4:2 e5:4 g5:4"},
      {'i', "a5:12 e5:2 g5:2"},               {'j', "a5:6 b5:2 c6:4 e6:4"},
      {'k', "a5:16"},
  };
  // Lead and bell line up bar by bar. The bell has phrases only in bars 8 to 15 and 20 to 23, and
  // they are the same phrases the lead plays there.
  s.lead = "abcdabcefghifghjabcdabdk";
  s.bell = "........fghifghj....abdk";
  // Bars 7 and 15 use 'f', the only kit pattern with toms, and the sweep line marks the same two
  // bars. The last bar pairs drum 'e' (kick and crash on the first step only) with bass 'e' and
  // '.' in the arp line.
  s.drums = "CFFFFFFfDBBBBBBfCFFFFFFe";
  s.sweep = ".......r.......r........";
  s.bass = "oooooooossssssssoooooooe";
  s.arp = "aaaaaaaaaaaaaaaaaaaaaaa.";
  s.pad = "XXXXXXXXXXXXXXXXXXXXXXXX";
  Check(s);
  return s;
}

// Fast, aggressive E minor at 149 bpm with a thin pulse lead and a 16th bass.
Song Theme2() {
  Song s = Base(46.22, 28, 1.2, false, 202);
  s.chords = Split(
      "Em C D Bm  Em C D Bm  C D Em Em Am C D D  Em C D Bm Em C D Bm  Em C D Em");
  s.melody = {
      {'a', "e5:2 e5:2 g5:2 e5:2 b5:4 a5:2 g5:2"},   {'b', "e5:2 g5:2 c6:4 b5:2 g5:2 e5:4"},
      {'c', "f#5:2 a5:2 d6:4 c6:2 a5:2 f#5:2 d5:2"}, {'d', "f#5:6 d5:2 b4:4 f#5:4"},
      {'e', "g5:4 e5:2 g5:2 c6:4 b5:4"},             {'f', "a5:4 f#5:2 a5:2 d6:4 e6:4"},
      {'g', "b5:8 g5:4 e5:4"},                       {'h', "b5:2 a5:2 g5:2 f#5:2 e5:4 r:4"},
      {'i', "a5:4 c6:4 e6:4 c6:4"},                  {'j', "g5:4 e5:4 c6:4 g5:4"},
      {'k', "a5:4 d6:4 f#6:4 e6:4"},                 {'l', "d6:2 c6:2 a5:2 f#5:2 d5:4 r:4"},
      {'m', "e6:16"},
  };
  s.lead = "abcdabcdefghijklabcdabcdabcm";
  s.bell = "........efghijkl....abcdabcm";
  s.drums = "DSSSSSSfCFFFFFFfDSSSSSSfCSSe";
  s.sweep = ".......r.......r.......r....";
  // The bass line is built from counted runs, 8 + 8 + 11 + 1 = 28, which Check confirms against
  // bars.
  s.bass = std::string(8, 's') + std::string(8, 'o') + std::string(11, 's') + "e";
  s.arp = "bbbbbbbbaaaaaaaabbbbbbbbbbb.";
  s.pad = "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";
  // Only the listed fields change. The rest of the lead keeps LeadPatch's settings, such as its
  // 2500 Hz envelope amount and 5.5 Hz vibrato, now 12 cents deep.
  s.leadPatch.wave = Wave::Pulse25;
  s.leadPatch.voices = 2;
  s.leadPatch.detuneCents = 8;
  s.leadPatch.cutoff = 3500;
  s.leadPatch.vibratoCents = 12;
  s.bassPatch.wave = Wave::Square;
  s.bassLevel = 0.35;
  s.leadLevel = 0.5;
  s.bassPatch.cutoff = 300;
  s.bassPatch.envAmount = 2200;
  s.arpPatch.wave = Wave::Saw;
  s.echoSteps = 2;
  s.reverbSend = 0.25;
  s.kickPunch = 0.8;
  s.snareBody = 0.6;
  s.bellTranspose = 0;  // the tune already sits high
  Check(s);
  return s;
}

// Slow, dark D minor at 108 bpm in half time with a soft singing lead.
Song Theme3() {
  Song s = Base(46.22, 20, 2.0, false, 303);
  s.chords = Split("Dm Bb Gm A  Dm Bb Gm A  Bb C Am Dm  Dm Bb Gm A  Bb Gm A Dm");
  s.melody = {
      {'a', "d5:4 f5:4 a5:6 g5:2"},  {'b', "f5:8 d5:4 bb4:4"},       {'c', "g4:4 bb4:4 d5:4 e5:4"},
      {'d', "c#5:12 e5:4"},          {'e', "a5:6 g5:2 f5:4 e5:2 d5:2"}, {'f', "d5:8 f5:4 bb5:4"},
      {'g', "a5:6 g5:2 f5:4 d5:4"},  {'h', "e5:8 c#5:4 a4:4"},       {'i', "f5:4 bb5:4 a5:4 f5:4"},
      {'j', "g5:4 c6:4 bb5:4 g5:4"}, {'k', "e5:4 a5:4 c6:4 e6:4"},    {'l', "d6:12 a5:4"},
      {'m', "d5:16"},
  };
  s.lead = "abcdefghijklabcdbcdm";
  s.bell = "........ijkl....bcdm";
  // 'H' puts the snare only on step 8 of 16, where 'S' and 'F' hit it on steps 4 and 12; this
  // halves the backbeat while the tempo stays the same.
  s.drums = "HHHHHHHfHHHfHHHHHHHe";
  s.sweep = ".......r...r...r....";
  s.bass = std::string(19, 'p') + "e";
  s.arp = "cccccccccccccccccdd.";
  s.pad = "XXXXXXXXXXXXXXXXXXXX";
  // A triangle that slides into each note: an ocarina more than a synth.
  s.leadPatch.wave = Wave::Triangle;
  s.leadPatch.voices = 1;
  s.leadPatch.detuneCents = 0;
  s.leadPatch.vibratoCents = 30;
  s.leadPatch.vibratoHz = 5.0;
  s.leadPatch.cutoff = 4000;
  s.leadPatch.envAmount = 0;
  // With glideFromSemis at -2, each note starts two semitones low and slides in over 0.06 s.
  // envAmount 0 leaves the filter resting at 4000 Hz.
  s.leadPatch.glideFromSemis = -2;
  s.leadPatch.glideTime = 0.06;
  s.leadPatch.amp = {0.04, 0.3, 0.8, 0.35};
  s.leadLevel = 1.1;
  s.padPatch.cutoff = 900;
  s.arpPatch.wave = Wave::Triangle;
  s.arpLevel = 0.45;
  s.kickPunch = 1.3;
  s.snareBody = 1.5;
  s.reverbSize = 0.95;
  s.reverbSend = 0.55;
  s.echoFeedback = 0.45;
  s.duck = 0.3;
  Check(s);
  return s;
}

// Bright, uplifting F sharp minor at 139 bpm, the tune played on mallets.
Song Theme4() {
  Song s = Base(46.22, 26, 1.2, false, 404);
  s.chords = Split(
      "F#m D A E F#m D A E  D E C#m F#m D E F#m F#m  F#m D A E F#m D A E  F#m F#m");
  s.melody = {
      {'a', "c#5:2 f#5:2 a5:2 c#6:4 b5:2 a5:2 g#5:2"}, {'b', "a5:4 f#5:4 d5:2 f#5:2 a5:4"},
      {'c', "e5:2 a5:2 c#6:4 b5:2 a5:2 e5:4"},         {'d', "g#5:6 b5:2 e6:4 d6:2 b5:2"},
      {'e', "f#6:4 e6:4 d6:4 a5:4"},                   {'f', "g#5:4 b5:4 e6:4 g#6:4"},
      {'g', "g#6:6 e6:2 c#6:4 g#5:4"},                 {'h', "a5:6 g#5:2 f#5:8"},
      {'i', "f#5:4 a5:4 d6:4 f#6:4"},                  {'j', "e6:4 d6:2 b5:2 g#5:4 b5:4"},
      {'k', "a5:4 c#6:4 f#6:8"},                       {'l', "e6:4 c#6:4 a5:4 g#5:4"},
      {'m', "f#5:16"},
  };
  // The bell carries the tune alone; a soft saw doubles only the chorus.
  s.bell = "abcdabcdefghijklabcdabcdkm";
  // The lead has phrases only in bars 8 to 15, where it doubles the bell's 'e' to 'l'.
  s.lead = "........efghijkl..........";
  s.drums = "CFFFFFFfDBBBBBBfCFFFFFFfFe";
  s.sweep = ".......r.......r.......r..";
  s.bass = "oooooooowwwwwwwwoooooooooe";
  s.arp = "aaaaaaaabbbbbbbbaaaaaaaaa.";
  s.pad = "XXXXXXXXXXXXXXXXXXXXXXXXXX";
  s.arpPatch.wave = Wave::Pulse25;
  s.arpLevel = 0.25;
  s.leadLevel = 0.3;
  s.bellLevel = 0.75;
  s.bellTranspose = 0;  // the tune already sits high
  Check(s);
  return s;
}

// Relentless C minor at 160 bpm with a squelching resonant square lead.
Song Theme5() {
  // There are 30 bars. Bars 16 to 19 form a break: the lead line has no phrases there, the bell
  // alone plays 'n' to 'q', the drums drop to 'h' with the 'f' pattern in bar 19, the bass
  // switches to 'r' and the arpeggio to 'c'.
  Song s = Base(46.22, 30, 1.2, false, 505);
  s.chords = Split(
      "Cm Ab Eb Bb Cm Ab Eb Bb  Ab Bb Cm Cm Fm Ab G G  Ab Ab Bb Bb  Cm Ab Eb Bb Cm Ab Eb Bb G Cm");
  s.melody = {
      {'a', "c5:2 eb5:2 g5:2 c6:2 bb5:2 g5:2 eb5:2 g5:2"}, {'b', "ab5:4 g5:2 f5:2 eb5:4 c5:4"},
      {'c', "bb4:2 eb5:2 g5:2 bb5:4 ab5:2 g5:2 f5:2"},     {'d', "f5:6 d5:2 bb4:4 d5:4"},
      {'e', "c6:4 eb6:4 c6:2 ab5:2 eb5:4"},                {'f', "d6:4 f6:4 d6:2 bb5:2 f5:4"},
      {'g', "eb6:8 d6:4 c6:4"},                            {'h', "g5:8 r:4 g5:2 bb5:2"},
      {'i', "c6:4 ab5:4 f5:4 c6:4"},                       {'j', "eb6:4 c6:4 ab5:4 eb6:4"},
      {'k', "d6:6 b5:2 g5:4 d6:4"},                        {'l', "f6:4 eb6:4 d6:4 b5:4"},
      {'n', "c6:4 eb6:4 ab6:8"},                           {'o', "g6:4 eb6:4 c6:8"},
      {'p', "d6:4 f6:4 bb6:8"},                            {'q', "f6:4 d6:4 bb5:8"},
      {'m', "c6:16"},
  };
  s.lead = "abcdabcdefghijkl....abcdabcdlm";
  s.bell = "........efghijklnopq......cdlm";
  s.drums = "CSSSSSSfDSSSSSSfhhhfCSSSSSSSSe";
  s.sweep = ".......r.......r...r..........";
  s.bass = std::string(8, 'g') + std::string(8, 's') + "rrrr" + std::string(9, 'g') + "e";
  s.arp = "bbbbbbbbaaaaaaaaccccbbbbbbbbb.";
  s.pad = "XXXXXXXXXXXXXXXXXXXXXXXXXXXXXX";
  s.leadPatch.wave = Wave::Square;
  s.leadPatch.voices = 2;
  s.leadPatch.detuneCents = 10;
  s.leadPatch.cutoff = 700;
  s.leadPatch.envAmount = 5000;
  s.leadPatch.filterDecay = 0.12;
  s.leadPatch.resonance = 2.6;
  s.leadPatch.vibratoCents = 8;
  s.leadLevel = 0.6;
  s.bassPatch.cutoff = 350;
  s.echoSteps = 3;
  s.swing = 0.0;
  s.bellTranspose = 0;  // the tune already sits high
  Check(s);
  return s;
}

}  // namespace

// main.cpp asks for 1 to 5; any other number throws std::runtime_error. Each call builds its Song
// anew.
Song LevelTheme(int number) {
  switch (number) {
    case 1: return Theme1();
    case 2: return Theme2();
    case 3: return Theme3();
    case 4: return Theme4();
    case 5: return Theme5();
  }
  throw std::runtime_error("no such theme");
}

// Dreamy G minor loop: bells, then the lead, then a second tune, a breather.
Song MenuMusic() {
  // A 55.97 s loop, so it has no tail. The first eight bars have only the bell tune over the
  // hat-only 'i' pattern, and the lead enters at bar 8. The bell doubles 'j' to 'm' in bars 20 to
  // 23, and the last four bars have neither lead nor bell.
  Song s = Base(55.97, 28, 0.0, true, 606);
  s.chords = Split(
      "Gm Eb Bb F Gm Eb Bb F  Gm Eb Bb F Gm Eb Bb F  Eb F Dm Gm Eb F Bb D  Eb Eb F F");
  s.melody = {
      {'a', "d5:6 bb4:2 g4:4 a4:2 bb4:2"}, {'b', "g4:6 bb4:2 eb5:4 d5:4"},  {'c', "d5:4 f5:4 bb5:4 a5:2 f5:2"},
      {'d', "a5:8 g5:4 f5:4"},             {'e', "c5:8 f5:4 a4:4"},         {'f', "g5:4 bb5:4 eb6:4 d6:4"},
      {'g', "c6:4 a5:4 f5:4 a5:4"},        {'h', "d6:6 c6:2 a5:4 f5:4"},    {'i', "g5:12 r:4"},
      {'j', "bb5:4 g5:4 eb5:4 g5:4"},      {'k', "a5:4 c6:4 f6:8"},         {'l', "d6:8 bb5:4 f5:4"},
      {'m', "f#5:8 a5:4 c6:4"},
  };
  s.lead = "........abcdabcefghijklm....";
  s.bell = "abcdabce............jklm....";
  s.drums = "iiiiiiifCBBBBBBfDFFFFFFfhhhf";
  s.sweep = ".......r.......r............";
  s.bass = "rrrrrrrroooooooooooooooowwrr";
  s.arp = "aaaaaaaabbbbbbbbaaaaaaaadddd";
  s.pad = "XXXXXXXXXXXXXXXXXXXXXXXXXXXX";
  s.bellTranspose = 12;
  s.swing = 0.1;
  Check(s);
  return s;
}

// Slow and heavy: pad, bass and a mournful lead over a soft pulse.
Song GameOverMusic() {
  // Eight looped bars in 24 s. The 'q' drum pattern plays only a kick, on steps 0 and 8.
  Song s = Base(24.0, 8, 0.0, true, 707);
  s.chords = Split("Am F Dm E Am F E Am");
  s.melody = {
      {'a', "e5:8 d5:4 c5:4"}, {'b', "c5:8 a4:8"},       {'c', "d5:6 f5:2 a5:4 g5:4"}, {'d', "g#4:12 b4:4"},
      {'e', "a4:8 c5:4 e5:4"}, {'f', "f5:8 e5:4 c5:4"}, {'g', "b4:8 g#4:4 e4:4"},     {'h', "a4:16"},
  };
  s.lead = "abcdefgh";
  s.bell = "....efgh";
  s.drums = "qqqqqqqq";
  s.bass = "rrrrrrrr";
  s.arp = "dddddddd";
  s.pad = "XXXXXXXX";
  s.leadPatch.cutoff = 1400;
  s.leadPatch.envAmount = 800;
  s.leadPatch.vibratoCents = 25;
  s.leadPatch.vibratoHz = 4.5;
  s.leadPatch.amp = {0.08, 0.4, 0.8, 0.6};
  s.padPatch.cutoff = 800;
  s.arpPatch.wave = Wave::Triangle;
  s.arpLevel = 0.25;
  s.reverbSize = 0.95;
  s.reverbSend = 0.45;
  s.duck = 0.15;
  s.drumLevel = 0.6;
  s.bassLevel = 0.35;
  s.leadLevel = 0.85;
  s.padLevel = 0.6;
  s.bellTranspose = 0;
  Check(s);
  return s;
}

// Eight bars of the full band for the options screen's volume test.
Song TestLoopMusic() {
  // Reuses Theme1's first eight chords, its phrases 'a' to 'e', its opening drum and bass patterns
  // and the default patches, in eight looped bars of 14.22 s.
  Song s = Base(14.22, 8, 0.0, true, 808);
  s.chords = Split("Am F C G Am F C G");
  s.melody = {
      {'a', "a4:3 c5:3 e5:2 d5:4 c5:2 b4:2"}, {'b', "a4:4 r:2 f4:2 a4:2 c5:2 d5:2 e5:2"},
      {'c', "e5:3 g5:3 e5:2 d5:3 c5:3 d5:2"}, {'d', "b4:6 g4:2 b4:4 d5:4"},
      {'e', "d5:4 b4:4 g5:8"},
  };
  s.lead = "abcdabce";
  s.bell = "....abce";
  s.drums = "CFFFFFFf";
  s.bass = "oooooooo";
  s.arp = "aaaaaaaa";
  s.pad = "XXXXXXXX";
  Check(s);
  return s;
}

// A short fanfare in C major that ends on a ringing chord.
Song WinnerJingle() {
  // Four bars plus a 1.5 s tail, not looped. Lead and bell play the same phrases, ending on 'd', a
  // single c6 held for all 16 steps.
  Song s = Base(8.75, 4, 1.5, false, 909);
  s.chords = Split("C F G C");
  s.melody = {
      {'a', "g4:2 c5:2 e5:2 g5:6 e5:2 g5:2"},
      {'b', "a5:4 c6:4 a5:2 f5:2 a5:4"},
      {'c', "b5:4 d6:4 g5:2 b5:2 d6:4"},
      {'d', "c6:16"},
  };
  s.lead = "abcd";
  s.bell = "abcd";
  s.drums = "CFfe";
  s.bass = "oooe";
  s.arp = "aaa.";
  s.pad = "XXXX";
  s.leadPatch.voices = 4;
  s.leadPatch.detuneCents = 10;
  s.leadPatch.cutoff = 1800;
  s.leadPatch.envAmount = 4000;
  s.leadPatch.filterDecay = 0.15;
  s.leadPatch.amp = {0.02, 0.2, 0.85, 0.3};
  s.leadLevel = 0.6;
  Check(s);
  return s;
}

}  // namespace snd
