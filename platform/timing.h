// Millisecond clock and the program-wide random generator.
#pragma once

int MilliSecs();  // milliseconds since start (virtual in test mode)
void Delay(int ms);

// A double from the lower bound up to, not including, the higher one; the
// bounds may come in either order. Rnd() is 0 .. 1.
double Rnd(double a = 1.0, double b = 0.0);
void SeedRnd(int seed);
