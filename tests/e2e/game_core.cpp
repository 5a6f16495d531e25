// Whole games of the gameplay core on the virtual clock with scripted input:
// the formation's entry and descent, a shot that kills, an enemy bullet that
// costs a life and shakes the picture, and a wave cleared by fire. Set
// QO_SHOTS to a folder to keep screenshots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "effects/frlogic.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/level.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/shake.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/game/game_test_support.h"
#include "tests/support/game_fixture.h"

namespace {

std::shared_ptr<Tenemigo> Enemy(GameScreen& g, int column, int row) {
  std::shared_ptr<Tenemigo> found;
  g.oleada->listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
    if (e->idX == column && e->idY == row) found = e;
  });
  return found;
}

class GameCore : public test_support::GameTest {
 protected:
  GameCore() : GameTest(7) {}

  // Plays a game; `hook` sees it after every presented frame, with the
  // number of logic steps so far, and returns true to stop it. Each frame is
  // stretched to one logic period (8 frames a second), so a whole wave takes
  // few frames; the game still runs at most one logic step per frame.
  void Play(const std::function<bool(GameScreen&, int steps)>& hook, int maxFrames) {
    int frames = 0, steps = 0, lastMs = MilliSecs();
    headless::SetFlipHook([&](int) {
      headless::AdvanceClock(125 - (MilliSecs() - lastMs));
      lastMs = MilliSecs();
      PumpMixer();
      GameScreen& g = *RunningGame;
      if (++frames == 1) {
        // Hit tests need shapes; without the art, plain ones stand in.
        if (!g.spriteref) g.spriteref = gametest::Reference();
        if (!g.Balas) g.Balas = gametest::Bullets();
        if (!g.player->Player_imagen) g.player->Player_imagen = gametest::Sheet();
      }
      steps += FRlogic::LogicTick;
      if (hook(g, steps) || frames >= maxFrames) throw headless::StopRun{};
    });
    try {
      StartGame(nullptr);
    } catch (const headless::StopRun&) {
    }
    headless::ClearFlipHook();
  }
};

}  // namespace

TEST_F(GameCore, TheFormationDropsInFromTheMiddleThenStepsDownRowByRow) {
  int firstVisibleMs = -1, playStep = -1, startMs = -1;
  std::vector<int> columnsIn;  // order in which columns' top enemies reached their row
  std::vector<std::pair<int, float>> row5, row1;  // (step, y) during the first descent
  float speedAfter = 0;
  Play(
      [&](GameScreen& g, int steps) {
        Tola& ola = *g.oleada;
        if (startMs < 0 && steps == 1) startMs = MilliSecs();
        if (firstVisibleMs < 0 && ola.mostrarRender == 1) firstVisibleMs = MilliSecs() - startMs;
        for (int c = 1; c <= 8; c++) {
          auto e = Enemy(g, c, 1);
          if (e && e->relativeY == 42.0f && std::find(columnsIn.begin(), columnsIn.end(), c) == columnsIn.end())
            columnsIn.push_back(c);
        }
        if (ola.EstadoInGame == 2 && playStep < 0) playStep = steps;
        g.player->lives = 3;  // the ship's fate does not matter here
        if (FRlogic::LogicTick == 1 && ola.SaltosDados == 1 && ola.bajando == 1) {
          row5.push_back({steps, Enemy(g, 2, 5)->relativeY});
          row1.push_back({steps, Enemy(g, 2, 1)->relativeY});
        }
        if (ola.SaltosDados == 1 && ola.bajando == 0) {
          speedAfter = ola.tempVelx;
          return true;
        }
        return false;
      },
      8 * 40);
  // Hidden for the 1200 ms wait that the first logic step starts; the first
  // step past it ends the wait and the next one shows the first enemies.
  EXPECT_GT(firstVisibleMs, 1200);
  EXPECT_LE(firstVisibleMs, 1200 + 2 * 125);
  EXPECT_EQ(columnsIn, (std::vector<int>{4, 5, 3, 6, 2, 7, 1, 8}));
  // The turn step holds every row; then row 5 drops 18.75 in one step while
  // row 1 waits until the ninth step after the turn.
  ASSERT_GE(row5.size(), 10u);
  EXPECT_EQ(row5[0].second, 210.0f);
  EXPECT_EQ(row5[1].second, 228.75f);
  EXPECT_EQ(row1[8].second, 42.0f);
  EXPECT_EQ(row1[9].second, 60.75f);
  EXPECT_EQ(speedAfter, 120.0f);
}

TEST_F(GameCore, AShotUnderAnEnemyKillsItAndScoresHundredTimesTheLives) {
  MixOnTheVirtualClock();
  bool fired = false;
  int livesAtKill = -1, scoreAtKill = -1, killedColumn = 0, killedRow = 0, shotStep = 0, killStep = 0;
  bool shotSaved = false;
  Playings explosion, explosionBefore;
  Play(
      [&](GameScreen& g, int steps) {
        Tola& ola = *g.oleada;
        Tplayer& ship = *g.player;
        if (ola.EstadoInGame == 2) {
          ola.tempVelx = 0;  // hold the block still so the target stays put
          ola.tiempoparadisparo = std::numeric_limits<int>::max();  // and quiet
        }
        if (!fired && ola.EstadoInGame == 2 && ship.estadoPlayer == 2 && ship.disparo_posible == 1) {
          headless::KeyTap(disparo1);
          fired = true;
          shotStep = steps;
          return false;
        }
        if (fired && !shotSaved && !g.municion->ListaDisparos->IsEmpty() && steps >= shotStep + 3) {
          Shot("game_core_shot_in_flight");
          shotSaved = true;
        }
        if (killStep && steps >= killStep + 8) {  // 1 s on: the 0.71 s explosion has had its time
          explosion = PlayingsOf(g.SndMaloPum);
          return true;
        }
        if (fired && !killStep && ola.listaEnemigos->Count() == 39) {
          killStep = steps;
          explosionBefore = PlayingsOf(g.SndMaloPum);
          for (int c = 1; c <= 8; c++)
            for (int r = 1; r <= 5; r++)
              if (ola.formacion[c][r] == 0) killedColumn = c, killedRow = r;
          livesAtKill = ship.lives;
          scoreAtKill = ship.puntos;
          EXPECT_TRUE(g.municion->ListaDisparos->IsEmpty()) << "the shot is used up";
        }
        return false;
      },
      8 * 30);
  ASSERT_TRUE(fired);
  // The ship stands at x 225: the shot rises under column 5 (x 210) and meets its bottom enemy.
  EXPECT_EQ(killedColumn, 5);
  EXPECT_EQ(killedRow, 5);
  EXPECT_EQ(livesAtKill, 3);
  EXPECT_EQ(scoreAtKill, 100 * livesAtKill);
  // The enemy left the wave in the step that played its explosion; nothing
  // holds its channel, and the explosion is still heard whole, once.
  EXPECT_EQ(explosionBefore.whole + explosionBefore.cut, 0);
  EXPECT_EQ(explosion.whole, 1);
  EXPECT_EQ(explosion.cut, 0);
}

TEST_F(GameCore, AnEnemyBulletThatReachesTheShipCostsALifeAndShakesThePicture) {
  MixOnTheVirtualClock();
  int livesBefore = -1, hitFrame = -1, frame = 0, backFrame = 0;
  bool shaken = false, offsetSeen = false, backInPlay = false;
  Playings explosion;
  Play(
      [&](GameScreen& g, int) {
        Tplayer& ship = *g.player;
        frame++;
        if (livesBefore < 0 && ship.estadoPlayer == 2) livesBefore = ship.lives;
        if (hitFrame < 0 && livesBefore > 0 && ship.lives == livesBefore - 1) {
          hitFrame = frame;
          shaken = g.Terremoto->Sacudir == 1;
          EXPECT_EQ(ship.x, -50.0f);
          EXPECT_EQ(ship.destruido, 1);
          Shot("game_core_ship_hit");
        }
        if (hitFrame > 0 && (g.Terremoto->Coord[0] != 0 || g.Terremoto->Coord[1] != 0)) offsetSeen = true;
        if (hitFrame > 0 && ship.estadoPlayer == 2 && !backInPlay) {
          backInPlay = true;
          backFrame = frame;
        }
        if (backInPlay && frame == backFrame + 2) {
          explosion = PlayingsOf(g.SndBuenoPum);
          return true;
        }
        return false;
      },
      8 * 60);
  ASSERT_GT(hitFrame, 0) << "the formation fires at a ship that stands still under it";
  EXPECT_TRUE(shaken);
  EXPECT_TRUE(offsetSeen);
  EXPECT_TRUE(backInPlay);
  // The slide-in cued a fresh channel for the next loss 875 ms into the
  // 980 ms explosion: the explosion still ran to its end.
  EXPECT_EQ(explosion.whole, 1);
  EXPECT_EQ(explosion.cut, 0);
}

TEST_F(GameCore, AWaveClearedByFireMovesTheCounterOn) {
  int waveAtEnd = 0, scoreAtEnd = 0, kills = 0, last = 40, expectedScore = 0;
  Play(
      [&](GameScreen& g, int) {
        Tola& ola = *g.oleada;
        Tplayer& ship = *g.player;
        ola.tiempoparadisparo = std::numeric_limits<int>::max();  // the formation holds its fire
        const int n = ola.listaEnemigos->Count();
        if (n < last) {
          kills += last - n;
          expectedScore += (last - n) * 100 * ship.lives;
        }
        last = n;
        if (g.Nivel->wave == 2) {
          waveAtEnd = g.Nivel->wave;
          scoreAtEnd = ship.puntos;
          return true;
        }
        // Steer under the lowest enemy (the nearest one on ties) and keep firing.
        headless::KeyRelease(TeclaLeft);
        headless::KeyRelease(Teclaright);
        if (ship.estadoPlayer != 2 || ola.EstadoInGame != 2) return false;
        std::shared_ptr<Tenemigo> target;
        ola.listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
          if (!target || e->idY > target->idY ||
              (e->idY == target->idY && std::fabs(e->relativeX - ship.x) < std::fabs(target->relativeX - ship.x)))
            target = e;
        });
        if (!target) return false;
        const float lead = ola.ReferenciaXspeed * 4;  // where it will be when the shot arrives
        const float dx = target->relativeX + lead - ship.x;
        if (dx > 8) headless::KeyPress(Teclaright);
        if (dx < -8) headless::KeyPress(TeclaLeft);
        if (FRlogic::LogicTick == 1) headless::KeyTap(disparo1);
        return false;
      },
      8 * 240);
  EXPECT_EQ(waveAtEnd, 2);
  EXPECT_EQ(kills, 40);
  EXPECT_EQ(scoreAtEnd, expectedScore);
  EXPECT_GE(scoreAtEnd, 40 * 300);
}

TEST_F(GameCore, ParticlesAliveWhenAGameEndsCarryOnInTheNext) {
  std::shared_ptr<Tparticulas> puff;
  Play(
      [&](GameScreen& g, int) {
        if (g.oleada->EstadoInGame == 1 && !ParticleList->IsEmpty()) {
          ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) { puff = p; });  // the newest
          return true;
        }
        return false;
      },
      8 * 30);
  ASSERT_TRUE(puff);
  const float yThen = puff->y;
  bool stillThere = false, moved = false;
  Play(
      [&](GameScreen&, int steps) {
        stillThere = ParticleList->Contains(puff);
        moved = puff->y != yThen;
        return steps >= 1;
      },
      8 * 5);
  EXPECT_TRUE(stillThere);
  EXPECT_TRUE(moved) << "the next game's first logic step moves it on";
}
