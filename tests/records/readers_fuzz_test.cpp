// Seeded random files through the two file readers: never a crash, never more
// than ten rows or four parts, and the lines split as the text-line rules say.
#include <array>
#include <random>

#include <gtest/gtest.h>

#include "state/globals.h"
#include "platform/platform.h"
#include "records/key_file.h"
#include "records/score_table.h"
#include "records/scrambling.h"
#include "temp_folder.h"

namespace {

using records_test::TempFolder;
using records_test::WriteBytes;

// Independent model of the line rules: a line ends at LF, a zero byte or the
// end; CR is dropped; reads past the end give empty lines.
struct LineModel {
  // The model keeps its own copy of the bytes and a read position.
  explicit LineModel(const std::string& b) : bytes(b) {}
  // End is judged by position alone, so "38\n" yields one line, while "\r\n" yields a single empty
  // line.
  bool eof() const { return pos >= bytes.size(); }
  // CR is dropped wherever it appears in the line, so "a\rb\n" reads as "ab".
  std::string next() {
    std::string line;
    while (pos < bytes.size()) {
      const char c = bytes[pos++];
      if (c == '\n' || c == '\0') break;
      if (c != '\r') line += c;
    }
    return line;
  }
  std::string bytes;
  size_t pos = 0;
};

std::string RandomBytes(std::mt19937& rng, size_t maxLength) {
  // 22 printable or whitespace bytes plus a zero byte, which must be appended separately because a
  // C string ends at it.
  static const std::string interesting = std::string("0123456789 \r\n+-$%ABZ\t", 22) + std::string(1, '\0');
  std::uniform_int_distribution<size_t> length(0, maxLength);
  std::uniform_int_distribution<int> byte(0, 255), pick(0, 3);
  std::string text(length(rng), ' ');
  for (char& c : text)
    c = pick(rng) ? interesting[size_t(byte(rng)) % interesting.size()] : char(byte(rng));
  return text;
}

std::array<int, 7> KeysNow() { return {TeclaUp, TeclaDown, TeclaLeft, Teclaright, disparo1, disparo2, disparo3}; }

struct FuzzTest : testing::Test {
  void SetUp() override { std::filesystem::create_directory(dir.at("gamedata")); }
  void TearDown() override { ResetProgramGlobals(); }
  // Files are made under /dev/shm when it exists, else under /tmp.
  TempFolder dir{std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp"};
};

// An empty file leaves the keys as given; otherwise lines fill the seven slots in turn, cycling,
// so a short last group overwrites only the slots it reaches. Any code KeyOnKeyboard rejects then
// takes its default, as with the test case "87", "83", which keeps those two and gives 37, 39, 32,
// 165, 80.
std::array<int, 7> ModelKeys(const std::string& bytes, std::array<int, 7> keys) {
  LineModel lines(bytes);
  if (lines.eof()) return keys;
  while (!lines.eof())
    for (int& k : keys) k = TextToInt(lines.next());
  const std::array<int, 7> defaults = {38, 40, 37, 39, 32, 165, 80};
  for (int i = 0; i < 7; ++i)
    if (!KeyOnKeyboard(keys[i])) keys[i] = defaults[i];
  return keys;
}

TEST_F(FuzzTest, KeyFileReaderFollowsTheLineAndGroupRules) {
  std::mt19937 rng(20261214);
  for (int round = 0; round < 1200; ++round) {
    // Every fiftieth round uses a file of up to 4000 bytes, the rest up to 120.
    const std::string bytes = RandomBytes(rng, round % 50 == 0 ? 4000 : 120);
    WriteBytes(dir.at("gamedata/cfg.bin"), bytes);
    // Resets first so the model starts from the same keys as the reader.
    ResetProgramGlobals();
    const auto expected = ModelKeys(bytes, KeysNow());
    LeerFicheroTeclas();
    ASSERT_EQ(KeysNow(), expected) << "round " << round;
  }
}

TEST_F(FuzzTest, ScoreFileReaderKeepsToTenRowsAndFourParts) {
  std::mt19937 rng(1214);
  std::uniform_int_distribution<int> number(-100000, 100000);
  for (int round = 0; round < 600; ++round) {
    const std::string bytes = RandomBytes(rng, round % 50 == 0 ? 4000 : 300);
    WriteBytes(dir.at("gamedata/data1.bin"), bytes);
    TtablaDeScores table;
    table.IniciarTabla();
    LineModel lines(bytes);
    std::vector<std::string> expected;
    while (!lines.eof() && expected.size() < 10) expected.push_back(generarCodigo(lines.next()));
    ASSERT_EQ(table.ListaScores->Count(), int(expected.size())) << "round " << round;
    size_t i = 0;
    table.ListaScores->ForEach([&](const std::shared_ptr<ThighScoreRegister>& r) {
      EXPECT_EQ(r->Original, expected[i++]);
      // A row's name never contains a space.
      EXPECT_EQ(r->name.find(' '), std::string::npos);
    });
    table.CargarListaEnScore();

    // C++ % keeps the sign, so l ranges over -11 to 11 and w over -3 to 3.
    const int s = number(rng), l = number(rng) % 12, w = number(rng) % 4;
    // Position 0 means the score misses the table; otherwise it is the 1-based row where
    // InsertarRecord places it.
    const int position = TablePosition(table.puntos, table.nivel, table.wave, s, l, w);
    ASSERT_GE(position, 0);
    ASSERT_LE(position, 10);
    // Whatever InsertarRecord prints is captured and discarded.
    testing::internal::CaptureStdout();
    table.InsertarRecord("FUZZ", s, l, w);
    testing::internal::GetCapturedStdout();
    if (position) {
      EXPECT_EQ(table.puntos[position - 1], s);
    }
  }
}

// Inputs worth keeping whatever the random loop finds.
TEST_F(FuzzTest, HugeLinesAndZeroBytesLoadByTheRules) {
  // 262144 sevens form one line whose wrapped value no key gives, so the defaults apply and a
  // rewrite is requested.
  const std::string huge(1 << 18, '7');
  WriteBytes(dir.at("gamedata/cfg.bin"), huge);
  EXPECT_TRUE(LeerFicheroTeclas());
  EXPECT_EQ(TeclaUp, 38);  // no key has that code
  EXPECT_EQ(TeclaDown, 40);

  // The scrambled "BIG " heads a single huge row; the table holds that one row with the name
  // "BIG".
  WriteBytes(dir.at("gamedata/data1.bin"), generarCodigo("BIG ") + std::string(1 << 18, 'Z') + "\r\n");
  TtablaDeScores table;
  table.IniciarTabla();
  table.CargarListaEnScore();
  EXPECT_EQ(table.ListaScores->Count(), 1);
  EXPECT_EQ(table.Nombre[0], "BIG");

  // Each zero byte ends a line, so three zero bytes give three empty rows.
  WriteBytes(dir.at("gamedata/data1.bin"), std::string("\0\0\0", 3));
  table.IniciarTabla();
  EXPECT_EQ(table.ListaScores->Count(), 3);  // three empty lines
}

}  // namespace
