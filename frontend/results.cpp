#include "frontend/results.h"

#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "frontend/screen_frame.h"
#include "state/assets.h"
#include "state/globals.h"
#include "platform/platform.h"

namespace {

constexpr int kGlyphs = 36;
constexpr int kMaxName = 10;
constexpr int kMinName = 3;
constexpr int kNameX = 235;
constexpr int kSlotPitch = 15;

int Digits(int value) { return int(std::to_string(value).size()); }

}  // namespace

char GlyphCharacter(int caracterframe) {
  return char(caracterframe < 10 ? 48 + caracterframe : 55 + caracterframe);
}

int ScorePad(int value) { return 15 * (10 - Digits(value)); }

std::string Resultados(int Puntuacion, int Eposicion) {
  ScreenFrame frame;
  TImage letras = LoadLetterSheet();
  TImage estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  TImage fondo = LoadImage(asset::gfx_menus::fondoesta);
  TSound ganador = LoadSound(asset::bso::ganador, 0);
  frame.LockDirections();
  std::string ConstruirCadena;
  int caracterframe = 10;
  int avanceNombre = kNameX;
  int joystick_pulsado2 = 0;
  TChannel GanadorCHannel;
  TTextoGrafico OpcionesMenu, NuevoNombre;
  if (letras) MidHandleImage(letras);

  const int Intable = (Eposicion > 0 && Eposicion < 11) ? 1 : 0;
  const int HiScore = Eposicion == 1 ? 1 : 0;
  int Terminado = 0;
  const int pad = ScorePad(Puntuacion);
  const std::string scoreText = std::to_string(Puntuacion);

  auto text = [&](const std::string& t, float x, float y, float scale, int r, int g, int b) {
    if (letras) OpcionesMenu.crear(t, letras, x, y, scale, scale, 0.1f, 2, 64, 64, 1, 1, r, g, b);
  };
  if (Intable && !HiScore) text("well done", 225, 100, 0.6f, 255, 0, 255);
  if (!Intable) {
    text("not bad but Try again", 110, 200, 0.6f, 255, 0, 255);
    text("your score", 140, 240, 0.4f, 0, 255, 0);
    text(scoreText, float(350 + pad), 240, 0.4f, 0, 255, 0);
    Terminado = 1;
  }
  if (HiScore) {
    text("congratulations", 160, 100, 0.6f, 255, 0, 100);
    text("You can upload your score from score TAble screen ", 40, 360, 0.3f, 255, 0, 0);
  }
  if (Intable) {
    text("your score", 60, 190, 0.4f, 0, 255, 0);
    text(scoreText, float(430 + pad), 190, 0.4f, 0, 255, 0);
    text("Best score table position", 60, 215, 0.4f, 0, 255, 0);
    text(std::to_string(Eposicion), Eposicion >= 10 ? 547 : 563, 215, 0.4f, 0, 255, 0);
    text("Enter Your Name ", 196, 270, 0.4f, 210, 100, 10);
    text("Left delete             button 2 accept character", 45, 400, 0.3f, 80, 80, 255);
    text("up down change              button 1 Finish entry", 45, 425, 0.3f, 80, 80, 255);
  }

  if (HiScore && ganador) {
    GanadorCHannel = CueSound(ganador);
    SetChannelVolume(GanadorCHannel, Volumen_Musica);
    ResumeChannel(GanadorCHannel);
  }
  if (Intable) OpcionesMenu.update();
  frame.BuildStarField(estrella);
  frame.StartOpening(0.15f);
  ScreenFrame::StampClock();
  auto stepTexts = [&] {
    frame.Estrellas.updateObjeto();
    OpcionesMenu.update();
    NuevoNombre.update();
  };
  frame.StepFades();
  stepTexts();

  auto rebuildName = [&] {
    ClearList(NuevoNombre.listaFrase);
    if (letras)
      NuevoNombre.crear(ConstruirCadena, letras, kNameX, 300, 0.4f, 0.4f, 0.1f, 2, 64, 64, 1, 1, 255, 0, 255);
  };
  auto deadlinePassed = [&] { return MilliSecs() > frame.TimeToJoy; };
  auto renew = [&] { frame.TimeToJoy = MilliSecs() + frame.JoyDelay; };
  const int nameRoomLeft = kMaxName - 1;  // a glyph can be offered while the name has at most nine

  while (frame.OpcionElegida == 0) {
    Cls();
    if (fondo) DrawImage(fondo, 0, 0, 0);
    FRlogic::update();
    frame.SampleJoystick(JoystickAxes{true, true});
    joystick_pulsado2 = 0;
    if (TieneJoystick == 1) joystick_pulsado2 = (JoyDown(1, 0) && frame.FadeIn.faderActivo == 0) ? 1 : 0;

    if (Intable == 1 && Terminado == 0) {
      const int len = int(ConstruirCadena.size());
      if (frame.Held(Direction::Down) && frame.DirectionMayAct() && len <= nameRoomLeft) {
        caracterframe = caracterframe == kGlyphs - 1 ? 0 : caracterframe + 1;
        renew();
      }
      if (frame.Held(Direction::Up) && frame.DirectionMayAct() && len <= nameRoomLeft) {
        caracterframe = caracterframe == 0 ? kGlyphs - 1 : caracterframe - 1;
        renew();
      }
      if ((KeyDown(disparo2) || joystick_pulsado2 == 1) && deadlinePassed()) {
        if (int(ConstruirCadena.size()) <= nameRoomLeft) {
          ConstruirCadena += GlyphCharacter(caracterframe);
          avanceNombre += kSlotPitch;
          rebuildName();
        }
        renew();
      }
      if ((KeyDown(disparo1) || frame.Joystick_pulsado == 1) && int(ConstruirCadena.size()) >= kMinName)
        Terminado = 1;
      if (frame.Held(Direction::Left) && frame.DirectionMayAct() && !ConstruirCadena.empty()) {
        ConstruirCadena.pop_back();
        avanceNombre -= kSlotPitch;
        rebuildName();
        renew();
      }
    }

    // The glyph on offer, behind the stars and the slots.
    if (Intable == 1 && int(ConstruirCadena.size()) <= nameRoomLeft && letras) {
      SetScale(0.5, 0.5);
      SetColor(255, 150, 255);
      SetBlend(LIGHTBLEND);
      DrawImage(letras, avanceNombre, 300, caracterframe);
      SetScale(1, 1);
      SetColor(255, 255, 255);
      SetBlend(ALPHABLEND);
    }
    if (FRlogic::LogicTick == 1) {
      frame.StepFades();
      stepTexts();
    }
    frame.Estrellas.renderObjeto();
    if (Intable == 1) {
      // Additive, as the star field leaves the blend mode.
      SetBlend(LIGHTBLEND);
      SetAlpha(0.4);
      for (int k = 0; k < kMaxName; ++k) {
        SetColor(0, 0, 255);
        DrawRect(228 + kSlotPitch * k, 288, 14, 10);
        SetColor(0, 0, 180);
        DrawRect(228 + kSlotPitch * k, 298, 14, 15);
      }
      SetAlpha(1);
      SetColor(255, 255, 255);
      NuevoNombre.render();
    }
    OpcionesMenu.render();
    frame.DrawFades();
    Flip(1);

    const int fired1 = KeyHit(disparo1);
    int fired2 = 0;
    if (!fired1 && frame.Joystick_pulsado == 0) fired2 = KeyHit(disparo2);
    // Presses arrive while the frame is presented, so a Button1 press is seen
    // here before the held test above could finish the name: let the press
    // itself finish it, so one press finishes and leaves together.
    if (fired1 && Intable == 1 && Terminado == 0 && int(ConstruirCadena.size()) >= kMinName) Terminado = 1;
    if ((fired1 || fired2 || frame.Joystick_pulsado == 1 || joystick_pulsado2 == 1) && frame.LanzarFadeout == 1 &&
        frame.FadeIn.faderActivo == 0 && Terminado == 1)
      frame.StartClosing(0.1f);
    frame.CheckClosed();
  }
  StopChannel(GanadorCHannel);  // the jingle ends with the screen; a dropped one-shot would play on
  return Intable == 1 ? ConstruirCadena : std::string();
}
