#include "game/waves.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/final_message.h"
#include "game/formation.h"
#include "game/game_screen.h"
#include "game/level.h"
#include "game/bonus_ship.h"
#include "game/capsules.h"
#include "game/level_fade.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/scenery.h"
#include "game/shake.h"
#include "game/shield.h"
#include "game/superlaser.h"
#include "game/warning_line.h"
#include "game/weapons.h"
#include "state/globals.h"

namespace {

// Drops the old music and plays a sound from its start at a volume; the
// sound becomes the music.
void PlayMusic(GameScreen& g, const TSound& sound, float volume) {
  g.MusicaSonido = sound;
  g.MusicaCanal = nullptr;  // the old music stops before the new one is cued
  g.MusicaCanal = StartSound(sound, volume);
}

void StopMusic(GameScreen& g) {
  if (!g.MusicaCanal) return;
  SetChannelVolume(g.MusicaCanal, 0);
  StopChannel(g.MusicaCanal);
  g.MusicaCanal = nullptr;
  g.MusicaSonido = nullptr;
}

}  // namespace

void ZoneTest(GameScreen& g) {
  g.player->ZonaInvadida = 0;
  if (g.oleada->lowestRowLine > LIMITE_INVASION && !g.oleada->listaEnemigos->IsEmpty() &&
      g.player->destruido == 0 && g.player->Vulnerable == 1) {
    g.player->ZonaInvadida = 1;
    g.oleada->Transparentar = 1;
    g.MensajeFinal->TIdmensaje = 0;  // the wave is played again
  }
}

void LevelMusicAtSwap(GameScreen& g) {
  if (g.Nivel->LevelCambio != 1 || g.Fundido->CambiarEsc != 1) return;
  if (g.MusicaCanal) StopChannel(g.MusicaCanal);
  g.MusicaCanal = nullptr;
  g.MusicaSonido = nullptr;
  PlayMusic(g, Tbso::BsoFondo(IndexTEma), g.VolumenLocal);
}

void ScenerySwap(GameScreen& g) {
  if (g.Fundido->CambiarEsc != 1 || g.player->x <= 0 || g.Terremoto->Sacudir != 0) return;
  // The level's pictures, decoded ahead since its first wave began.
  const int set = ScenerySetOfDigit(g.Nivel->LevelIndex);
  g.LoadScenerySet(set);
  g.ImagenFondo = g.fondo[set];
  g.ImagenFrente = g.medio[set];
  g.Animadito = g.Animado[set];
  g.Escenario = std::make_shared<Tescenario>();
  g.Escenario->CrearFondoEscenario(g.Nivel->LevelIndex, g.ImagenFondo, g.ImagenFrente, g.Animadito);
  g.Nivel->LevelCambio = 0;
  g.Fundido->CambiarEsc = 0;
  ClearList(g.Barrera->ListaBarrera);
  ClearList(g.Escudo->ListaEscudo);
  ClearList(ParticleList);
  ClearList(g.DispensaBonus->ListaBonus);
  ClearList(g.Slaser->ListaSuperLaser);
  ClearList(g.EnvioNaveT->listaNaveT);
  ClearList(g.municion->ListaDisparos);
  // One formation step outside the logic step, as on a logic step.
  g.oleada->update(g.municion, g.Balas, g.player, g.Burbuja, g.player, g.Slaser, g.Barrera, g.Nivel,
                   g.SndEnemyAlert, g.TrozoNave, g.channelGameOver, g.spriteref);
}

void GameOverStart(GameScreen& g) {
  if (g.player->lives != 0 || g.oleada->listaEnemigos->IsEmpty()) return;
  g.oleada->Transparentar = 1;
  StopMusic(g);
  g.GameOverFundido->Iniciar(640, 480);
  PlayMusic(g, g.SgameOver, Volumen_Musica);
}

void WaveChange(GameScreen& g) {
  if (!g.oleada->listaEnemigos->IsEmpty() || g.player->lives <= 0 || g.player->x <= 0 || g.Terremoto->Sacudir != 0)
    return;
  g.Nivel->Update(*g.MensajeFinal);

  if (g.Nivel->wave == 1) {
    g.sprites = g.spritesw1;
    // Enemy bullets in flight burst into orange debris; then every bullet goes.
    g.municion->ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
      if (IsPlayerBullet(b->BalaFrame)) return;
      Burst(g.TrozoNave, b->BalaX, FRlogic::Between(b->BalaY, b->OldY), kClearedBulletDebris);
    });
    ClearList(g.municion->ListaDisparos);
  } else if (g.Nivel->wave == 2) {
    g.sprites = g.spritesw2;
  } else if (g.Nivel->wave == 3) {
    g.sprites = g.spritesw3;
  }

  g.oleada->listaEnemigos->Clear();
  g.oleada->Iniciar();
  g.oleada->Crear(g.sprites, g.SndMaloPum);
  g.oleada->EstadoInGame = WaveState::WaitingForShip;
  g.oleada->Transparentar = 0;

  // A wave 1 played again after a zone hit brings no second fade.
  if (g.Nivel->Level > 1 && g.Nivel->wave == 1 && g.FiltroFUndido == 1) {
    g.Fundido->Iniciar(530, 500);
    g.FiltroFUndido = 0;
  }
  if (g.Nivel->wave > 1) g.FiltroFUndido = 1;

  // The level's scenery set and theme, used at the next swap: decoded
  // from now on, off this thread.
  const int digit = SceneryDigit(g.Nivel->Level);
  g.Nivel->LevelIndex = digit;
  const int set = ScenerySetOfDigit(digit);
  g.DecodeScenerySetAhead(set);
  if (g.Nivel->LevelCambio == 1) DecodeSoundAhead(Tbso::ThemeName(IndexTEma));
  g.ImagenFondo = g.fondo[set];  // null until the swap loads a set not held
  g.ImagenFrente = g.medio[set];
  g.Animadito = g.Animado[set];

  g.oleada->lowestRowLine = 0;
  g.Barrera->AlturaMalo = 0;
  ResetCollisions(0);
  g.VolumenLocal = Volumen_Musica;
  if (g.Nivel->wave == 3) g.FiltroStarting = 1;

  // Level-start jingle, once per level.
  if (g.Nivel->wave == 1 && g.Nivel->Level > 1 && g.player->lives > 0 && g.GameOverFundido->Fadear == 0 &&
      g.FiltroStarting == 1) {
    g.FiltroStarting = 0;
    if (g.StarLevel) g.StarLevelCanal = StartSound(g.StarLevel, Volumen_FX);
  }

  // Every wave starts the current theme again from its beginning.
  if (g.MusicaSonido) {
    SetChannelVolume(g.MusicaCanal, 0);
    StopChannel(g.MusicaCanal);
    PlayMusic(g, g.MusicaSonido, g.VolumenLocal);
  }
}

void MusicVolumeStep(GameScreen& g) {
  if (!ListIsEmpty(g.MensajeFinal->ListaCaracteres) && g.MensajeFinal->VarID == 2) {
    g.VolumenLocal -= 0.2f;
    if (g.VolumenLocal < 0) g.VolumenLocal = 0;
    if (g.MusicaCanal) SetChannelVolume(g.MusicaCanal, g.VolumenLocal);
  }
  if (g.MusicaCanal) SetChannelVolume(g.MusicaCanal, g.VolumenLocal);
}

void GameOverVoice(GameScreen& g) {
  if (g.GameOverFundido->Fadear == 0) return;
  if (g.SndGameOver && g.ActivarAvisoGameOver == 1) {
    g.channelGameOver = StartSound(g.SndGameOver, g.VolumenAux1);  // rising from silence
    g.ActivarAvisoGameOver = 0;
  }
  if (g.channelGameOver) {
    if (ChannelPlaying(g.channelGameOver)) {
      g.VolumenAux1 += 0.1f;
      if (g.VolumenAux1 > Volumen_FX) g.VolumenAux1 = Volumen_FX;
      SetChannelVolume(g.channelGameOver, g.VolumenAux1);
    } else {
      g.channelGameOver = nullptr;
      g.VolumenAux1 = 0;
    }
  }
}
