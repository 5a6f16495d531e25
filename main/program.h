// Program entry and top-level state loop.
#pragma once

#include <memory>

class TtablaDeScores;

int ProgramMain();
// Start-up's saved data: prepares the data folder, calls `notice` when it
// cannot be written (and from then on nothing is written), reads the key
// file and loads the one high-score table.
std::shared_ptr<TtablaDeScores> PrepareSavedData(int (*notice)());
