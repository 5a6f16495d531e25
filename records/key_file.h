// Reading and writing the seven control keys in "gamedata\cfg.bin".
#pragma once

// Start-up read: sets TeclaUp..disparo3 from the key file in groups of seven
// lines (the last group wins; a short last group zeroes the controls it does
// not reach). A missing file or an empty one changes nothing.
void LeerFicheroTeclas();

// Leaving the key screen: when the working directory is writable and the data
// folder can be prepared, replaces the key file with the seven current codes.
// The old file stays whole until the new one is complete. True when written.
bool GuardarTeclas();
