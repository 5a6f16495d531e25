/*
 * Runs its own frame loop until the screen is done. It fades in and animates the game-over group
 * on each logic tick. After 5 s or a fire press it starts a single fade-out, during which the
 * music volume drops. When that fade ends, the channel is silenced and stopped and the loop exits.
 */
#include "game/end_screen.h"

#include "effects/blink_group.h"
#include "effects/fade.h"
#include "effects/frlogic.h"
#include "state/globals.h"

namespace {
constexpr int kShowMs = 5000;
constexpr float kFadeSpeed = 0.09f;
// Multiplied into the volume on every logic step of the fade-out: after 10 steps, 0.8^10 leaves
// about 11% of the starting volume.
constexpr float kMusicFallPerStep = 0.8f;
}  // namespace

int MSNFindejuego(TChannel musicacanal, TSound musicasonido) {
  TGeneralFUndido FadeIn, Fadeout;
  TBlinkGroup imagen;
  int LanzarFadeout = 1;
  float TempVolumen = Volumen_Musica;
  const int TiempoEnPantalla = MilliSecs() + kShowMs;
  FlushKeys();
  FadeIn.Iniciar(kFadeSpeed, 0, 0, 0, 2);
  imagen.CrearElementosGameOver();
  FRlogic::start();
  imagen.updateObjeto();
  FadeIn.updateFader();

  for (;;) {
    FRlogic::update();
    Cls();
    const bool joyPressed = TieneJoystick == 1 && JoyDown(0, 0) && FadeIn.faderActivo == 0;
    if (FRlogic::LogicTick == 1) {
      if (FadeIn.faderActivo == 1) FadeIn.updateFader();
      if (Fadeout.faderActivo == 1) {
        Fadeout.updateFader();
        TempVolumen *= kMusicFallPerStep;
      }
      if (musicacanal) SetChannelVolume(musicacanal, TempVolumen);
      imagen.updateObjeto();
    }
    SetColor(255, 255, 255);
    imagen.renderObjeto();
    FadeIn.renderFader();
    Fadeout.renderFader();
    Flip(1);

    // LanzarFadeout lets either trigger start the fade-out only once, and neither acts before the
    // fade-in is over.
    if (MilliSecs() > TiempoEnPantalla && LanzarFadeout == 1 && FadeIn.faderActivo == 0) {
      Fadeout.Iniciar(kFadeSpeed, 0, 0, 0, 3);
      LanzarFadeout = 0;
    }
    // Asked every frame, so a press during the fade-in is used up there.
    const int fired = KeyHit(disparo1);
    if ((fired || joyPressed) && LanzarFadeout == 1 && FadeIn.faderActivo == 0) {
      Fadeout.Iniciar(kFadeSpeed, 0, 0, 0, 3);
      LanzarFadeout = 0;
    }
    if (Fadeout.FinalDeFade == 1) {
      if (musicacanal) {
        SetChannelVolume(musicacanal, 0);
        StopChannel(musicacanal);
      }
      musicacanal = nullptr;
      musicasonido = nullptr;
      break;
    }
  }
  return 0;
}
