// The data folder "gamedata" beside the program and its two files: the key
// file (seven control codes) and the score file (ten scrambled score lines).
#pragma once

#include <string>
#include <vector>

// 1 when a file can be created where the data files live (a probe file is
// created and deleted at once): in "gamedata" when it exists, else in the
// working directory, where "gamedata" would have to be made. Else 0.
int Escribible();
// 1 when "gamedata" exists in the working directory, else 0. The working
// directory is the same afterwards.
int ExisteCarpeta();
// Prepares the folder and its files: 0 when it cannot be written or the
// folder had to be created just now; otherwise creates the missing files
// (an empty file counts as missing) with their defaults and returns 1. Never
// rewrites a file that holds anything, nor one that cannot be read.
int GenerarFicheros();

// Paths of the two files under the current working directory.
std::string KeyFilePath();
std::string ScoreFilePath();

// Replaces a data file whole with these lines (nothing when the game has
// said it cannot save). A failed save says why in one line on stderr (only
// once per run for the same file and reason when `sayOnce`) and leaves the
// old file as it was. True when written.
bool SaveDataFile(const std::string& path, const std::vector<std::string>& lines, bool sayOnce = false);

// Says once per run on stderr that a data file exists but cannot be read,
// so it is left as it is.
void ReportUnreadable(const std::string& path, const std::string& why);

// The seven default key lines, in the file's order.
std::vector<std::string> DefaultKeyLines();
// The ten default score lines as written to a new score file (plain, before
// scrambling); row 10 is "VESPERIN".
std::vector<std::string> DefaultScoreLines();
