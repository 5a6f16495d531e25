// The wave of 40 enemies: five rows of eight that wait hidden, drop in two
// columns at a time from the middle outwards, march sideways and, at each
// edge, step their rows down one after another, bottom row first.
#pragma once

#include <memory>

#include "state/globals.h"
#include "platform/platform.h"

class TWeapons;
class Tplayer;
class Tlevel;
class TArmarSuperlaser;
class TlanzaBarrera;

class Tenemigo {
 public:
  float x = 0;          // home x: column * 42
  float y = 0;          // row line
  float relativeX = 0;  // actual position (logic value)
  float relativeY = 0;
  float oldx = 0, oldy = 0;
  float ZonaDetener = 0;  // stop line of the next step down
  TImage Eimagen;
  int frame = 0;
  int primerframe = 0, ultimoframe = 0;
  float Xscale = ENEMIGO_X_ESCALA, Yscale = ENEMIGO_Y_ESCALA;
  float Alfa = 0, oldAlfa = 0;
  int idX = 0;  // column 1-8
  int idY = 0;  // row 1-5
  TSound sonido;
  TChannel canal;  // cued at creation, played when the enemy dies
};

// Tola::EstadoInGame: the wave's state, in the order a wave goes through them.
namespace WaveState {
enum : int {
  WaitingForShip = 4,  // a new wave waits until the ship is back in play
  HiddenWait = 3,      // hidden above the screen until marcaDeTiempo
  Appearing = 1,       // two columns at a time drop into their rows
  Fighting = 2,        // marching, stepping down, firing and being hit
};
}  // namespace WaveState

class Tola {
 public:
  Tola();

  int moviendo = 1;     // 1 while the block marches sideways (not stepping down)
  int bajando = 0;      // 1 while a descent is under way
  int direccionx = 1;   // march direction: 1 right, -1 left
  std::shared_ptr<TList<Tenemigo>> listaEnemigos = CreateList<Tenemigo>();  // the living enemies, row by row
  float tempX = 0;      // horizontal offset of the whole block
  float tempVelx = 100;  // march speed, units per second
  float tempy = 0;      // how far below its row line the stepping row now is
  float tempVely = 150;  // descent speed, units per second
  // Not a picture: the row (5 bottom .. 1 top) that steps down now or next.
  // 8 until the appearance ends, when it becomes 5.
  int imagenSprite = 8;
  int ActualizarLimite = 0;  // 1 after a full descent, until the next step moves row and stop lines
  int frameSpeed = 100;      // milliseconds per animation cell; 5 less after each descent, at least 30
  int tiempo = 0;            // clock time of the next animation cell
  int formacion[9][6] = {};  // [column][row], 1 while that enemy lives
  float LimiteVelX = 350;    // march speed cap
  float IncrementoTempvelx = 20;  // march speed added after each full descent
  float ReferenciaXspeed = 0;     // this step's horizontal movement
  int maloDispara = 0;            // 1 when a shot is due in this step
  int tiempoparadisparo = 0;      // clock time of the next shot
  int IntensidadAtaque = 700;     // milliseconds between shots
  float VelocidadAtaque = 200;    // enemy bullet speed, units per second
  int EstadoInGame = WaveState::HiddenWait;  // a WaveState
  float indice1Oleada = 4, indice2Oleada = 5;  // the two columns dropping in now
  int tiempoEspera = 1200;  // length of the hidden wait, ms
  int marcaDeTiempo = 0;    // clock time at which the hidden wait ends
  int FijarTiempo = 1;      // 1 until the hidden wait's end has been set
  int SaltosDados = 0;      // edge turns of this wave (the bonus ship waits for 4)
  int Transparentar = 0;    // 1 fades the wave out and removes it
  TSound sonido_alerta;     // the appearance alert and its channel (paused until the drop-in)
  TChannel canal_alerta;
  int mostrarRender = 0;          // 1 when the wave is drawn
  float OlimiteHorizontal = 0;    // right turn limit in effect

  // The row line of the lowest row, as the play step hands it to the warning
  // line; kept here too so the game screen can read it.
  float lowestRowLine = 0;

  int Iniciar();
  int MarcarTiempo(int OndaActual, int niveldeJuego);
  int Crear(const TImage& Imagen, const TSound& ExplosionMalo);
  int updateFrame(int pausa);
  // Dplayer (whose state, lives and x are read) and o_player (whose score
  // rises) are the same ship; the game-over channel is not read.
  int update(const std::shared_ptr<TWeapons>& Emunicion, const TImage& Ibalas, const std::shared_ptr<Tplayer>& Dplayer,
             const TImage& ImagenAparicion, const std::shared_ptr<Tplayer>& o_player,
             const std::shared_ptr<TArmarSuperlaser>& misuperlaser, const std::shared_ptr<TlanzaBarrera>& barrera,
             const std::shared_ptr<Tlevel>& nivel, const TSound& MiSonidoAlerta, const TImage& imgBalazos,
             const TChannel& channelGameOver, const TImage& mspriteref);
  int render();
  int renderAyudante2s(const TImage& mimagenref);
  int renderAyudantes();

 private:
  void StepHiddenWait(const std::shared_ptr<Tlevel>& nivel, const TSound& MiSonidoAlerta);
  void StepAppearance(const std::shared_ptr<Tplayer>& Dplayer, const TImage& ImagenAparicion);
  void StepPlay(const std::shared_ptr<TWeapons>& Emunicion, const TImage& Ibalas, const std::shared_ptr<Tplayer>& Dplayer,
                const TImage& ImagenAparicion, const std::shared_ptr<Tplayer>& o_player,
                const std::shared_ptr<TArmarSuperlaser>& misuperlaser, const std::shared_ptr<TlanzaBarrera>& barrera,
                const std::shared_ptr<Tlevel>& nivel, const TImage& imgBalazos, const TImage& mspriteref);
  // Fire, hits and scoring (formation_fire.cpp).
  void StartShotTimer(const std::shared_ptr<TlanzaBarrera>& barrera);
  void TestHits(const std::shared_ptr<Tenemigo>& u, const std::shared_ptr<TWeapons>& Emunicion,
                const std::shared_ptr<Tplayer>& o_player, const std::shared_ptr<TArmarSuperlaser>& misuperlaser,
                const std::shared_ptr<TlanzaBarrera>& barrera, const std::shared_ptr<Tlevel>& nivel,
                const TImage& ImagenAparicion, const TImage& imgBalazos, const TImage& mspriteref);
  // Grid, bursts (bullet kill or beam kill); sound, score and removal are the caller's.
  void Kill(const std::shared_ptr<Tenemigo>& u, bool byBeam, const std::shared_ptr<Tlevel>& nivel,
            const TImage& ImagenAparicion);
  void TryFire(const std::shared_ptr<Tenemigo>& u, const std::shared_ptr<TWeapons>& Emunicion, const TImage& Ibalas,
               const std::shared_ptr<Tplayer>& Dplayer);
};
