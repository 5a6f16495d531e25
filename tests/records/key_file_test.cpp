/*
 * Tests the key file in gamedata/cfg.bin through seven key globals. LeerFicheroTeclas reads the
 * file into the globals and returns whether it should be rewritten; GuardarTeclas writes the
 * globals back, making the folder and score file when needed, and returns false when nothing could
 * be written. Every test starts from kBefore and resets all program globals afterwards, so no key
 * leaks between tests.
 */
#include <array>

#include <gtest/gtest.h>

#include "state/globals.h"
#include "platform/platform.h"
#include "records/data_files.h"
#include "records/key_file.h"
#include "temp_folder.h"

namespace {

using namespace std::string_literals;
using records_test::CrLf;
using records_test::Exists;
using records_test::NoFileGrowth;
using records_test::NoNewFiles;
using records_test::ReadBytes;
using records_test::TempFolder;
using records_test::WriteBytes;

using Keys = std::array<int, 7>;

// The order of the seven globals matches the order of lines in the file.
void SetKeys(const Keys& k) {
  TeclaUp = k[0], TeclaDown = k[1], TeclaLeft = k[2], Teclaright = k[3];
  disparo1 = k[4], disparo2 = k[5], disparo3 = k[6];
}
Keys CurrentKeys() { return {TeclaUp, TeclaDown, TeclaLeft, Teclaright, disparo1, disparo2, disparo3}; }

// Start from codes that no file case produces, so "unchanged" is visible.
const Keys kBefore = {101, 102, 103, 104, 105, 106, 107};

struct KeyFileTest : testing::Test {
  void SetUp() override { SetKeys(kBefore); }
  // Resets the key globals so later tests start clean.
  void TearDown() override { ResetProgramGlobals(); }
  TempFolder dir;
};

// The last group of seven wins; a control it leaves without a key that can be
// pressed (missing, 0, or a code no key gives) takes its default and asks for
// a rewrite. Keys the key screen does not offer stay as they are.
TEST_F(KeyFileTest, ReadsGroupsOfSevenAndGivesKeylessControlsTheirDefaults) {
  struct Case {
    const char* what;
    std::string bytes;
    Keys expected;
    bool rewrite;
  } cases[] = {
      {"seven lines", CrLf({"38", "40", "37", "39", "32", "165", "80"}), {38, 40, 37, 39, 32, 165, 80}, false},
      {"fourteen lines: the last group wins",
       CrLf({"1", "2", "3", "4", "5", "6", "7", "81", "82", "83", "84", "85", "86", "87"}),
       {81, 82, 83, 84, 85, 86, 87}, false},
      {"ten lines: the controls a short last group misses take their defaults",
       CrLf({"1", "2", "3", "4", "5", "6", "7", "65", "66", "67"}),
       {65, 66, 67, 39, 32, 165, 80}, true},
      {"seven lines and one empty line", CrLf({"1", "2", "3", "4", "5", "6", "7", ""}),
       {38, 40, 37, 39, 32, 165, 80}, true},
      {"just CR LF", "\r\n", {38, 40, 37, 39, 32, 165, 80}, true},
      {"fewer than seven codes", CrLf({"87", "83"}), {87, 83, 37, 39, 32, 165, 80}, true},
      {"empty file changes nothing", "", kBefore, false},
      {"signs, blanks, base 16; letters and unnamed codes fall back",
       CrLf({" 39", "+40", "$26", "ABC", "-5", "%101", "12xyz"}),
       {39, 40, 38, 39, 32, 165, 80}, true},
      {"zero, a code beyond every key, and Shift without its side",
       CrLf({"0", "99999", "37", "39", "32", "165", "16"}), {38, 40, 37, 39, 32, 165, 80}, true},
      {"keys the key screen does not offer: F1, Esc, keypad 1, F24, Tab, Win",
       CrLf({"112", "27", "97", "135", "9", "91", "220"}), {112, 27, 97, 135, 9, 91, 220}, false},
      {"F1 and Esc among the defaults", CrLf({"38", "40", "37", "39", "112", "165", "27"}),
       {38, 40, 37, 39, 112, 165, 27}, false},
      {"LF only and no final line end", "38\n40\n37\n39\n32\n165\n80", {38, 40, 37, 39, 32, 165, 80}, false},
      {"a zero byte ends a line", "38\0" "40\r\n37\r\n39\r\n32\r\n165\r\n80\r\n"s,
       {38, 40, 37, 39, 32, 165, 80}, false},
  };
  std::filesystem::create_directory(dir.at("gamedata"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from kBefore so leftovers from the previous case cannot hide a change.
    SetKeys(kBefore);
    WriteBytes(dir.at("gamedata/cfg.bin"), c.bytes);
    // The result says whether a rewrite was asked for; an empty file asks for none and changes no
    // key.
    EXPECT_EQ(LeerFicheroTeclas(), c.rewrite);
    EXPECT_EQ(CurrentKeys(), c.expected);
  }
}

// First no folder, then a folder without cfg.bin; the keys stay kBefore both times.
TEST_F(KeyFileTest, MissingFileOrFolderChangesNothing) {
  LeerFicheroTeclas();
  EXPECT_EQ(CurrentKeys(), kBefore);
  std::filesystem::create_directory(dir.at("gamedata"));
  LeerFicheroTeclas();
  EXPECT_EQ(CurrentKeys(), kBefore);
}

TEST_F(KeyFileTest, SavedKeysReadBackAndAFirstRunMakesTheFolder) {
  SetKeys({87, 83, 65, 68, 13, 161, 81});
  // With no folder, GuardarTeclas makes gamedata and both files.
  ASSERT_TRUE(GuardarTeclas());  // no data folder yet: it is made on the way
  EXPECT_EQ(ReadBytes(dir.at("gamedata/cfg.bin")), CrLf({"87", "83", "65", "68", "13", "161", "81"}));
  EXPECT_TRUE(Exists(dir.at("gamedata/data1.bin")));
  SetKeys(kBefore);
  LeerFicheroTeclas();
  EXPECT_EQ(CurrentKeys(), (Keys{87, 83, 65, 68, 13, 161, 81}));
}

TEST_F(KeyFileTest, RewriteReplacesWholeFile) {
  std::filesystem::create_directory(dir.at("gamedata"));
  // Twelve lines must become exactly the seven current keys.
  WriteBytes(dir.at("gamedata/cfg.bin"), CrLf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  SetKeys({38, 40, 37, 39, 32, 165, 80});
  ASSERT_TRUE(GuardarTeclas());
  EXPECT_EQ(ReadBytes(dir.at("gamedata/cfg.bin")), CrLf(DefaultKeyLines()));
  int entries = 0;
  for (auto& e : std::filesystem::directory_iterator(dir.at("gamedata"))) (void)e, ++entries;
  // Only cfg.bin and data1.bin remain, so no temporary file is left.
  EXPECT_EQ(entries, 2);
}

TEST_F(KeyFileTest, FailedRewriteKeepsTheOldFile) {
  std::filesystem::create_directory(dir.at("gamedata"));
  const std::string old = CrLf({"87", "83", "65", "68", "13", "161", "27"});
  WriteBytes(dir.at("gamedata/cfg.bin"), old);
  // With data1.bin already there, the key file rewrite is the only write GuardarTeclas can
  // attempt.
  ASSERT_EQ(GenerarFicheros(), 1);  // the score file too, so only the rewrite is left
  for (bool createFails : {true, false}) {
    SCOPED_TRACE(createFails ? "no file can be created" : "no file can grow");
    bool written = true;
    if (createFails) {
      // Each guard limits file creation or growth only inside its own block.
      NoNewFiles locked;
      written = GuardarTeclas();
    } else {
      NoFileGrowth full;
      written = GuardarTeclas();
    }
    EXPECT_FALSE(written);
    // A failed rewrite leaves the old file byte for byte.
    EXPECT_EQ(ReadBytes(dir.at("gamedata/cfg.bin")), old);
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.at("gamedata"))) (void)e, ++entries;
    EXPECT_EQ(entries, 2);
  }
}

TEST_F(KeyFileTest, NothingIsWrittenWhereTheFolderCannotBeUsed) {
  WriteBytes(dir.at("gamedata"), "a file in the folder's place");
  // A plain file in the folder's place blocks saving and stays untouched.
  EXPECT_FALSE(GuardarTeclas());
  EXPECT_EQ(ReadBytes(dir.at("gamedata")), "a file in the folder's place");

  // /proc accepts no new folder, so the save fails there too.
  ASSERT_TRUE(ChangeDir("/proc"));
  EXPECT_FALSE(GuardarTeclas());
  EXPECT_FALSE(Exists("/proc/gamedata"));
  // Failed saves leave the key globals as they were.
  EXPECT_EQ(CurrentKeys(), kBefore);
}

}  // namespace
