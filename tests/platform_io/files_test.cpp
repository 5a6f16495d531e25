#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

TEST(HostPath, BackslashesBecomeSlashes) {
  EXPECT_EQ(HostPath("C\\gamedata\\cfg.bin"), "C/gamedata/cfg.bin");
  EXPECT_EQ(HostPath(".\\gamedata"), "./gamedata");
  EXPECT_EQ(HostPath("/a/b"), "/a/b");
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
