// The pause menu inside the game screen: entered with the pause key or
// joystick button 3 (index 2), shown over a frozen, blue-tinted copy of the playfield,
// left only through "Continue Game" (resume on the next frame) or "Main Menu"
// (fade to black, then the game ends with state 1 and no end screens).
#pragma once

struct GameScreen;

// Frame step: resume when "Continue Game" was chosen on the previous frame.
void PauseResume(GameScreen& g);
// Frame step: enter the pause. The pause key's press count is read on every
// frame, so a press made while the pause cannot open is used up.
void PauseEnter(GameScreen& g);
// The menu's own frame, drawn in place of the playfield while paused.
void PauseMenuFrame(GameScreen& g);
// The "paused" label over the side panel, while paused.
void PauseLabel(GameScreen& g);
