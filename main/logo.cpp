/*
 * Shows the logo with a 250 ms pause, then a fade in from black. A fade out starts 7 seconds after
 * the fade-in starts, and another 250 ms pause follows once it ends. Fades advance only on logic
 * ticks but are drawn on every frame.
 */
#include "main/logo.h"

#include "effects/fade.h"
#include "effects/frlogic.h"
#include "platform/platform.h"
#include "state/assets.h"

namespace {

// A pause that keeps the last presented picture on the display.
void WaitPast(int deadline) {
  while (MilliSecs() <= deadline) Delay(1);
}

}  // namespace

int Logo() {
  TImage Ilogo = LoadImage(asset::gfx_menus::logo);
  int Tiempo = MilliSecs() + 250;
  TGeneralFUndido FadeIn, FadeOut;
  int LanzarFadeout = 1;
  WaitPast(Tiempo);

  FadeIn.Iniciar(0.09f, 0, 0, 0, 2);
  Tiempo = MilliSecs() + 7000;
  FRlogic::start();
  while (FadeOut.FinalDeFade == 0) {
    FRlogic::update();
    if (FRlogic::LogicTick == 1) {
      if (FadeIn.faderActivo == 1) FadeIn.updateFader();
      if (FadeOut.faderActivo == 1) FadeOut.updateFader();
    }
    if (MilliSecs() > Tiempo && LanzarFadeout == 1) {
      FadeOut.Iniciar(0.09f, 0, 0, 0, 3);
      LanzarFadeout = 0;
    }
    Cls();
    SetAlpha(1);
    SetBlend(ALPHABLEND);
    // In the frame where the fade-out ends, the logo is left out, so the last picture shown is
    // plain.
    if (FadeOut.FinalDeFade == 0 && Ilogo) DrawImage(Ilogo, 0, 0, 0);
    if (FadeIn.faderActivo == 1) FadeIn.renderFader();
    if (FadeOut.faderActivo == 1) FadeOut.renderFader();
    Flip(1);
  }

  Tiempo = MilliSecs() + 250;
  WaitPast(Tiempo);
  return 0;
}
