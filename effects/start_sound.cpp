/*
 * Cues a sound paused, sets its volume, then resumes it only if not yet playing; ReplaceSound
 * stops the held channel before storing the new one.
 */
#include "effects/start_sound.h"

TChannel PrepareSound(const TSound& sound, float volume) {
  if (!sound) return nullptr;
  TChannel ch = CueSound(sound);
  SetChannelVolume(ch, volume);
  return ch;
}

TChannel StartSound(const TSound& sound, float volume) {
  TChannel ch = PrepareSound(sound, volume);
  if (ch && !ChannelPlaying(ch)) ResumeChannel(ch);
  return ch;
}

void ReplaceSound(TChannel& channel, const TSound& sound, float volume) {
  if (channel) StopChannel(channel);
  channel = StartSound(sound, volume);
}
