// Stand-ins that keep the program usable until the real front-end screens
// arrive: a main menu on the front-end frame, and screens that return at once.
#include <memory>

#include "effects/blink_group.h"
#include "effects/fade.h"
#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "effects/menu_marker.h"
#include "frontend/screens.h"
#include "main/globals.h"
#include "main/program.h"
#include "platform/platform.h"

namespace {

constexpr int kF10 = 121;
// Milliseconds between two menu moves.
constexpr int kJoyDelay = 200;

struct MenuItem {
  const char* text;
  float x, y;
  int nextState;
};
// nextState holds the raw state numbers written to EstadodeJuego after the loop.
const MenuItem kItems[5] = {
    {"Start Game", 255, 260, 3}, {"Options", 280, 285, 4},    {"Define Keys", 250, 310, 2},
    {"Score Table", 250, 335, 5}, {"Exit Game", 265, 360, 6},
};

}  // namespace

int Menu_Principal() {
  TImage fondo = LoadImage("incbin::gfx_menus\\fondomenu.png");
  TImage marca1 = LoadImage("incbin::gfx_menus\\marca1.png");
  TImage marca2 = LoadImage("incbin::gfx_menus\\marca2.png");
  TImage estrella = LoadImage("incbin::gfx_gameover\\estrellaazul.png");
  TImage letras = LoadLetterSheet();
  TSound beep = LoadSound("incbin::sounds\\beep.ogg", 0);
  TChannel beepChannel;
  if (marca1) MidHandleImage(marca1);
  if (marca2) MidHandleImage(marca2);

  TBlinkGroup estrellas;
  AddMenuStarField(estrellas, estrella);
  TTextoGrafico opciones;
  if (letras)
    for (const MenuItem& item : kItems)
      opciones.crear(item.text, letras, item.x, item.y, 0.4f, 0.4f, 0.1f, 2, 64, 64, 1, 1, 0, 255, 0);
  TblinkMarca marca;
  // The marker gets its layers only when both pictures loaded.
  if (marca1 && marca2) {
    marca.crear(marca1, 0.09f, 1, 0.5f, LIGHTBLEND);
    marca.crear(marca1, 0.06f, 1, 0.5f, LIGHTBLEND);
    marca.crear(marca2, 0.2f, 1, 0.5f, LIGHTBLEND);
    marca.crear(marca2, 0.06f, 1, 0.5f, LIGHTBLEND);
  }

  int nivel = 1;
  TGeneralFUndido fadeIn, fadeOut;
  // Set to 0 once the closing fade starts, so further confirms are ignored.
  int lanzarFadeout = 1;
  FlushKeys();
  // No move is taken in the first 200 ms after entering.
  int timeToJoy = MilliSecs() + kJoyDelay;
  FRlogic::start();
  FRlogic::update();
  fadeIn.Iniciar(0.12f, 0, 0, 0, 2);
  FlushKeys();
  auto stepEffects = [&] {
    estrellas.updateObjeto();
    marca.update();
    opciones.update();
  };
  // One step before the loop, so the first frame already shows advanced fade and effects.
  fadeIn.updateFader();
  stepEffects();

  for (;;) {
    // Tested first on every frame, during either fade too.
    if (KeyHit(kF10)) WindowFullScreenSwap();
    FRlogic::update();
    int joyY = 0, hatY = 0, joyPressed = 0;
    if (TieneJoystick == 1) {
      joyPressed = (JoyDown(0, 0) && fadeIn.faderActivo == 0) ? 1 : 0;
      joyY = int(JoyY(0));
      if (TieneHat == 1) {
        double hat = JoyHat(0);
        // Only a hat reading of exactly 0.0 counts as up and exactly 0.5 as down; any other
        // reading moves nothing.
        if (hat == 0.0) hatY = -1;
        if (hat == 0.5) hatY = 1;
      }
    }
    Cls();
    // Moves are blocked while the closing fade runs and until the delay has passed, but not during
    // the fade-in.
    auto canMove = [&] { return MilliSecs() > timeToJoy && fadeOut.faderActivo == 0; };
    auto moved = [&] {
      // Held down, a direction repeats every 200 ms; since moved pushes timeToJoy forward, the up
      // test below fails in the same frame, so down wins when both are held.
      timeToJoy = MilliSecs() + kJoyDelay;
      if (beep) {
        beepChannel = CueSound(beep);
        SetChannelVolume(beepChannel, Volumen_FX);
        ResumeChannel(beepChannel);
      }
    };
    if ((KeyDown(TeclaDown) || joyY == 1 || hatY == 1) && canMove()) {
      nivel = nivel == 5 ? 1 : nivel + 1;
      moved();
    }
    if ((KeyDown(TeclaUp) || joyY == -1 || hatY == -1) && canMove()) {
      nivel = nivel == 1 ? 5 : nivel - 1;
      moved();
    }
    // Fades and effects advance only on logic ticks, while drawing happens every frame.
    if (FRlogic::LogicTick == 1) {
      if (fadeIn.faderActivo == 1) fadeIn.updateFader();
      if (fadeOut.faderActivo == 1) fadeOut.updateFader();
      stepEffects();
    }
    SetScale(1, 1);
    if (fondo) DrawImage(fondo, 0, 0, 0);
    estrellas.renderObjeto();
    SetScale(1, 1);
    SetBlend(ALPHABLEND);
    marca.Render(320, kItems[nivel - 1].y + 5);
    opciones.render();
    fadeIn.renderFader();
    fadeOut.renderFader();
    Flip(1);
    const int fired = KeyHit(disparo1);
    // A confirm counts only once the fade-in has finished.
    if ((fired || joyPressed) && lanzarFadeout == 1 && fadeIn.faderActivo == 0) {
      fadeOut.Iniciar(0.09f, 0, 0, 0, 3);
      lanzarFadeout = 0;
    }
    if (fadeOut.FinalDeFade == 1) break;
  }
  // The item under the marker when the closing fade ends decides the next state.
  EstadodeJuego = kItems[nivel - 1].nextState;
  FlushKeys();
  return 0;
}

int ConfigureKey() {
  // Returns to state 1 at once without showing anything.
  EstadodeJuego = 1;
  return 0;
}

int Options() {
  EstadodeJuego = 1;
  return 0;
}

int ExitGame() {
  // Asks the program to leave without changing EstadodeJuego.
  SalirAlSistema = 1;
  return 0;
}
