// The scenery behind the playfield: a background, animated items (stars,
// rocks, craft, discs) and a foreground, in ten sets chosen by the last digit
// of the level number.
#pragma once

#include <memory>

#include "platform/platform.h"

struct TanimItem {
  float x = 0;
  float y = 0;
  float oldx = 0;
  float oldy = 0;
  float xspeed = 0;
  float yspeed = 0, oldxspeed = 0, oldyspeed = 0;
  float alfa = 0;
  float oldalfa = 0;
  float rotacion = 0;
  float oldrotacion = 0;
  float speedrotacion = 0;
  float DirRotacion = 0;
  float Limitexder = 0, Limitexizq = 0, Limiteyup = 0, Limiteydown = 0;
  float direccionX = 0;
  float direccionY = 0;
  float escala = 0;
  float oldscala = 0;
  float escalaMax = 0, escalaMin = 0;
  float escaladir = 0;
  float EscalaInc = 0;
  int rota = 0;
  int mueveX = 0;
  int mueveY = 0, Transparenta = 0;
  int cambiaescala = 0;
  int frame = 0;
  int LimitadoX = 0, LimitadoY = 0;
  TImage img;
};

struct Tescenario {
  TImage fondo;
  TImage Frente;
  TImage ImgItem;
  std::shared_ptr<TList<TanimItem>> AnimItems = CreateList<TanimItem>();
  TImage Lastfondo, Lastfrente, Lastitem;

  // Level is the scenery index 0..9 (the level's last digit; 0 is set 10).
  int CrearFondoEscenario(int Level, const TImage& ifondo, const TImage& ifrente, const TImage& iImgItem);
  int Update();
  int Render();
};

// Embedded names of the pictures of scenery set 1..10 (all null otherwise).
struct ScenerySetFiles {
  const char* fondo;
  const char* frente;
  const char* item;
};
ScenerySetFiles SceneryFiles(int set);

// Scenery set of a level digit: 1..9 sets 1..9, 0 set 10; 0 for other values.
int ScenerySetOfDigit(int digit);

// Scenery index of a level: the last character of its decimal form.
int SceneryDigit(int level);
