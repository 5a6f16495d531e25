// Hooks between the platform's own parts. Game code never includes this.
#pragma once

#include <sys/types.h>

#include <string>

union SDL_Event;

namespace platform_internal {
// Input (keyboard and joystick tables).
void InitInput();                        // after SDL's video and joystick init
void HandleEvent(const SDL_Event& event);  // every event PollSystem reads
void ResetInput();                       // tables, scripted state, flush
// Audio (device and mixer).
void InitAudio();
void ShutdownAudio();
void StopAllChannels();
// Files: RemoveLeftoverTemporaries with the owner it takes for ours handed
// in (it passes the user the program runs as).
void RemoveLeftoverTemporaries(const std::string& path, int minAgeSeconds, uid_t owner);
// Network (test-mode redirects).
void ResetRedirects();
// Display: waits that hold up the loop call this at least every
// kDisplayCheckMs; it ends the program, as a lost display does, once the
// display has gone.
void EndIfDisplayLost();
inline constexpr int kDisplayCheckMs = 250;
}  // namespace platform_internal
