#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

#include "platform/internal.h"
#include "platform/platform.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/qo_files_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    oldDir_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(oldDir_);
    fs::remove_all(dir_);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string GamePath(const std::string& name) const { return dir_ + "\\" + name; }  // as the game builds them
  void WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::string ReadBytes(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> ReadAllLines(const std::string& name) const {
    std::vector<std::string> lines;
    TStream s = OpenFile(GamePath(name), 1, 1);
    EXPECT_TRUE(s);
    while (!Eof(s)) lines.push_back(ReadLine(s));
    CloseStream(s);
    return lines;
  }

  std::string dir_;
  fs::path oldDir_;
};

using Lines = std::vector<std::string>;

TEST_F(FilesTest, ReadLineSplitsAtLfZeroByteAndEnd) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"38\r\n40\r\n", {"38", "40"}},                          // CR LF, no extra empty line at the end
      {"38\n40\n", {"38", "40"}},                              // bare LF
      {"38\r\n40", {"38", "40"}},                              // last line without an end
      {"", {}},                                                // empty file
      {std::string("ab\0cd\n", 6), {"ab", "cd"}},              // zero byte ends a line
      {"a\rb\r\r\n", {"ab"}},                                  // every CR is dropped
      {"\r\n\n", {"", ""}},                                    // empty lines survive
      {std::string("\xe9\xff\x01\n", 4), {"\xe9\xff\x01"}},    // bytes pass unchanged
  };
  for (const auto& c : cases) {
    WriteBytes("t.bin", c.bytes);
    EXPECT_EQ(ReadAllLines("t.bin"), c.lines) << testing::PrintToString(c.bytes);
  }
}

TEST_F(FilesTest, ReadingPastTheEndGivesEmptyLines) {
  WriteBytes("t.bin", "7\r\n");
  TStream s = OpenFile(GamePath("t.bin"), 1, 1);
  ASSERT_TRUE(s);
  EXPECT_FALSE(Eof(s));
  EXPECT_EQ(ReadLine(s), "7");
  EXPECT_TRUE(Eof(s));
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_TRUE(Eof(s));
}

TEST_F(FilesTest, WriteLineWritesOneBytePerCharAndCrLf) {
  TStream s = CreateFile(GamePath("cfg.bin"));
  ASSERT_TRUE(s);
  for (const char* code : {"38", "40", "37", "39", "32", "165", "80"}) WriteLine(s, code);
  WriteLine(s, std::string("\x01\xfe", 2));
  WriteLine(s, "");
  CloseStream(s);
  EXPECT_EQ(ReadBytes("cfg.bin"), std::string("38\r\n40\r\n37\r\n39\r\n32\r\n165\r\n80\r\n\x01\xfe\r\n\r\n", 35));
  EXPECT_EQ(ReadAllLines("cfg.bin"), (Lines{"38", "40", "37", "39", "32", "165", "80", std::string("\x01\xfe", 2), ""}));
}

TEST_F(FilesTest, CreateFileTruncatesAndOpenFileNeedsAnExistingFile) {
  WriteBytes("old.bin", "something long\r\n");
  TStream s = CreateFile(GamePath("old.bin"));
  ASSERT_TRUE(s);
  WriteLine(s, "x");
  CloseStream(s);
  EXPECT_EQ(ReadBytes("old.bin"), "x\r\n");

  EXPECT_FALSE(OpenFile(GamePath("missing.bin"), 1, 1));
  EXPECT_FALSE(fs::exists(Path("missing.bin")));  // opening never creates
  EXPECT_FALSE(OpenFile(dir_, 1, 1));              // a folder is not a file
  EXPECT_FALSE(CreateFile(GamePath("no_such_folder\\x.bin")));
  EXPECT_FALSE(CreateFile(dir_));

  // Read and write on one stream: reads see what is there, writes go on.
  TStream rw = OpenFile(GamePath("old.bin"), 1, 1);
  ASSERT_TRUE(rw);
  EXPECT_EQ(ReadLine(rw), "x");
  WriteLine(rw, "y");
  FlushStream(rw);
  CloseStream(rw);
  EXPECT_EQ(ReadBytes("old.bin"), "x\r\ny\r\n");
}

TEST_F(FilesTest, FoldersAndDeletion) {
  ASSERT_EQ(ChangeDir(dir_), 1);
  EXPECT_EQ(CurrentDir(), fs::canonical(dir_).string());
  EXPECT_NE(CurrentDir().back(), '/');

  EXPECT_EQ(CreateDir(CurrentDir() + "\\gamedata"), 1);
  EXPECT_EQ(CreateDir(CurrentDir() + "\\gamedata"), 0);  // already there
  EXPECT_EQ(CreateDir(CurrentDir() + "\\a\\b"), 0);      // not recursive
  EXPECT_EQ(ChangeDir(".\\gamedata"), 1);
  EXPECT_EQ(ChangeDir(".."), 1);
  EXPECT_EQ(ChangeDir(".\\nothing"), 0);
  EXPECT_EQ(CurrentDir(), fs::canonical(dir_).string());

  TStream probe = CreateFile("testinit.bin");  // relative to the working directory
  ASSERT_TRUE(probe);
  CloseStream(probe);
  EXPECT_TRUE(FileExists("testinit.bin"));
  EXPECT_EQ(DeleteFile("testinit.bin"), 1);
  EXPECT_FALSE(FileExists("testinit.bin"));
  EXPECT_EQ(DeleteFile("testinit.bin"), 0);
  EXPECT_FALSE(FileExists(CurrentDir() + "\\gamedata"));  // a folder is not a file
}

TEST_F(FilesTest, NullStreamsAreHarmless) {
  TStream none;
  EXPECT_EQ(ReadLine(none), "");
  EXPECT_TRUE(Eof(none));
  WriteLine(none, "x");
  FlushStream(none);
  CloseStream(none);
  // A closed stream reads as ended.
  WriteBytes("t.bin", "a\n");
  TStream s = OpenFile(GamePath("t.bin"), 1, 1);
  CloseStream(s);
  EXPECT_TRUE(Eof(s));
  EXPECT_EQ(ReadLine(s), "");
  WriteLine(s, "b");
  CloseStream(s);
  EXPECT_EQ(ReadBytes("t.bin"), "a\n");
}

TEST_F(FilesTest, ReplaceFileWithLinesSwapsInTheNewFile) {
  WriteBytes("data1.bin", "old\r\n");
  ASSERT_TRUE(ReplaceFileWithLines(GamePath("data1.bin"), {"one", "", "three"}));
  EXPECT_EQ(ReadBytes("data1.bin"), "one\r\n\r\nthree\r\n");
  EXPECT_FALSE(fs::exists(Path("data1.bin.tmp")));
  ASSERT_TRUE(ReplaceFileWithLines(GamePath("fresh.bin"), {}));  // creates when missing
  EXPECT_EQ(ReadBytes("fresh.bin"), "");
}

TEST_F(FilesTest, ReplaceFileWithLinesLeavesTheOldFileWhenItCannotWrite) {
  // Each rewrite has a temporary name of its own: what sits at another name
  // (here a folder at the old fixed one) is never in the way.
  WriteBytes("data1.bin", "old\r\n");
  fs::create_directory(Path("data1.bin.tmp"));
  EXPECT_TRUE(ReplaceFileWithLines(GamePath("data1.bin"), {"new"}));
  EXPECT_EQ(ReadBytes("data1.bin"), "new\r\n");
  EXPECT_TRUE(fs::is_directory(Path("data1.bin.tmp")));

  // The target is a folder: it is not a file to replace, and nothing is left.
  fs::create_directory(Path("folder"));
  fs::create_directory(Path("folder/inside"));
  std::string why;
  EXPECT_FALSE(ReplaceFileWithLines(GamePath("folder"), {"new"}, &why));
  EXPECT_EQ(why, "Is a directory");
  EXPECT_TRUE(fs::is_directory(Path("folder/inside")));
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir_)) (void)e, ++entries;
  EXPECT_EQ(entries, 3);

  // A missing folder.
  EXPECT_FALSE(ReplaceFileWithLines(GamePath("nowhere\\data1.bin"), {"new"}));
  EXPECT_FALSE(fs::exists(Path("nowhere")));
}

// A link at the name is replaced by a file made as a new one would be: only
// a file at the name itself passes on its mode and owner.
TEST_F(FilesTest, ReplaceFileWithLinesTakesModeAndOwnerOnlyFromAFileAtItsName) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can hand a file to another user";
  const mode_t mask = umask(022);
  umask(mask);
  struct Case {
    const char* what;
    bool link;
    unsigned mode;
    uid_t owner;
  } cases[] = {
      {"a file of another user's", false, 0640, 1},
      {"a link to a file of another user's", true, 0666 & ~mask, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Path("data1.bin"));
    WriteBytes("theirs", "keep\r\n");
    chmod(Path("theirs").c_str(), 0640);
    ASSERT_EQ(chown(Path("theirs").c_str(), 1, 1), 0);
    if (c.link)
      fs::create_symlink(Path("theirs"), Path("data1.bin"));
    else
      fs::rename(Path("theirs"), Path("data1.bin"));
    ASSERT_TRUE(ReplaceFileWithLines(GamePath("data1.bin"), {"new"}));
    struct stat info;
    ASSERT_EQ(lstat(Path("data1.bin").c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, c.mode);
    EXPECT_EQ(info.st_uid, c.owner);
    EXPECT_EQ(info.st_gid, gid_t(c.owner));
    EXPECT_EQ(ReadBytes("data1.bin"), "new\r\n");
    if (!c.link) continue;
    ASSERT_EQ(lstat(Path("theirs").c_str(), &info), 0);  // what the link pointed at is as it was
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(info.st_uid, 1u);
    EXPECT_EQ(ReadBytes("theirs"), "keep\r\n");
  }
}

// A save stalled past the leftover age may lose its temporary file to
// another copy's clean-up: that save fails and the old file stays as it was.
TEST_F(FilesTest, ASaveWhoseTemporaryIsCleanedAwayFailsAndKeepsTheOldFile) {
  constexpr int kLost = 5, kSaved = 5;  // on until both have happened this often
  WriteBytes("data1.bin", "0\r\n");
  std::atomic<bool> stop{false};
  std::atomic<int> lost{0}, saved{0}, faults{0};
  std::vector<std::string> wrong;  // the saver's findings, read after it has ended
  std::thread saver([&] {
    std::string last = "0\r\n";
    for (int n = 1; !stop && faults == 0; ++n) {
      std::string why;
      const bool ok = ReplaceFileWithLines(GamePath("data1.bin"), {std::to_string(n)}, &why);
      if (ok) {
        ++saved;
        last = std::to_string(n) + "\r\n";
      } else {
        ++lost;
        if (why != "No such file or directory") wrong.push_back("save " + std::to_string(n) + " failed: " + why);
      }
      const std::string now = ReadBytes("data1.bin");
      if (now != last) wrong.push_back("after save " + std::to_string(n) + ": " + testing::PrintToString(now));
      faults = int(wrong.size());
    }
  });
  // Clean-ups at random moments, so that some land inside a save and some do not.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> pauseUs(0, 2000);
  const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(300);  // only a hang guard
  while ((lost < kLost || saved < kSaved) && faults == 0 && std::chrono::steady_clock::now() < guard) {
    RemoveLeftoverTemporaries(GamePath("data1.bin"), 0);
    usleep(useconds_t(pauseUs(rng)));
  }
  stop = true;
  saver.join();
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_GE(lost, kLost);
  EXPECT_GE(saved, kSaved);
}

// The clean-up takes only temporaries of the user it counts as ours: another
// user's, in a folder both can write, may belong to that user's own copy.
// The owner is handed in, so this holds whoever runs the tests.
TEST_F(FilesTest, TheCleanUpLeavesOtherUsersTemporariesAlone) {
  const std::string temporary = "data1.bin.quorvex-save-Kil1edKil1edKil1edK1.tmp";
  WriteBytes(temporary, "1\r\n");
  platform_internal::RemoveLeftoverTemporaries(GamePath("data1.bin"), 0, geteuid() + 1);
  EXPECT_TRUE(fs::exists(Path(temporary)));  // someone else's
  platform_internal::RemoveLeftoverTemporaries(GamePath("data1.bin"), 0, geteuid());
  EXPECT_FALSE(fs::exists(Path(temporary)));  // ours
}

TEST(HostPath, BackslashesBecomeSlashes) {
  EXPECT_EQ(HostPath("C\\gamedata\\cfg.bin"), "C/gamedata/cfg.bin");
  EXPECT_EQ(HostPath(".\\gamedata"), "./gamedata");
  EXPECT_EQ(HostPath("/a/b"), "/a/b");
}

// A backslash in the name of the folder the game runs in is part of that
// name: only what the game appends to it is converted.
TEST_F(FilesTest, HostPathKeepsTheFolderItRunsInAsItIs) {
  const std::string home = dir_ + "/a\\b";
  fs::create_directories(home + "/gamedata");
  fs::create_directories(Path("a/b/gamedata"));  // where a converted name would lead
  fs::current_path(home);
  const std::string here = CurrentDir();
  ASSERT_EQ(here, home);
  EXPECT_EQ(HostPath(here), home);
  EXPECT_EQ(HostPath(here + "\\gamedata\\cfg.bin"), home + "/gamedata/cfg.bin");
  EXPECT_EQ(HostPath(dir_ + "\\a\\b"), Path("a/b"));  // not built from it: converted
  // Into its data folder and back by name, as the game's folder test goes.
  ASSERT_EQ(ChangeDir(".\\gamedata"), 1);
  EXPECT_EQ(ChangeDir(here), 1);
  EXPECT_EQ(CurrentDir(), home);
}

TEST(EmbeddedFiles, OpenReadOnlyAndUnknownNamesGiveNothing) {
  static const uint8_t bytes[] = {'h', 'i', '\r', '\n', 'x'};
  RegisterEmbeddedFile("test_io\\lines.txt", bytes, sizeof bytes);
  TStream s = OpenFile("INCBIN::test_io\\lines.txt", 1, 1);
  ASSERT_TRUE(s);
  WriteLine(s, "ignored");
  EXPECT_EQ(ReadLine(s), "hi");
  EXPECT_EQ(ReadLine(s), "x");
  EXPECT_TRUE(Eof(s));
  EXPECT_EQ(bytes[0], 'h');
  EXPECT_FALSE(OpenFile("incbin::test_io\\missing.txt", 1, 0));
  EXPECT_FALSE(OpenFile("zip::test_io\\lines.txt", 1, 0));
}

}  // namespace
