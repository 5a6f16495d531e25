// Reading and writing the seven control keys in "gamedata\cfg.bin".
#pragma once

// Start-up read: sets TeclaUp..disparo3 from the key file in groups of seven
// lines (the last group wins). Any code a key of the keyboard gives stays,
// also one the key screen cannot offer (F1, Esc, the keypad). A control that
// would be dead - its line missing, 0, or a code no key gives - takes its
// default, so the player can always move, fire and leave. A missing, empty or
// unreadable file changes nothing (an unreadable one is reported once).
// True when a control had to take its default: the file should be rewritten.
bool LeerFicheroTeclas();

// Leaving the key screen: when the game can save and the data folder can be
// prepared, replaces the key file with the seven current codes. The old file
// stays whole until the new one is complete. True when written.
bool GuardarTeclas();
