// Full-screen colour fade: one object per fade. A screen starts its opening
// fade as a reveal (mode 2) and its closing fade as a cover (mode 3), steps
// them on logic steps and draws them over everything else.
#pragma once

class TGeneralFUndido {
 public:
  float alfa = 0.0f;     // runs outside 0..1 (up to 1.6, below 0); drawing clamps it
  float oldalfa = 0.0f;
  float fadespeed = 0.0f;
  int colorR = 0, colorG = 0, colorB = 0;
  int direccion = 1;  // kept for the record layout; no mode reads it
  int modo = 0;       // 2 reveal, 3 cover, 0 never started
  int faderActivo = 0;
  int FinalDeFade = 0;  // latches at the end; Iniciar never clears it

  int Iniciar(float velocidadFader, int R, int G, int B, int Modob);
  int updateFader();  // one logic step
  int renderFader();  // the whole screen in the fade colour; leaves alpha blend, origin 0,0
};
