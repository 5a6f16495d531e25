// The side panel at x 510..640: level, wave, score, stored weapon and lives
// as glowing digits over the panel picture, and the black veil over the
// whole screen once the game is lost.
#pragma once

#include <memory>

#include "platform/platform.h"

// What the panel shows of the ship and the level counter.
struct PanelReading {
  int puntos = 0;
  int lives = 0;
  int Slot2 = -1;  // the ship's stored weapon (SpecialWeapon); -1 none
  int ItemsSlot2 = 0;
  int Level = 1;
  int wave = 1;
};

class TPanel {
 public:
  int x = 510, y = 0;
  TImage Ipanel;
  TImage rejilla;
  TImage nodata;
  TImage Inumeros;
  int Num_InterEspacio = 22;
  int InterEspacioNivelYoleada = 13;
  int Puntuacion_Y_Pos = 147;
  int Nivel_X_pos = 563, nivel_Y_pos = 57;
  int WaveX_pos = 602, WaveY_pos = 92;
  int VidasX_pos = 570, VidasY_pos = 330;
  TImage BonusImgP;
  int TiempoContador = 0;  // the slot glow steps again once the clock is past this
  int ValorVariable = 0;   // glow angle, degrees
  int direccion = 1;
  int Quitar = 0;  // 1 once the game is lost: the veil rises
  float Alfa = 0, oldalfa = 0;

  TPanel();  // loads the five pictures

  int update();
  int Render(const PanelReading& r);
  // Render(player, level) for the ship and level counter, by value,
  // reference or shared pointer.
  template <class Ship, class Level>
  int Render(const Ship& Pplayer, const Level& Pnivel) {
    PanelReading r;
    if constexpr (requires { Pplayer->lives; }) {
      if (Pplayer) r.puntos = Pplayer->puntos, r.lives = Pplayer->lives, r.Slot2 = Pplayer->Slot2,
                   r.ItemsSlot2 = Pplayer->ItemsSlot2;
    } else {
      r.puntos = Pplayer.puntos, r.lives = Pplayer.lives, r.Slot2 = Pplayer.Slot2, r.ItemsSlot2 = Pplayer.ItemsSlot2;
    }
    if constexpr (requires { Pnivel->wave; }) {
      if (Pnivel) r.Level = Pnivel->Level, r.wave = Pnivel->wave;
    } else {
      r.Level = Pnivel.Level, r.wave = Pnivel.wave;
    }
    return Render(r);
  }

  int DibujarPanelBase();
  int renderGhost();
  int DibujarPuntuacion(int P_puntuacion, int Pos_inicial);
  int DibujarVidas(int lives);
  int DibujarNivelyOleada(int Level, int wave);
  int DibujarArmaVertical(int ItemsSlot2);
  int DibujarEscudo();
  int DibujarSuperlaser();
  int DibujarNodata();

 private:
  void StepGlow(int limit);
  void DrawGlowingSlot(int limit, int icon, float iconX, int count, float countX);
};
