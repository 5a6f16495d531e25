// Internal: the keyboard and joystick tables shared by the input files.
#pragma once

#include <cstdint>

namespace input_tables {

constexpr int KEY_COUNT = 256;
constexpr int JOY_BUTTONS = 32;

// Windows virtual-key code of an SDL scancode; 0 when the key has none.
int VirtualKeyOfScancode(int scancode);

// Keyboard: a press counts once; a press of a key that was held across a
// flush is ignored until the key has been released.
void KeyDownEvent(int vk);
void KeyUpEvent(int vk);
void FlushKeyTables();
void ClearKeyTables();

// Joystick 0 buttons: the same counting as keys.
void JoyButtonEvent(int button, bool down);
void ClearJoyButtons();

// Real device handling (joystick.cpp).
void OpenFirstJoystick();
void CloseJoystick();
bool HandleJoystickEvent(const void* sdlEvent);  // true when it was a joystick event
int RealJoyCount();
double RealJoyAxis(int axis);  // 0 = X, 1 = Y, already -1..1
double RealJoyHat();

// Scripted joystick of the test mode (headless_input.cpp).
bool ScriptedJoystick();
double ScriptedAxis(int axis);
double ScriptedHat();
void ResetScripted();
void ReleaseTappedKeys();

// Hat bits as SDL reports them (up 1, right 2, down 4, left 8) to a reading.
double HatReading(int bits);
// An axis value from SDL (-32768..32767) to -1..1.
double AxisReading(int value);

}  // namespace input_tables
