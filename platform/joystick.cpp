// Joystick 0 through SDL. A pad SDL knows is opened as a game controller so
// its buttons and d-pad land where players expect (A, B, X are indices 0, 1,
// 2, the player's buttons 1, 2, 3; the d-pad is the hat; the left stick is
// X/Y); anything else is read raw.
#include <SDL.h>

#include "platform/input_tables.h"

namespace {

SDL_GameController* controller = nullptr;
SDL_Joystick* joystick = nullptr;  // the raw device (also the controller's)
SDL_JoystickID instance = -1;

int ControllerButtonIndex(int button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return 0;
    case SDL_CONTROLLER_BUTTON_B: return 1;
    case SDL_CONTROLLER_BUTTON_X: return 2;
    case SDL_CONTROLLER_BUTTON_Y: return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 5;
    case SDL_CONTROLLER_BUTTON_BACK: return 6;
    case SDL_CONTROLLER_BUTTON_START: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 9;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 10;
    default: return -1;  // d-pad buttons feed the hat
  }
}

int ControllerDpadBits() {
  int bits = 0;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_UP)) bits |= SDL_HAT_UP;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) bits |= SDL_HAT_RIGHT;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) bits |= SDL_HAT_DOWN;
  if (SDL_GameControllerGetButton(controller, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) bits |= SDL_HAT_LEFT;
  return bits;
}

}  // namespace

namespace input_tables {

void OpenFirstJoystick() {
  if (joystick || !SDL_WasInit(SDL_INIT_JOYSTICK) || SDL_NumJoysticks() < 1) return;
  if (SDL_IsGameController(0)) {
    controller = SDL_GameControllerOpen(0);
    if (controller) joystick = SDL_GameControllerGetJoystick(controller);
  }
  if (!joystick) joystick = SDL_JoystickOpen(0);
  instance = joystick ? SDL_JoystickInstanceID(joystick) : -1;
}

void CloseJoystick() {
  if (controller)
    SDL_GameControllerClose(controller);
  else if (joystick)
    SDL_JoystickClose(joystick);
  controller = nullptr;
  joystick = nullptr;
  instance = -1;
  ClearJoyButtons();
}

bool HandleJoystickEvent(const void* raw) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
  switch (e.type) {
    case SDL_JOYDEVICEADDED:
      OpenFirstJoystick();
      return true;
    case SDL_JOYDEVICEREMOVED:
      if (e.jdevice.which == instance) {
        CloseJoystick();
        OpenFirstJoystick();  // another pad, if any, becomes joystick 0
      }
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (controller && e.cbutton.which == instance)
        JoyButtonEvent(ControllerButtonIndex(e.cbutton.button), e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      // A game controller reports its buttons through its own events.
      if (!controller && e.jbutton.which == instance) JoyButtonEvent(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      return true;
    default:
      return false;
  }
}

int RealJoyCount() { return SDL_WasInit(SDL_INIT_JOYSTICK) ? SDL_NumJoysticks() : 0; }

double RealJoyAxis(int axis) {
  if (controller)
    return AxisReading(SDL_GameControllerGetAxis(
        controller, axis == 0 ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY));
  if (joystick && SDL_JoystickNumAxes(joystick) > axis) return AxisReading(SDL_JoystickGetAxis(joystick, axis));
  return 0.0;
}

double RealJoyHat() {
  if (controller) return HatReading(ControllerDpadBits());
  if (joystick && SDL_JoystickNumHats(joystick) > 0) return HatReading(SDL_JoystickGetHat(joystick, 0));
  return -1.0;
}

}  // namespace input_tables
