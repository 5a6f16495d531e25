// The menus' selection marker (layers drawn together at one point) and title
// glows (layers each at its own point). A pulsing layer swings its alpha
// between about 0.2 and 1.5; the others stay at alpha 1.
#pragma once

#include <memory>

#include "platform/platform.h"

class TmenuElement {
 public:
  float x = 0, y = 0;  // own position (title glows only)
  float alfa = 0, oldalfa = 0;
  float speedAlfa = 0;
  int Fadear = 0;
  TImage Imagen;
  float Scale = 0;
  int Direccion = 0;
  int mezcla = 0;  // blend mode of this layer
};

class TblinkMarca {
 public:
  std::shared_ptr<TList<TmenuElement>> Lista = CreateList<TmenuElement>();
  int crear(const TImage& imagen, float SpeedAlfa, int Fadear, float Escala, int Mezcla);
  int update();
  int Render(float posx, float posy);
};

class TblinkMenus {
 public:
  std::shared_ptr<TList<TmenuElement>> Lista = CreateList<TmenuElement>();
  int crear(const TImage& imagen, float posx, float posy, float SpeedAlfa, int Fadear, float Escala, int Mezcla);
  int update();
  int Render();
};
