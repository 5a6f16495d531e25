// Test mode: SDL's dummy drivers, a virtual clock that Flip advances by one
// display frame, scripted input, a hook at every Flip and a redirect of the
// score server. Used by tests, benchmarks and screenshot tools only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headless {

// Thrown from a Flip hook to end a blocking screen from a test.
struct StopRun {};

// Must be called before PlatformInit. Selects the dummy video and audio
// drivers unless keepRealDrivers, and switches MilliSecs to the virtual clock.
void Enable(bool keepRealDrivers = false);
bool Enabled();

// Virtual clock, in milliseconds. Flip adds 16 or 17 ms (60 Hz on average).
void SetClock(int ms);
void AdvanceClock(int ms);
int FrameCount();  // Flips since Enable
// Each Flip advances the clock by `ms` from now on (0: back to 60 Hz; Reset
// does that too). Tests whose outcome does not hang on the display rate run
// on long frames: the same logic steps in far fewer drawn frames. Keep it
// below the 125 ms logic step so no backlog builds up.
void SetFrameLength(int ms);
// The long frame tests use: a logic step still spans two or three frames and
// a 100 ms key hold two.
constexpr int kLongFrameMs = 50;

// Called after each Flip has presented (frame number from 1), before the
// input is polled, so input the hook scripts is seen by the next frame.
void SetFlipHook(std::function<void(int frame)> hook);
void ClearFlipHook();
// Flips count frames without drawing (each advances the clock and runs the hook).
void RunFrames(int count);

// Scripted input, applied as if the events arrived before the next poll.
void KeyPress(int code);    // down
void KeyRelease(int code);  // up
void KeyTap(int code);      // down now, up after the next Flip
void SetJoystick(bool connected);
void JoyButton(int button, bool down);
void JoyAxes(double x, double y);
void JoyHatValue(double hat);
void ClearInput();

// The last presented frame as 640x480 pixels (row-major), and as a PNG file.
// It stays readable after the display closes; empty before the first Flip.
std::vector<uint32_t> ReadBackBuffer();   // 0xFFRRGGBB per pixel
uint32_t PresentedPixel(int x, int y);    // one pixel of it; 0 when there is none
uint32_t BackBufferPixel(int x, int y);   // of the current back buffer, before Flip
bool SaveScreenshot(const std::string& pngPath);

// Score server redirect: HostIp(host) gives 127.0.0.1 and ConnectSocket to
// port `fromPort` goes to `toPort`.
void RedirectHost(const std::string& host, int fromPort, int toPort);
// Every name lookup that is not redirected and starts from now on is held
// for `ms` of real time, as by a name server that does not answer (0: no
// longer held; lookups held already stay so).
void DelayNameLookups(int ms);
int HeldNameLookups();  // lookups being held now
// Ends redirects and lookup delays, lets every held lookup go and restores
// the exchange time limit.
void ClearRedirects();

// Resets the platform between tests: closes the display, clears input,
// stops all channels, resets the drawing state and the clock.
void Reset();

}  // namespace headless
