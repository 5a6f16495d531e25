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

class Tola {
 public:
  Tola();

  int moviendo = 1;
  int bajando = 0;
  int direccionx = 1;
  std::shared_ptr<TList<Tenemigo>> listaEnemigos = CreateList<Tenemigo>();
  float tempX = 0;
  float tempVelx = 100;
  float tempy = 0;
  float tempVely = 150;
  int imagenSprite = 8;
  int ActualizarLimite = 0;
  int frameSpeed = 100;
  int tiempo = 0;
  int formacion[9][6] = {};  // [column][row], 1 while that enemy lives
  float LimiteVelX = 350;
  float IncrementoTempvelx = 20;
  float ReferenciaXspeed = 0;
  int maloDispara = 0;
  int tiempoparadisparo = 0;
  int IntensidadAtaque = 700;
  float VelocidadAtaque = 200;
  int EstadoInGame = 3;  // 4 waiting for the ship, 3 hidden wait, 1 appearance, 2 play
  float indice1Oleada = 4, indice2Oleada = 5;
  int tiempoEspera = 1200;
  int marcaDeTiempo = 0;
  int FijarTiempo = 1;
  int SaltosDados = 0;
  int Transparentar = 0;
  TSound sonido_alerta;
  TChannel canal_alerta;
  int mostrarRender = 0;
  float OlimiteHorizontal = 0;

  // The row line of the lowest row, as the play step hands it to the warning
  // line; kept here too so the game screen can read it.
  float lowestRowLine = 0;

  int Iniciar();
  int MarcarTiempo(int OndaActual, int niveldeJuego);
  int Crear(const TImage& Imagen, const TSound& ExplosionMalo);
  int updateFrame(int pausa);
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
