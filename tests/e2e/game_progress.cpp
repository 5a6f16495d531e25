// Whole games on the virtual clock: waves that follow one another, level
// changes with their scenery and music, a formation that reaches the ship
// and the end of a lost game. Counters are driven directly where playing
// there would take too long. Set QO_SHOTS to a folder to keep screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "effects/frlogic.h"
#include "game/final_message.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/level.h"
#include "game/level_fade.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/shake.h"
#include "game/side_panel.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/support/game_fixture.h"

namespace {

// Letters must exist for a message to end; without the art a plain sheet
// stands in.
TImage StandInLetters() {
  auto img = std::make_shared<Image>();
  img->width = 512;
  img->height = 256;
  img->cellWidth = img->cellHeight = 64;
  img->cellCount = 26;
  img->hasAlpha = true;
  img->rgba.assign(size_t(img->width) * img->height * 4, 200);
  MidHandleImage(img);
  return img;
}

int FirstItemX(const GameScreen& g) {
  auto first = g.Escenario->AnimItems->First();
  return first ? int(first->x) : -1;
}

class GameProgress : public test_support::GameTest {
 protected:
  GameProgress() : GameTest(11) {}

  // Plays a game; `hook` sees it after every presented frame and returns
  // true to stop it. Returns true when the game ended by itself.
  bool Play(const std::function<bool(GameScreen&, int)>& hook, int maxFrames) {
    int frames = 0;
    headless::SetFlipHook([&](int) {
      GameScreen& g = *RunningGame;
      if (++frames == 1 && !g.Icaracteres1) g.Icaracteres1 = StandInLetters();
      if (hook(g, frames) || frames >= maxFrames) throw headless::StopRun{};
    });
    try {
      StartGame(nullptr);
    } catch (const headless::StopRun&) {
      headless::ClearFlipHook();
      return false;
    }
    headless::ClearFlipHook();
    return true;
  }
};

// Clears the formation as if every enemy had been shot.
void ClearWave(GameScreen& g) { g.oleada->listaEnemigos->Clear(); }

// The sound the level of digit d should play, or null without the art.
TSound Theme(int d) { return Tbso::BsoFondo(d); }
bool SameSound(const TSound& a, const TSound& b) {
  if (!a || !b) return !a && !b;
  return a->samples == b->samples;
}

}  // namespace

TEST_F(GameProgress, ClearedWavesLeadToNewLevelsWithTheirSceneryAndMusic) {
  enum { kWaves, kLevel2Fade, kLevel10Fade, kDone } phase = kWaves;
  int cleared = 0, swaps = 0, fadeSteps = 0;
  bool swappedUnderCover = true, shotFade = false;
  std::shared_ptr<Tescenario> scenery;
  float lastFadeAlfa = 0;
  TSound music;
  int stalledAt = -1, backlogTicks = 0;

  bool endedByItself = Play(
      [&](GameScreen& g, int frame) {
        if (g.Escenario != scenery) {
          if (scenery) {
            ++swaps;
            // Swaps happen only while the playfield is black.
            if (FRlogic::Between(g.Fundido->alfa, g.Fundido->OldAlfa) < 1) swappedUnderCover = false;
            if (swaps == 1) Shot("level_change_covered");
          }
          scenery = g.Escenario;
        }
        if (FRlogic::LogicTick == 1 && g.Fundido->alfa != lastFadeAlfa) ++fadeSteps;
        // Never more than one step of the fade per frame.
        EXPECT_LE(std::abs(g.Fundido->alfa - lastFadeAlfa), 0.3f + 1e-4f);
        lastFadeAlfa = g.Fundido->alfa;
        if (stalledAt >= 0 && FRlogic::LogicTick == 1 && backlogTicks == frame - stalledAt - 1) ++backlogTicks;
        switch (phase) {
          case kWaves:
            if (ShipPlaying(g) && !g.oleada->listaEnemigos->IsEmpty()) {
              if (cleared == 3) {
                music = g.MusicaSonido;
                // Three won waves: level 2, wave 1, under the level-change fade.
                EXPECT_EQ(g.Nivel->Level, 2);
                EXPECT_EQ(g.Nivel->wave, 1);
                EXPECT_EQ(IndexTEma, 2);
                EXPECT_NE(g.Fundido->Fadear, 0);
                phase = kLevel2Fade;
                swaps = 0;
                break;
              }
              EXPECT_EQ(g.Nivel->wave, cleared + 1);
              // Each wave of a level has its own enemy sheet.
              const TImage sheets[] = {g.spritesw1, g.spritesw2, g.spritesw3};
              EXPECT_EQ(g.sprites, sheets[cleared]);
              ClearWave(g);
              ++cleared;
            }
            break;
          case kLevel2Fade:
            if (g.MusicaSonido != music && stalledAt < 0 && g.Nivel->LevelCambio == 0) {
              // The theme was decoded in this frame. Make that frame cost
              // 400 ms of clock: the backlog must be worked off one step per
              // frame, with the fade going on as before.
              stalledAt = frame;
              headless::AdvanceClock(400);
            }
            if (!shotFade && g.Fundido->alfa > 0.6f && g.Fundido->direccion > 0) {
              Shot("level_change_darkening");
              shotFade = true;
            }
            if (g.Fundido->Fadear == 0) {
              EXPECT_EQ(fadeSteps, 15);
              EXPECT_GE(swaps, 1);
              EXPECT_LE(swaps, 3);
              EXPECT_GE(stalledAt, 0);
              EXPECT_GE(backlogTicks, 3);  // one step on each of the frames that follow
              EXPECT_EQ(g.Nivel->LevelCambio, 0);
              EXPECT_EQ(g.Nivel->LevelIndex, 2);
              EXPECT_EQ(g.Escenario->AnimItems->Count(), 5);
              EXPECT_EQ(FirstItemX(g), 60);  // set 2
              EXPECT_EQ(g.Escenario->fondo, g.fondo[2]);
              EXPECT_EQ(g.Escenario->Frente, g.medio[2]);
              EXPECT_TRUE(SameSound(g.MusicaSonido, Theme(2)));
              EXPECT_EQ(g.FiltroStarting, 0);  // the level's jingle has been played
              Shot("level2");
              // Level 10 would take too long to play: jump to the end of level 9.
              g.Nivel->Level = 9;
              g.Nivel->wave = 2;
              phase = kLevel10Fade;
              fadeSteps = 0;
              swaps = 0;
            }
            break;
          case kLevel10Fade:
            if (ShipPlaying(g) && g.Nivel->Level == 9 && !g.oleada->listaEnemigos->IsEmpty()) ClearWave(g);
            if (g.Nivel->Level == 10 && g.Fundido->Fadear == 0) {
              EXPECT_EQ(fadeSteps, 15);
              EXPECT_GE(swaps, 1);
              EXPECT_EQ(IndexTEma, 0);
              EXPECT_EQ(g.Nivel->LevelIndex, 0);
              EXPECT_EQ(g.Escenario->AnimItems->Count(), 3);
              EXPECT_EQ(FirstItemX(g), 70);  // set 10
              EXPECT_EQ(g.Escenario->fondo, g.fondo[10]);
              EXPECT_TRUE(SameSound(g.MusicaSonido, Theme(0)));
              EXPECT_TRUE(SameSound(Theme(0), Tbso::BsoFondo(5)));
              phase = kDone;
              return true;
            }
            break;
          case kDone:
            return true;
        }
        return false;
      },
      60 * 60);
  EXPECT_FALSE(endedByItself);
  EXPECT_EQ(phase, kDone);
  EXPECT_TRUE(swappedUnderCover);
}

TEST_F(GameProgress, FormationInTheZoneCostsALifeAndReplaysTheWave) {
  enum { kWait, kPush, kLetters, kBack } phase = kWait;
  int lettersAtStart = 0, lostAt = 0;
  float lowestVolume = 1;
  bool ok = false;
  Volumen_Musica = 0.9f;
  Play(
      [&](GameScreen& g, int frame) {
        switch (phase) {
          case kWait:
            if (ShipPlaying(g) && g.oleada->EstadoInGame == 2) phase = kPush;
            break;
          case kPush:
            if (g.player->lives == 3) {
              g.oleada->lowestRowLine = LIMITE_INVASION + 20;  // the lowest row is in the ship's zone
            } else {
              EXPECT_EQ(g.player->lives, 2);
              EXPECT_EQ(g.player->estadoPlayer, 4);
              EXPECT_EQ(g.MensajeFinal->VarID, 2);
              lettersAtStart = g.MensajeFinal->ListaCaracteres->Count();
              EXPECT_EQ(g.oleada->Transparentar, 1);
              lostAt = frame;
              phase = kLetters;
            }
            break;
          case kLetters:
            lowestVolume = std::min(lowestVolume, g.VolumenLocal);
            if (frame == lostAt + 30) Shot("failed_mission");
            if (ShipPlaying(g) && !g.oleada->listaEnemigos->IsEmpty()) phase = kBack;
            break;
          case kBack:
            // The same wave again, one life fewer, music back at its volume.
            EXPECT_EQ(g.Nivel->Level, 1);
            EXPECT_EQ(g.Nivel->wave, 1);
            EXPECT_EQ(g.player->lives, 2);
            EXPECT_EQ(g.oleada->listaEnemigos->Count(), NUMERO_DE_ENEMIGOS);
            EXPECT_EQ(g.oleada->Transparentar, 0);
            EXPECT_EQ(g.MensajeFinal->TIdmensaje, 1);
            EXPECT_FLOAT_EQ(g.VolumenLocal, 0.9f);
            EXPECT_EQ(g.Fundido->Fadear, 0);  // no level-change fade
            ok = true;
            return true;
        }
        return false;
      },
      60 * 40);
  EXPECT_TRUE(ok);
  EXPECT_EQ(lettersAtStart, 13);
  EXPECT_FLOAT_EQ(lowestVolume, 0);  // the music died away under the letters
}

TEST_F(GameProgress, LosingTheLastLifeEndsTheGameWhenTheLettersHaveFaded) {
  headless::SetFrameLength(0);  // it times the ending in 60 Hz frames
  int lostAt = -1, coveredAt = -1, formationGoneAt = -1, lastFrame = 0;
  float veil = 0;
  bool musicIsGameOver = false, panelShot = false;
  int voiceStarted = -1;
  bool ended = Play(
      [&](GameScreen& g, int frame) {
        lastFrame = frame;
        if (frame == 1) g.player->lives = 1;
        if (!panelShot && ShipPlaying(g) && frame > 200) {
          if (g.player->puntos == 950) {
            Shot("side_panel");
            panelShot = true;
          }
          g.player->puntos = 950;
          g.player->Slot2 = 0;  // eight charge shots stored
          g.player->ItemsSlot2 = 8;
        }
        if (lostAt < 0) {
          if (ShipPlaying(g) && g.oleada->EstadoInGame == 2) g.oleada->lowestRowLine = LIMITE_INVASION + 20;
          if (g.player->lives == 0) {
            lostAt = frame;
            EXPECT_EQ(g.panel->Quitar, 1);
            EXPECT_EQ(g.MensajeFinal->VarID, 1);
            EXPECT_EQ(g.MensajeFinal->ListaCaracteres->Count(), 8);
          }
          return false;
        }
        if (formationGoneAt < 0 && g.oleada->listaEnemigos->IsEmpty()) formationGoneAt = frame;
        if (coveredAt < 0 && g.GameOverAction == 1) coveredAt = frame;
        if (voiceStarted < 0 && g.ActivarAvisoGameOver == 0) voiceStarted = frame;
        if (frame == lostAt + 60) Shot("game_over");
        veil = FRlogic::Between(g.panel->Alfa, g.panel->oldalfa);
        musicIsGameOver = g.MusicaSonido == g.SgameOver;
        // A lost game never swaps scenery nor changes wave.
        EXPECT_EQ(g.Fundido->CambiarEsc, 0);
        EXPECT_EQ(g.Nivel->wave, 1);
        return false;
      },
      60 * 60);
  ASSERT_TRUE(ended);
  ASSERT_GT(lostAt, 0);
  EXPECT_EQ(EstadodeJuego, 1);
  EXPECT_FLOAT_EQ(veil, 1);
  EXPECT_TRUE(musicIsGameOver);
  // The formation fades out, the playfield goes 6 timer steps later, and the
  // letters fade 3 s after they started (plus four steps of fading).
  ASSERT_GT(formationGoneAt, lostAt);
  ASSERT_GT(coveredAt, formationGoneAt);
  EXPECT_NEAR((coveredAt - formationGoneAt) * 1000 / 60, 6 * 125, 130);
  EXPECT_NEAR((lastFrame - lostAt) * 1000 / 60, 3000 + 4 * 125, 260);
  if (LoadSound("incbin::sounds\\gameoverv.ogg")) {
    EXPECT_GE(voiceStarted, lostAt);  // the voice once the game is lost
  }
}
