/*
 * Tests setting up the data folder and its files inside a fresh TempFolder, which each test starts
 * in as the working directory. GenerarFicheros creates on stages: the first call makes only the
 * gamedata folder and returns 0; a later call creates the missing cfg.bin and data1.bin and
 * returns 1. Escribible probes writability with testinit.bin, and ExisteCarpeta checks for the
 * folder. The tests also check that the working directory is restored and that existing files keep
 * their content.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "records/data_files.h"
#include "records/scrambling.h"
#include "temp_folder.h"

namespace {

using records_test::CrLf;
using records_test::Exists;
using records_test::ReadBytes;
using records_test::TempFolder;
using records_test::WriteBytes;

// Builds what GenerarFicheros writes as the default score file: each default row passed through
// generarCodigo, then joined with CR LF.
std::string ScrambledDefaultScoreFile() {
  std::vector<std::string> lines = DefaultScoreLines();
  for (auto& line : lines) line = generarCodigo(line);
  return CrLf(lines);
}

TEST(DataFiles, FirstRunCreatesFolderThenBothFilesWithDefaults) {
  TempFolder dir;
  // A first call only makes the folder and returns 0; the files come on the next call.
  EXPECT_EQ(GenerarFicheros(), 0);  // only the folder
  EXPECT_TRUE(std::filesystem::is_directory(dir.at("gamedata")));
  EXPECT_FALSE(Exists(dir.at("gamedata/cfg.bin")));
  EXPECT_FALSE(Exists(dir.at("gamedata/data1.bin")));

  EXPECT_EQ(GenerarFicheros(), 1);
  const std::string keys = ReadBytes(dir.at("gamedata/cfg.bin"));
  EXPECT_EQ(keys, "38\r\n40\r\n37\r\n39\r\n32\r\n165\r\n80\r\n");
  // 15 digit characters plus seven CR LF pairs is 29 bytes.
  EXPECT_EQ(keys.size(), 29u);
  const std::string scores = ReadBytes(dir.at("gamedata/data1.bin"));
  // 175 is the 155 row characters checked below plus ten CR LF pairs, so scrambling keeps each
  // row's length.
  EXPECT_EQ(scores.size(), 175u);
  EXPECT_EQ(scores, ScrambledDefaultScoreFile());

  // A further call returns 1 and rewrites neither file.
  EXPECT_EQ(GenerarFicheros(), 1);
  EXPECT_EQ(ReadBytes(dir.at("gamedata/cfg.bin")), keys);
  EXPECT_EQ(ReadBytes(dir.at("gamedata/data1.bin")), scores);
  // The probe file is removed after the writability check.
  EXPECT_FALSE(Exists(dir.at("testinit.bin")));
  EXPECT_EQ(std::filesystem::current_path().string(), dir.path());
}

// Root ignores permission bits, so a read-only folder is stood in for by
// /proc, where the kernel refuses every new file and folder.
TEST(DataFiles, UnwritableWorkingDirectoryGivesZeroAndCreatesNothing) {
  TempFolder dir;
  // The kernel refuses to create anything in /proc, so every create step fails there.
  ASSERT_TRUE(ChangeDir("/proc"));
  EXPECT_EQ(Escribible(), 0);
  // Repeated calls never get past the probe, so no call reaches the folder step.
  for (int call = 0; call < 3; ++call) EXPECT_EQ(GenerarFicheros(), 0) << "call " << call;
  EXPECT_FALSE(Exists("/proc/gamedata"));
  EXPECT_FALSE(Exists("/proc/testinit.bin"));
  EXPECT_EQ(std::filesystem::current_path().string(), "/proc");
}

// A folder whose probe name is taken by a folder cannot take the probe file:
// nothing else may then be created either.
TEST(DataFiles, FailedProbeStopsBeforeTheFolderIsMade) {
  TempFolder dir;
  // A folder named like the probe file makes the probe fail while leaving that folder in place.
  std::filesystem::create_directory(dir.at("testinit.bin"));
  EXPECT_EQ(Escribible(), 0);
  EXPECT_EQ(GenerarFicheros(), 0);
  EXPECT_FALSE(Exists(dir.at("gamedata")));
  EXPECT_TRUE(std::filesystem::is_directory(dir.at("testinit.bin")));
}

// A plain file named gamedata does not count as the folder and is never overwritten, however often
// GenerarFicheros runs.
TEST(DataFiles, DataFolderNameTakenByAFileNeverCounts) {
  TempFolder dir;
  WriteBytes(dir.at("gamedata"), "not a folder");
  EXPECT_EQ(ExisteCarpeta(), 0);
  for (int call = 0; call < 3; ++call) EXPECT_EQ(GenerarFicheros(), 0);
  EXPECT_EQ(ReadBytes(dir.at("gamedata")), "not a folder");
  EXPECT_EQ(std::filesystem::current_path().string(), dir.path());
}

TEST(DataFiles, FolderTestReturnsToTheSameDirectory) {
  TempFolder dir;
  EXPECT_EQ(ExisteCarpeta(), 0);
  EXPECT_EQ(std::filesystem::current_path().string(), dir.path());
  std::filesystem::create_directory(dir.at("gamedata"));
  EXPECT_EQ(ExisteCarpeta(), 1);
  EXPECT_EQ(std::filesystem::current_path().string(), dir.path());

  // Through a linked folder, ".." would lead elsewhere; we must come back.
  TempFolder other;
  std::filesystem::create_directory(other.at("real"));
  std::filesystem::create_directory_symlink(other.at("real"), other.at("gamedata"));
  // gamedata is a symlink here, so stepping back with ".." would land in the link target's parent
  // instead of other.
  EXPECT_EQ(ExisteCarpeta(), 1);
  EXPECT_EQ(std::filesystem::current_path().string(), other.path());
}

// Each case uses its own TempFolder, so earlier cases leave nothing behind.
TEST(DataFiles, OnlyMissingFilesAreCreatedAndOnesWithContentAreNeverRewritten) {
  struct Case {
    const char* what;
    const char* keyBefore;    // nullptr: missing
    const char* scoreBefore;  // nullptr: missing
  } cases[] = {
      {"key file deleted, hand-edited score file", nullptr, "hand edited\r\n"},
      {"short key file kept, score file deleted", "38\r\n", nullptr},
      {"both present and odd", "1\r\n2\r\n", "\x01\x02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder dir;
    std::filesystem::create_directory(dir.at("gamedata"));
    if (c.keyBefore) WriteBytes(dir.at("gamedata/cfg.bin"), c.keyBefore);
    if (c.scoreBefore) WriteBytes(dir.at("gamedata/data1.bin"), c.scoreBefore);
    EXPECT_EQ(GenerarFicheros(), 1);
    EXPECT_EQ(ReadBytes(dir.at("gamedata/cfg.bin")), c.keyBefore ? c.keyBefore : CrLf(DefaultKeyLines()));
    EXPECT_EQ(ReadBytes(dir.at("gamedata/data1.bin")), c.scoreBefore ? c.scoreBefore : ScrambledDefaultScoreFile());
    int entries = 0;
    // (void)e only silences the unused-variable warning; the loop just counts entries.
    for (auto& e : std::filesystem::directory_iterator(dir.at("gamedata"))) (void)e, ++entries;
    // Exactly cfg.bin and data1.bin must be there.
    EXPECT_EQ(entries, 2) << "no temporary file may be left behind";
  }
}

TEST(DataFiles, FilesThatCannotBeCreatedAreSkippedQuietly) {
  TempFolder dir;
  std::filesystem::create_directory(dir.at("gamedata"));
  // A folder in the key file's place: it cannot be opened or created.
  std::filesystem::create_directory(dir.at("gamedata/cfg.bin"));
  // The folder exists, so the call still returns 1 although cfg.bin could not be made.
  EXPECT_EQ(GenerarFicheros(), 1);
  EXPECT_TRUE(std::filesystem::is_directory(dir.at("gamedata/cfg.bin")));
  EXPECT_EQ(ReadBytes(dir.at("gamedata/data1.bin")), ScrambledDefaultScoreFile());
}

TEST(DataFiles, DefaultScoreRowsAreTenInDescendingOrder) {
  const auto lines = DefaultScoreLines();
  ASSERT_EQ(lines.size(), 10u);
  size_t characters = 0;
  // Starts above any default score, so the first row passes the descending check.
  int previous = 1 << 30;
  for (const auto& line : lines) {
    characters += line.size();
    // The score is the text after the first space, for example "73800 3 1" from "QZ7 73800 3 1";
    // TextToInt stops at the next space and gives 73800.
    const int score = TextToInt(line.substr(line.find(' ') + 1));
    EXPECT_LT(score, previous) << line;
    previous = score;
  }
  EXPECT_EQ(characters, 155u);
  EXPECT_EQ(lines.front(), "QZ7 73800 3 1");
  EXPECT_EQ(lines.back(), "VESPERIN 5000 1 1");
}

}  // namespace
