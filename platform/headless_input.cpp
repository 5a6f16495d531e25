// Scripted keyboard and joystick of the test mode. Scripted presses go
// through the same tables as real events, so flush and hit counting behave
// exactly as for a player.
#include <algorithm>
#include <vector>

#include "platform/headless.h"
#include "platform/input_tables.h"

namespace {

bool scriptedJoystick = false;
double axes[2] = {0.0, 0.0};
double hat = -1.0;

struct Tap {
  int code;
  int frame;  // FrameCount when tapped
};
std::vector<Tap> taps;

}  // namespace

namespace input_tables {

bool ScriptedJoystick() { return scriptedJoystick; }
double ScriptedAxis(int axis) { return axis == 0 ? axes[0] : axes[1]; }
double ScriptedHat() { return hat; }

void ResetScripted() {
  scriptedJoystick = false;
  axes[0] = axes[1] = 0.0;
  hat = -1.0;
  taps.clear();
}

// A tapped key goes up at the first poll after one more frame was shown, so
// the screen sees it held for (at least) one whole frame.
void ReleaseTappedKeys() {
  if (taps.empty()) return;
  const int now = headless::FrameCount();
  auto done = std::remove_if(taps.begin(), taps.end(), [now](const Tap& t) {
    if (t.frame >= now) return false;
    KeyUpEvent(t.code);
    return true;
  });
  taps.erase(done, taps.end());
}

}  // namespace input_tables

namespace headless {

void KeyPress(int code) { input_tables::KeyDownEvent(code); }

void KeyRelease(int code) { input_tables::KeyUpEvent(code); }

void KeyTap(int code) {
  input_tables::KeyDownEvent(code);
  taps.push_back({code, FrameCount()});
}

void SetJoystick(bool connected) {
  scriptedJoystick = connected;
  if (!connected) {
    input_tables::ClearJoyButtons();
    axes[0] = axes[1] = 0.0;
    hat = -1.0;
  }
}

void JoyButton(int button, bool down) { input_tables::JoyButtonEvent(button, down); }

void JoyAxes(double x, double y) {
  axes[0] = std::clamp(x, -1.0, 1.0);
  axes[1] = std::clamp(y, -1.0, 1.0);
}

void JoyHatValue(double value) { hat = value; }

// Releases everything; a scripted joystick stays connected.
void ClearInput() {
  input_tables::ClearKeyTables();
  input_tables::ClearJoyButtons();
  axes[0] = axes[1] = 0.0;
  hat = -1.0;
  taps.clear();
}

}  // namespace headless
