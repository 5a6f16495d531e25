/*
 * Cues a sound, sets the cued channel's volume and resumes it unless it is playing.
 */
#include "game/start_sound.h"

TChannel StartSound(const TSound& sound, float volume) {
  if (!sound) return nullptr;
  TChannel ch = CueSound(sound);
  SetChannelVolume(ch, volume);
  if (!ChannelPlaying(ch)) ResumeChannel(ch);
  return ch;
}
