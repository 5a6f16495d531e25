/*
 * Draws the side panel each frame from a PanelReading: the panel picture, faint ghost digits,
 * score, lives, level and wave, then the stored-weapon slot and finally a black veil. Numbers are
 * frames of one 12-frame strip. The slot glow is a shared sine-driven alpha advanced by StepGlow,
 * and update raises the veil alpha once Quitar is set.
 */
#include "game/side_panel.h"

#include <cmath>
#include <string>

#include "effects/frlogic.h"
#include "game/player.h"
#include "state/assets.h"

TPanel::TPanel() {
  Ipanel = LoadImage(asset::gfx::paneld);
  rejilla = LoadImage(asset::gfx::rejilla);
  nodata = LoadImage(asset::gfx::nodata);
  Inumeros = LoadAnimImage(asset::gfx::Panelnumerosg, 40, 48, 0, 12);
  BonusImgP = LoadAnimImage(asset::gfx::bonus, 48, 48, 0, 4);
}

int TPanel::update() {
  oldalfa = Alfa;
  if (Quitar == 1) {
    // e.g. 0.3, 0.6, 0.9, then clamped to 1 on the fourth update.
    Alfa += 0.3f;
    if (Alfa > 1) Alfa = 1;
  }
  return 0;
}

int TPanel::Render(const PanelReading& r) {
  // The panel and everything after it in the frame stay still during a shake.
  SetOrigin(0, 0);
  SetScale(1, 1);
  DibujarPanelBase();
  renderGhost();
  DibujarPuntuacion(r.puntos, 612);
  DibujarVidas(r.lives);
  DibujarNivelyOleada(r.Level, r.wave);
  SetScale(1, 1);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
  switch (r.Slot2) {
    case SpecialWeapon::ChargeShots: DibujarArmaVertical(r.ItemsSlot2); break;
    case SpecialWeapon::BubbleShield: DibujarEscudo(); break;
    case SpecialWeapon::Superlaser: DibujarSuperlaser(); break;
    default: DibujarNodata(); break;
  }
  SetBlend(ALPHABLEND);
  SetAlpha(FRlogic::Between(Alfa, oldalfa));
  // Full-screen black veil at the interpolated Alfa; with Alfa 0 it leaves the picture unchanged.
  SetColor(0, 0, 0);
  DrawRect(0, 0, 640, 480);
  SetOrigin(0, 0);
  SetColor(255, 255, 255);
  SetAlpha(1);
  return 0;
}

int TPanel::DibujarPanelBase() {
  SetAlpha(1);
  SetBlend(ALPHABLEND);
  SetScale(1, 1);
  if (Ipanel) DrawImage(Ipanel, x, y, 0);
  return 0;
}

int TPanel::renderGhost() {
  if (!Inumeros) return 0;
  SetBlend(LIGHTBLEND);
  SetAlpha(0.1);
  SetScale(0.6, 0.6);
  // Frame 8, drawn faintly at every cell position, sits behind the real digits; the score ghosts
  // at 513 + 9.9g end at 612, the Pos_inicial that Render passes.
  for (int i = 0; i < 3; ++i) DrawImage(Inumeros, Nivel_X_pos - InterEspacioNivelYoleada * (2 - i), nivel_Y_pos, 8);
  SetScale(0.45, 0.45);
  float pitch = float(Num_InterEspacio) * 0.45f;
  for (int g = 1; g <= 10; ++g) DrawImage(Inumeros, 513 + pitch * float(g), Puntuacion_Y_Pos, 8);
  SetAlpha(0.2);
  SetScale(0.6, 0.6);
  DrawImage(Inumeros, WaveX_pos, WaveY_pos, 8);
  SetScale(0.8, 0.8);
  DrawImage(Inumeros, VidasX_pos, VidasY_pos, 8);
  SetScale(1, 1);
  DrawImage(Inumeros, 595, 387, 10);
  DrawImage(Inumeros, 593, 387, 11);
  return 0;
}

int TPanel::DibujarPuntuacion(int P_puntuacion, int Pos_inicial) {
  SetBlend(LIGHTBLEND);
  SetAlpha(0.4);
  SetScale(0.45, 0.45);
  if (!Inumeros) return 0;
  std::string digits = std::to_string(P_puntuacion);
  int n = int(digits.size());
  float pitch = float(Num_InterEspacio) * 0.45f;
  // Right-aligned: the last digit lands at Pos_inicial and each earlier one 9.9 (22 × 0.45)
  // further left; e.g. 305 at 612 puts 3 at 592.2, 0 at 602.1 and 5 at 612.
  for (int p = 1; p <= n; ++p) {
    int cell = digits[p - 1] - '0';
    if (cell < 0 || cell > 9) continue;  // the sign of a negative score has no cell
    DrawImage(Inumeros, float(Pos_inicial) - pitch * float(n - p), Puntuacion_Y_Pos, cell);
  }
  return 0;
}

int TPanel::DibujarVidas(int lives) {
  SetScale(0.8, 0.8);
  SetAlpha(0.6);
  // Only frames 0..11 exist, so other counts draw nothing.
  if (Inumeros && lives >= 0 && lives <= 11) DrawImage(Inumeros, VidasX_pos, VidasY_pos, lives);
  return 0;
}

int TPanel::DibujarNivelyOleada(int Level, int wave) {
  SetAlpha(0.6);
  SetScale(0.6, 0.6);
  if (!Inumeros) return 0;
  std::string digits = std::to_string(Level);
  int n = int(digits.size());
  for (int p = 1; p <= n; ++p) {
    int cell = digits[p - 1] - '0';
    if (cell < 0 || cell > 9) continue;
    // Level digits are right-aligned at Nivel_X_pos, 13 apart.
    DrawImage(Inumeros, Nivel_X_pos - InterEspacioNivelYoleada * (n - p), nivel_Y_pos, cell);
  }
  if (wave >= 0 && wave <= 11) DrawImage(Inumeros, WaveX_pos, WaveY_pos, wave);
  return 0;
}

void TPanel::StepGlow(int limit) {
  if (MilliSecs() > TiempoContador) {
    TiempoContador = MilliSecs() + 5;
    ValorVariable += direccion;
  }
  // The angle bounces between just below 0 and just above limit; e.g. limit 60 peaks near sin 61°,
  // about 0.87, and negative sines are clamped to alpha 0.
  if (ValorVariable > limit || ValorVariable < 0) direccion = -direccion;
  double a = std::sin(double(ValorVariable) * M_PI / 180.0);
  SetAlpha(a < 0 ? 0 : a);
  SetBlend(LIGHTBLEND);
  SetScale(1, 1);
}

void TPanel::DrawGlowingSlot(int limit, int icon, float iconX, int count, float countX) {
  // ValorVariable is shared, so switching weapons keeps the glow's phase.
  StepGlow(limit);
  if (rejilla) DrawImage(rejilla, 510, 0, 0);
  if (BonusImgP) DrawImage(BonusImgP, iconX, 223, icon);
  SetColor(0, 255, 0);
  SetScale(1.3, 1.3);
  if (Inumeros && count >= 0 && count <= 11) DrawImage(Inumeros, countX, 216, count);
  SetAlpha(1);
  SetBlend(ALPHABLEND);
  SetColor(255, 255, 255);
  SetScale(1, 1);
}

int TPanel::DibujarArmaVertical(int ItemsSlot2) {
  DrawGlowingSlot(45, 0, 550, ItemsSlot2, 579);
  return 0;
}

int TPanel::DibujarEscudo() {
  // The shield and superlaser slots always show a count of 1.
  DrawGlowingSlot(60, 1, 557, 1, 576);
  return 0;
}

int TPanel::DibujarSuperlaser() {
  DrawGlowingSlot(60, 2, 554, 1, 575);
  return 0;
}

int TPanel::DibujarNodata() {
  StepGlow(60);
  if (nodata) DrawImage(nodata, 552, 215, 0);
  SetAlpha(1);
  return 0;
}
