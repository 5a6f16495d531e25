// Joystick 0 as SDL reports it, with SDL's virtual joystick standing in for
// a real device: plugging, buttons, axes and hat go through PollSystem.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/headless.h"
#include "platform/platform.h"

namespace {

class JoystickDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    PlatformInit();
    headless::Reset();
  }
  void TearDown() override {
    if (device_) SDL_JoystickClose(device_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    PollSystem();
    headless::Reset();
  }

  // Plugs in a virtual device; false when this SDL cannot make one.
  bool Plug(SDL_JoystickType type, Uint32 buttonMask = 0) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = Uint16(type);
    desc.naxes = 2;
    desc.nbuttons = 6;
    desc.nhats = type == SDL_JOYSTICK_TYPE_GAMECONTROLLER ? 0 : 1;
    desc.button_mask = buttonMask;
    desc.axis_mask = buttonMask ? (1u << SDL_CONTROLLER_AXIS_LEFTX) | (1u << SDL_CONTROLLER_AXIS_LEFTY) : 0;
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ < 0) return false;
    device_ = SDL_JoystickOpen(index_);
    PollSystem();  // the device-added event opens it for the game
    return device_ != nullptr;
  }

  int index_ = -1;
  SDL_Joystick* device_ = nullptr;
};

TEST_F(JoystickDeviceTest, RawJoystickButtonsAxesAndHat) {
  EXPECT_EQ(JoyCount(), 0);
  if (!Plug(SDL_JOYSTICK_TYPE_UNKNOWN)) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
  EXPECT_EQ(JoyCount(), 1);
  EXPECT_EQ(JoyHat(0), -1.0);

  SDL_JoystickSetVirtualButton(device_, 2, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(device_, 0, -32768);
  SDL_JoystickSetVirtualAxis(device_, 1, 32767);
  SDL_JoystickSetVirtualHat(device_, 0, SDL_HAT_LEFT);
  PollSystem();
  EXPECT_TRUE(JoyDown(2, 0));
  EXPECT_EQ(JoyHit(2, 0), 1);
  EXPECT_EQ(JoyHit(2, 0), 0);
  EXPECT_EQ(JoyX(0), -1.0);
  EXPECT_EQ(JoyY(0), 1.0);
  EXPECT_EQ(JoyHat(0), 0.75);

  SDL_JoystickSetVirtualButton(device_, 2, SDL_RELEASED);
  SDL_JoystickSetVirtualHat(device_, 0, SDL_HAT_CENTERED);
  PollSystem();
  EXPECT_FALSE(JoyDown(2, 0));
  EXPECT_EQ(JoyHat(0), -1.0);

  // Unplugged: nothing reads as held any more.
  SDL_JoystickSetVirtualButton(device_, 0, SDL_PRESSED);
  PollSystem();
  EXPECT_TRUE(JoyDown(0));
  SDL_JoystickClose(device_);
  device_ = nullptr;
  SDL_JoystickDetachVirtual(index_);
  index_ = -1;
  PollSystem();
  EXPECT_EQ(JoyCount(), 0);
  EXPECT_FALSE(JoyDown(0));
  EXPECT_EQ(JoyHat(0), -1.0);
}

TEST_F(JoystickDeviceTest, KnownPadUsesItsLayout) {
  // A pad without an A button: its raw buttons 0 and 1 are B and X, which
  // the game must still see as buttons 1 and 2.
  const Uint32 mask = (1u << SDL_CONTROLLER_BUTTON_B) | (1u << SDL_CONTROLLER_BUTTON_X) |
                      (1u << SDL_CONTROLLER_BUTTON_DPAD_UP) | (1u << SDL_CONTROLLER_BUTTON_DPAD_DOWN) |
                      (1u << SDL_CONTROLLER_BUTTON_DPAD_LEFT) | (1u << SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  if (!Plug(SDL_JOYSTICK_TYPE_GAMECONTROLLER, mask)) GTEST_SKIP() << "no virtual joystick: " << SDL_GetError();
  if (!SDL_IsGameController(index_)) GTEST_SKIP() << "SDL has no mapping for the virtual pad";
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(device_));
  ASSERT_NE(pad, nullptr);
  // Drive the pad through whatever raw inputs its mapping binds.
  auto press = [&](SDL_GameControllerButton button, bool down) {
    SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForButton(pad, button);
    if (bind.bindType == SDL_CONTROLLER_BINDTYPE_BUTTON)
      SDL_JoystickSetVirtualButton(device_, bind.value.button, down ? SDL_PRESSED : SDL_RELEASED);
    else if (bind.bindType == SDL_CONTROLLER_BINDTYPE_HAT)
      SDL_JoystickSetVirtualHat(device_, bind.value.hat.hat, Uint8(down ? bind.value.hat.hat_mask : 0));
    return bind.bindType != SDL_CONTROLLER_BINDTYPE_NONE;
  };
  struct Case {
    SDL_GameControllerButton button;
    int index;
  } buttons[] = {{SDL_CONTROLLER_BUTTON_B, 1}, {SDL_CONTROLLER_BUTTON_X, 2}};
  EXPECT_EQ(SDL_GameControllerGetBindForButton(pad, SDL_CONTROLLER_BUTTON_B).value.button, 0);
  for (const auto& c : buttons) {
    ASSERT_TRUE(press(c.button, true));
    PollSystem();
    EXPECT_FALSE(JoyDown(0));
    EXPECT_TRUE(JoyDown(c.index)) << c.index;
    EXPECT_EQ(JoyHit(c.index), 1) << c.index;
    press(c.button, false);
    PollSystem();
    EXPECT_FALSE(JoyDown(c.index)) << c.index;
  }
  EXPECT_EQ(JoyHat(0), -1.0);
  ASSERT_TRUE(press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true));
  ASSERT_TRUE(press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  PollSystem();
  EXPECT_EQ(JoyHat(0), 0.625);  // the d-pad is the hat
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  PollSystem();
  EXPECT_EQ(JoyHat(0), 0.5);
  EXPECT_EQ(JoyHit(3), 0);  // d-pad presses are not buttons
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
  PollSystem();
  EXPECT_EQ(JoyHat(0), -1.0);
  SDL_GameControllerButtonBind stickX = SDL_GameControllerGetBindForAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  ASSERT_EQ(stickX.bindType, SDL_CONTROLLER_BINDTYPE_AXIS);
  SDL_JoystickSetVirtualAxis(device_, stickX.value.axis, -32768);
  PollSystem();
  EXPECT_EQ(JoyX(0), -1.0);
}

}  // namespace
