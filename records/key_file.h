// Reading and writing the seven control keys in "gamedata\cfg.bin".
#pragma once

#include <functional>

// Start-up read: sets TeclaUp..disparo3 from the key file in groups of seven
// lines (the last group wins). A control that the last group leaves without
// a usable code (missing, 0, or no key `nameable` knows) takes its default,
// so the player can always move, fire and leave. A missing, empty or
// unreadable file changes nothing (an unreadable one is reported once).
// True when a control had to take its default: the file should be rewritten.
bool LeerFicheroTeclas(const std::function<bool(int code)>& nameable);

// Leaving the key screen: when the game can save and the data folder can be
// prepared, replaces the key file with the seven current codes. The old file
// stays whole until the new one is complete. True when written.
bool GuardarTeclas();
