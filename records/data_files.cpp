#include "records/data_files.h"

#include <cstdio>
#include <set>

#include "state/globals.h"
#include "platform/platform.h"
#include "records/scrambling.h"

std::string KeyFilePath() { return CurrentDir() + "\\gamedata\\cfg.bin"; }
std::string ScoreFilePath() { return CurrentDir() + "\\gamedata\\data1.bin"; }

std::vector<std::string> DefaultKeyLines() { return {"38", "40", "37", "39", "32", "165", "80"}; }

std::vector<std::string> DefaultScoreLines() {
  return {"QZ7 73800 3 1",    "LANTERN 68100 2 3", "ZOX 64600 2 3",    "CORVID 58300 2 2",
          "PEBBLE 52200 2 2", "NIMBO 43800 2 1",   "GLINT 36000 1 3",  "MORTAR 24000 1 3",
          "BRAMWAY 14700 1 2", "VESPERIN 5000 1 1"};
}

namespace {

// Start-up prepares the folder three times and may meet the same fault each
// time: the player hears of it once.
void SayOnce(const std::string& line) {
  static std::set<std::string> said;
  if (said.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void ReportUnreadable(const std::string& path, const std::string& why) {
  SayOnce("Quorvex Onslaught: " + HostPath(path) + " cannot be read (" + why +
          "); it is kept as it is and not saved over");
}

bool SaveDataFile(const std::string& path, const std::vector<std::string>& lines, bool sayOnce) {
  if (cdrom != 0) return false;  // the notice has told the player nothing is saved
  std::string why;
  if (ReplaceFileWithLines(path, lines, &why)) return true;
  const std::string line = "Quorvex Onslaught: cannot save " + HostPath(path) + ": " + why;
  if (sayOnce)
    SayOnce(line);
  else
    std::fprintf(stderr, "%s\n", line.c_str());
  return false;
}

int Escribible() {
  // The files live in "gamedata": a read-only program folder may well hold a
  // writable one, and a read-only "gamedata" in a writable folder takes no
  // saves at all.
  return ProbeNewFile(ExisteCarpeta() ? ".\\gamedata\\testinit.bin" : "testinit.bin") ? 1 : 0;
}

int ExisteCarpeta() {
  // Go back to where we were rather than to "..": through a linked folder
  // ".." would land somewhere else.
  const std::string home = CurrentDir();
  if (!ChangeDir(".\\gamedata")) return 0;
  if (home == "." || !ChangeDir(home)) ChangeDir("..");  // "." : the folder could not be named
  return 1;
}

namespace {

// A killed rewrite (this or another copy of the game) may have left its
// temporary file; one that old belongs to no rewrite still under way.
constexpr int kLeftoverAgeSeconds = 60;

// True when the file has to be made: missing, or empty (a first run cut
// short). One that exists but cannot be read is reported and left alone.
bool NeedsCreating(const std::string& path) {
  std::string why;
  switch (InspectFile(path, &why)) {
    case FileCondition::Missing:
    case FileCondition::Empty:
      return true;
    case FileCondition::Unreadable:
      ReportUnreadable(path, why);
      return false;
    case FileCondition::Readable:
      break;
  }
  return false;
}

}  // namespace

int GenerarFicheros() {
  // Once the player has been told nothing is saved, not even the probe or
  // the folder is made.
  if (cdrom != 0 || !Escribible()) return 0;
  if (!ExisteCarpeta()) {
    CreateDir(CurrentDir() + "\\gamedata");
    return 0;
  }
  const std::string keyPath = KeyFilePath();
  const std::string scorePath = ScoreFilePath();
  RemoveLeftoverTemporaries(keyPath, kLeftoverAgeSeconds);
  RemoveLeftoverTemporaries(scorePath, kLeftoverAgeSeconds);
  const bool makeKeys = NeedsCreating(keyPath);
  const bool makeScores = NeedsCreating(scorePath);
  if (makeKeys) SaveDataFile(keyPath, DefaultKeyLines(), true);
  if (makeScores) {
    std::vector<std::string> lines = DefaultScoreLines();
    for (auto& line : lines) line = generarCodigo(line);
    SaveDataFile(scorePath, lines, true);
  }
  return 1;
}
