/*
 * Spawns, animates and draws short-lived particles kept in the shared ParticleList. Burst unpacks
 * a ParticleBurst recipe into crearParticula, which builds the particles and appends them to the
 * list. Update moves every particle one logic step and removes those whose alpha has fallen to
 * their end value. Render draws each particle between its previous and current step. Update copies
 * each animated value into its Old field before changing it, and Render blends those pairs; Render
 * then resets scale, rotation, colour and alpha for whatever draws next.
 */
#include "game/particles.h"

#include <cmath>

#include "effects/frlogic.h"

std::shared_ptr<TList<Tparticulas>> ParticleList;

void CreateParticleList() {
  // The list is made only once, so calling this again keeps any particles already in it.
  if (!ParticleList) ParticleList = CreateList<Tparticulas>();
}

void Burst(const TImage& picture, float x, float y, const ParticleBurst& burst) {
  // The enums go in as their int values, which are the numbers crearParticula tests; for example
  // Sector::Upward is 1 and Colouring::Given is 2.
  Tparticulas::crearParticula(picture, x, y, burst.count, burst.speedFrom, burst.speedTo, burst.spin, burst.life,
                              burst.scaleFrom, burst.scaleTo, burst.growth, burst.gravity, burst.alphaFrom,
                              burst.alphaTo, burst.blend, int(burst.colouring), burst.colour.r, burst.colour.g,
                              burst.colour.b, int(burst.sector), burst.wind);
}

std::shared_ptr<Tparticulas> Tparticulas::crearParticula(const TImage& Imagen, float posx, float posy, int Num_Part,
                                                          float Pradio1, float Pradio2, int VelRot, float vida,
                                                          float ParticulaEscalaMN, float ParticulaEscalaMY,
                                                          float VarEscala, float PartiGravedad, float AlfaInicial,
                                                          float AlfaFinal, int Vmezcla, int Colorizar, int ColorRojo,
                                                          int ColorVerde, int ColorAzul, int SectorExplosion,
                                                          float CpViento) {
  CreateParticleList();  // harmless when the entry already made it
  // Counts from 1 to Num_Part inclusive, so a count of zero or below adds nothing.
  for (int i = 1; i <= Num_Part; i++) {
    // A random direction in radians; the speed's size is picked separately between the two radii.
    const double a = Rnd(0, 360) * M_PI / 180.0;
    const double s = Rnd(Pradio1, Pradio2);
    auto p = std::make_shared<Tparticulas>();
    if (Imagen) p->imagen = Imagen;
    // The Old values start equal to the current ones, so a Render before the first Update draws
    // the particle at its spawn point.
    p->x = p->PartOldX = posx;
    p->y = p->PartOldY = posy;
    p->Xspeed = float(std::cos(a) * s);
    p->Yspeed = float(std::sin(a) * s);
    // Forces the sign of one velocity component to keep the burst in a half-plane: 1 makes Yspeed
    // non-positive, 2 makes Xspeed non-negative, 3 makes Yspeed non-negative and 4 makes Xspeed
    // non-positive; any other value keeps the full circle.
    switch (SectorExplosion) {
      case 1: p->Yspeed = -std::fabs(p->Yspeed); break;
      case 2: p->Xspeed = std::fabs(p->Xspeed); break;
      case 3: p->Yspeed = std::fabs(p->Yspeed); break;
      case 4: p->Xspeed = -std::fabs(p->Xspeed); break;
      default: break;
    }
    // The spin is picked between -VelRot and VelRot degrees per step.
    p->RotSpeed = float(Rnd(-VelRot, VelRot));
    if (Colorizar == 0) {
      p->pr = p->pg = p->pb = 255;
    } else if (Colorizar == 1) {
      p->pr = int(Rnd(0, 255));
      p->pg = int(Rnd(0, 255));
      p->pb = int(Rnd(0, 255));
    } else if (Colorizar == 2) {
      p->pr = ColorRojo;
      p->pg = ColorVerde;
      p->pb = ColorAzul;
    }
    // Stored as alpha lost per step: a life of 20 gives 0.05, so an alpha of 100% fading to 0%
    // lasts about 20 steps.
    p->vida = 1.0f / vida;
    // Converts percent to a factor shared by both axes, so a scale of 50 draws at 0.5.
    p->PartEscalaX = float(Rnd(ParticulaEscalaMN, ParticulaEscalaMY) / 100.0);
    p->PartEscalaY = p->PartEscalaX;
    p->PartGravedad = PartiGravedad;
    p->PartAlfaI = AlfaInicial / 100.0f;
    p->PartAlfaF = AlfaFinal / 100.0f;
    // A growth of 100 adds 0.01 to both scales on every step.
    p->PartVarEscala = VarEscala / 10000.0f;
    p->PartVmezcla = Vmezcla;
    p->PartViento = CpViento;
    ParticleList->AddLast(p);
  }
  // Nothing is returned; the new particles can be reached only through ParticleList.
  return nullptr;
}

int Tparticulas::Update(int, int, float Xdesplazamiento, float Ydesplazamiento) {
  // Until the list exists there is nothing to move.
  if (!ParticleList) return 0;
  ParticleList->ForEach([&](const std::shared_ptr<Tparticulas>& p) {
    // Snapshot of the values before this step, which Render blends with the new ones.
    p->PartOldX = p->x;
    p->PartOldY = p->y;
    p->PartOldRot = float(p->rotacion);
    p->PartOldAlfa = p->PartAlfaI;
    p->rotacion = int(float(p->rotacion) + p->RotSpeed);
    // Wind and gravity act as accelerations on each step. PixelPerSecond turns the speed into this
    // step's distance, and the offsets shift every particle whatever its speed.
    p->Xspeed += p->PartViento;
    p->Yspeed += p->PartGravedad;
    p->x += FRlogic::PixelPerSecond(p->Xspeed) + Xdesplazamiento;
    p->y += FRlogic::PixelPerSecond(p->Yspeed) + Ydesplazamiento;
    p->PartAlfaI -= p->vida;
    // Removed once alpha is at or below the end value; for example, alpha 1 losing 0.05 per step
    // against an end of 0 goes at about the 20th step.
    if (!(p->PartAlfaI > p->PartAlfaF)) ParticleList->Remove(p);
    p->PartOldEscalaX = p->PartEscalaX;
    p->PartOldEscalaY = p->PartEscalaY;
    p->PartEscalaX += p->PartVarEscala;
    p->PartEscalaY += p->PartVarEscala;
  });
  return 0;
}

int Tparticulas::Render() {
  if (!ParticleList) return 0;
  ParticleList->ForEach([](const std::shared_ptr<Tparticulas>& p) {
    // Particles without a picture move but are never drawn.
    if (!p->imagen) return;
    // Each value is drawn between its current and previous step, which smooths motion between
    // logic steps.
    const float px = FRlogic::Between(p->x, p->PartOldX);
    const float py = FRlogic::Between(p->y, p->PartOldY);
    const float rot = FRlogic::Between(float(p->rotacion), p->PartOldRot);
    const float alpha = FRlogic::Between(p->PartAlfaI, p->PartOldAlfa);
    const float sx = FRlogic::Between(p->PartEscalaX, p->PartOldEscalaX);
    const float sy = FRlogic::Between(p->PartEscalaY, p->PartOldEscalaY);
    SetColor(p->pr, p->pg, p->pb);
    SetScale(sx, sy);
    SetBlend(p->PartVmezcla);
    SetRotation(rot);
    SetAlpha(alpha);
    DrawImage(p->imagen, px, py, 0);
  });
  // Restores the drawing state that the loop left set to the last particle's values.
  SetScale(1, 1);
  SetRotation(0);
  SetColor(255, 255, 255);
  SetAlpha(1);
  return 0;
}
