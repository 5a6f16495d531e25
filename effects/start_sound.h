// How the game plays a sound: every playing gets a channel of its own, cued
// paused, given its volume, then resumed. A sound that belongs to an object
// (a shot, an enemy's explosion, a pickup) is prepared when the object is
// made and resumed when its event happens.
#pragma once

#include "platform/platform.h"

// A paused channel for `sound` at `volume`; none when the sound is missing.
TChannel PrepareSound(const TSound& sound, float volume);
// Prepares a channel and starts it; none when the sound is missing.
TChannel StartSound(const TSound& sound, float volume);
// For a channel that holds the last playing of a sound (menu beeps, the key
// grid's click): the one still sounding is cut, then a fresh one starts, so
// they never overlap. A dropped one-shot alone would play on.
void ReplaceSound(TChannel& channel, const TSound& sound, float volume);
