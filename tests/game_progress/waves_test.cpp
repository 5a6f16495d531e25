// Wave changes, the zone test, the scenery swap and the game-over steps,
// run on a game screen built without its frame loop.
#include <gtest/gtest.h>

#include <string>

#include "effects/fade.h"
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
#include "game/waves.h"
#include "game/weapons.h"
#include "state/globals.h"
#include "platform/headless.h"
#include "platform/platform.h"

namespace {

// A 2 by 2 picture whose 16 bytes are all 255, so every pixel is opaque white; each call returns a
// new object, so tests can tell slots apart by pointer.
TImage Picture() {
  auto img = std::make_shared<Image>();
  img->width = img->height = img->cellWidth = img->cellHeight = 2;
  img->rgba.assign(16, 255);
  return img;
}

// 220500 samples of one constant value, long enough that a channel cued from it is still playing
// when a test checks it.
TSound Tune() {
  auto s = std::make_shared<Sound>();
  s->samples.assign(44100 * 5, 100);
  return s;
}

// A game screen set up as the frame loop would leave it. The program globals and the particle list
// are reset, so counts from earlier cases do not leak in. Each sprite sheet and scenery slot holds
// its own picture, so a test can read which one was chosen by comparing pointers.
struct WaveRig {
  GameScreen g;
  WaveRig() {
    ResetProgramGlobals();
    FRlogic::Setup();
    // The particle list is global: it is created once and emptied for every rig.
    if (!ParticleList) CreateParticleList();
    ClearList(ParticleList);
    g.CreateObjects();
    g.Nivel->Iniciar();
    g.spritesw1 = Picture();
    g.spritesw2 = Picture();
    g.spritesw3 = Picture();
    // Slots 1 to 10 match the scenery set numbers; digit 0 maps to set 10.
    for (int s = 1; s <= 10; ++s) {
      g.fondo[s] = Picture();
      g.medio[s] = Picture();
      g.Animado[s] = Picture();
    }
    g.sprites = g.spritesw1;
    // Wave 1 starts on sheet 1 with a full formation, which the NoWaveChange cases rely on.
    g.oleada->Crear(g.sprites, nullptr);
    g.player->x = 225;
    g.player->estadoPlayer = 2;
    g.StarLevel = Tune();
    g.SgameOver = Tune();
    g.SndGameOver = Tune();
    g.MusicaSonido = Tune();
    // The theme is cued and resumed here, so a WaveChange test can see that this channel is
    // stopped and replaced.
    g.MusicaCanal = CueSound(g.MusicaSonido);
    ResumeChannel(g.MusicaCanal);
  }
  // Cells below 4 move at +200 and the rest at -285; cell 4 is used as the ship's own shot.
  void Bullet(int cell) { g.municion->crearBala(nullptr, 100, 200, cell < 4 ? 200.0f : -285.0f, cell, 1, 1, 3, nullptr); }
  // An empty formation is what lets WaveChange go ahead.
  void ClearFormation() { g.oleada->listaEnemigos->Clear(); }
};

}  // namespace

// Each row gives a starting level, wave and message id and expects the wave after it. For example,
// winning wave 3 of level 1 gives level 2, wave 1 and sheet 1, with the fade and the jingle. A
// zone hit in wave 3 keeps wave 3 and sheet 3.
TEST(Waves, WaveChangeAdvancesOrReplaysTheWave) {
  struct Case {
    const char* name;
    int level, wave, won, filtroFundido, filtroStarting;
    int expLevel, expWave, sheet;
    bool fade, jingle, bulletsBurst;
  } cases[] = {
      {"won wave 1", 1, 1, 1, 1, 1, 1, 2, 2, false, false, false},
      {"won wave 3: level 2", 1, 3, 1, 1, 1, 2, 1, 1, true, true, true},
      {"level 9 done: level 10", 9, 3, 1, 1, 1, 10, 1, 1, true, true, true},
      {"zone hit in wave 1 of level 3", 3, 1, 0, 0, 0, 3, 1, 1, false, false, true},
      {"zone hit in wave 3", 2, 3, 0, 1, 1, 2, 3, 3, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WaveRig rig;
    GameScreen& g = rig.g;
    Volumen_Musica = 0.7f;
    // WaveChange must bring the local volume back up to Volumen_Musica, 0.7.
    g.VolumenLocal = 0;  // as after a failed mission
    g.Nivel->Level = c.level;
    g.Nivel->wave = c.wave;
    g.MensajeFinal->TIdmensaje = c.won;
    g.FiltroFUndido = c.filtroFundido;
    g.FiltroStarting = c.filtroStarting;
    // Two enemy shots and one ship shot. When the wave becomes 1, the two enemy shots give 2 × 15
    // = 30 particles and all three bullets are removed.
    rig.Bullet(0);
    rig.Bullet(2);
    rig.Bullet(4);  // the ship's own shot
    rig.ClearFormation();
    const TSound theme = g.MusicaSonido;
    const TChannel oldMusic = g.MusicaCanal;

    WaveChange(g);

    EXPECT_EQ(g.Nivel->Level, c.expLevel);
    EXPECT_EQ(g.Nivel->wave, c.expWave);
    EXPECT_EQ(g.MensajeFinal->TIdmensaje, 1);
    // Index 0 is left empty so that the sheet number matches the wave number.
    const TImage sheets[] = {nullptr, g.spritesw1, g.spritesw2, g.spritesw3};
    EXPECT_EQ(g.sprites, sheets[c.sheet]);
    EXPECT_EQ(g.oleada->listaEnemigos->Count(), NUMERO_DE_ENEMIGOS);
    EXPECT_EQ(g.oleada->EstadoInGame, 4);
    EXPECT_EQ(g.oleada->Transparentar, 0);
    EXPECT_EQ(g.Fundido->Fadear != 0, c.fade);
    EXPECT_EQ(g.StarLevelCanal != nullptr, c.jingle);
    // At wave 1 enemy bullets burst into 15 pieces each and every bullet goes.
    EXPECT_EQ(g.municion->ListaDisparos->Count(), c.bulletsBurst ? 0 : 3);
    EXPECT_EQ(ParticleList->Count(), c.bulletsBurst ? 30 : 0);
    // The theme starts again from its beginning at the music volume.
    EXPECT_EQ(g.MusicaSonido, theme);
    EXPECT_NE(g.MusicaCanal, oldMusic);
    EXPECT_TRUE(ChannelPlaying(g.MusicaCanal));
    EXPECT_FALSE(ChannelPlaying(oldMusic));
    EXPECT_FLOAT_EQ(g.VolumenLocal, 0.7f);
    // The scenery of the level's last digit waits for the next swap.
    const int digit = SceneryDigit(c.expLevel);
    // LevelIndex is the last digit of the level. Level 10 gives digit 0, which gives set 10, so
    // the pictures waiting are fondo[10] and medio[10].
    EXPECT_EQ(g.Nivel->LevelIndex, digit);
    EXPECT_EQ(g.ImagenFondo, g.fondo[ScenerySetOfDigit(digit)]);
    EXPECT_EQ(g.ImagenFrente, g.medio[ScenerySetOfDigit(digit)]);
    // IndexTEma is only checked when the level actually changed.
    if (c.expLevel != c.level) {
      EXPECT_EQ(IndexTEma, digit);
    }
  }
}

// Each row blocks one precondition. The wave stays 1, and a cleared formation is not refilled.
TEST(Waves, NoWaveChangeWhileItCannotStart) {
  struct Case {
    const char* name;
    bool enemiesLeft;
    int lives;
    float shipX;
    int shaking;
  } cases[] = {
      {"enemies left", true, 3, 225, 0},
      {"no life left", false, 0, 225, 0},
      {"ship off screen", false, 3, -50, 0},
      {"shake running", false, 3, 225, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WaveRig rig;
    if (!c.enemiesLeft) rig.ClearFormation();
    rig.g.player->lives = c.lives;
    rig.g.player->x = c.shipX;
    rig.g.Terremoto->Sacudir = c.shaking;
    WaveChange(rig.g);
    EXPECT_EQ(rig.g.Nivel->wave, 1);
    EXPECT_EQ(rig.g.oleada->listaEnemigos->Count(), c.enemiesLeft ? NUMERO_DE_ENEMIGOS : 0);
  }
}

// The lowest row must lie strictly past LIMITE_INVASION, the formation must exist, and the ship
// must be neither destroyed nor invulnerable. A hit keeps ZonaInvadida at 1, turns the formation
// transparent and sets message id 0.
TEST(Waves, ZoneTestNeedsTheLowestRowPastTheLineAndAShipInPlay) {
  struct Case {
    const char* name;
    float lowest;
    bool empty;
    int destruido, vulnerable;
    bool hit;
  } cases[] = {
      {"past the line", LIMITE_INVASION + 1, false, 0, 1, true},
      {"on the line", LIMITE_INVASION, false, 0, 1, false},
      {"formation gone", LIMITE_INVASION + 1, true, 0, 1, false},
      {"ship destroyed", LIMITE_INVASION + 1, false, 1, 1, false},
      {"ship not vulnerable", LIMITE_INVASION + 1, false, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WaveRig rig;
    GameScreen& g = rig.g;
    g.oleada->lowestRowLine = c.lowest;
    if (c.empty) rig.ClearFormation();
    g.player->destruido = c.destruido;
    g.player->Vulnerable = c.vulnerable;
    // Starting at 1 shows that the test clears the flag when there is no hit.
    g.player->ZonaInvadida = 1;  // left from the previous frame
    ZoneTest(g);
    EXPECT_EQ(g.player->ZonaInvadida, c.hit ? 1 : 0);
    EXPECT_EQ(g.oleada->Transparentar, c.hit ? 1 : 0);
    EXPECT_EQ(g.MensajeFinal->TIdmensaje, c.hit ? 0 : 1);
  }
}

TEST(Waves, ScenerySwapRebuildsTheSceneryAndEmptiesTheLists) {
  // Pass 0 runs the swap. Pass 1 puts the ship off screen and pass 2 starts a shake; both must
  // leave everything as it was.
  for (int blocked = 0; blocked < 3; ++blocked) {
    SCOPED_TRACE(blocked);
    WaveRig rig;
    GameScreen& g = rig.g;
    // The old scenery is set 1, so the rebuilt set 10 can be told from it by its object and its 3
    // items.
    g.Escenario->CrearFondoEscenario(1, nullptr, nullptr, nullptr);
    const auto old = g.Escenario;
    // LevelIndex 0 selects set 10, and LevelCambio marks a level change waiting; a swap that runs
    // clears it.
    g.Nivel->LevelIndex = 0;
    g.Nivel->LevelCambio = 1;
    g.ImagenFondo = g.fondo[10];
    g.Animadito = g.Animado[10];
    // The fade's black-point flag is what asks for the swap.
    g.Fundido->CambiarEsc = 1;
    if (blocked == 1) g.player->x = -50;
    if (blocked == 2) g.Terremoto->Sacudir = 1;
    rig.Bullet(0);
    // This call adds five particles, as the blocked count shows.
    Tparticulas::crearParticula(nullptr, 10, 10, 5, 10, 20, 0, 1, 10, 20, 0, 0, 100, 0, 4, 0, 0, 0, 0, 0, 0);

    ScenerySwap(g);

    if (blocked) {
      EXPECT_EQ(g.Escenario, old);
      EXPECT_EQ(g.Fundido->CambiarEsc, 1);
      EXPECT_EQ(ParticleList->Count(), 5);
      continue;
    }
    EXPECT_NE(g.Escenario, old);
    EXPECT_EQ(g.Escenario->fondo, g.fondo[10]);
    EXPECT_EQ(g.Escenario->AnimItems->Count(), 3);  // set 10
    EXPECT_EQ(g.Nivel->LevelCambio, 0);
    EXPECT_EQ(g.Fundido->CambiarEsc, 0);
    EXPECT_EQ(g.municion->ListaDisparos->Count(), 0);
    EXPECT_EQ(ParticleList->Count(), 0);
  }
}

TEST(Waves, LevelThemeReplacesTheMusicOnlyAtALevelChange) {
  RegisterAllEmbeddedFiles();
  // Without the embedded theme files, BsoFondo returns null and the test cannot run.
  if (!Tbso::BsoFondo(5)) GTEST_SKIP() << "themes not embedded";
  WaveRig rig;
  GameScreen& g = rig.g;
  const TSound before = g.MusicaSonido;
  g.Fundido->CambiarEsc = 1;
  // Digit 0 selects theme 5, following the level theme table.
  IndexTEma = 0;
  // CambiarEsc is set but LevelCambio is not, so the music must stay as it is.
  LevelMusicAtSwap(g);  // no level change waiting
  EXPECT_EQ(g.MusicaSonido, before);

  const TChannel oldChannel = g.MusicaCanal;
  g.Nivel->LevelCambio = 1;
  LevelMusicAtSwap(g);
  ASSERT_NE(g.MusicaSonido, nullptr);
  EXPECT_NE(g.MusicaSonido, before);
  EXPECT_EQ(g.MusicaSonido->samples, Tbso::BsoFondo(5)->samples);  // digit 0 plays theme 5
  EXPECT_FALSE(g.MusicaSonido->loop);
  EXPECT_TRUE(ChannelPlaying(g.MusicaCanal));
  EXPECT_FALSE(ChannelPlaying(oldChannel));
}

// With no lives left, the game-over path starts only while enemies remain. The formation fades,
// the game-over music plays and the game-over timer starts; with an empty formation, nothing
// changes.
TEST(Waves, GameOverStartsOnlyWhileEnemiesRemain) {
  for (bool enemies : {true, false}) {
    SCOPED_TRACE(enemies);
    WaveRig rig;
    GameScreen& g = rig.g;
    if (!enemies) rig.ClearFormation();
    g.player->lives = 0;
    const TSound theme = g.MusicaSonido;
    GameOverStart(g);
    if (!enemies) {
      EXPECT_EQ(g.MusicaSonido, theme);
      EXPECT_EQ(g.GameOverFundido->Fadear, 0);
      continue;
    }
    EXPECT_EQ(g.oleada->Transparentar, 1);
    EXPECT_EQ(g.MusicaSonido, g.SgameOver);
    EXPECT_TRUE(ChannelPlaying(g.MusicaCanal));
    EXPECT_NE(g.GameOverFundido->Fadear, 0);
    // Every frame restarts the timer and the music while the formation fades.
    g.GameOverFundido->Update();
    const TChannel first = g.MusicaCanal;
    GameOverStart(g);
    EXPECT_FLOAT_EQ(g.GameOverFundido->alfa, 0.1f);
    EXPECT_NE(g.MusicaCanal, first);
    EXPECT_FALSE(ChannelPlaying(first));
  }
}

// The voice waits for the game-over timer to run. It then starts at volume 0.1 and reaches
// Volumen_FX within five more calls. Once its channel stops, it is dropped with volume 0 and is
// not started again.
TEST(Waves, GameOverVoicePlaysOnceRisingToTheEffectsVolume) {
  WaveRig rig;
  GameScreen& g = rig.g;
  Volumen_FX = 0.35f;
  GameOverVoice(g);  // timer not running: nothing
  EXPECT_EQ(g.channelGameOver, nullptr);
  g.GameOverFundido->Iniciar(640, 480);
  GameOverVoice(g);
  const TChannel voice = g.channelGameOver;
  ASSERT_NE(voice, nullptr);
  EXPECT_EQ(g.ActivarAvisoGameOver, 0);
  EXPECT_FLOAT_EQ(g.VolumenAux1, 0.1f);
  for (int i = 0; i < 5; ++i) GameOverVoice(g);
  EXPECT_EQ(g.channelGameOver, voice);
  EXPECT_FLOAT_EQ(g.VolumenAux1, 0.35f);
  StopChannel(voice);
  GameOverVoice(g);  // ended: forgotten, never started again
  EXPECT_EQ(g.channelGameOver, nullptr);
  EXPECT_FLOAT_EQ(g.VolumenAux1, 0);
  GameOverVoice(g);
  EXPECT_EQ(g.channelGameOver, nullptr);
}

// Message id 2 fades the music to 0 within six steps, while id 1 leaves the 0.9 untouched.
TEST(Waves, MusicDiesAwayUnderTheFailedMissionLetters) {
  auto sheet = Picture();
  for (int id : {1, 2}) {
    SCOPED_TRACE(id);
    WaveRig rig;
    GameScreen& g = rig.g;
    g.VolumenLocal = 0.9f;
    g.MensajeFinal->MensajePartida(id, sheet);
    float last = 0;
    for (int step = 0; step < 6; ++step) {
      MusicVolumeStep(g);
      last = g.VolumenLocal;
    }
    EXPECT_FLOAT_EQ(last, id == 2 ? 0.0f : 0.9f);
  }
}
