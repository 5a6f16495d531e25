// The road from the last life lost to the high-score table: the end-of-game
// screen, the results with a name typed on the direction controls, the new
// row in the table and its file, and the table screen that shows it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "effects/frlogic.h"
#include "frontend/score_table_screen.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "records/data_files.h"
#include "records/score_table.h"
#include "tests/frontend/input_script.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {

using test_input::InputScript;
using test_support::ScratchDir;

struct EndOfGame : test_support::GameTest {
  EndOfGame() : GameTest(7) {}
  void SetUp() override {
    headless::Reset();
    GameTest::SetUp();
    GenerarFicheros();  // the first call only makes the folder
    ASSERT_EQ(GenerarFicheros(), 1);
    table = LoadTable();
  }
  static std::shared_ptr<TtablaDeScores> LoadTable() {
    auto t = std::make_shared<TtablaDeScores>();
    t->IniciarTabla();
    t->CargarListaEnScore();
    return t;
  }

  // Plays a game that is lost at once with `finalScore`; `afterGame` scripts
  // the player from the frame the game's own loop ended.
  bool PlayAndLose(int finalScore, InputScript& afterGame, int maxFrames = 3000) {
    int frames = 0;
    bool scripting = false;
    headless::SetFlipHook([&](int) {
      if (++frames >= maxFrames) throw headless::StopRun{};
      GameScreen& g = *RunningGame;
      if (scripting || g.Findejuego == 1) {
        scripting = true;
        afterGame.OnFlip();
        return;
      }
      if (frames == 1) g.player->lives = 1;
      if (g.player->lives > 0 && ShipPlaying(g) && g.oleada->EstadoInGame == 2)
        g.oleada->lowestRowLine = LIMITE_INVASION + 20;  // the formation reaches the ship
      if (g.player->lives == 0) g.player->puntos = finalScore;
    });
    bool ended = true;
    try {
      StartGame(table);
    } catch (const headless::StopRun&) {
      ended = false;
    }
    headless::ClearFlipHook();
    return ended;
  }

  ScratchDir scratch{"qo_end_"};
  std::shared_ptr<TtablaDeScores> table;
};

TEST_F(EndOfGame, AGameThatEntersTheTableTakesANameAndLeadsToTheTableScreen) {
  bool musicStoppedByResults = false;
  InputScript script;
  // The end-of-game picture: fire once its fade-in is over (1.75 s).
  script.Wait(2200).Do([&] { Shot("end_of_game"); }).Tap(disparo1);
  // Its fade-out (2.25 s), then the results' opening fade.
  script.Wait(2300 + 1300).Do([&] { musicStoppedByResults = !ChannelPlaying(RunningGame->MusicaCanal); });
  script.Hold(TeclaDown).Wait(150).Hold(disparo2).Wait(150);                       // B
  script.Hold(TeclaUp).Wait(150).Hold(disparo2).Wait(150);                         // A
  for (int i = 0; i < 3; ++i) script.Hold(TeclaDown).Wait(150);                    // D
  script.Hold(disparo2).Wait(300);
  script.Do([&] { Shot("results"); }).Tap(disparo1);

  ASSERT_TRUE(PlayAndLose(70000, script));
  EXPECT_TRUE(musicStoppedByResults);
  EXPECT_EQ(EstadodeJuego, 5);
  // 73800 stays first; the new game is second and the old tenth row is gone.
  EXPECT_EQ(table->Nombre[1], "BAD");
  EXPECT_EQ(table->puntos[1], 70000);
  EXPECT_EQ(table->nivel[1], 1);
  EXPECT_EQ(table->wave[1], 1);
  EXPECT_EQ(table->Nombre[2], "LANTERN");
  const auto reloaded = LoadTable();
  EXPECT_EQ(reloaded->Nombre, table->Nombre);
  EXPECT_EQ(reloaded->puntos, table->puntos);

  // State 5: the table screen, left with a confirm once it has opened.
  InputScript leave;
  leave.Wait(1300).Do([&] { Shot("table_after_game"); }).Tap(disparo1);
  headless::SetFlipHook([&](int) { leave.OnFlip(); });
  ScoreTable(table, cdrom);
  headless::ClearFlipHook();
  EXPECT_EQ(EstadodeJuego, 1);
}

TEST_F(EndOfGame, AGameThatDoesNotEnterLeavesTheTableAndGoesToTheMenu) {
  const std::string fileBefore = [] {
    std::string s;
    if (TStream f = OpenFile(ScoreFilePath())) {
      while (!Eof(f)) s += ReadLine(f) + "\n";
    }
    return s;
  }();
  InputScript script;
  // No press on the end-of-game screen: it leaves by itself after 5 s and its
  // 2.25 s fade; then one confirm after the results' opening fade.
  script.Wait(5000 + 2300 + 1300).Tap(disparo1);
  ASSERT_TRUE(PlayAndLose(100, script));
  EXPECT_EQ(EstadodeJuego, 1);
  const auto reloaded = LoadTable();
  EXPECT_EQ(reloaded->puntos, table->puntos);
  std::string fileAfter;
  if (TStream f = OpenFile(ScoreFilePath())) {
    while (!Eof(f)) fileAfter += ReadLine(f) + "\n";
  }
  EXPECT_EQ(fileAfter, fileBefore);
  EXPECT_EQ(table->puntos[9], 5000);
}

}  // namespace
