/*
 * Runs one wave of enemies through its states. update waits for the ship, then for a timed hidden
 * pause, then drops the columns in, then plays. During play a shared offset, tempX, moves every
 * enemy sideways. Reaching an edge stops the march and starts a descent, in which one row at a
 * time moves down to its stop line, bottom row first. After the top row the march resumes faster.
 * Animation cells advance separately in updateFrame on a millisecond clock.
 */
#include "game/formation.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "game/level.h"
#include "game/particle_bursts.h"
#include "game/particles.h"
#include "game/player.h"

Tola::Tola() : tiempo(MilliSecs() + 100) {}

int Tola::Iniciar() {
  moviendo = 1;
  bajando = 0;
  direccionx = 1;
  listaEnemigos->Clear();
  tempX = 0;
  tempVelx = 100;
  tempy = 0;
  tempVely = 150;
  imagenSprite = 8;
  ActualizarLimite = 0;
  frameSpeed = 100;
  tiempo = MilliSecs() + 100;
  // Difficulty carries from wave to wave. The speed cap grows by 50 while below 400, so from 350
  // it reaches 400 on the first call. The shot interval shrinks by 25 while above 300, so from 700
  // it reaches 300 after 16 waves.
  if (LimiteVelX < 400) LimiteVelX += 50;
  IncrementoTempvelx = 25;
  maloDispara = 0;
  if (IntensidadAtaque > 300) IntensidadAtaque -= 25;
  VelocidadAtaque = 200;
  EstadoInGame = WaveState::WaitingForShip;
  indice1Oleada = 4;
  indice2Oleada = 5;
  FijarTiempo = 1;
  SaltosDados = 0;
  Transparentar = 0;
  sonido_alerta = nullptr;
  canal_alerta = nullptr;
  return 0;
}

int Tola::MarcarTiempo(int OndaActual, int niveldeJuego) {
  // Only from level 2 on do waves 1-3 get their own wait; otherwise tiempoEspera keeps its last
  // value, 1200 ms unless changed.
  if (niveldeJuego > 1) {
    if (OndaActual == 1) tiempoEspera = 1500;
    if (OndaActual == 2 || OndaActual == 3) tiempoEspera = 1000;
  }
  marcaDeTiempo = MilliSecs() + tiempoEspera;
  return 0;
}

int Tola::Crear(const TImage& Imagen, const TSound& ExplosionMalo) {
  MidHandleImage(Imagen);
  // Indexed by row, with entry 0 unused. Each row animates over three cells starting at its entry,
  // so row 4 cycles 3, 4, 5.
  static const int firstCellOfRow[6] = {0, 9, 6, 6, 3, 0};
  for (int r = 1; r <= 5; r++) {
    for (int c = 1; c <= ENEMIGOS_POR_LINEA; c++) {
      auto e = std::make_shared<Tenemigo>();
      e->Eimagen = Imagen;
      e->x = float(INTERDISTANCIA * c);
      e->y = float(INTERDISTANCIA * r);
      e->idX = c;
      e->idY = r;
      e->Alfa = e->oldAlfa = 0;
      formacion[c][r] = 1;
      e->frame = firstCellOfRow[r];
      e->primerframe = e->frame;
      e->ultimoframe = e->frame + 2;
      e->relativeX = e->oldx = e->x;
      // Enemies start above the screen, 25 past their negated row line, and drop in during the
      // appearance. The first stop line is one MARGEN_DESCENSO under the row line.
      e->relativeY = e->oldy = -(e->y + 25);
      e->ZonaDetener = e->y + MARGEN_DESCENSO;
      if (ExplosionMalo) {
        e->sonido = ExplosionMalo;
        e->canal = PrepareSound(e->sonido, Volumen_FX);  // played when the enemy dies
      }
      listaEnemigos->AddLast(e);
    }
  }
  return 0;
}

int Tola::updateFrame(int pausa) {
  if (frameSpeed < 30) frameSpeed = 30;
  bool advance = false;
  if (MilliSecs() > tiempo) {
    advance = pausa == 0;
    // The deadline moves on while paused too.
    tiempo = MilliSecs() + frameSpeed;
  }
  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
    if (advance) e->frame += 1;
    if (e->frame > e->ultimoframe) e->frame = e->primerframe;
  });
  return 0;
}

void Tola::StepHiddenWait(const std::shared_ptr<Tlevel>& nivel, const TSound& MiSonidoAlerta) {
  mostrarRender = 0;
  // The wait's end is set once per wave, on the first call after the previous deadline has passed
  // (0 for a new object). The wave then stays hidden until now plus tiempoEspera.
  if (MilliSecs() > marcaDeTiempo && FijarTiempo == 1) {
    MarcarTiempo(nivel ? nivel->wave : 0, nivel ? nivel->Level : 0);
    FijarTiempo = 0;
  }
  if (marcaDeTiempo < MilliSecs()) EstadoInGame = WaveState::Appearing;
  if (MiSonidoAlerta && !canal_alerta) {
    sonido_alerta = MiSonidoAlerta;
    canal_alerta = PrepareSound(sonido_alerta, Volumen_FX);  // resumed by the drop-in
  }
}

void Tola::StepAppearance(const std::shared_ptr<Tplayer>& Dplayer, const TImage& ImagenAparicion) {
  bool nothingMoved = true;
  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
    e->oldAlfa = e->Alfa;
    e->Alfa += 0.3f;
    if (e->Alfa > 1) e->Alfa = 1;
    e->oldy = e->relativeY;
    // Only the current pair of columns drops, at 1200 units per second, stopping exactly on its
    // row line with a puff each step. Alpha rises for every enemy.
    if (e->relativeY < e->y && (float(e->idX) == indice1Oleada || float(e->idX) == indice2Oleada)) {
      nothingMoved = false;
      e->relativeY += FRlogic::PixelPerSecond(1200);
      if (e->relativeY > e->y) e->relativeY = e->y;
      Burst(ImagenAparicion, e->relativeX, e->relativeY, kDropInPuff);
    }
  });
  // A step in which neither column moved widens the pair: 4-5, then 3-6, 2-7, 1-8. Once column 1
  // is in, the index reaches 0 and play starts with row 5 as the first row to step down.
  if (nothingMoved) {
    indice1Oleada -= 1;
    indice2Oleada += 1;
    if (indice1Oleada == 0) {
      imagenSprite = 5;
      EstadoInGame = WaveState::Fighting;
    }
  }
  // The alert sounds once per appearance, and not at all once the game is lost.
  if (canal_alerta && sonido_alerta) {
    const bool hasLives = Dplayer && Dplayer->lives > 0;
    SetChannelVolume(canal_alerta, hasLives ? Volumen_FX : 0.0);
    if (!ChannelPlaying(canal_alerta) && hasLives) ResumeChannel(canal_alerta);
    // Checked again right after the resume, so a muted or finished alert is released in that same
    // step and never replayed.
    if (!ChannelPlaying(canal_alerta)) {
      StopChannel(canal_alerta);
      canal_alerta = nullptr;
      sonido_alerta = nullptr;
    }
  }
  mostrarRender = 1;
}

void Tola::StepPlay(const std::shared_ptr<TWeapons>& Emunicion, const TImage& Ibalas,
                    const std::shared_ptr<Tplayer>& Dplayer, const TImage& ImagenAparicion,
                    const std::shared_ptr<Tplayer>& o_player, const std::shared_ptr<TArmarSuperlaser>& misuperlaser,
                    const std::shared_ptr<TlanzaBarrera>& barrera, const std::shared_ptr<Tlevel>& nivel,
                    const TImage& imgBalazos, const TImage& mspriteref) {
  StartShotTimer(barrera);
  int detener = 1;  // stays 1 while no enemy of the stepping row moves
  // After a full descent, the next step makes each enemy's current y its new row line and moves
  // its stop line one more margin down.
  if (ActualizarLimite == 1 && SaltosDados > 0) {
    listaEnemigos->ForEach([](const std::shared_ptr<Tenemigo>& e) {
      e->ZonaDetener += MARGEN_DESCENSO;
      e->y = e->relativeY;
    });
    ActualizarLimite = 0;
  }
  const int remaining = listaEnemigos->Count();
  if (tempVelx > LimiteVelX && remaining >= 5) tempVelx = LimiteVelX;
  // This is per logic step, not per second: at speed 100 the block moves 12.5 units.
  ReferenciaXspeed = (tempVelx * float(direccionx)) / 8.0f;
  if (moviendo == 1) tempX += ReferenciaXspeed;
  if (bajando == 1 && SaltosDados > 0) tempy += FRlogic::PixelPerSecond(tempVely);

  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
    if (Transparentar == 1) {
      e->oldAlfa = e->Alfa;
      e->Alfa -= 0.4f;
      if (e->Alfa < 0) e->Alfa = 0;
    }
    if (e->Alfa == 0) listaEnemigos->Remove(e);
    e->oldx = e->relativeX;
    e->oldy = e->relativeY;
    e->relativeX = e->x + tempX;
    OlimiteHorizontal = tempVelx >= 400 ? 442.0f : LIMITE_DERECHA;
    // Right turn on the position reached, left turn on the one the next step would reach.
    if (e->relativeX >= OlimiteHorizontal && moviendo == 1) {
      direccionx = -1;
      moviendo = 0;
      bajando = 1;
      SaltosDados += 1;
    }
    if (e->relativeX + (tempVelx / 8.0f) * float(direccionx) < LIMITE_IZQUIERDA && moviendo == 1) {
      direccionx = 1;
      moviendo = 0;
      bajando = 1;
      SaltosDados += 1;
    }
    // Only the stepping row moves down, by tempy from its row line, until it reaches its stop
    // line. Any such move keeps the descent on this row.
    if (e->relativeY < e->ZonaDetener && e->idY == imagenSprite && SaltosDados > 0) {
      e->relativeY = e->y + tempy;
      detener = 0;
    }
  });

  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& u) {
    TestHits(u, Emunicion, o_player, misuperlaser, barrera, nivel, ImagenAparicion, imgBalazos, mspriteref);
  });
  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& u) { TryFire(u, Emunicion, Ibalas, Dplayer); });

  // When the stepping row moves no further (an empty row passes at once), the next row up takes
  // over with tempy back at 0. After row 1 the march resumes, cells get 5 ms faster, and speed
  // gains the increment: 100 becomes 125 with Iniciar's 25.
  if (bajando == 1 && detener == 1) {
    imagenSprite -= 1;
    tempy = 0;
    if (imagenSprite == 0) {
      imagenSprite = 5;
      bajando = 0;
      moviendo = 1;
      ActualizarLimite = 1;
      frameSpeed -= 5;
      tempVelx += IncrementoTempvelx;
      if (listaEnemigos->Count() < 5) tempVelx = LimiteVelX;
    }
  }
}

int Tola::update(const std::shared_ptr<TWeapons>& Emunicion, const TImage& Ibalas,
                 const std::shared_ptr<Tplayer>& Dplayer, const TImage& ImagenAparicion,
                 const std::shared_ptr<Tplayer>& o_player, const std::shared_ptr<TArmarSuperlaser>& misuperlaser,
                 const std::shared_ptr<TlanzaBarrera>& barrera, const std::shared_ptr<Tlevel>& nivel,
                 const TSound& MiSonidoAlerta, const TImage& imgBalazos, const TChannel&, const TImage& mspriteref) {
  switch (EstadoInGame) {
    case WaveState::WaitingForShip:
      mostrarRender = 0;
      if (Dplayer && Dplayer->estadoPlayer < ShipState::Out) EstadoInGame = WaveState::HiddenWait;
      break;
    case WaveState::HiddenWait:
      StepHiddenWait(nivel, MiSonidoAlerta);
      break;
    case WaveState::Appearing:
      StepAppearance(Dplayer, ImagenAparicion);
      break;
    case WaveState::Fighting:
      StepPlay(Emunicion, Ibalas, Dplayer, ImagenAparicion, o_player, misuperlaser, barrera, nivel, imgBalazos,
               mspriteref);
      break;
    default:
      break;
  }
  return 0;
}

int Tola::render() {
  listaEnemigos->ForEach([](const std::shared_ptr<Tenemigo>& e) {
    if (!e->Eimagen) return;
    SetScale(e->Xscale, e->Yscale);
    SetBlend(ALPHABLEND);
    SetAlpha(FRlogic::Between(e->Alfa, e->oldAlfa));
    DrawImage(e->Eimagen, FRlogic::Between(e->relativeX, e->oldx), FRlogic::Between(e->relativeY, e->oldy), e->frame);
  });
  SetAlpha(1);
  SetScale(1, 1);
  return 0;
}

// Draws the given image's cell 0 over each enemy at 80% of its scale, with the same blended
// position and alpha as render.
int Tola::renderAyudante2s(const TImage& mimagenref) {
  listaEnemigos->ForEach([&](const std::shared_ptr<Tenemigo>& e) {
    if (!e->Eimagen) return;
    SetScale(0.8f * e->Xscale, 0.8f * e->Yscale);
    SetBlend(ALPHABLEND);
    SetAlpha(FRlogic::Between(e->Alfa, e->oldAlfa));
    DrawImage(mimagenref, FRlogic::Between(e->relativeX, e->oldx), FRlogic::Between(e->relativeY, e->oldy), 0);
  });
  SetAlpha(1);
  SetScale(1, 1);
  return 0;
}

int Tola::renderAyudantes() {
  for (int c = 1; c <= 8; c++)
    for (int r = 1; r <= 5; r++) DrawText(std::to_string(formacion[c][r]), 500 + 15 * c, 15 * r);
  return 0;
}
