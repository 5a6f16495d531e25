// Keyboard and joystick tables fed from SDL events. We keep our own tables
// because synthetic events do not reach SDL's keyboard state, and because a
// key held across a flush must stay silent until it is released.
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input_tables.h"
#include "platform/internal.h"

namespace {

struct PressTable {
  bool held = false;
  bool ignoreUntilUp = false;  // held across a flush
  int hits = 0;
};

PressTable keys[input_tables::KEY_COUNT];
// Set from a focus gain to the end of that poll: SDL reports the keys held
// at that moment as fresh key-downs right after the focus event, and a key
// held across a focus change must count only after a new press.
bool focusJustGained = false;
PressTable joyButtons[input_tables::JOY_BUTTONS];

void Press(PressTable& t) {
  if (t.ignoreUntilUp || t.held) return;
  t.held = true;
  ++t.hits;
}

void Release(PressTable& t) {
  t.held = false;
  t.ignoreUntilUp = false;
}

void Flush(PressTable& t) {
  if (t.held) t.ignoreUntilUp = true;
  t.held = false;
  t.hits = 0;
}

bool ValidKey(int vk) { return vk >= 0 && vk < input_tables::KEY_COUNT; }
bool ValidButton(int b) { return b >= 0 && b < input_tables::JOY_BUTTONS; }

}  // namespace

namespace input_tables {

void KeyDownEvent(int vk) {
  if (ValidKey(vk) && vk != 0) Press(keys[vk]);
}
void KeyUpEvent(int vk) {
  if (ValidKey(vk) && vk != 0) Release(keys[vk]);
}
void FlushKeyTables() {
  for (auto& k : keys) Flush(k);
}
void ClearKeyTables() {
  for (auto& k : keys) k = PressTable{};
}
void JoyButtonEvent(int button, bool down) {
  if (!ValidButton(button)) return;
  if (down)
    Press(joyButtons[button]);
  else
    Release(joyButtons[button]);
}
void ClearJoyButtons() {
  for (auto& b : joyButtons) b = PressTable{};
}

double HatReading(int bits) {
  const bool up = bits & SDL_HAT_UP, right = bits & SDL_HAT_RIGHT;
  const bool down = bits & SDL_HAT_DOWN, left = bits & SDL_HAT_LEFT;
  if (up && right) return 0.125;
  if (right && down) return 0.375;
  if (down && left) return 0.625;
  if (left && up) return 0.875;
  if (up) return 0.0;
  if (right) return 0.25;
  if (down) return 0.5;
  if (left) return 0.75;
  return -1.0;
}

double AxisReading(int value) { return std::clamp(value / 32767.0, -1.0, 1.0); }

}  // namespace input_tables

int KeyHit(int code) {
  if (!ValidKey(code)) return 0;
  int n = keys[code].hits;
  keys[code].hits = 0;
  return n;
}

bool KeyDown(int code) { return ValidKey(code) && keys[code].held; }

void FlushKeys() { input_tables::FlushKeyTables(); }

int JoyCount() {
  if (input_tables::ScriptedJoystick()) return 1;
  return input_tables::RealJoyCount();
}

bool JoyDown(int button, int port) { return port == 0 && ValidButton(button) && joyButtons[button].held; }

int JoyHit(int button, int port) {
  if (port != 0 || !ValidButton(button)) return 0;
  int n = joyButtons[button].hits;
  joyButtons[button].hits = 0;
  return n;
}

double JoyX(int port) {
  if (port != 0) return 0.0;
  return input_tables::ScriptedJoystick() ? input_tables::ScriptedAxis(0) : input_tables::RealJoyAxis(0);
}

double JoyY(int port) {
  if (port != 0) return 0.0;
  return input_tables::ScriptedJoystick() ? input_tables::ScriptedAxis(1) : input_tables::RealJoyAxis(1);
}

double JoyHat(int port) {
  if (port != 0) return -1.0;
  return input_tables::ScriptedJoystick() ? input_tables::ScriptedHat() : input_tables::RealJoyHat();
}

void PollSystem() {
  // Safe before (or without) SDL: the event queue exists only once the
  // events subsystem is up.
  if (SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) platform_internal::HandleEvent(event);
  }
  focusJustGained = false;
  input_tables::ReleaseTappedKeys();
}

namespace platform_internal {

void InitInput() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  input_tables::OpenFirstJoystick();
}

void HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN: {
      // Auto-repeat neither counts nor sets the held state again.
      if (event.key.repeat) return;
      const int vk = input_tables::VirtualKeyOfScancode(event.key.keysym.scancode);
      if (focusJustGained) {
        if (ValidKey(vk) && vk != 0) keys[vk].ignoreUntilUp = true;
        return;
      }
      input_tables::KeyDownEvent(vk);
      return;
    }
    case SDL_KEYUP:
      input_tables::KeyUpEvent(input_tables::VirtualKeyOfScancode(event.key.keysym.scancode));
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
        FlushKeys();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusJustGained = true;
      return;
    default:
      // SDL_QUIT and window close requests are ignored: the game leaves only
      // through its own exit screen.
      input_tables::HandleJoystickEvent(&event);
      return;
  }
}

void ResetInput() {
  focusJustGained = false;
  input_tables::ClearKeyTables();
  input_tables::ClearJoyButtons();
  input_tables::ResetScripted();
}

}  // namespace platform_internal
