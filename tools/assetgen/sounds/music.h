// The game's music: five level themes, the menu and game-over loops, the
// music test loop and the winner's jingle.
#pragma once

#include "sequencer.h"

namespace snd {

Song LevelTheme(int number);  // 1..5
Song MenuMusic();
Song GameOverMusic();
Song TestLoopMusic();
Song WinnerJingle();

}  // namespace snd
