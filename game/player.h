// The player's ship, keeper of lives and score. States: 3 waiting, 1 sliding
// in, 2 playing, 4 out (while a flying-letter message runs).
#pragma once

#include <memory>

#include "state/globals.h"
#include "platform/platform.h"

class TWeapons;
class TArmarSuperlaser;
class TactivaEscudo;
class Tshake;
struct TLanzarMensajeFinal;
class TPanel;
struct Tfundido;

class Tplayer {
 public:
  float x = -50;
  float CenterX = 225;  // where the slide-in stops
  float y = PLAYER_Y_INICIAL;
  float Player_OldX = -50;
  float Player_OldY = PLAYER_Y_INICIAL;
  float Player_Xspeed = 0;
  int lives = 3;
  int puntos = 0;
  TImage Player_imagen;  // cell 13 is the ship
  int Player_frame = 0;
  float xscale = 0.7f, yscale = 0.8f;
  int Valor_Sin_Velocidad = 0;  // inertia angle, degrees 0..100
  int pulsado = 0;
  int player_dir = 0;
  float Player_Multiplicador_Velocidad = 200;
  int disparo_posible = 1;
  int tiempo_disparo = 0;
  int intervalo_disparos = 118;
  int Tipo_de_Bala = 4;
  int estadoPlayer = 3;
  int tiempoEspera = 2200;
  int marcaDeTiempo = 0;
  int FijarTiempo = 1;
  int Vulnerable = 0;
  int destruido = 0;
  int Slot2 = -1;  // -1 none, 0 charge shots, 1 bubble shield, 2 superlaser
  int ItemsSlot2 = 8;
  TSound sonido;
  TChannel canal;
  int ZonaInvadida = 0;
  int Slot2_posible = 0;

  int MarcarTiempo();
  int crear(const TImage& imagen, int frame, const TSound& ExplosionPlayer);
  int update(const std::shared_ptr<TWeapons>& mimunicion, const TImage& GraficoBala, const TImage& ImagenAparicion,
             const TImage& ExplosionImagen, const TImage& SuperLaser, const std::shared_ptr<TArmarSuperlaser>& Slaser,
             const std::shared_ptr<TactivaEscudo>& escudo, const TImage& escudoburbuja, const TSound& LaserNormal,
             const TSound& CargaVertical, const TSound& SonidoSuperLaser, const TSound& sonidoEscudo,
             const std::shared_ptr<Tshake>& terremoto, const std::shared_ptr<TLanzarMensajeFinal>& msn,
             const TImage& Icaracteres1, int NumeroMalos, const std::shared_ptr<TPanel>& panel,
             const std::shared_ptr<Tfundido>& fundido);
  int render();

 private:
  void PlayExplosion();
  void LoseToBullets(const std::shared_ptr<TWeapons>& mimunicion, const TImage& debris, const TImage& cloud,
                     const std::shared_ptr<TactivaEscudo>& escudo, const std::shared_ptr<Tshake>& terremoto);
  void LoseToZone(float drawnX, const TImage& debris, const TImage& cloud, const std::shared_ptr<Tshake>& terremoto,
                  const std::shared_ptr<TLanzarMensajeFinal>& msn, const TImage& Icaracteres1);
};
