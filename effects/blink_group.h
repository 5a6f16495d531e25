// Groups of pictures that drift vertically with wrap-around and pulse in
// alpha and scale, drawn additively: the menus' star fields and the
// end-of-game picture.
#pragma once

#include <memory>

#include "platform/platform.h"

class TblinkGraphic {
 public:
  TImage imagen;  // a member without one is updated but never drawn
  int frame = 0;
  float x = 0, oldx = 0;
  float y = 0, oldy = 0;
  float alfa = 0, oldalfa = 0;
  float faderSpeed = 0;
  float xspeed = 0, oldxspeed = 0;  // units per second
  float yspeed = 0, oldyspeed = 0;  // negative moves up
  int moverX = 0;
  int moverY = 0;
  int fadear = 0;
  int direccion = 1;
  float escala = 0;
  int escalar = 0;
  float oldescala = 0;
  float FactorEscala = 0;
  int direccionEscala = 0;
};

class TBlinkGroup {
 public:
  std::shared_ptr<TList<TblinkGraphic>> ListaObjetos = CreateList<TblinkGraphic>();

  int crearObjeto(const TImage& imagen, float varx, float vary, float varAlfa, float VarXspeed, float VarYspeed,
                  float faderSpeed, float direccion, int SeMueveX, int SeMueveY, int SeFadea, float VarEscala,
                  int direccionEs, float factorEscala, int Escalar, int frame);
  int updateObjeto();  // one logic step for every member
  int renderObjeto();  // leaves alpha 1, scale 1 and light blending
  // Background, rising stars, pulsing eyes and the pulsing letters.
  int CrearElementosGameOver();
};

// The star field behind the menu screens: four layers of 20 rising stars.
// Adds nothing when the star picture is null.
void AddMenuStarField(TBlinkGroup& group, const TImage& star);
