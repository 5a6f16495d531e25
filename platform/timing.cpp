/*
 * Provides the program's millisecond clock and its seeded random generator. With the virtual clock
 * on, MilliSecs returns a counter that Delay and clock_source advance instead of sleeping, so
 * tests run time without waiting. Otherwise time is the steady clock since process start. Rnd and
 * SeedRnd share one generator state.
 */
#include "platform/timing.h"

#include <chrono>
#include <cstdint>
#include <thread>

#include "platform/clock_source.h"

namespace {
bool virtualClock = false;
int virtualNow = 0;
const auto processStart = std::chrono::steady_clock::now();

// xorshift64*: one program-wide generator of our own, so a seed gives the
// same game on every machine.
uint64_t rngState = 0x9E3779B97F4A7C15ull;
uint64_t NextRandom() {
  rngState ^= rngState >> 12;
  rngState ^= rngState << 25;
  rngState ^= rngState >> 27;
  return rngState * 2685821657736338717ull;
}
}  // namespace

namespace clock_source {
void UseVirtual(bool on) { virtualClock = on; }
bool IsVirtual() { return virtualClock; }
void SetVirtual(int ms) { virtualNow = ms; }
void AdvanceVirtual(int ms) { virtualNow += ms; }
}  // namespace clock_source

int MilliSecs() {
  if (virtualClock) return virtualNow;
  auto elapsed = std::chrono::steady_clock::now() - processStart;
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

void Delay(int ms) {
  if (ms <= 0) return;
  if (virtualClock) {
    virtualNow += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

double Rnd(double a, double b) {
  // Bounds come in either order: Rnd(5, 2) draws from 2 up to 5.
  double lo = a < b ? a : b, hi = a < b ? b : a;
  double unit = double(NextRandom() >> 11) * (1.0 / 9007199254740992.0);  // [0, 1)
  double v = lo + (hi - lo) * unit;
  return v < hi ? v : lo;  // never the upper bound, even after rounding
}

void SeedRnd(int seed) {
  // The seed is mixed into the state. A zero state would stay zero under xorshift, hence the
  // fallback to 1, and the first four outputs are discarded.
  rngState = 0x9E3779B97F4A7C15ull ^ (uint64_t(uint32_t(seed)) * 0xD1B54A32D192ED03ull);
  if (rngState == 0) rngState = 1;
  for (int i = 0; i < 4; ++i) NextRandom();
}
