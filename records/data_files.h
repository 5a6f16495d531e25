// The data folder "gamedata" beside the program and its two files: the key
// file (seven control codes) and the score file (ten scrambled score lines).
#pragma once

#include <string>
#include <vector>

// 1 when a file can be created in the working directory (a probe file is
// created and deleted at once), else 0.
int Escribible();
// 1 when "gamedata" exists in the working directory, else 0. The working
// directory is the same afterwards.
int ExisteCarpeta();
// Prepares the folder and its files: 0 when the working directory cannot be
// written or the folder had to be created just now; otherwise creates the
// missing files with their defaults and returns 1. Never rewrites a file.
int GenerarFicheros();

// Paths of the two files under the current working directory.
std::string KeyFilePath();
std::string ScoreFilePath();

// The seven default key lines, in the file's order.
std::vector<std::string> DefaultKeyLines();
// The ten default score lines as written to a new score file (plain, before
// scrambling); row 10 is "VESPERIN".
std::vector<std::string> DefaultScoreLines();
