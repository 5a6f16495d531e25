// The fighting half of the formation's play step: the shot timer, hits by
// player bullets and the beam, kills and score, the lowest row, enemy fire.
#include <cmath>

#include "effects/frlogic.h"
#include "game/formation.h"
#include "game/level.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"
#include "game/superlaser.h"
#include "game/warning_line.h"
#include "game/weapons.h"

namespace {

// Burst colours by row (1..5) and wave (1..3): A for bursts 1 and 3, B for 2.
void BurstColours(int row, int wave, ParticleColour& a, ParticleColour& b) {
  static const ParticleColour kA[4][3] = {
      {{208, 0, 0}, {196, 107, 0}, {165, 21, 25}},       // row 1
      {{240, 132, 0}, {108, 25, 255}, {255, 200, 78}},   // rows 2 and 3
      {{250, 250, 0}, {208, 0, 0}, {111, 183, 11}},      // row 4
      {{208, 0, 0}, {255, 204, 43}, {255, 210, 153}},    // row 5
  };
  static const ParticleColour kB[4][3] = {
      {{7, 165, 6}, {7, 165, 6}, {7, 165, 6}},
      {{7, 165, 6}, {56, 25, 155}, {64, 161, 66}},
      {{7, 165, 6}, {7, 165, 6}, {176, 126, 38}},
      {{7, 165, 6}, {7, 165, 6}, {180, 15, 0}},
  };
  // Any row up to 1 maps to entry 0, rows 2 and 3 to entry 1, row 4 to entry 2 and any row above 4
  // to entry 3. A wave outside 1..3 takes wave 1's colours. Example: row 3 in wave 2 gives ri 1
  // and wi 1, so A is {108, 25, 255} and B is {56, 25, 155}.
  const int ri = row <= 1 ? 0 : (row <= 3 ? 1 : (row == 4 ? 2 : 3));
  const int wi = wave >= 1 && wave <= 3 ? wave - 1 : 0;
  a = kA[ri][wi];
  b = kB[ri][wi];
}

}  // namespace

// Clears the fire flag and the lowest-row line, along with the barrier's copy of that line, so
// TestHits can only raise the line again from enemies still present. The flag is set only when the
// timer has run out, and the next shot then waits IntensidadAtaque milliseconds.
void Tola::StartShotTimer(const std::shared_ptr<TlanzaBarrera>& barrera) {
  maloDispara = 0;
  lowestRowLine = 0;
  if (barrera) barrera->AlturaMalo = 0;
  // Example: with tiempoparadisparo at 5000 and IntensidadAtaque at 800, a call at 5001 moves the
  // timer to 5801 and sets maloDispara; calls up to 5801 leave the flag at 0.
  if (MilliSecs() > tiempoparadisparo) {
    tiempoparadisparo = MilliSecs() + IntensidadAtaque;
    maloDispara = 1;
  }
}

// Empties the enemy's cell in formacion, so TryFire no longer counts it in its column, and sends
// three bursts from its last position. It does not take the enemy out of listaEnemigos; the caller
// does that. When there is no level, wave 1's colours are used.
void Tola::Kill(const std::shared_ptr<Tenemigo>& u, bool byBeam, const std::shared_ptr<Tlevel>& nivel,
                const TImage& ImagenAparicion) {
  formacion[u->idX][u->idY] = 0;
  ParticleColour a, b;
  BurstColours(u->idY, nivel ? nivel->wave : 1, a, b);
  ParticleBurst sparks = Coloured(kKillSparks, a), flash = Coloured(kKillFlash, b),
                shower = Coloured(kKillShower, a);
  // A beam kill sends 3 particles in each burst, and its flash lives 5 instead of 7.
  if (byBeam) {
    sparks.count = flash.count = shower.count = kKillByBeamCount;
    flash.life = kKillByBeamFlashLife;
  }
  Burst(ImagenAparicion, u->oldx, u->oldy, sparks);
  Burst(ImagenAparicion, u->oldx, u->oldy, flash);
  Burst(ImagenAparicion, u->oldx, u->oldy, shower);
}

// Tests one enemy against every bullet in flight and then every superlaser beam. Each hit kills
// the enemy, plays its explosion channel, adds to the score and removes it from listaEnemigos.
// Afterwards the enemy's height may lower the line the barrier watches.
void Tola::TestHits(const std::shared_ptr<Tenemigo>& u, const std::shared_ptr<TWeapons>& Emunicion,
                    const std::shared_ptr<Tplayer>& o_player, const std::shared_ptr<TArmarSuperlaser>& misuperlaser,
                    const std::shared_ptr<TlanzaBarrera>& barrera, const std::shared_ptr<Tlevel>& nivel,
                    const TImage& ImagenAparicion, const TImage& imgBalazos, const TImage& mspriteref) {
  // Each kill is worth 100 points times the lives left: with 3 lives, 300.
  auto score = [&]() {
    if (o_player) o_player->puntos += 100 * o_player->lives;
  };
  auto explode = [&](float volume) {
    // Resumes the enemy's own channel at the given volume; an enemy without a channel explodes
    // silently.
    if (!u->canal) return;
    SetChannelVolume(u->canal, volume);
    ResumeChannel(u->canal);
  };

  if (Emunicion) {
    Emunicion->ListaDisparos->ForEach([&](const std::shared_ptr<Tbala>& b) {
      ResetCollisions(0);
      const float ex = FRlogic::Between(u->relativeX, u->oldx);
      // While bajando is 1, the enemy's height is taken unblended from relativeY, not interpolated
      // toward oldy.
      const float ey = bajando == 1 ? u->relativeY : FRlogic::Between(u->relativeY, u->oldy);
      const float by = FRlogic::Between(b->BalaY, b->OldY);
      float sx, sy;
      // The enemy's hit box is scaled by case: at top march speed it has full height; against a
      // charge shot it is 0.95 each way; otherwise it is narrowed to 0.9 of its width.
      if (tempVelx == LimiteVelX) {
        sx = 0.95f * u->Xscale;
        sy = u->Yscale;
      } else if (b->BalaFrame == kChargeShot) {
        sx = 0.95f * u->Xscale;
        sy = 0.95f * u->Yscale;
      } else {
        sx = 0.9f * u->Xscale;
        sy = 0.95f * u->Yscale;
      }
      if (!IsPlayerBullet(b->BalaFrame)) return;  // enemy bullets never hit enemies
      if (!ImagesCollide2(mspriteref, int(ex), int(ey), 0, 0, sx, sy, b->BalaImg, int(b->BalaX), int(by),
                          b->BalaFrame, 0, b->BalaEscX, b->BalaEscY))
        return;
      Kill(u, false, nivel, ImagenAparicion);
      // Debris at the bullet, a quarter of its last step ahead of the march.
      const float debrisY = by - float(direccionx) * (b->OldY - b->BalaY) / 4.0f;
      Burst(imgBalazos, b->BalaX, debrisY, kHitDebris);
      explode(Volumen_FX);
      score();
      listaEnemigos->Remove(u);
      if (b->BalaFrame == kNormalShot) Emunicion->ListaDisparos->Remove(b);  // a charge shot flies on
    });
  }

  if (misuperlaser && !misuperlaser->ListaSuperLaser->IsEmpty()) {
    // The faster the march, the wider the beam is taken to be.
    const float sx = tempVelx < 200 ? u->Xscale / 1.5f : u->Xscale / 1.2f;
    const float beamScale = tempVelx >= 300 ? 6.0f : 5.0f;
    misuperlaser->ListaSuperLaser->ForEach([&](const std::shared_ptr<TsuperLaser>& s) {
      if (!s->img) return;
      ResetCollisions(0);
      // Unlike the bullet test, this test uses oldx and y with no interpolation.
      if (!ImagesCollide2(mspriteref, int(u->oldx), int(u->y), 0, 0, sx, u->Yscale, s->img, int(s->x), int(s->y), 0,
                          0, beamScale, 1))
        return;
      Kill(u, true, nivel, ImagenAparicion);
      explode(Volumen_FX - 0.5f);
      score();
      listaEnemigos->Remove(u);
    });
  }

  // The test compares oldy but stores y, and the barrier gets the same value. Frame launches the
  // barrier once AlturaMalo passes LIMITE_BARRERA.
  if (u->oldy > lowestRowLine) {
    lowestRowLine = u->y;
    if (barrera) barrera->AlturaMalo = lowestRowLine;
  }
}

// Fires only while the timer's flag is set, the player exists and the enemy is within 50 pixels of
// the player horizontally. Only the lowest living enemy of its column may shoot.
void Tola::TryFire(const std::shared_ptr<Tenemigo>& u, const std::shared_ptr<TWeapons>& Emunicion,
                   const TImage& Ibalas, const std::shared_ptr<Tplayer>& Dplayer) {
  if (!Dplayer || maloDispara != 1 || std::fabs(u->relativeX - Dplayer->x) > 50) return;
  // Scans the column from row 5 up and stops at the first occupied cell. Example: with rows 1 to 3
  // alive, lowest is 3, so only the enemy with idY 3 fires. An empty column leaves lowest at 5.
  int lowest = 5;
  for (int I = 5; I >= 1; I--)
    if (formacion[u->idX][I] == 1) {
      lowest = I;
      break;
    }
  if (u->idY != lowest) return;
  if (Emunicion) {
    BulletKind shot = kFormationShot;
    shot.speed = VelocidadAtaque;
    Emunicion->crearBala(Ibalas, FRlogic::Between(u->relativeX, u->oldx), FRlogic::Between(u->relativeY, u->oldy),
                         shot, nullptr);
  }
  // Clearing the flag, even when there is no weapons manager, limits each timer period to one
  // enemy shot.
  maloDispara = 0;
}
