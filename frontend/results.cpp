#include "frontend/results.h"

#include "effects/frlogic.h"
#include "effects/letter_text.h"
#include "effects/start_sound.h"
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

constexpr LetterStyle kCheer{.scale = 0.6f, .colour = kTitleMagenta};
constexpr LetterStyle kFirstPlace{.scale = 0.6f, .colour = {255, 0, 100}};
constexpr LetterStyle kFigure{.scale = 0.4f, .colour = kItemGreen};
constexpr LetterStyle kUploadHint{.scale = 0.3f, .colour = {255, 0, 0}};
constexpr LetterStyle kPrompt{.scale = 0.4f, .colour = kValueOrange};
constexpr LetterStyle kHelp{.scale = 0.3f, .colour = {80, 80, 255}};
constexpr LetterStyle kName{.scale = 0.4f, .colour = kTitleMagenta};

int Digits(int value) { return int(std::to_string(value).size()); }

}  // namespace

char GlyphCharacter(int caracterframe) {
  return char(caracterframe < 10 ? 48 + caracterframe : 55 + caracterframe);
}

int ScorePad(int value) { return 15 * (10 - Digits(value)); }

namespace {

struct ResultsScreen {
  ScreenFrame frame;
  TImage letras, estrella, fondo;
  TSound ganador;
  TChannel GanadorCHannel;  // the first-place jingle
  int Intable = 0;    // 1 when the game entered the table: a name is asked for
  int HiScore = 0;    // 1 for first place
  int Terminado = 0;  // 1 once the name is finished (or none is needed)
  std::string ConstruirCadena;  // the name so far
  int caracterframe = 10;       // the glyph offered next: letter-sheet cell 0..35, starting at A
  int avanceNombre = kNameX;    // x of the offered glyph, one slot after the name
  int joystick_pulsado2 = 0;    // joystick button 2 (index 1) held past the opening fade
  TTextoGrafico OpcionesMenu, NuevoNombre;

  void Enter(int Puntuacion, int Eposicion);
  void AddTexts(int Puntuacion, int Eposicion);
  void RebuildName();
  void EnterName();
  void StepTexts();
  void Draw();
  void DrawOfferedGlyph();
  void DrawSlots();
  void Confirm();
  int NameLength() const { return int(ConstruirCadena.size()); }
  bool RoomForAGlyph() const { return NameLength() <= kMaxName - 1; }
};

void ResultsScreen::Enter(int Puntuacion, int Eposicion) {
  letras = LoadLetterSheet();
  estrella = LoadImage(asset::gfx_gameover::estrellaazul);
  fondo = LoadImage(asset::gfx_menus::fondoesta);
  ganador = LoadSound(asset::bso::ganador, 0);
  frame.LockDirections();
  if (letras) MidHandleImage(letras);
  Intable = (Eposicion > 0 && Eposicion < 11) ? 1 : 0;
  HiScore = Eposicion == 1 ? 1 : 0;
  AddTexts(Puntuacion, Eposicion);
  if (Intable == 0) Terminado = 1;
  if (HiScore) GanadorCHannel = StartSound(ganador, Volumen_Musica);
  if (Intable) OpcionesMenu.update();
  frame.BuildStarField(estrella);
  frame.StartOpening(0.15f);
  ScreenFrame::StampClock();
  frame.StepFades();
  StepTexts();
  // Unlike the menus, no FlushKeys: a key held from the game counts.
}

void ResultsScreen::AddTexts(int Puntuacion, int Eposicion) {
  auto text = [&](const std::string& t, float x, float y, const LetterStyle& style) {
    if (letras) OpcionesMenu.crear(t, letras, x, y, style);
  };
  const int pad = ScorePad(Puntuacion);
  const std::string scoreText = std::to_string(Puntuacion);
  if (Intable && !HiScore) text("well done", 225, 100, kCheer);
  if (!Intable) {
    text("not bad but Try again", 110, 200, kCheer);
    text("your score", 140, 240, kFigure);
    text(scoreText, float(350 + pad), 240, kFigure);
  }
  if (HiScore) {
    text("congratulations", 160, 100, kFirstPlace);
    text("You can upload your score from score TAble screen ", 40, 360, kUploadHint);
  }
  if (Intable) {
    text("your score", 60, 190, kFigure);
    text(scoreText, float(430 + pad), 190, kFigure);
    text("Best score table position", 60, 215, kFigure);
    text(std::to_string(Eposicion), Eposicion >= 10 ? 547 : 563, 215, kFigure);
    text("Enter Your Name ", 196, 270, kPrompt);
    text("Left delete             button 2 accept character", 45, 400, kHelp);
    text("up down change              button 1 Finish entry", 45, 425, kHelp);
  }
}

void ResultsScreen::RebuildName() {
  ClearList(NuevoNombre.listaFrase);
  if (letras) NuevoNombre.crear(ConstruirCadena, letras, kNameX, 300, kName);
}

// Down and up change the offered glyph, Button2 appends it, Button1
// finishes a name of three or more, left deletes. Each step that acts
// (all but finishing) waits for and renews the 200 ms deadline.
void ResultsScreen::EnterName() {
  joystick_pulsado2 = 0;
  if (TieneJoystick == 1) joystick_pulsado2 = (JoyDown(1, 0) && frame.FadeIn.faderActivo == 0) ? 1 : 0;
  if (Intable != 1 || Terminado != 0) return;
  auto renew = [&] { frame.TimeToJoy = MilliSecs() + frame.JoyDelay; };
  if (frame.Held(Direction::Down) && frame.DirectionMayAct() && RoomForAGlyph()) {
    caracterframe = caracterframe == kGlyphs - 1 ? 0 : caracterframe + 1;
    renew();
  }
  if (frame.Held(Direction::Up) && frame.DirectionMayAct() && RoomForAGlyph()) {
    caracterframe = caracterframe == 0 ? kGlyphs - 1 : caracterframe - 1;
    renew();
  }
  if ((KeyDown(disparo2) || joystick_pulsado2 == 1) && MilliSecs() > frame.TimeToJoy) {
    if (RoomForAGlyph()) {
      ConstruirCadena += GlyphCharacter(caracterframe);
      avanceNombre += kSlotPitch;
      RebuildName();
    }
    renew();
  }
  if ((KeyDown(disparo1) || frame.Joystick_pulsado == 1) && NameLength() >= kMinName) Terminado = 1;
  if (frame.Held(Direction::Left) && frame.DirectionMayAct() && !ConstruirCadena.empty()) {
    ConstruirCadena.pop_back();
    avanceNombre -= kSlotPitch;
    RebuildName();
    renew();
  }
}

void ResultsScreen::StepTexts() {
  frame.Estrellas.updateObjeto();
  OpcionesMenu.update();
  NuevoNombre.update();
}

void ResultsScreen::Draw() {
  if (fondo) DrawImage(fondo, 0, 0, 0);
  DrawOfferedGlyph();
  frame.Estrellas.renderObjeto();
  if (Intable == 1) {
    DrawSlots();
    NuevoNombre.render();
  }
  OpcionesMenu.render();
}

// The glyph on offer, behind the stars and the slots.
void ResultsScreen::DrawOfferedGlyph() {
  if (Intable != 1 || !RoomForAGlyph() || !letras) return;
  SetScale(0.5, 0.5);
  SetColor(255, 150, 255);
  SetBlend(LIGHTBLEND);
  DrawImage(letras, avanceNombre, 300, caracterframe);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  SetBlend(ALPHABLEND);
}

// Ten boxes for the name's characters, additive as the star field leaves it.
void ResultsScreen::DrawSlots() {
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
}

// Leaves once the name is finished, on a fresh Button1 or Button2 press or
// either joystick button held. Button2 is asked only when Button1 and
// joystick button 1 (index 0) gave nothing.
void ResultsScreen::Confirm() {
  const int fired1 = KeyHit(disparo1);
  int fired2 = 0;
  if (!fired1 && frame.Joystick_pulsado == 0) fired2 = KeyHit(disparo2);
  // Presses arrive while the frame is presented, so a Button1 press is seen
  // here before the held test above could finish the name: let the press
  // itself finish it, so one press finishes and leaves together.
  if (fired1 && Intable == 1 && Terminado == 0 && NameLength() >= kMinName) Terminado = 1;
  if ((fired1 || fired2 || frame.Joystick_pulsado == 1 || joystick_pulsado2 == 1) && frame.LanzarFadeout == 1 &&
      frame.FadeIn.faderActivo == 0 && Terminado == 1)
    frame.StartClosing(0.1f);
}

}  // namespace

std::string Resultados(int Puntuacion, int Eposicion) {
  ResultsScreen screen;
  screen.Enter(Puntuacion, Eposicion);
  MenuLoopHooks hooks;
  hooks.axes = JoystickAxes{true, true};
  hooks.directions = [&] { screen.EnterName(); };
  hooks.logicStep = [&] {
    screen.OpcionesMenu.update();
    screen.NuevoNombre.update();
  };
  hooks.draw = [&] { screen.Draw(); };
  hooks.confirm = [&] { screen.Confirm(); };
  RunMenuLoop(screen.frame, hooks);
  StopChannel(screen.GanadorCHannel);  // the jingle ends with the screen; a dropped one-shot would play on
  return screen.Intable == 1 ? screen.ConstruirCadena : std::string();
}
