/*
 * Shares one layer builder, pulse step and draw routine between the selection marker and the title
 * glows: the marker's Render draws every layer at the point it is given, while the glows draw each
 * layer at the position stored when it was created. Layers draw in the order added, each with its
 * own blend.
 */
#include "effects/menu_marker.h"

#include "effects/frlogic.h"

namespace {

std::shared_ptr<TmenuElement> NewLayer(const TImage& imagen, float SpeedAlfa, int Fadear, float Escala, int Mezcla) {
  auto capa = std::make_shared<TmenuElement>();
  if (imagen) capa->Imagen = imagen;
  capa->speedAlfa = SpeedAlfa;
  capa->Fadear = Fadear;
  capa->Scale = Escala;
  capa->Direccion = 1;
  capa->mezcla = Mezcla;
  // Pulsing layers start at half alpha; the others start at full and never change.
  capa->alfa = Fadear == 0 ? 1.0f : 0.5f;
  capa->oldalfa = capa->alfa;
  return capa;
}

void PulseLayers(TList<TmenuElement>& lista) {
  lista.ForEach([](const std::shared_ptr<TmenuElement>& capa) {
    if (capa->Fadear == 0) return;
    capa->oldalfa = capa->alfa;
    // At speed 0.06 from 0.5, alpha passes 1.5 after 17 steps (1.52) and then falls.
    capa->alfa = capa->alfa + capa->speedAlfa * float(capa->Direccion);
    // Not clamped: the next step brings it back inside.
    if (capa->alfa > 1.5f || capa->alfa < 0.2f) capa->Direccion = -capa->Direccion;
  });
}

// Draws every layer with a picture, at the given point or at its own.
void DrawLayers(TList<TmenuElement>& lista, bool ownPosition, float posx, float posy) {
  if (lista.IsEmpty()) return;  // leaves the drawing state untouched
  lista.ForEach([&](const std::shared_ptr<TmenuElement>& capa) {
    if (!capa->Imagen) return;
    const float a = FRlogic::Between(capa->alfa, capa->oldalfa);
    SetScale(capa->Scale, capa->Scale);
    SetAlpha(a);
    SetBlend(capa->mezcla);
    // The frame is always 0: layers are single pictures.
    DrawImage(capa->Imagen, ownPosition ? capa->x : posx, ownPosition ? capa->y : posy, 0);
  });
  SetScale(1, 1);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
}

}  // namespace

int TblinkMarca::crear(const TImage& imagen, float SpeedAlfa, int Fadear, float Escala, int Mezcla) {
  Lista->AddLast(NewLayer(imagen, SpeedAlfa, Fadear, Escala, Mezcla));
  return 0;
}

int TblinkMarca::update() {
  if (Lista->IsEmpty()) return 0;
  PulseLayers(*Lista);
  return 0;
}

int TblinkMarca::Render(float posx, float posy) {
  DrawLayers(*Lista, false, posx, posy);
  return 0;
}

int TblinkMenus::crear(const TImage& imagen, float posx, float posy, float SpeedAlfa, int Fadear, float Escala,
                       int Mezcla) {
  auto capa = NewLayer(imagen, SpeedAlfa, Fadear, Escala, Mezcla);
  // Stored here and used by Render instead of a draw point.
  capa->x = posx;
  capa->y = posy;
  Lista->AddLast(capa);
  return 0;
}

int TblinkMenus::update() {
  PulseLayers(*Lista);
  return 0;
}

int TblinkMenus::Render() {
  DrawLayers(*Lista, true, 0, 0);
  return 0;
}
