// Keyboard by Windows virtual-key codes, and joystick 0.
#pragma once

// Fresh presses of the key since the last KeyHit of that key. Any integer is
// a safe code to ask about; unknown codes are never held.
int KeyHit(int code);
bool KeyDown(int code);
// True when some key of the keyboard gives this code, so a control set to it
// can be pressed.
bool KeyOnKeyboard(int code);
// Forgets held states and counted presses; a key held across a flush counts
// again only after it is released and pressed anew.
void FlushKeys();

int JoyCount();
// Buttons by index from 0; players count them from 1 (index 0 is button 1).
bool JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
double JoyX(int port = 0);    // -1 .. 1
double JoyY(int port = 0);    // -1 .. 1
double JoyHat(int port = 0);  // -1 centred, else 0 up, 0.25 right, 0.5 down, 0.75 left

// Reads pending window and input events into the tables. Flip calls it.
void PollSystem();
