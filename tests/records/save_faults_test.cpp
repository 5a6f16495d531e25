// The saved files under hostile conditions: read-only and unreadable files
// and folders, links planted at every name the game writes, empty and short
// files, a full disk, kills in the middle of a save and two copies saving at
// once. Every case compares every file and link, with its bytes and mode,
// before and after a start-up followed by a game that enters the table and a
// visit to the key screen.
#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "state/globals.h"
#include "main/program.h"
#include "platform/platform.h"
#include "records/data_files.h"
#include "records/key_file.h"
#include "records/score_table.h"
#include "records/scrambling.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using records_test::CrLf;
using records_test::ReadBytes;
using records_test::TempFolder;
using records_test::WriteBytes;

std::string Scrambled(std::vector<std::string> lines) {
  for (auto& line : lines) line = generarCodigo(line);
  return CrLf(lines);
}

const std::vector<std::string> kRealRows = {"REALA 90000 5 1", "REALB 80000 4 3", "REALC 70000 4 2",
                                            "REALD 60000 4 1", "REALE 50000 3 3", "REALF 40000 3 2",
                                            "REALG 30000 3 1", "REALH 20000 2 3", "REALI 10000 2 2",
                                            "REALJ 9000 1 1"};
const std::string kRealKeys = CrLf({"87", "83", "65", "68", "13", "161", "81"});
const std::string kRealScores = Scrambled(kRealRows);
const std::string kDefaultKeys = CrLf(DefaultKeyLines());
const std::string kDefaultScores = Scrambled(DefaultScoreLines());
// What the score file holds once the game below (ACE, 95000) has entered it.
std::string WithAce(std::vector<std::string> rows) {
  rows.insert(rows.begin(), "ACE 95000 4 2");
  rows.pop_back();
  return Scrambled(rows);
}

// One entry of a folder tree: a file with its bytes, a folder, or a link
// with its target; and its permission bits.
struct Entry {
  char kind;  // 'f', 'd' or 'l'
  std::string bytes;
  unsigned mode;
  bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << e.kind << " " << std::oct << e.mode << std::dec << " \"" << testing::PrintToString(e.bytes) << "\"";
}
using Tree = std::map<std::string, Entry>;

Tree Snapshot(const fs::path& root) {
  Tree tree;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    const std::string name = it->path().lexically_relative(root).string();  // a link named, not followed
    struct stat info;
    lstat(it->path().c_str(), &info);
    const unsigned mode = info.st_mode & 07777;
    if (S_ISLNK(info.st_mode))
      tree[name] = {'l', fs::read_symlink(it->path()).string(), mode};
    else if (S_ISDIR(info.st_mode))
      tree[name] = {'d', "", mode};
    else
      tree[name] = {'f', ReadBytes(it->path()), mode};
  }
  return tree;
}

// Permission bits count for an ordinary player; tests run as root in CI,
// where they would not, so file work inside runs with an ordinary user's
// file-system identity (this thread only, and given back afterwards).
class AsPlayer {
 public:
  AsPlayer() {
    if (geteuid() != 0) return;
    setfsgid(65534);
    setfsuid(65534);
    dropped_ = true;
  }
  ~AsPlayer() {
    if (!dropped_) return;
    setfsuid(0);
    setfsgid(0);
  }

 private:
  bool dropped_ = false;
};

// Collects what is written to a descriptor (through a pipe, which a file
// size limit does not touch).
class Capture {
 public:
  explicit Capture(int fd) : fd_(fd) {
    std::fflush(nullptr);
    pipe(pipe_);
    saved_ = dup(fd_);
    dup2(pipe_[1], fd_);
    close(pipe_[1]);
  }
  std::string Finish() {
    std::fflush(nullptr);
    dup2(saved_, fd_);
    close(saved_);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipe_[0], buffer, sizeof buffer)) > 0) text.append(buffer, size_t(n));
    close(pipe_[0]);
    return text;
  }

 private:
  int fd_, saved_ = -1, pipe_[2] = {-1, -1};
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

int noticesShown = 0;
int CountNotice() { return ++noticesShown; }

struct Layout {
  fs::path root, prog, data, outside;
  void File(const fs::path& path, const std::string& bytes, unsigned mode = 0644) const {
    WriteBytes(path.string(), bytes);
    chmod(path.c_str(), mode);
  }
  void Folder(const fs::path& path, unsigned mode = 0777) const {
    fs::create_directory(path);
    chmod(path.c_str(), mode);
  }
  void RealFiles() const {
    Folder(data);
    File(data / "cfg.bin", kRealKeys);
    File(data / "data1.bin", kRealScores);
  }
  // Two minutes old: well past the age at which a temporary counts as left over.
  void Old(const fs::path& path) const {
    const timespec twoMinutesAgo[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    utimensat(AT_FDCWD, path.c_str(), twoMinutesAgo, AT_SYMLINK_NOFOLLOW);
  }
};

// A temporary of the kind a save of ours makes, as a kill would leave it.
std::string OurTemporary(const std::string& file, const std::string& random) {
  return file + ".quorvex-save-" + random + ".tmp";
}

using Keys = std::vector<int>;
Keys CurrentKeys() { return {TeclaUp, TeclaDown, TeclaLeft, Teclaright, disparo1, disparo2, disparo3}; }
const Keys kDefaultKeyCodes = {38, 40, 37, 39, 32, 165, 80};
const Keys kRealKeyCodes = {87, 83, 65, 68, 13, 161, 81};

struct FaultCase {
  const char* what;
  std::function<void(const Layout&)> lay;
  // Entries (relative to the case's root) expected after the run; nullopt
  // where the entry must be gone. Every other entry must stay as it was.
  std::map<std::string, std::optional<Entry>> after;
  int cdrom;
  Keys keys;              // in force after start-up
  std::string firstRow;   // row 1 of the table after start-up
  bool keysSaved;         // leaving the key screen wrote the key file
  std::vector<std::string> errors;  // each stderr line in turn, by a part of it
  bool fullDisk = false;
  const char* prog = "prog";  // the program folder's name
};

TEST(SaveFaults, NoFaultLosesOrOverwritesAFile) {
  const mode_t mask = umask(022);
  umask(mask);
  const unsigned fresh = 0666 & ~mask;
  const Entry realKeysAgain{'f', kRealKeys, 0644};
  const Entry realScoresWithAce{'f', WithAce(kRealRows), 0644};
  const std::vector<FaultCase> cases = {
      {"program folder read-only, gamedata writable: the real scores load and take the new row",
       [](const Layout& l) {
         l.RealFiles();
         chmod(l.prog.c_str(), 0555);
       },
       {{"prog/gamedata/cfg.bin", realKeysAgain}, {"prog/gamedata/data1.bin", realScoresWithAce}},
       0, kRealKeyCodes, "REALA", true, {}},
      {"program folder read-only without gamedata: the notice, then nothing written",
       [](const Layout& l) { chmod(l.prog.c_str(), 0555); }, {}, 1, kDefaultKeyCodes, "QZ7", false, {}},
      {"first run with a link at the probe: the link goes, its target stays",
       [](const Layout& l) {
         l.File(l.outside / "victim", "precious\n");
         fs::create_symlink(l.outside / "victim", l.prog / "testinit.bin");
       },
       {{"prog/testinit.bin", std::nullopt},
        {"prog/gamedata", Entry{'d', "", 0777 & ~mask}},
        {"prog/gamedata/cfg.bin", Entry{'f', kDefaultKeys, fresh}},
        {"prog/gamedata/data1.bin", Entry{'f', WithAce(DefaultScoreLines()), fresh}}},
       0, kDefaultKeyCodes, "QZ7", true, {}},
      {"gamedata read-only: the notice, and the real files untouched",
       [](const Layout& l) {
         l.RealFiles();
         chmod(l.data.c_str(), 0555);
       },
       {}, 1, kDefaultKeyCodes, "QZ7", false, {}},
      {"score file read-only (444): read, rewritten, still 444",
       [](const Layout& l) {
         l.RealFiles();
         chmod((l.data / "data1.bin").c_str(), 0444);
       },
       {{"prog/gamedata/cfg.bin", realKeysAgain}, {"prog/gamedata/data1.bin", Entry{'f', WithAce(kRealRows), 0444}}},
       0, kRealKeyCodes, "REALA", true, {}},
      {"score file unreadable (000): kept, the table lives in memory",
       [](const Layout& l) {
         l.RealFiles();
         chmod((l.data / "data1.bin").c_str(), 0);
       },
       {{"prog/gamedata/cfg.bin", realKeysAgain}}, 0, kRealKeyCodes, "", true, {"data1.bin cannot be read"}},
      {"key file write-only (200): kept, the keys stay the defaults",
       [](const Layout& l) {
         l.RealFiles();
         chmod((l.data / "cfg.bin").c_str(), 0200);
       },
       {{"prog/gamedata/data1.bin", realScoresWithAce}}, 0, kDefaultKeyCodes, "REALA", false,
       {"cfg.bin cannot be read", "cfg.bin: Permission denied"}},
      {"both files unreadable (000)",
       [](const Layout& l) {
         l.RealFiles();
         chmod((l.data / "cfg.bin").c_str(), 0);
         chmod((l.data / "data1.bin").c_str(), 0);
       },
       {}, 0, kDefaultKeyCodes, "", false,
       {"cfg.bin cannot be read", "data1.bin cannot be read", "cfg.bin: Permission denied"}},
      {"a folder in the score file's place",
       [](const Layout& l) {
         l.RealFiles();
         fs::remove(l.data / "data1.bin");
         l.Folder(l.data / "data1.bin", 0755);
       },
       {{"prog/gamedata/cfg.bin", realKeysAgain}}, 0, kRealKeyCodes, "", true,
       {"data1.bin cannot be read (Is a directory)"}},
      {"data files are links: replaced by new files, their targets untouched and their modes not copied",
       [](const Layout& l) {
         l.Folder(l.data);
         l.File(l.outside / "keys", kRealKeys, 0444);
         l.File(l.outside / "scores", kRealScores, 0604);
         fs::create_symlink(l.outside / "keys", l.data / "cfg.bin");
         fs::create_symlink(l.outside / "scores", l.data / "data1.bin");
       },
       {{"prog/gamedata/cfg.bin", Entry{'f', kRealKeys, fresh}},
        {"prog/gamedata/data1.bin", Entry{'f', WithAce(kRealRows), fresh}}},
       0, kRealKeyCodes, "REALA", true, {}},
      {"a link to an unreadable key file: kept, never saved over",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.outside / "keys", kRealKeys, 0);
         fs::remove(l.data / "cfg.bin");
         fs::create_symlink(l.outside / "keys", l.data / "cfg.bin");
       },
       {{"prog/gamedata/data1.bin", realScoresWithAce}}, 0, kDefaultKeyCodes, "REALA", false,
       {"cfg.bin cannot be read", "cfg.bin: Permission denied"}},
      {"links to nothing at the data files count as missing",
       [](const Layout& l) {
         l.Folder(l.data);
         fs::create_symlink(l.outside / "none1", l.data / "cfg.bin");
         fs::create_symlink(l.outside / "none2", l.data / "data1.bin");
       },
       {{"prog/gamedata/cfg.bin", Entry{'f', kDefaultKeys, fresh}},
        {"prog/gamedata/data1.bin", Entry{'f', WithAce(DefaultScoreLines()), fresh}}},
       0, kDefaultKeyCodes, "QZ7", true, {}},
      {"links at the temporary names and the probe: nothing is written through them",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.outside / "victim", "precious\n");
         for (const char* name : {"cfg.bin.tmp", "data1.bin.tmp", "testinit.bin"})
           fs::create_symlink(l.outside / "victim", l.data / name);
         fs::create_symlink(l.outside / "victim", l.prog / "testinit.bin");
       },
       // The probe's name is the game's own: a link there is removed, never followed.
       {{"prog/gamedata/cfg.bin", realKeysAgain}, {"prog/gamedata/data1.bin", realScoresWithAce},
        {"prog/gamedata/testinit.bin", std::nullopt}},
       0, kRealKeyCodes, "REALA", true, {}},
      {"old temporaries: only a regular one of ours that a killed save left goes",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.outside / "victim", "precious\n");
         for (const char* name : {"cfg.bin.backup.tmp", "data1.bin.MyCopy.tmp"}) l.File(l.data / name, "mine\n");
         fs::create_symlink(l.outside / "victim", l.data / "cfg.bin.abc123.tmp");
         fs::create_symlink(l.outside / "victim", l.data / OurTemporary("data1.bin", "LinkLinkLinkLinkLink"));
         l.File(l.data / OurTemporary("cfg.bin", "Kil1edKil1edKil1edK1"), "38\r\n");
         if (geteuid() == 0) {  // only root can plant a file of someone else's
           l.File(l.data / OurTemporary("data1.bin", "NotMineNotMineNotMin"), "theirs\n");
           (void)!chown((l.data / OurTemporary("data1.bin", "NotMineNotMineNotMin")).c_str(), 1, 1);
         }
         for (auto& e : fs::directory_iterator(l.data)) l.Old(e.path());
         // A young one may belong to a save still under way in another copy.
         l.File(l.data / OurTemporary("cfg.bin", "YoungYoungYoungYoung"), "3");
       },
       {{"prog/gamedata/cfg.bin", realKeysAgain}, {"prog/gamedata/data1.bin", realScoresWithAce},
        {"prog/gamedata/" + OurTemporary("cfg.bin", "Kil1edKil1edKil1edK1"), std::nullopt}},
       0, kRealKeyCodes, "REALA", true, {}},
      // Someone else's a/b/gamedata is where the program folder's name would lead if
      // its backslash were taken for a separator.
      {"first run in a program folder named a\\b: only its own gamedata is made and written",
       [](const Layout& l) {
         l.Folder(l.root / "a");
         l.Folder(l.root / "a" / "b");
         l.Folder(l.root / "a" / "b" / "gamedata");
         l.File(l.root / "a" / "b" / "gamedata" / "cfg.bin", kRealKeys);
         l.File(l.root / "a" / "b" / "gamedata" / "data1.bin", kRealScores);
       },
       {{"a\\b/gamedata", Entry{'d', "", 0777 & ~mask}},
        {"a\\b/gamedata/cfg.bin", Entry{'f', kDefaultKeys, fresh}},
        {"a\\b/gamedata/data1.bin", Entry{'f', WithAce(DefaultScoreLines()), fresh}}},
       0, kDefaultKeyCodes, "QZ7", true, {}, false, "a\\b"},
      {"a program folder named a\\b with its data: only its own files are read and written",
       [](const Layout& l) {
         l.RealFiles();
         l.Folder(l.root / "a");
         l.Folder(l.root / "a" / "b");
         l.Folder(l.root / "a" / "b" / "gamedata");
         l.File(l.root / "a" / "b" / "gamedata" / "cfg.bin", CrLf({"0"}));  // would want a rewrite
       },
       {{"a\\b/gamedata/cfg.bin", realKeysAgain}, {"a\\b/gamedata/data1.bin", realScoresWithAce}},
       0, kRealKeyCodes, "REALA", true, {}, false, "a\\b"},
      {"empty files (a first run cut short) are made anew with the defaults",
       [](const Layout& l) {
         l.Folder(l.data);
         l.File(l.data / "cfg.bin", "", 0664);
         l.File(l.data / "data1.bin", "", 0604);
       },
       {{"prog/gamedata/cfg.bin", Entry{'f', kDefaultKeys, 0664}},
        {"prog/gamedata/data1.bin", Entry{'f', WithAce(DefaultScoreLines()), 0604}}},
       0, kDefaultKeyCodes, "QZ7", true, {}},
      {"key file of just CR LF",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.data / "cfg.bin", "\r\n");
       },
       {{"prog/gamedata/cfg.bin", Entry{'f', kDefaultKeys, 0644}}, {"prog/gamedata/data1.bin", realScoresWithAce}},
       0, kDefaultKeyCodes, "REALA", true, {}},
      {"key file of two codes",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.data / "cfg.bin", CrLf({"87", "83"}));
       },
       {{"prog/gamedata/cfg.bin", Entry{'f', CrLf({"87", "83", "37", "39", "32", "165", "80"}), 0644}},
        {"prog/gamedata/data1.bin", realScoresWithAce}},
       0, {87, 83, 37, 39, 32, 165, 80}, "REALA", true, {}},
      {"full disk: every save fails, every file stays",
       [](const Layout& l) {
         l.RealFiles();
         l.File(l.data / "cfg.bin", CrLf({"87", "0", "65", "68", "13", "161", "81"}));  // wants a rewrite
       },
       {}, 0, {87, 40, 65, 68, 13, 161, 81}, "REALA", false,
       {"cfg.bin: File too large", "data1.bin: File too large", "cfg.bin: File too large"}, true},
      {"first run on a full disk: no empty file is left",
       [](const Layout& l) { l.Folder(l.data); }, {}, 0, kDefaultKeyCodes, "", false,
       {"cfg.bin: File too large", "data1.bin: File too large", "data1.bin: File too large",
        "cfg.bin: File too large"},
       true},
  };

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ResetProgramGlobals();
    noticesShown = 0;
    TempFolder root;
    const fs::path prog = fs::path(root.path()) / c.prog;
    Layout layout{root.path(), prog, prog / "gamedata", fs::path(root.path()) / "outside"};
    chmod(root.path().c_str(), 0755);
    layout.Folder(layout.prog);
    layout.Folder(layout.outside, 0755);
    c.lay(layout);
    const Tree before = Snapshot(root.path());
    fs::current_path(layout.prog);  // the host's own call: the name may hold a backslash

    std::string out, err;
    {
      Capture stdoutText(1), stderrText(2);
      {
        AsPlayer player;
        std::optional<records_test::NoFileGrowth> full;
        if (c.fullDisk) full.emplace(false);  // standard output is caught here
        auto table = PrepareSavedData(CountNotice);
        EXPECT_EQ(cdrom, c.cdrom);
        EXPECT_EQ(noticesShown, c.cdrom);
        EXPECT_EQ(CurrentKeys(), c.keys);
        EXPECT_EQ(table->Nombre[0], c.firstRow);
        table->InsertarRecord("ACE", 95000, 4, 2);
        EXPECT_EQ(table->Nombre[0], "ACE");  // in memory whatever the file does
        EXPECT_EQ(GuardarTeclas(), c.keysSaved);
      }
      err = stderrText.Finish();
      out = stdoutText.Finish();
    }
    EXPECT_EQ(out, "grabando nuevos records\n");
    // One line per fault, each naming its file and the reason.
    const auto errLines = Lines(err);
    EXPECT_EQ(errLines.size(), c.errors.size()) << err;
    for (size_t i = 0; i < std::min(errLines.size(), c.errors.size()); ++i) {
      EXPECT_NE(errLines[i].find(c.errors[i]), std::string::npos) << errLines[i];
      EXPECT_NE(errLines[i].find(layout.data.string() + "/"), std::string::npos) << errLines[i];
    }

    Tree expected = before;
    for (const auto& [name, entry] : c.after) {
      if (entry)
        expected[name] = *entry;
      else
        expected.erase(name);
    }
    EXPECT_EQ(Snapshot(root.path()), expected);
    ChangeDir(root.path());
    chmod(layout.prog.c_str(), 0755);  // so the folder can be removed
    chmod(layout.data.c_str(), 0755);
  }
  ResetProgramGlobals();
}

// ---- Kills and two copies at once ----

std::string SaveDir() { return fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"; }

const std::vector<std::string> kKeysA = {"87", "83", "65", "68", "13", "161", "81"};
const std::vector<std::string> kKeysB = {"49", "50", "51", "52", "53", "54", "55"};
const std::vector<std::string> kRowsA = kRealRows;
const std::vector<std::string> kRowsB = {"BOBA 99 1 1", "BOBB 98 1 1", "BOBC 97 1 1", "BOBD 96 1 1", "BOBE 95 1 1",
                                         "BOBF 94 1 1", "BOBG 93 1 1", "BOBH 92 1 1", "BOBI 91 1 1", "BOBJ 90 1 1"};

// The race loops below run a fixed amount of work, or until enough of the
// events they are about have happened; the clock only stops a hang (a loaded
// sanitizer build takes a small fraction of this).
constexpr auto kHangGuard = std::chrono::seconds(300);

// In a child process: rewrites both files over and over, as a game saving
// keys and scores would, until killed (at the latest when the test process
// ends, or when the hang guard runs out).
[[noreturn]] void SaveForever(const std::vector<std::string>& keys, const std::vector<std::string>& rows) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  std::vector<std::string> scrambled = rows;
  for (auto& line : scrambled) line = generarCodigo(line);
  const auto end = std::chrono::steady_clock::now() + kHangGuard;
  while (std::chrono::steady_clock::now() < end) {
    SaveDataFile(KeyFilePath(), keys);
    SaveDataFile(ScoreFilePath(), scrambled);
  }
  _exit(0);
}

// Kills and reaps the child processes however the test ends.
struct Children {
  std::vector<pid_t> pids;
  ~Children() {
    for (pid_t pid : pids) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
};

int TemporariesIn(const std::string& folder) {
  int found = 0;
  if (fs::is_directory(folder))
    for (auto& e : fs::directory_iterator(folder)) found += e.path().extension() == ".tmp";
  return found;
}

TEST(SaveRaces, AKillInTheMiddleOfASaveLeavesEveryFileWhole) {
  // At least this many kills, and on until this many of them cut a save short
  // (a temporary file left behind).
  constexpr int kRounds = 40, kCutSaves = 5, kMostRounds = 2000;
  const std::set<std::string> wholeKeys = {kDefaultKeys, CrLf(kKeysA), CrLf(kKeysB)};
  const std::set<std::string> wholeScores = {kDefaultScores, Scrambled(kRowsA), Scrambled(kRowsB)};
  TempFolder dir(SaveDir());
  std::mt19937 rng(1115);
  std::uniform_int_distribution<int> delayUs(0, 40000);
  const auto guard = std::chrono::steady_clock::now() + kHangGuard;
  int rounds = 0, cutMidSave = 0;
  while ((rounds < kRounds || (cutMidSave < kCutSaves && rounds < kMostRounds)) &&
         std::chrono::steady_clock::now() < guard) {
    const bool firstRun = rounds++ % 2 == 0;
    if (firstRun) fs::remove_all(dir.at("gamedata"));
    // Young leftovers of earlier rounds stay put (a start keeps them): count only this round's.
    const int leftoversBefore = TemporariesIn(dir.at("gamedata"));
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      (void)!write(ready[1], "!", 1);
      GenerarFicheros();  // a first run makes the folder, then the files
      GenerarFicheros();
      SaveForever(rounds % 4 < 2 ? kKeysA : kKeysB, rounds % 4 < 2 ? kRowsA : kRowsB);
    }
    char started;
    (void)!read(ready[0], &started, 1);  // the kill lands in the saving, not in the fork
    close(ready[0]);
    close(ready[1]);
    usleep(useconds_t(delayUs(rng)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    cutMidSave += TemporariesIn(dir.at("gamedata")) > leftoversBefore;

    for (const auto& [name, whole] : {std::pair{"gamedata/cfg.bin", &wholeKeys}, {"gamedata/data1.bin", &wholeScores}}) {
      if (!fs::exists(dir.at(name))) continue;  // killed before the file was made
      const std::string bytes = ReadBytes(dir.at(name));
      ASSERT_TRUE(whole->count(bytes)) << "round " << rounds << ": " << name << " is broken: "
                                       << testing::PrintToString(bytes);
    }
    // The next start repairs what is missing and is not put off by leftovers.
    GenerarFicheros();
    ASSERT_EQ(GenerarFicheros(), 1) << "round " << rounds;
    ASSERT_TRUE(wholeKeys.count(ReadBytes(dir.at("gamedata/cfg.bin"))));
    ASSERT_TRUE(wholeScores.count(ReadBytes(dir.at("gamedata/data1.bin"))));
  }
  EXPECT_GE(rounds, kRounds) << "the hang guard ran out";
  EXPECT_GE(cutMidSave, kCutSaves) << "too few kills landed inside a save in " << rounds << " rounds";
}

// On a real disk, where flushing takes time and widens every window.
TEST(SaveRaces, TwoCopiesSavingAtOnceNeverShowABrokenFile) {
  // At least this many reads, and on until the key file has been seen to
  // change hands this many times (so the reads met both copies' saves).
  constexpr int kReads = 200, kChanges = 10;
  TempFolder dir;
  fs::create_directory(dir.at("gamedata"));
  WriteBytes(dir.at("gamedata/cfg.bin"), CrLf(kKeysA));
  WriteBytes(dir.at("gamedata/data1.bin"), Scrambled(kRowsA));
  Children copies;
  for (int i = 0; i < 2; ++i) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) SaveForever(i == 0 ? kKeysA : kKeysB, i == 0 ? kRowsA : kRowsB);
    copies.pids.push_back(pid);
  }
  const std::set<std::string> wholeKeys = {CrLf(kKeysA), CrLf(kKeysB)};
  const std::set<std::string> wholeScores = {Scrambled(kRowsA), Scrambled(kRowsB)};
  const std::set<Keys> keyCodes = {kRealKeyCodes, {49, 50, 51, 52, 53, 54, 55}};
  const auto guard = std::chrono::steady_clock::now() + kHangGuard;
  int reads = 0, changes = 0;
  std::string lastKeys = CrLf(kKeysA);
  while ((reads < kReads || changes < kChanges) && std::chrono::steady_clock::now() < guard) {
    ++reads;
    const std::string keys = ReadBytes(dir.at("gamedata/cfg.bin"));
    ASSERT_TRUE(wholeKeys.count(keys)) << "read " << reads;
    changes += keys != lastKeys;
    lastKeys = keys;
    ASSERT_TRUE(wholeScores.count(ReadBytes(dir.at("gamedata/data1.bin")))) << "read " << reads;
    // And as the game reads them at start-up.
    LeerFicheroTeclas();
    ASSERT_TRUE(keyCodes.count(CurrentKeys())) << "read " << reads;
    TtablaDeScores table;
    table.IniciarTabla();
    table.CargarListaEnScore();
    ASSERT_EQ(table.ListaScores->Count(), 10) << "read " << reads;
    const std::string& first = table.Nombre[0];
    ASSERT_EQ(table.Nombre[9], first.substr(0, first.size() - 1) + "J") << "read " << reads << ": two files mixed";
  }
  EXPECT_GE(reads, kReads) << "the hang guard ran out";
  EXPECT_GE(changes, kChanges) << "the reads met too few saves";
  ResetProgramGlobals();
}

}  // namespace
