#include "effects/fade.h"

#include "effects/frlogic.h"
#include "platform/platform.h"

int TGeneralFUndido::Iniciar(float velocidadFader, int R, int G, int B, int Modob) {
  modo = Modob;
  if (modo == 3) {
    alfa = 0.00001f;
    oldalfa = alfa;
    direccion = 1;
  } else if (modo == 2) {
    // Starts above 1 so the picture stays fully covered for a step or two.
    alfa = 1.2f;
    oldalfa = 1.0f;
    direccion = 1;
  }
  fadespeed = velocidadFader;
  colorR = R;
  colorG = G;
  colorB = B;
  faderActivo = 1;
  return 0;
}

int TGeneralFUndido::updateFader() {
  if (modo == 2) {
    oldalfa = alfa;
    alfa = alfa - fadespeed;
    if (alfa < 0.0f) {
      faderActivo = 0;
      FinalDeFade = 1;
    }
  } else if (modo == 3) {
    oldalfa = alfa;
    alfa = alfa + fadespeed;
    // A cover reports its end only well after it is opaque.
    if (alfa >= 1.6f) {
      faderActivo = 0;
      FinalDeFade = 1;
    }
  }
  return 0;
}

int TGeneralFUndido::renderFader() {
  float tempAlfa = FRlogic::Between(alfa, oldalfa);
  SetAlpha(tempAlfa);
  SetColor(colorR, colorG, colorB);
  SetBlend(ALPHABLEND);
  SetOrigin(0, 0);
  DrawRect(0, 0, 640, 480);
  SetColor(255, 255, 255);
  SetAlpha(1);
  return 0;
}
