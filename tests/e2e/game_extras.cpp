// Whole games with the playfield extras on the virtual clock with scripted
// input: the pause menu (resume keeps the superlaser's time, "Main Menu"
// leaves without touching the table), a bonus ship shot down and its capsule
// collected, the bubble shield taking a bullet, and the warning line with
// its alarm. Set QO_SHOTS to a folder to keep screenshots.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/shield.h"
#include "game/superlaser.h"
#include "game/warning_line.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/audio_internal.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "records/score_table.h"
#include "tests/game/game_test_support.h"
#include "tests/support/game_fixture.h"

namespace {

// The ship can use its special weapon on the next logic step.
bool ReadyForSpecial(GameScreen& g) {
  return g.player->estadoPlayer == 2 && g.player->disparo_posible == 1 && g.FadeInGame->faderActivo == 0 &&
         EnPausa == 0;
}

class GameExtras : public test_support::GameTest {
 protected:
  GameExtras() : GameTest(11) {}

  // Plays a game; `hook` sees it after every presented frame and returns
  // true to stop it. Each frame is stretched to one logic period, so every
  // frame carries exactly one logic step. Returns false when the game ended
  // by itself (StartGame returned).
  bool Play(const std::function<bool(GameScreen&, int frame)>& hook, int maxFrames,
            std::shared_ptr<TtablaDeScores> table = nullptr) {
    int frames = 0, lastMs = MilliSecs();
    bool stopped = false;
    headless::SetFlipHook([&](int) {
      headless::AdvanceClock(125 - (MilliSecs() - lastMs));
      lastMs = MilliSecs();
      PumpMixer();
      GameScreen& g = *RunningGame;
      g.oleada->tiempoparadisparo = INT_MAX;  // the formation holds its fire unless a test lets it
      if (hook(g, ++frames) || frames >= maxFrames) throw headless::StopRun{};
    });
    try {
      StartGame(std::move(table));
    } catch (const headless::StopRun&) {
      stopped = true;
    }
    headless::ClearFlipHook();
    return stopped;
  }
};

}  // namespace

TEST_F(GameExtras, PauseAndResumeKeepTheSuperlaserAndBonusShipTimes) {
  enum { Waiting, Fired, Paused, Resumed, Done } stage = Waiting;
  int pausedAt = 0, beamLeft = -1, bonusLeft = -1, leftAfterResume = -1, bonusAfterResume = -1;
  bool channelPausedMeanwhile = false, channelPlaysAgain = false, beamHeldDuringPause = true;
  bool shotTaken = false;
  TChannel beamChannel;
  Play(
      [&](GameScreen& g, int frame) {
        auto beam = g.Slaser->ListaSuperLaser->First();
        switch (stage) {
          case Waiting:
            if (ReadyForSpecial(g)) {
              g.player->Slot2 = 2;
              headless::KeyTap(disparo2);
              stage = Fired;
            }
            break;
          case Fired:
            if (!beam) break;
            beamChannel = beam->canal;
            if (!shotTaken) {
              Shot("extras_superlaser");
              shotTaken = true;
              break;
            }
            headless::KeyTap(disparo3);
            pausedAt = frame;
            stage = Paused;
            break;
          case Paused:
            if (frame == pausedAt + 1) {
              EXPECT_EQ(g.Pausa, 1);
              beamLeft = g.Slaser->RestoGranLaser;
              bonusLeft = g.EnvioNaveT->pausaResto;
            }
            if (g.Pausa == 1) {
              channelPausedMeanwhile = !ChannelPlaying(beamChannel);
              beamHeldDuringPause = beamHeldDuringPause && g.Slaser->ListaSuperLaser->Count() == 1;
            }
            if (frame == pausedAt + 20) Shot("extras_pause_menu");
            if (frame == pausedAt + 40) headless::KeyTap(disparo1);  // "Continue Game", five seconds later
            if (frame > pausedAt + 40 && g.Pausa == 0) {
              leftAfterResume = g.Slaser->tiempoGranLaser - MilliSecs();
              bonusAfterResume = g.EnvioNaveT->TiempoBonus - MilliSecs();
              channelPlaysAgain = ChannelPlaying(beamChannel);
              stage = Resumed;
            }
            break;
          case Resumed:
            if (g.Slaser->ListaSuperLaser->IsEmpty()) stage = Done;
            break;
          case Done:
            return true;
        }
        return false;
      },
      8 * 40);
  ASSERT_EQ(stage, Done);
  EXPECT_GT(beamLeft, 0);
  EXPECT_LT(beamLeft, 2100);
  EXPECT_TRUE(channelPausedMeanwhile);
  EXPECT_TRUE(beamHeldDuringPause);
  // The resume runs at the start of a frame and the clock moves on with it:
  // what is left is what was left, less that frame's share at most.
  EXPECT_LE(leftAfterResume, beamLeft);
  EXPECT_GE(leftAfterResume, beamLeft - 125);
  EXPECT_LE(bonusAfterResume, bonusLeft);
  EXPECT_GE(bonusAfterResume, bonusLeft - 125);
  EXPECT_TRUE(channelPlaysAgain);
}

TEST_F(GameExtras, MainMenuFromThePauseLeavesWithState1AndTheTableUntouched) {
  auto table = std::make_shared<TtablaDeScores>();
  table->IniciarDefaultTable();
  table->CargarListaEnScore();
  const auto namesBefore = table->Nombre;
  const auto scoresBefore = table->puntos;
  int pausedAt = 0, confirmAt = 0, fadeStartStep = 0, lastFrame = 0, beeps = 0;
  int decisionAfterHold = 0, decisionAfterUp = 0;
  TChannel lastBeep;
  bool stoppedByTest = Play(
      [&](GameScreen& g, int frame) {
        lastFrame = frame;
        g.player->puntos = 999999;  // would top the table if the game were entered
        if (g.BeepChannel != lastBeep) {
          beeps += lastBeep ? 1 : 0;
          lastBeep = g.BeepChannel;
        }
        if (!pausedAt && g.player->estadoPlayer == 2 && g.FadeInGame->faderActivo == 0) {
          headless::KeyTap(disparo3);
          pausedAt = frame;
          lastBeep = g.BeepChannel;
          return false;
        }
        if (!pausedAt) return false;
        // Down held for a second: one step, one beep; then up and down again.
        if (frame == pausedAt + 3) headless::KeyPress(TeclaDown);
        if (frame == pausedAt + 11) {
          headless::KeyRelease(TeclaDown);
          decisionAfterHold = g.Decision;
          headless::KeyTap(TeclaUp);
        }
        if (frame == pausedAt + 14) {
          decisionAfterUp = g.Decision;
          headless::KeyTap(TeclaDown);
        }
        if (frame == pausedAt + 17) {
          headless::KeyTap(disparo1);
          confirmAt = frame;
        }
        if (confirmAt && frame == confirmAt + 1) fadeStartStep = frame;
        if (confirmAt && frame > confirmAt + 2 && frame < confirmAt + 6) {
          headless::KeyTap(frame % 2 ? TeclaUp : disparo1);  // nothing changes during the fade
          EXPECT_EQ(g.Decision, 2);
        }
        EXPECT_EQ(g.Pausa, 1);
        return false;
      },
      8 * 30, table);
  EXPECT_FALSE(stoppedByTest) << "the game ends by itself after the fade";
  EXPECT_EQ(EstadodeJuego, 1);
  EXPECT_EQ(decisionAfterHold, 2);
  EXPECT_EQ(decisionAfterUp, 1);
  EXPECT_EQ(beeps, 3);
  // A cover at 0.1 a step: sixteen steps after the one that started it.
  EXPECT_NEAR(lastFrame - fadeStartStep, 16, 1);
  EXPECT_EQ(table->Nombre, namesBefore);
  EXPECT_EQ(table->puntos, scoresBefore);
}


TEST_F(GameExtras, ABonusShipShotDownDropsACapsuleThatTheShipCollects) {
  MixOnTheVirtualClock();
  const int launchDeadline = 12000;
  int startMs = -1, launchMs = -1, firedAt = 0, capsuleAt = 0, kind = -1, slotAfter = -99, livesAfter = -1;
  int collectedAt = 0;
  bool capsuleShot = false;
  // The test keeps no reference to the saucer, the capsule or a channel.
  Playings blast, pickup;
  Play(
      [&](GameScreen& g, int frame) {
        Tplayer& ship = *g.player;
        if (startMs < 0) startMs = MilliSecs();
        auto saucer = g.EnvioNaveT->listaNaveT->First();
        if (saucer && launchMs < 0) {
          launchMs = MilliSecs() - startMs;
          EXPECT_GE(g.oleada->SaltosDados, 4) << "launched after the fourth edge turn";
        }
        if (saucer) {
          // Keep the shot's way clear: no enemy over the ship.
          g.oleada->listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
            if (std::fabs(e->relativeX - ship.x) < 50) {
              g.oleada->formacion[e->idX][e->idY] = 0;
              g.oleada->listaEnemigos->Remove(e);
            }
          });
          // A shot climbs to the saucer's height in ten steps, while the
          // saucer flies 200 units: fire when it is that far left of the ship.
          if (!firedAt && saucer->x + 200 >= ship.x - 10 && ship.disparo_posible == 1) {
            headless::KeyTap(disparo1);
            firedAt = frame;
          }
        }
        saucer.reset();
        auto capsule = g.DispensaBonus->ListaBonus->First();
        if (!capsuleAt && capsule) {
          capsuleAt = frame;
          kind = capsule->frame;
          EXPECT_TRUE(g.EnvioNaveT->listaNaveT->IsEmpty());
          EXPECT_FLOAT_EQ(capsule->y, 40.0f + 12.5f) << "released at y 40, one step fallen";
        }
        if (capsuleAt && !capsuleShot && frame == capsuleAt + 8) {
          Shot("extras_capsule_falling");
          capsuleShot = true;
        }
        if (capsuleAt && !collectedAt && !capsule) {
          collectedAt = frame;
          slotAfter = ship.Slot2;
          livesAfter = ship.lives;
        }
        if (collectedAt && frame == collectedAt + 8) {  // 1 s on: the 0.73 s pickup sound has had its time
          blast = PlayingsOf(g.SndBonusPum);
          pickup = PlayingsOf(g.SndBonusOn);
          return true;
        }
        return false;
      },
      8 * 60);
  ASSERT_GT(launchMs, launchDeadline) << "no bonus ship in the first 12 s";
  ASSERT_GT(firedAt, 0);
  ASSERT_GT(capsuleAt, 0) << "the shot brought the saucer down";
  ASSERT_GT(collectedAt, 0) << "the ship collected the capsule";
  // Three lives: never an extra life; the weapon goes to the slot.
  ASSERT_GE(kind, 0);
  ASSERT_LE(kind, 2);
  EXPECT_EQ(slotAfter, kind);
  EXPECT_EQ(livesAfter, 3);
  // The saucer and the capsule left their lists in the steps that played
  // their sounds; both were still heard whole, once.
  EXPECT_EQ(blast.whole, 1);
  EXPECT_EQ(blast.cut, 0);
  EXPECT_EQ(pickup.whole, 1);
  EXPECT_EQ(pickup.cut, 0);
}

TEST_F(GameExtras, TheShieldTakesABulletThatWouldHaveCostALife) {
  bool raised = false, absorbed = false;
  int livesThen = -1, shieldFrames = 0;
  Play(
      [&](GameScreen& g, int) {
        Tplayer& ship = *g.player;
        if (!raised && ReadyForSpecial(g)) {
          ship.Slot2 = 1;
          headless::KeyTap(disparo2);
          raised = true;
          return false;
        }
        if (!raised || g.Escudo->ListaEscudo->IsEmpty()) return false;
        if (g.oleada->EstadoInGame == 2) {
          g.oleada->tiempoparadisparo = 0;  // fire at will at the ship standing under the block
          g.oleada->tempVelx = 0;
        }
        // An enemy bullet already inside the ship's picture is one the bubble
        // missed: without it the ship would be lost on the next step.
        auto bubble = g.Escudo->ListaEscudo->First();
        if (++shieldFrames == 3) Shot("extras_shield");
        if (bubble->impactos > 0) {
          absorbed = true;
          livesThen = ship.lives;
          return true;
        }
        return false;
      },
      8 * 60);
  ASSERT_TRUE(raised);
  EXPECT_TRUE(absorbed);
  EXPECT_EQ(livesThen, 3);
}

TEST_F(GameExtras, TheWarningLineAndItsAlarmFollowTheLowestRow) {
  int createdAt = 0, silencedAt = 0, goneAt = 0, pausedAt = 0;
  bool alarmPlayed = false, alarmPausedWhilePaused = false, alarmBackAfterPause = false;
  double alarmVolumeAfter = -1;
  TChannel alarm;
  std::shared_ptr<Tbarrera> line;
  Play(
      [&](GameScreen& g, int frame) {
        g.player->lives = 3;
        auto now = g.Barrera->ListaBarrera->First();
        if (!line && now) {
          line = now;
          createdAt = frame;
          EXPECT_GT(g.Barrera->AlturaMalo, LIMITE_BARRERA);
          alarm = line->canal;
        }
        if (!line) return false;
        if (frame == createdAt + 2) {
          alarmPlayed = ChannelPlaying(alarm);
          Shot("extras_warning_line");
          headless::KeyTap(disparo3);
          pausedAt = frame;
        }
        if (pausedAt && frame == pausedAt + 3) {
          alarmPausedWhilePaused = g.Pausa == 1 && !ChannelPlaying(alarm);
          headless::KeyTap(disparo1);
        }
        if (pausedAt && frame == pausedAt + 5) {
          alarmBackAfterPause = g.Pausa == 0 && ChannelPlaying(alarm);
          // Every enemy below the limit falls: the lowest row is high again.
          g.oleada->listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
            if (e->y >= LIMITE_BARRERA - 20) {
              g.oleada->formacion[e->idX][e->idY] = 0;
              g.oleada->listaEnemigos->Remove(e);
            }
          });
        }
        if (pausedAt && frame > pausedAt + 5 && !silencedAt && !line->canal) {
          silencedAt = frame;
          alarmVolumeAfter = alarm->state->volume;
        }
        if (silencedAt && g.Barrera->ListaBarrera->IsEmpty()) {
          goneAt = frame;
          return true;
        }
        return false;
      },
      8 * 60);
  ASSERT_TRUE(line) << "the formation came below the limit";
  EXPECT_TRUE(alarmPlayed);
  EXPECT_TRUE(alarmPausedWhilePaused);
  EXPECT_TRUE(alarmBackAfterPause);
  EXPECT_EQ(silencedAt, pausedAt + 6) << "silenced on the first step that finds the rows high";
  EXPECT_EQ(alarmVolumeAfter, 0.0);
  EXPECT_GT(goneAt, 0);
  EXPECT_LE(goneAt - silencedAt, 5);
}
