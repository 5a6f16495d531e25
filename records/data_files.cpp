#include "records/data_files.h"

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

int Escribible() {
  TStream probe = CreateFile("testinit.bin");
  if (!probe) return 0;
  CloseStream(probe);
  probe.reset();
  DeleteFile("testinit.bin");
  return 1;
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

// A file counts as present only when it opens for reading and writing.
bool Usable(const std::string& path) {
  TStream stream = OpenFile(path, 1, 1);
  if (!stream) return false;
  CloseStream(stream);
  return true;
}

// Creates a missing file with its default lines. The creation is tried first
// so a file that cannot be created is left alone; the content then goes in
// whole, never half-written.
void CreateWithLines(const std::string& path, const std::vector<std::string>& lines) {
  TStream created = CreateFile(path);
  if (!created) return;
  CloseStream(created);
  created.reset();
  ReplaceFileWithLines(path, lines);
}

}  // namespace

int GenerarFicheros() {
  if (!Escribible()) return 0;
  if (!ExisteCarpeta()) {
    CreateDir(CurrentDir() + "\\gamedata");
    return 0;
  }
  const std::string keyPath = KeyFilePath();
  const std::string scorePath = ScoreFilePath();
  const bool keyPresent = Usable(keyPath);
  const bool scorePresent = Usable(scorePath);
  if (!keyPresent) CreateWithLines(keyPath, DefaultKeyLines());
  if (!scorePresent) {
    std::vector<std::string> lines = DefaultScoreLines();
    for (auto& line : lines) line = generarCodigo(line);
    CreateWithLines(scorePath, lines);
  }
  return 1;
}
