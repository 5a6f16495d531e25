// The game's sound effects, each rendered to its exact length.
#pragma once

#include <string>

#include "dsp.h"

namespace snd {

Buffer EnemyExplosion(double seconds);   // malopum
Buffer ShipShot(double seconds);         // laser
Buffer ShipExplosion(double seconds);    // pumbueno
Buffer WarningAlarm(double seconds);     // alarma, loops
Buffer ShieldOn(double seconds);         // escudoon
Buffer BonusExplosion(double seconds);   // pumbonus
Buffer SuperLaser(double seconds);       // superlaser
Buffer ChargeShot(double seconds);       // vertical
Buffer CapsulePickup(double seconds);    // bonuson
Buffer FormationAlert(double seconds);   // enemyAlert
Buffer LevelStart(double seconds);       // StartLevel
Buffer MenuBeep(double seconds);         // beep
Buffer GridClick(double seconds);        // click
// The effects played in a loop for the options screen's volume test.
Buffer EffectsTestLoop(double seconds);

// "Game over" in a deep robot voice. The words come from espeak-ng when it
// is installed (its WAV is written to `workDir`); otherwise a formant
// synthesiser speaks them.
Buffer GameOverVoice(double seconds, const std::string& workDir);

}  // namespace snd
