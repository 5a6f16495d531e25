// How a game moves from wave to wave and level to level, and how it ends:
// the steps of the game screen's frame that the screen calls in its order.
#pragma once

struct GameScreen;

// Every frame, before the enemies' animation: has the formation reached the
// ship's zone? Then the ship loses a life on its next playing step and the
// wave counts as lost.
void ZoneTest(GameScreen& g);
// Every frame, while the level-change fade covers the playfield: the new
// level's theme replaces the music.
void LevelMusicAtSwap(GameScreen& g);
// Every frame, while the level-change fade covers the playfield: the new
// level's scenery, with the playfield's lists emptied.
void ScenerySwap(GameScreen& g);
// Every frame once the last life is gone while enemies remain: the formation
// fades out and the game-over music and timer start (again).
void GameOverStart(GameScreen& g);
// Every frame: once the formation is gone (and the ship is on screen, no
// shake running), the next wave, or the same one again after a zone hit.
void WaveChange(GameScreen& g);
// First thing of each logic step: the music dies away while the
// failed-mission letters show, and the music volume is applied.
void MusicVolumeStep(GameScreen& g);
// Every frame while the game-over timer runs: the game-over voice, once,
// rising to the effects volume.
void GameOverVoice(GameScreen& g);
