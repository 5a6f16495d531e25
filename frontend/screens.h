// The front-end screens the top-level state loop calls. Each is one blocking
// function that sets the next state (or the quit request) before it returns.
#pragma once

#include <functional>
#include <memory>

class TtablaDeScores;

// State 1; sets 2..6 from the chosen item. `gameChosen` is called when a
// game is chosen, as the menu starts to close: the game's files can then be
// prepared while the closing fade runs.
int Menu_Principal(const std::function<void()>& gameChosen = {});
// Starts decoding, on worker threads, the files the main menu loads.
void DecodeMainMenuAhead();
int ConfigureKey();    // state 2; sets 1
int Options();         // state 4; sets 1
int ScoreTable(std::shared_ptr<TtablaDeScores> Score, int cdrom);  // state 5; sets 1
int ExitGame();        // state 6; "Yes" sets SalirAlSistema, "No" sets 1
int donate();          // shown once on leaving
int noCD();            // shown once at start-up when the data folder cannot be written
