/*
 * Implements the shared frame of the front-end screens: fades, joystick sampling, the
 * held-direction repeat, the confirm test and two frame loops. A direction or confirm may act only
 * after TimeToJoy has passed and before the closing fade starts, and each action pushes TimeToJoy
 * JoyDelay ms ahead. On each frame, RunMenuLoop and RunConfirmScreen advance the clock, sample the
 * joystick, step and draw, flip, and test for a confirm. Both loops end once CheckClosed sees that
 * the closing fade has finished.
 */
#include "frontend/screen_frame.h"

#include "effects/frlogic.h"
#include "effects/start_sound.h"
#include "state/assets.h"
#include "state/globals.h"

void ScreenFrame::LockDirections() { TimeToJoy = MilliSecs() + JoyDelay; }

void ScreenFrame::BuildStarField(const TImage& star) {
  if (star) AddMenuStarField(Estrellas, star);
}

void ScreenFrame::BuildMarker(const TImage& marca1, const TImage& marca2, float scale) {
  if (!marca1 || !marca2) return;
  MarcaOpciones.crear(marca1, 0.09f, 1, scale, LIGHTBLEND);
  MarcaOpciones.crear(marca1, 0.06f, 1, scale, LIGHTBLEND);
  MarcaOpciones.crear(marca2, 0.2f, 1, scale, LIGHTBLEND);
  MarcaOpciones.crear(marca2, 0.06f, 1, scale, LIGHTBLEND);
}

void ScreenFrame::LoadBeep() {
  BeepMenu = LoadSound(asset::sounds::beep, 0);
  BeepChannel = PrepareSound(BeepMenu, Volumen_FX);
}

void ScreenFrame::StartOpening(float speed) { FadeIn.Iniciar(speed, 0, 0, 0, 2); }

void ScreenFrame::StampClock() {
  FRlogic::start();
  FRlogic::update();
}

void ScreenFrame::SampleJoystick(JoystickAxes axes) {
  // All four values are cleared first, so without a joystick, or for an axis the screen does not
  // read, no stale direction stays held.
  ValorDeJoystickY = ValorDejoystickX = VAlorDeHatY = ValorDeHatX = 0;
  if (TieneJoystick != 1) return;
  // Button 1 counts only once the opening fade has ended.
  Joystick_pulsado = (JoyDown(0, 0) && FadeIn.faderActivo == 0) ? 1 : 0;
  // Truncation: only a full deflection counts.
  if (axes.vertical) ValorDeJoystickY = int(JoyY(0));
  if (axes.horizontal) ValorDejoystickX = int(JoyX(0));
  // The hat is read only when the joystick has one and the screen reads at least one axis.
  if (TieneHat != 1 || !(axes.vertical || axes.horizontal)) return;
  // Exact comparisons: diagonals and the centred -1 give nothing.
  const double hat = JoyHat(0);
  if (axes.vertical) {
    if (hat == 0.0) VAlorDeHatY = -1;
    if (hat == 0.5) VAlorDeHatY = 1;
  }
  if (axes.horizontal) {
    if (hat == 0.25) ValorDeHatX = 1;
    if (hat == 0.75) ValorDeHatX = -1;
  }
}

bool ScreenFrame::Held(Direction d) const {
  switch (d) {
    case Direction::Down:
      return KeyDown(TeclaDown) || ValorDeJoystickY == 1 || VAlorDeHatY == 1;
    case Direction::Up:
      return KeyDown(TeclaUp) || ValorDeJoystickY == -1 || VAlorDeHatY == -1;
    case Direction::Left:
      return KeyDown(TeclaLeft) || ValorDejoystickX == -1 || ValorDeHatX == -1;
    case Direction::Right:
      return KeyDown(Teclaright) || ValorDejoystickX == 1 || ValorDeHatX == 1;
  }
  return false;
}

bool ScreenFrame::DirectionMayAct() const { return MilliSecs() > TimeToJoy && Fadeout.faderActivo == 0; }

bool ScreenFrame::TryDirection(Direction d, const std::function<bool()>& step) {
  if (!Held(d) || !DirectionMayAct()) return false;
  const bool changed = step ? step() : false;
  // The deadline is renewed whether or not the step changed anything, so a held direction repeats
  // every JoyDelay ms. For example, a direction held at t=1000 with the deadline passed acts then,
  // and next after 1200.
  TimeToJoy = MilliSecs() + JoyDelay;
  if (changed) Beep();
  return true;
}

void ScreenFrame::Beep() {
  if (BeepMenu) ReplaceSound(BeepChannel, BeepMenu, Volumen_FX);
}

void ScreenFrame::StepFades() {
  if (Fadeout.faderActivo == 1) Fadeout.updateFader();
  if (FadeIn.faderActivo == 1) FadeIn.updateFader();
}

void ScreenFrame::StepEffects() {
  Estrellas.updateObjeto();
  GlowDeTitulos.update();
  MarcaOpciones.update();
}

void ScreenFrame::DrawFades() {
  FadeIn.renderFader();
  Fadeout.renderFader();
}

bool ScreenFrame::ConfirmPressed(bool needDeadline, const std::function<bool()>& extra) {
  // The key is taken before any early return, so a press made while a confirm is refused is used
  // up rather than kept for later.
  const int fired = KeyHit(disparo1);
  if (!(fired || Joystick_pulsado == 1)) return false;
  // A confirm is refused after the closing fade has started and while the opening fade runs.
  if (LanzarFadeout != 1 || FadeIn.faderActivo != 0) return false;
  if (extra && !extra()) return false;
  if (needDeadline) {
    if (MilliSecs() <= TimeToJoy) return false;
    TimeToJoy = MilliSecs() + JoyDelay;
  }
  return true;
}

void ScreenFrame::StartClosing(float speed) {
  Fadeout.Iniciar(speed, 0, 0, 0, 3);
  // Clearing LanzarFadeout makes ConfirmPressed refuse every later confirm.
  LanzarFadeout = 0;
}

bool ScreenFrame::CheckClosed() {
  // OpcionElegida is never cleared here, so once it is set the loop condition stays false.
  if (Fadeout.FinalDeFade == 1) OpcionElegida = 1;
  return OpcionElegida == 1;
}

void RunMenuLoop(ScreenFrame& frame, const MenuLoopHooks& hooks) {
  while (frame.OpcionElegida == 0) {
    // beforeClock runs before the clock update, so its keys act even on frames without a logic
    // step.
    if (hooks.beforeClock) hooks.beforeClock();
    FRlogic::update();
    frame.SampleJoystick(hooks.axes);
    Cls();
    // Directions are polled every frame, while fades, effects and logicStep advance only on a
    // logic tick.
    if (hooks.directions) hooks.directions();
    if (FRlogic::LogicTick == 1) {
      frame.StepFades();
      frame.StepEffects();
      if (hooks.logicStep) hooks.logicStep();
    }
    if (hooks.draw) hooks.draw();
    frame.DrawFades();
    Flip(hooks.flipSync);
    // The confirm test follows Flip, so it sees presses made while the frame was presented. A
    // screen's own confirm hook replaces the shared test entirely.
    if (hooks.confirm)
      hooks.confirm();
    else if (frame.ConfirmPressed(hooks.confirmNeedsDeadline, hooks.mayConfirm) && hooks.onConfirm)
      hooks.onConfirm();
    frame.CheckClosed();
  }
}

TImage LoadCentredPicture(const char* name) {
  TImage image = LoadImage(name);
  if (image) MidHandleImage(image);
  return image;
}

// Each pointer must be non-null; only the image it holds is checked.
void DrawCentredPictures(std::initializer_list<const CentredPicture*> pictures) {
  for (const CentredPicture* p : pictures)
    if (p->image) DrawImage(p->image, p->x, p->y, 0);
}

void RunConfirmScreen(ScreenFrame& frame, JoystickAxes axes, const std::function<void()>& directions,
                      const std::function<void()>& draw) {
  while (frame.OpcionElegida == 0) {
    FRlogic::update();
    frame.SampleJoystick(axes);
    if (directions) directions();
    // Only the fades advance here, and Cls comes after them; in RunMenuLoop, Cls comes before the
    // directions.
    if (FRlogic::LogicTick == 1) frame.StepFades();
    Cls();
    if (draw) draw();
    frame.DrawFades();
    Flip(1);
    if (frame.ConfirmPressed(true)) frame.StartClosing(0.3f);
    frame.CheckClosed();
  }
}
