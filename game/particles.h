// Short-lived sparks, puffs, debris and trails. Every live particle sits in
// the program-wide ParticleList, which outlives every screen.
#pragma once

#include <memory>

#include "platform/platform.h"

class Tparticulas {
 public:
  TImage imagen;  // cell 0 is drawn; may be null
  float x = 0, y = 0;
  float Xspeed = 0, Yspeed = 0;  // units per second
  float RotSpeed = 0;            // degrees per logic step
  int pr = 0, pg = 0, pb = 0;
  int rotacion = 0;  // whole degrees
  float vida = 0;    // alpha lost per logic step
  float PartEscalaX = 0, PartEscalaY = 0;
  float PartGravedad = 0;
  float PartAlfaI = 0;  // current alpha 0..1
  float PartAlfaF = 0;  // the particle ends when its alpha is no longer above this
  float PartVarEscala = 0;
  int PartVmezcla = 0;
  float PartViento = 0;
  float PartOldX = 0, PartOldY = 0, PartOldRot = 0, PartOldAlfa = 0, PartOldEscalaX = 0, PartOldEscalaY = 0;

  // Adds Num_Part particles to ParticleList. Speeds in units per second,
  // scales and alphas in percent, growth in 1/10000 per step. Returns null.
  static std::shared_ptr<Tparticulas> crearParticula(const TImage& Imagen, float posx, float posy, int Num_Part,
                                                      float Pradio1, float Pradio2, int VelRot, float vida,
                                                      float ParticulaEscalaMN, float ParticulaEscalaMY,
                                                      float VarEscala, float PartiGravedad, float AlfaInicial,
                                                      float AlfaFinal, int Vmezcla, int Colorizar, int ColorRojo,
                                                      int ColorVerde, int ColorAzul, int SectorExplosion,
                                                      float CpViento);
  // One logic step of every particle; the offsets are added to every position.
  static int Update(int ScreenWidth, int ScreenHeight, float Xdesplazamiento, float Ydesplazamiento);
  static int Render();
};

extern std::shared_ptr<TList<Tparticulas>> ParticleList;

// Start-up: the entry creates the list once, before any screen runs.
void CreateParticleList();
