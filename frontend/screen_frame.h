// The frame every front-end screen shares: opening and closing fades, held
// directions that repeat every 200 ms, the confirm rule, the star field,
// the selection marker, the title glows and the beep. A screen keeps one
// ScreenFrame, builds its own content, and either runs RunMenuLoop with its
// hooks or calls the steps itself where its frame differs.
#pragma once

#include <functional>

#include "effects/blink_group.h"
#include "effects/fade.h"
#include "effects/menu_marker.h"
#include "platform/platform.h"

enum class Direction { Down, Up, Left, Right };

// Which joystick axes a screen reads (the vertical ones, the horizontal ones, or both).
struct JoystickAxes {
  bool vertical = true;
  bool horizontal = false;
};

struct ScreenFrame {
  TGeneralFUndido FadeIn;
  TGeneralFUndido Fadeout;
  int LanzarFadeout = 1;  // 1 while the closing fade may still be started
  int OpcionElegida = 0;  // 1 once the closing fade has ended
  int JoyDelay = 200;
  int TimeToJoy = 0;
  int Joystick_pulsado = 0;
  int ValorDeJoystickY = 0, ValorDejoystickX = 0;
  int VAlorDeHatY = 0, ValorDeHatX = 0;
  TBlinkGroup Estrellas;
  TblinkMenus GlowDeTitulos;
  TblinkMarca MarcaOpciones;
  TSound BeepMenu;
  TChannel BeepChannel;

  // No direction acts until JoyDelay ms from now.
  void LockDirections();
  // The menu star field; nothing when the star did not load.
  void BuildStarField(const TImage& star);
  // The selection marker's usual four glows at `scale`; none unless both
  // pictures loaded.
  void BuildMarker(const TImage& marca1, const TImage& marca2, float scale);
  // Loads the beep and cues its (never resumed) first channel.
  void LoadBeep();
  // A reveal from black at `speed` per logic step.
  void StartOpening(float speed);
  // FRlogic.start then FRlogic.update: a backlog already owed stays owed.
  static void StampClock();

  // Frame step: joystick 0 into the direction values and Joystick_pulsado.
  // Reads nothing at all without a joystick; the hat only with one.
  void SampleJoystick(JoystickAxes axes);
  // The key, stick or hat for `d` is held.
  bool Held(Direction d) const;
  // The deadline has passed and the closing fade has not started.
  bool DirectionMayAct() const;
  // When `d` is held and may act: runs `step` (true when the selection
  // changed), renews the deadline and beeps on a change. True when it acted.
  bool TryDirection(Direction d, const std::function<bool()>& step);
  // A fresh beep; dropping the previous channel cuts a beep still sounding.
  void Beep();

  // One logic step of the fades that run, then of stars, glows and marker.
  void StepFades();
  void StepEffects();
  void DrawFades();

  // KeyHit(disparo1) is asked on every call so presses never pile up. True on
  // a press (or joystick button 1, index 0) that may start the closing fade and meets
  // `extra`; with `needDeadline` also only past the direction deadline,
  // which it then renews.
  bool ConfirmPressed(bool needDeadline = false, const std::function<bool()>& extra = {});
  // The closing fade to black; no direction or confirm acts afterwards.
  void StartClosing(float speed);
  // Marks the loop to end once the closing fade has reported its end.
  bool CheckClosed();
};

// Hooks of a menu-like screen for RunMenuLoop. Unset hooks do nothing.
struct MenuLoopHooks {
  JoystickAxes axes;
  std::function<void()> beforeClock;  // keys that act at once (F10)
  std::function<void()> directions;   // TryDirection calls in down, up, left, right order
  std::function<void()> logicStep;    // the screen's own per-step work (texts)
  std::function<void()> draw;         // everything below the fades
  std::function<bool()> mayConfirm;   // a further confirm condition
  std::function<void()> onConfirm;    // what a confirm does (one that leaves starts the closing fade)
  bool confirmNeedsDeadline = false;
  std::function<void()> confirm;  // a screen's own confirm test in place of the shared one
  int flipSync = 1;               // Flip(1) waits for the vertical blank; -1 paces by software
};

// Runs frames until the closing fade has ended. The screen has done its
// entry (content, opening fade, clock stamp and its first logic step).
void RunMenuLoop(ScreenFrame& frame, const MenuLoopHooks& hooks);

// Pictures of a message screen drawn at their centres when they loaded.
struct CentredPicture {
  TImage image;
  float x = 320, y = 240;
};
TImage LoadCentredPicture(const char* name);
void DrawCentredPictures(std::initializer_list<const CentredPicture*> pictures);

// The loop of a screen that shows its pictures and waits for one confirm:
// reveal at 0.4, a confirm past the opening fade and the 200 ms lock, cover
// at 0.3. `directions` runs after the joystick was sampled (may be unset).
void RunConfirmScreen(ScreenFrame& frame, JoystickAxes axes, const std::function<void()>& directions,
                      const std::function<void()>& draw);
