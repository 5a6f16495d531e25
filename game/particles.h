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

// How a burst colours its particles.
enum class Colouring { White = 0, Random = 1, Given = 2 };
// Which way a burst flies: all round, or only into one half.
enum class Sector { AllRound = 0, Upward = 1, Rightward = 2, Downward = 3, Leftward = 4 };

struct ParticleColour {
  int r = 255, g = 255, b = 255;
};

// The recipe of one burst, written with designated initialisers; the picture
// and the place come with each call. The defaults are what every burst of
// the game shares: full alpha fading to nothing, light blending, no wind.
struct ParticleBurst {
  int count = 0;
  float speedFrom = 0, speedTo = 0;  // units per second, either order
  int spin = 0;                      // up to this many degrees per step, either way
  float life = 1;                    // logic steps to fade out
  float scaleFrom = 0, scaleTo = 0;  // percent, either order
  float growth = 0;                  // scale change per step, in 1/10000
  float gravity = 0;                 // added to the vertical speed every step
  Colouring colouring = Colouring::Given;
  ParticleColour colour{};  // used by Colouring::Given only
  Sector sector = Sector::AllRound;
  float alphaFrom = 100, alphaTo = 0;  // percent
  int blend = LIGHTBLEND;
  float wind = 0;  // added to the horizontal speed every step
};

// Adds one burst at (x, y) through Tparticulas::crearParticula.
void Burst(const TImage& picture, float x, float y, const ParticleBurst& burst);

// Start-up: the entry creates the list once, before any screen runs.
void CreateParticleList();
