// The picture shown after a game was lost, before the results: rising stars,
// pulsing eyes and letters, faded in from black, for 5 s or until fire; its
// fade to black takes the game-over music down with it.
#pragma once

#include "platform/platform.h"

// Returns when the fade-out has ended; the channel (may be null) has then
// been stopped.
int MSNFindejuego(TChannel musicacanal, TSound musicasonido);
