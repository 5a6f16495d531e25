/*
 * Checks the high score table: loading the score file into ten numbered rows, ranking a new game,
 * entering it and rewriting the file, and parsing score lines. IniciarTabla reads the file into
 * ListaScores, and CargarListaEnScore then copies that list into the parallel arrays Nombre,
 * puntos, nivel, wave and puesto, so every test loads in that order before it reads a row. The
 * fixture builds a fresh data folder first. File contents are checked by reading the bytes
 * independently of the table's loader. The failure cases block file creation or growth and expect
 * the old file to stay while the new row lives on in memory.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "records/data_files.h"
#include "records/score_table.h"
#include "records/scrambling.h"
#include "temp_folder.h"

namespace {

using records_test::CrLf;
using records_test::Exists;
using records_test::NoFileGrowth;
using records_test::NoNewFiles;
using records_test::ReadBytes;
using records_test::TempFolder;
using records_test::WriteBytes;

struct Row {
  std::string name;
  int score, level, wave;
  bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Row& r) {
  return out << r.name << " " << r.score << " " << r.level << " " << r.wave;
}

// Reads index 0 to 9 of each parallel array, so a whole table can be compared in one expectation.
std::vector<Row> Rows(const TtablaDeScores& t) {
  std::vector<Row> rows;
  for (int i = 0; i < 10; ++i) rows.push_back({t.Nombre[i], t.puntos[i], t.nivel[i], t.wave[i]});
  return rows;
}

// The ten rows a freshly made score file holds, in rank order.
std::vector<Row> DefaultRows() {
  return {{"QZ7", 73800, 3, 1},     {"LANTERN", 68100, 2, 3}, {"ZOX", 64600, 2, 3},   {"CORVID", 58300, 2, 2},
          {"PEBBLE", 52200, 2, 2},  {"NIMBO", 43800, 2, 1},   {"GLINT", 36000, 1, 3}, {"MORTAR", 24000, 1, 3},
          {"BRAMWAY", 14700, 1, 2}, {"VESPERIN", 5000, 1, 1}};
}

// The score file as plain rows, read independently of the table's loader.
std::vector<std::string> PlainFileLines(const std::string& path) {
  std::vector<std::string> lines;
  const std::string bytes = ReadBytes(path);
  size_t start = 0;
  while (start < bytes.size()) {
    // A last line without CR LF is still taken; start then jumps the two separator bytes.
    size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    // Passing each line through generarCodigo must give back the plain row, as the comparison with
    // AsLines below requires.
    lines.push_back(generarCodigo(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

// Builds lines in the same "name score level wave" form that InsertarRecord writes.
std::vector<std::string> AsLines(const std::vector<Row>& rows) {
  std::vector<std::string> lines;
  for (const auto& r : rows)
    lines.push_back(r.name + " " + std::to_string(r.score) + " " + std::to_string(r.level) + " " + std::to_string(r.wave));
  return lines;
}

// A table loaded at start-up from a freshly made data folder.
struct ScoreTableTest : testing::Test {
  void SetUp() override {
    // GenerarFicheros is called twice: the first run makes the folder and the second the files.
    // The second call must return 1 before the table is loaded.
    GenerarFicheros();
    ASSERT_EQ(GenerarFicheros(), 1);
    table.IniciarTabla();
    table.CargarListaEnScore();
  }
  std::string scoreFile() const { return dir.at("gamedata/data1.bin"); }
  TempFolder dir;
  TtablaDeScores table;
};

TEST_F(ScoreTableTest, LoadsTheScoreFileIntoNumberedRows) {
  EXPECT_EQ(Rows(table), DefaultRows());
  for (int i = 0; i < 10; ++i) EXPECT_EQ(table.puesto[i], i + 1);
  EXPECT_EQ(table.ListaScores->Count(), 10);
}

// Ties are broken on level, then on wave. For example, 73800 3 1 fully ties QZ7 and lands second,
// while 73800 3 2 wins on wave and lands first. A full tie with the tenth row (5000 1 1) does not
// enter.
TEST_F(ScoreTableTest, RankingPlacesTheGameAndRewritesTheFileWhenItEnters) {
  struct Case {
    int score, level, wave, position;
  } cases[] = {
      {80000, 1, 1, 1},  {73801, 1, 1, 1},  {73800, 3, 1, 2},  // a full tie goes below the older row
      {73800, 3, 2, 1},  {60000, 1, 1, 4},  {58300, 3, 1, 4},  {58300, 2, 3, 4}, {58300, 2, 2, 5},
      {58300, 1, 3, 5},  {5001, 1, 1, 10},  {5000, 1, 2, 10},  {5000, 2, 1, 10}, {5000, 1, 1, 0},
      {4999, 9, 3, 0},   {0, 0, 0, 0},      {-1, 5, 5, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " " << c.level << " " << c.wave);
    TtablaDeScores t;
    t.IniciarTabla();
    t.CargarListaEnScore();
    const std::string before = ReadBytes(scoreFile());
    // Position 0 means the game stays out of the table.
    EXPECT_EQ(TablePosition(t.puntos, t.nivel, t.wave, c.score, c.level, c.wave), c.position);

    testing::internal::CaptureStdout();
    t.InsertarRecord("NEW", c.score, c.level, c.wave);
    const std::string console = testing::internal::GetCapturedStdout();

    std::vector<Row> expected = DefaultRows();
    if (c.position) {
      // The new row pushes the others down and the tenth drops. At position 4, CORVID becomes
      // fifth and VESPERIN leaves.
      expected.insert(expected.begin() + (c.position - 1), Row{"NEW", c.score, c.level, c.wave});
      expected.pop_back();
      EXPECT_EQ(console, "grabando nuevos records\n");
      EXPECT_EQ(PlainFileLines(scoreFile()), AsLines(expected));
    } else {
      EXPECT_EQ(console, "");
      EXPECT_EQ(ReadBytes(scoreFile()), before);
    }
    EXPECT_EQ(Rows(t), expected);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(t.puesto[i], i + 1);  // positions never move
    // Restore the default file for the next case.
    std::vector<std::string> lines = DefaultScoreLines();
    // Each entering case rewrites the file, so it is restored to keep the cases independent.
    for (auto& line : lines) line = generarCodigo(line);
    WriteBytes(scoreFile(), CrLf(lines));
  }
}

// Only the first row with an equal score is compared on level and wave. Against C 700 2 2, the
// game 700 1 3 goes fourth, below C, even though it would beat D 700 1 1.
TEST_F(ScoreTableTest, OnlyTheFirstEqualScoreIsCompared) {
  const std::vector<Row> rows = {{"A", 900, 1, 1}, {"B", 800, 1, 1}, {"C", 700, 2, 2}, {"D", 700, 1, 1},
                                 {"E", 600, 1, 1}, {"F", 500, 1, 1}, {"G", 400, 1, 1}, {"H", 300, 1, 1},
                                 {"I", 200, 1, 1}, {"J", 200, 1, 1}};
  struct Case {
    int score, level, wave, position;
  } cases[] = {{700, 2, 2, 4}, {700, 1, 3, 4}, {700, 0, 0, 4}, {700, 2, 3, 3}, {700, 3, 1, 3},
               {200, 1, 1, 10}, {200, 1, 2, 9}, {250, 0, 0, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.score << " " << c.level << " " << c.wave);
    TtablaDeScores t;
    // CrearListaRegistros fills the list straight from lines, without any file.
    for (const auto& line : AsLines(rows)) t.CrearListaRegistros(line);
    t.CargarListaEnScore();
    EXPECT_EQ(TablePosition(t.puntos, t.nivel, t.wave, c.score, c.level, c.wave), c.position);
    testing::internal::CaptureStdout();
    t.InsertarRecord("NEW", c.score, c.level, c.wave);
    testing::internal::GetCapturedStdout();
    // Every case here enters, so position minus one is a valid index.
    EXPECT_EQ(Rows(t)[c.position - 1], (Row{"NEW", c.score, c.level, c.wave}));
  }
}

// With two lines, rows 3 to 10 stay empty, with score, level and wave 0 and position 0. A score of
// 0 at level 1 beats the empty third row. A full tie at 0 0 0 goes below it to row 4, and a
// negative score never enters.
TEST_F(ScoreTableTest, AShortScoreFileLeavesEmptyRowsThatAZeroScoreCanTake) {
  WriteBytes(scoreFile(), CrLf({generarCodigo("AAA 300 1 1"), generarCodigo("BBB 200 1 1")}));
  TtablaDeScores t;
  t.IniciarTabla();
  t.CargarListaEnScore();
  EXPECT_EQ(t.ListaScores->Count(), 2);
  EXPECT_EQ(Rows(t)[2], (Row{"", 0, 0, 0}));
  EXPECT_EQ(t.puesto[2], 0);
  EXPECT_EQ(TablePosition(t.puntos, t.nivel, t.wave, 0, 1, 1), 3);
  EXPECT_EQ(TablePosition(t.puntos, t.nivel, t.wave, 0, 0, 0), 4);
  EXPECT_EQ(TablePosition(t.puntos, t.nivel, t.wave, -3, 9, 9), 0);
}

// CargarListaEnScore writes only as many rows as the list holds. A one-line file replaces row 1
// alone, and a missing file leaves every row as it was.
TEST_F(ScoreTableTest, LoadingListOnlyOverwritesTheRowsItHas) {
  WriteBytes(scoreFile(), CrLf({generarCodigo("AAA 99999 9 3")}));
  table.IniciarTabla();
  table.CargarListaEnScore();
  std::vector<Row> expected = DefaultRows();
  expected[0] = {"AAA", 99999, 9, 3};
  EXPECT_EQ(Rows(table), expected);

  std::filesystem::remove(scoreFile());
  table.IniciarTabla();  // does not open: an empty list
  EXPECT_TRUE(table.ListaScores->IsEmpty());
  table.CargarListaEnScore();
  EXPECT_EQ(Rows(table), expected);
}

TEST_F(ScoreTableTest, LinesAfterTheTenthAreIgnored) {
  std::vector<std::string> lines;
  // Scores run 1000, 999 and so on, so the tenth kept line is P9 with 991.
  for (int i = 0; i < 25; ++i) lines.push_back(generarCodigo("P" + std::to_string(i) + " " + std::to_string(1000 - i) + " 1 1"));
  WriteBytes(scoreFile(), CrLf(lines));
  table.IniciarTabla();
  EXPECT_EQ(table.ListaScores->Count(), 10);
  table.CargarListaEnScore();
  EXPECT_EQ(Rows(table)[9], (Row{"P9", 991, 1, 1}));
}

// The built-in rows match the file's defaults except for the shorter last name.
TEST_F(ScoreTableTest, BuiltInRowsEndWithVesperi) {
  TtablaDeScores t;
  t.IniciarDefaultTable();
  t.IniciarDefaultTable();  // reloading replaces, never appends
  EXPECT_EQ(t.ListaScores->Count(), 10);
  t.CargarListaEnScore();
  std::vector<Row> expected = DefaultRows();
  expected[9].name = "VESPERI";
  EXPECT_EQ(Rows(t), expected);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(t.puesto[i], i + 1);
}

// The line is split at each single blank, so a double blank makes an empty part that reads as 0. A
// leading blank empties the name.
TEST(ScoreLine, PartsAreSplitAtEveryBlank) {
  struct Case {
    std::string line;
    Row expected;
  } cases[] = {
      {"ACE 1200 3 2", {"ACE", 1200, 3, 2}},
      {" AB 1 2 3", {"", 0, 1, 2}},  // a leading blank empties the name
      {"AB  10 2", {"AB", 0, 10, 2}},
      {"ACE 1200 3 2   ", {"ACE", 1200, 3, 2}},
      {"", {"", 0, 0, 0}},
      {"X 1 2 3 4 5 6", {"X", 1, 2, 3}},  // parts past the fourth are dropped
      {"Q\tZ 12a +7 -3", {"Q\tZ", 12, 7, -3}},
      {"N $1F %11 x", {"N", 31, 3, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ThighScoreRegister r = ParseScoreLine(c.line);
    EXPECT_EQ((Row{r.name, r.score, r.Level, r.wave}), c.expected);
    // Original keeps the whole line exactly as given.
    EXPECT_EQ(r.Original, c.line);
  }
  TtablaDeScores t;
  EXPECT_EQ(t.creaCadenaSimple("ACE", 1200, 3, 2), "ACE 1200 3 2");
  // The parts are joined with single blanks, so an empty name gives a leading blank.
  EXPECT_EQ(t.creaCadenaSimple("", 0, -1, 10), " 0 -1 10");
}

TEST_F(ScoreTableTest, RewrittenFileLoadsBackToTheSameRows) {
  testing::internal::CaptureStdout();
  // ZED ranks second, just below QZ7's 73800, which pushes VESPERIN out. AMY then ties BRAMWAY on
  // score and level but wins on wave, taking the tenth row and dropping BRAMWAY.
  table.InsertarRecord("ZED", 70000, 4, 2);
  table.InsertarRecord("AMY", 14700, 1, 3);  // beats BRAMWAY on the wave
  testing::internal::GetCapturedStdout();
  TtablaDeScores reloaded;
  reloaded.IniciarTabla();
  reloaded.CargarListaEnScore();
  EXPECT_EQ(Rows(reloaded), Rows(table));
  EXPECT_EQ(Rows(table)[1], (Row{"ZED", 70000, 4, 2}));
  EXPECT_EQ(Rows(table)[9], (Row{"AMY", 14700, 1, 3}));
}

// Two entries in gamedata means no partial or temporary file was left beside cfg.bin and
// data1.bin.
TEST_F(ScoreTableTest, AFailedRewriteKeepsTheOldFileAndTheNewRowInMemory) {
  const std::string before = ReadBytes(scoreFile());
  for (bool createFails : {true, false}) {
    SCOPED_TRACE(createFails ? "no file can be created" : "no file can grow");
    TtablaDeScores t;
    t.IniciarTabla();
    t.CargarListaEnScore();
    if (createFails) {
      // Captured before NoNewFiles, because the capture itself creates a file.
      testing::internal::CaptureStdout();  // opens its own file: before the limit
      {
        NoNewFiles locked;
        t.InsertarRecord("NEW", 90000, 1, 1);
      }
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "grabando nuevos records\n");
    } else {
      NoFileGrowth full;
      t.InsertarRecord("NEW", 90000, 1, 1);
    }
    EXPECT_EQ(ReadBytes(scoreFile()), before);
    EXPECT_EQ(Rows(t)[0], (Row{"NEW", 90000, 1, 1}));
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(dir.at("gamedata"))) (void)e, ++entries;
    EXPECT_EQ(entries, 2);
  }
}

// A plain file sits where the gamedata folder should be. The save cannot happen, yet the notice is
// printed, the row enters in memory at position 7 (between NIMBO and GLINT), and the blocking file
// keeps its bytes.
TEST(ScoreTableUnwritable, ANewRecordStaysInMemoryAndTheLineIsStillPrinted) {
  TempFolder dir;
  WriteBytes(dir.at("gamedata"), "a file in the folder's place");
  TtablaDeScores t;
  t.IniciarDefaultTable();
  t.CargarListaEnScore();
  testing::internal::CaptureStdout();
  t.InsertarRecord("NEW", 40000, 2, 2);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "grabando nuevos records\n");
  EXPECT_EQ(Rows(t)[6], (Row{"NEW", 40000, 2, 2}));
  EXPECT_EQ(ReadBytes(dir.at("gamedata")), "a file in the folder's place");
}

}  // namespace
