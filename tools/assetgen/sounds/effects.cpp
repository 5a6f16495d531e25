/*
 * Renders each game sound effect sample by sample from oscillators, filters, noise and instrument
 * notes, at the length the caller asks for. Most effects build a dry buffer through Render, where
 * a lambda holding its own oscillator and filter state is called once per sample in time order.
 * Finish then adds echo and room, fades the edges and normalises the peak. Composite effects such
 * as pickups, alerts and the level start mix pre-rendered notes, bells and explosions at fixed
 * offsets with MixInto. The test loop reuses the finished effects and places them on a 32-slot
 * grid that wraps.
 */
#include "effects.h"

#include <functional>

#include "instruments.h"

namespace snd {

namespace {

// The length comes from SamplesFor, which rounds. f gets each sample's time in seconds, in
// increasing order, so lambdas that keep filter or phase state see a continuous signal.
Buffer Render(double seconds, const std::function<double(double)>& f) {
  Buffer out(size_t(SamplesFor(seconds)));
  for (size_t i = 0; i < out.size(); ++i) out[i] = float(f(double(i) / kRate));
  return out;
}

// Exponential glide from a to b over `time`, then holds b.
double Glide(double a, double b, double t, double time) {
  // x stops at 1, so the value holds at b after `time`. For a = 1900, b = 180, time = 0.22 and t =
  // 0.11, x = 0.5 and the result is 1900 * sqrt(180 / 1900), about 585 Hz, the geometric midpoint.
  double x = std::min(1.0, t / time);
  return a * std::pow(b / a, x);
}

double AttackDecay(double t, double attack, double decay) {
  // The linear rise reaches 1 at `attack`, which matches exp(0), so the curve is continuous. After
  // that the level falls to about 0.37 for each `decay` seconds.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Adds a damped echo and a little room, then fades the end to silence.
Buffer Finish(Buffer b, double echoSeconds, double echoFeedback, double echoMix, double room, double peakDb) {
  // The echo is fed the dry signal in one pass, not as a loop, and its output is added back at
  // echoMix. Its repeats lose treble through the 4 kHz low-pass in the feedback path.
  if (echoMix > 0) {
    Echo echo(echoSeconds, echoFeedback, 4000.0);
    Buffer e = ApplyEffect(b, false, [&](double x) { return echo.Process(x); });
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(e[i] * echoMix);
  }
  if (room > 0) {
    Reverb rv(0.5, 0.4);
    // The reverb hears b after the echo has been added, so the echoes also get room. A room value
    // of 0 skips this step.
    Buffer w = ApplyEffect(b, false, [&](double x) { return rv.Process(x); });
    for (size_t i = 0; i < b.size(); ++i) b[i] += float(w[i] * room);
  }
  // Fading happens before normalising, so the measured peak is the peak of the faded buffer that
  // is returned.
  FadeEdges(b, 0.001, 0.05);
  Normalize(b, peakDb);
  return b;
}

// Noise burst with a falling low-pass, a pitch-dropping thump and crackle.
Buffer Explosion(double seconds, uint64_t seed, double size) {
  Rng rng(seed);
  Svf lp, lp2, crackleTone;
  double phase = 0;
  return Render(seconds, [&, size](double t) {
    // The noise cutoff glides from 6 kHz down to 120 Hz over half of `size` seconds, so larger
    // blasts darken more slowly.
    double cutoff = Glide(6000.0, 120.0, t, 0.5 * size);
    // Two low-passes in series, the second at 1.5 times the cutoff, give a steeper roll-off than
    // one filter.
    double n = lp2.Low(lp.Low(rng.Noise(), cutoff, 0.8), cutoff * 1.5);
    double noise = n * AttackDecay(t, 0.002, 0.16 * size) * 1.6;
    // The thump starts at 120/size Hz and falls to 35 Hz. With size 1.8 it starts near 67 Hz, so
    // bigger blasts are lower. Accumulating the phase keeps the sine continuous while its
    // frequency moves.
    phase += Glide(120.0 / size, 35.0, t, 0.25 * size) / kRate;
    double thump = std::sin(kTwoPi * phase) * AttackDecay(t, 0.002, 0.12 * size);
    // Sparse debris ticks, softened so they pop rather than click.
    double tick = rng.Uniform() < 0.004 * std::exp(-t / (0.3 * size)) ? rng.Noise() * 6.0 : 0.0;
    // At t = 0 a tick fires with chance 0.004 per sample, about 176 per second at 44.1 kHz. The
    // rate decays with time constant 0.3*size. The band-pass turns each single-sample spike into a
    // short tone.
    double crackle = crackleTone.Band(tick, 1800.0, 1.5);
    return SoftClip(1.5 * (noise + thump * 0.9 + crackle));
  });
}

}  // namespace

Buffer ShipShot(double seconds) {
  Osc a(Wave::Square), b(Wave::Saw);
  Svf lp;
  Buffer dry = Render(seconds, [&](double t) {
    // The cutoff is four times the gliding pitch, so the tone keeps the same colour as it falls.
    // The saw's 1.007 ratio detunes it slightly against the square.
    double hz = Glide(1900.0, 180.0, t, 0.22);
    double s = a.Next(hz) * 0.5 + b.Next(hz * 1.007) * 0.5;
    s = lp.Low(s, hz * 4.0, 1.2);
    return s * AttackDecay(t, 0.002, 0.08);
  });
  return Finish(dry, 0.075, 0.35, 0.45, 0.0, -1.5);
}

Buffer ChargeShot(double seconds) {
  Osc a(Wave::Saw), b(Wave::Saw), sub(Wave::Sine), wob(Wave::Sine);
  Svf lp, bp;
  Rng rng(11);
  Buffer dry = Render(seconds, [&](double t) {
    // A 28 Hz sine wobbles the gliding pitch by ±4%.
    double hz = Glide(1400.0, 90.0, t, 0.45) * (1.0 + 0.04 * wob.Next(28.0));
    double s = a.Next(hz) * 0.4 + b.Next(hz * 1.5) * 0.25 + sub.Next(hz * 0.5) * 0.5;
    s = lp.Low(s, hz * 6.0, 2.0);
    double whoosh = bp.Band(rng.Noise(), Glide(6000.0, 400.0, t, 0.5), 2.0) * 0.8;
    return (s + whoosh) * AttackDecay(t, 0.004, 0.2);
  });
  return Finish(dry, 0.11, 0.3, 0.35, 0.15, -1.5);
}

Buffer EnemyExplosion(double seconds) { return Finish(Explosion(seconds, 21, 1.0), 0, 0, 0, 0.2, -1.5); }

Buffer ShipExplosion(double seconds) {
  Buffer b = Explosion(seconds, 22, 1.8);
  // A second, delayed blast makes the loss feel heavier.
  Buffer late = Explosion(seconds, 23, 1.3);
  // The second blast starts 0.09 s in (3969 samples), and anything past the end is cut because
  // wrap is false.
  MixInto(b, late, long(0.09 * kRate), 0.6, false);
  return Finish(b, 0, 0, 0, 0.3, -1.5);
}

Buffer BonusExplosion(double seconds) {
  Buffer b = Explosion(seconds, 24, 1.0);
  Scale(b, 0.7);
  // A falling sparkle: the prize is coming.
  const double notes[] = {96, 91, 88, 84, 79};
  // Five bells start at 0.05, 0.12, 0.19, 0.26 and 0.33 s, each a step lower.
  for (int i = 0; i < 5; ++i) MixInto(b, RenderBell(notes[i], 0.45, 2.0, 0.7), long((0.05 + i * 0.07) * kRate), 0.6, false);
  return Finish(b, 0, 0, 0, 0.3, -1.5);
}

Buffer WarningAlarm(double seconds) {
  // Two "wee-oo" calls per loop; each call starts and ends at silence, so the
  // loop's seam falls in a quiet gap.
  const double half = seconds / 2.0;
  Osc sq(Wave::Square), tri(Wave::Triangle);
  Svf lp;
  Buffer b = Render(seconds, [&](double t) {
    double local = std::fmod(t, half);
    double hz = local < half * 0.4 ? 880.0 : 660.0;
    // With seconds = 2 (half = 1), each call plays 880 Hz for 0..0.4 s, then 660 Hz. It fades out
    // over 0.77..0.8 s and is silent until 1.0 s. The 10 ms rise and the clamp to 0 keep both ends
    // of each call at zero.
    double env = std::min(1.0, local / 0.01) * std::min(1.0, std::max(0.0, (half * 0.8 - local) / 0.03));
    double s = lp.Low(sq.Next(hz) * 0.5 + tri.Next(hz) * 0.5, 3000.0);
    return s * env;
  });
  // A steady square tone is loud for its peak; it sits under the action.
  Normalize(b, -10.0);
  // This returns without Finish, so no echo or reverb tail runs past the end and spoils the loop's
  // silent seam.
  return b;
}

Buffer ShieldOn(double seconds) {
  Osc a(Wave::Saw), b(Wave::Saw), c(Wave::Sine);
  Svf f1, f2;
  Buffer dry = Render(seconds, [&](double t) {
    double hz = Glide(180.0, 900.0, t, 0.5);
    double s = a.Next(hz) * 0.5 + b.Next(hz * 1.503) * 0.35 + c.Next(hz * 2.0) * 0.3;
    // A resonant sweep over the buzz gives the bubble its shimmer.
    double sweep = 400.0 + 3000.0 * (0.5 + 0.5 * std::sin(kTwoPi * 6.0 * t));
    s = f1.Band(s, sweep, 3.0) + f2.Low(s, 1500.0) * 0.4;
    double trem = 0.75 + 0.25 * std::sin(kTwoPi * 18.0 * t);
    return s * trem * AttackDecay(t, 0.12, 0.25);
  });
  return Finish(dry, 0.09, 0.3, 0.3, 0.25, -1.5);
}

Buffer SuperLaser(double seconds) {
  Osc a(Wave::Saw), b(Wave::Saw), c(Wave::Square), charge(Wave::Sine);
  Svf lp, hp;
  Rng rng(31);
  const double charge_end = 0.35;
  Buffer dry = Render(seconds, [&](double t) {
    double s = 0.0;
    if (t < charge_end + 0.05) {
      double hz = Glide(300.0, 2400.0, t, charge_end);
      // The charge tone fades in over 20 ms and fades out linearly over 50 ms after 0.35 s, so it
      // overlaps the first 50 ms of the beam.
      double e = std::min(1.0, t / 0.02) * std::max(0.0, 1.0 - std::max(0.0, t - charge_end) / 0.05);
      s += charge.Next(hz) * 0.5 * e;
    }
    if (t >= charge_end) {
      double u = t - charge_end;
      double hz = 110.0 * (1.0 + 0.01 * std::sin(kTwoPi * 7.0 * u));
      double beam = a.Next(hz) * 0.4 + b.Next(hz * 2.01) * 0.3 + c.Next(hz * 0.995) * 0.3;
      double cutoff = 1800.0 + 1400.0 * std::sin(kTwoPi * 9.0 * u);
      beam = lp.Low(beam, cutoff, 3.0);
      double sizzle = hp.Band(rng.Noise(), 4500.0, 1.2) * 0.3 * (0.6 + 0.4 * std::sin(kTwoPi * 31.0 * u));
      // The beam rises over 10 ms, holds until 1.4 s after it starts and fades to zero by 2.1 s,
      // so the sound ends at 2.45 s. It is boosted 1.6 times for its first 80 ms.
      double env = std::min(1.0, u / 0.01) * (u < 1.4 ? 1.0 : std::max(0.0, 1.0 - (u - 1.4) / 0.7));
      s += (beam + sizzle) * env * (u < 0.08 ? 1.6 : 1.0);
    }
    return s;
  });
  return Finish(dry, 0.06, 0.2, 0.2, 0.2, -1.5);
}

Buffer CapsulePickup(double seconds) {
  Buffer b(size_t(SamplesFor(seconds)), 0.0f);
  Patch p;
  p.wave = Wave::Square;
  p.cutoff = 3000;
  p.envAmount = 4000;
  p.filterDecay = 0.05;
  p.amp = {0.002, 0.06, 0.3, 0.05};
  const double notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    // The notes start every 0.045 s (1984 samples). Each note is a square-wave patch note plus a
    // bell an octave higher, with seeds 40..44.
    long at = long(i * 0.045 * kRate);
    MixInto(b, RenderNote(p, notes[i], 0.05, 0.8, 40 + i), at, 0.5, false);
    MixInto(b, RenderBell(notes[i] + 12, 0.3, 1.2, 0.6), at, 0.4, false);
  }
  return Finish(b, 0.09, 0.35, 0.4, 0.1, -1.5);
}

Buffer FormationAlert(double seconds) {
  Buffer b(size_t(SamplesFor(seconds)), 0.0f);
  Patch brass;
  brass.wave = Wave::Saw;
  brass.voices = 3;
  brass.detuneCents = 15;
  brass.subLevel = 0.4;
  brass.cutoff = 300;
  brass.envAmount = 2200;
  brass.filterDecay = 0.25;
  brass.amp = {0.01, 0.2, 0.7, 0.15};
  // Three stabs and a long low call: an E diminished chord, the menace.
  struct Hit {
    double at, len;
  };
  const Hit hits[] = {{0.0, 0.18}, {0.3, 0.18}, {0.6, 0.18}, {0.95, 1.1}};
  const int chord[] = {40, 43, 46, 52};
  // Each chord note is seeded with its MIDI number, so the same note sounds the same at every hit.
  // The hits start at 0, 0.3, 0.6 and 0.95 s.
  for (const Hit& h : hits)
    for (int n : chord) MixInto(b, RenderNote(brass, n, h.len, 0.9, uint64_t(n)), long(h.at * kRate), 0.35, false);
  // A siren rising under the long call.
  Osc siren(Wave::Triangle);
  for (size_t i = size_t(0.95 * kRate); i < b.size(); ++i) {
    double u = double(i) / kRate - 0.95;
    // The siren level rises over 0.3 s and reaches zero 1.5 s after it starts (t = 2.45 s). After
    // that it adds silence while its pitch glide, which ends at 900 Hz after 1.2 s, keeps holding.
    double env = std::min(1.0, u / 0.3) * std::max(0.0, 1.0 - u / 1.5);
    b[i] += float(siren.Next(Glide(300.0, 900.0, u, 1.2)) * env * 0.25);
  }
  return Finish(b, 0.15, 0.3, 0.2, 0.35, -1.5);
}

Buffer LevelStart(double seconds) {
  Buffer b(size_t(SamplesFor(seconds)), 0.0f);
  Patch pluck;
  pluck.wave = Wave::Saw;
  pluck.voices = 2;
  pluck.detuneCents = 8;
  pluck.cutoff = 900;
  pluck.envAmount = 5000;
  pluck.filterDecay = 0.1;
  pluck.amp = {0.003, 0.15, 0.4, 0.1};
  // Fourths and fifths only: no third, so it sits over every level's key.
  const double rise[] = {57, 62, 64, 69, 74, 76};
  for (int i = 0; i < 6; ++i) MixInto(b, RenderNote(pluck, rise[i], 0.08, 0.8, 50 + i), long(i * 0.08 * kRate), 0.4, false);
  // The arrival: an open A chord with a bell on top.
  Patch chord = pluck;
  chord.voices = 4;
  chord.detuneCents = 14;
  chord.filterDecay = 0.4;
  chord.amp = {0.01, 0.3, 0.6, 0.4};
  const long arrive = long(0.5 * kRate);
  for (int n : {45, 57, 64, 69, 71, 76}) MixInto(b, RenderNote(chord, n, 0.55, 0.9, uint64_t(n)), arrive, 0.25, false);
  MixInto(b, RenderBell(81, 0.9, 1.5, 0.8), arrive, 0.4, false);
  MixInto(b, Crash(0.5, 7), arrive, 0.2, false);
  return Finish(b, 0.12, 0.3, 0.25, 0.35, -1.5);
}

Buffer MenuBeep(double seconds) {
  Osc a(Wave::Sine), b(Wave::Square);
  Svf lp;
  Buffer dry = Render(seconds, [&](double t) {
    // A 1320 Hz sine over a filtered square an octave below, gone within a few tens of
    // milliseconds (35 ms decay).
    double s = a.Next(1320.0) * 0.7 + lp.Low(b.Next(660.0), 2000.0) * 0.3;
    return s * AttackDecay(t, 0.002, 0.035);
  });
  return Finish(dry, 0.12, 0.35, 0.4, 0.1, -2.0);
}

Buffer GridClick(double seconds) {
  Osc a(Wave::Sine);
  Svf bp;
  Rng rng(61);
  Buffer dry = Render(seconds, [&](double t) {
    // A band-passed noise tick with a 4 ms decay, plus a sine blip that glides from 2400 to 1600
    // Hz over 20 ms.
    double tick = bp.Band(rng.Noise(), 3500.0, 2.0) * AttackDecay(t, 0.0005, 0.004) * 2.0;
    double blip = a.Next(Glide(2400.0, 1600.0, t, 0.02)) * AttackDecay(t, 0.001, 0.012) * 0.6;
    return tick + blip;
  });
  return Finish(dry, 0.06, 0.2, 0.25, 0.15, -4.0);
}

Buffer EffectsTestLoop(double seconds) {
  Buffer loop(size_t(SamplesFor(seconds)), 0.0f);
  // 32 even slots: a little battle that ends where it starts.
  const double slot = seconds / 32.0;
  // Each effect is rendered once at a fixed length, whatever `seconds` is, and reused by pointer
  // in every slot that names it.
  Buffer shot = ShipShot(0.49), boom = EnemyExplosion(0.71), big = ShipExplosion(0.98), pick = CapsulePickup(0.73);
  Buffer charge = ChargeShot(0.99), shield = ShieldOn(0.93), bonus = BonusExplosion(1.0), beam = SuperLaser(2.51);
  const char* script = "ss.bs.bssc.bp..shs.bss.Bl...ssxb";
  for (int i = 0; i < 32; ++i) {
    const Buffer* fx = nullptr;
    double gain = 0.5;
    // Characters the switch doesn't list, such as '.', leave fx null, so that slot stays silent.
    // The loop reads exactly the 32 characters of the script.
    switch (script[i]) {
      case 's': fx = &shot; gain = 0.35; break;
      case 'b': fx = &boom; break;
      case 'B': fx = &big; break;
      case 'p': fx = &pick; break;
      case 'c': fx = &charge; break;
      case 'h': fx = &shield; break;
      case 'x': fx = &bonus; break;
      case 'l': fx = &beam; gain = 0.45; break;
    }
    // The seam at slot 0 falls between two quiet tails: nothing starts at sample 0.
    if (fx) MixInto(loop, *fx, long((i + 0.25) * slot * kRate), gain, true);
  }
  // Wrapped tails and overlapping events add together, so the peak is only set after all the
  // mixing.
  Normalize(loop, -1.5);
  return loop;
}

}  // namespace snd
