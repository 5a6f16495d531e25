/*
 * Defines the program-wide variables with their starting values. ResetProgramGlobals writes the
 * same values back, so the two lists must stay matched for a reset to reproduce the start-up
 * state.
 */
#include "state/globals.h"

int TeclaUp = DEFAULT_UP;
int TeclaDown = DEFAULT_DOWN;
int TeclaLeft = DEFAULT_LEFT;
int Teclaright = DEFAULT_RIGHT;
int disparo1 = DEFAULT_BUTTON1;
int disparo2 = DEFAULT_BUTTON2;
int disparo3 = DEFAULT_BUTTON3;

float Volumen_FX = 0.8f;
float Volumen_Musica = 1.0f;

int IndexTEma = 1;
int TieneJoystick = 0;
int TieneHat = 0;
int EnPausa = 0;
// Starts at 1, the window mode, so that the single start-up call to WindowFullScreenSwap flips it
// to full screen.
int ModoVentana = 1;
int cdrom = 0;
int EstadodeJuego = GameState::MainMenu;
int SalirAlSistema = 0;

void ResetProgramGlobals() {
  TeclaUp = DEFAULT_UP;
  TeclaDown = DEFAULT_DOWN;
  TeclaLeft = DEFAULT_LEFT;
  Teclaright = DEFAULT_RIGHT;
  disparo1 = DEFAULT_BUTTON1;
  disparo2 = DEFAULT_BUTTON2;
  disparo3 = DEFAULT_BUTTON3;
  Volumen_FX = 0.8f;
  Volumen_Musica = 1.0f;
  IndexTEma = 1;
  TieneJoystick = 0;
  TieneHat = 0;
  EnPausa = 0;
  ModoVentana = 1;
  cdrom = 0;
  EstadodeJuego = GameState::MainMenu;
  SalirAlSistema = 0;
}
