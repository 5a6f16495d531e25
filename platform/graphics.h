// Display, drawing state and drawing. The drawing state is global, as the
// game expects: every routine sets what it needs before it draws.
#pragma once

#include <memory>
#include <string>

#include "platform/images.h"

constexpr int GRAPHICS_BACKBUFFER = 2;
constexpr int GRAPHICS_ALPHABUFFER = 4;

constexpr int MASKBLEND = 1;
constexpr int SOLIDBLEND = 2;
constexpr int ALPHABLEND = 3;
constexpr int LIGHTBLEND = 4;  // destination + source * alpha
constexpr int SHADEBLEND = 5;  // destination * source

constexpr int SCREEN_WIDTH = 640;
constexpr int SCREEN_HEIGHT = 480;

// Caption used when the display opens.
extern std::string WindowTitle;

// depth 0 opens a window, anything else a desktop full-screen window scaled
// to the logical size. Returns 1 when the display is open. Opening resets the
// drawing state to its defaults (mask blend, white, alpha 1, no rotation,
// scale 1, origin 0,0).
int Graphics(int width, int height, int depth = 0, int hertz = 60, int flags = 0);
void EndGraphics();  // harmless when nothing is open
bool GraphicsOpen();
// sync 1: wait for the vertical blank; -1: paced by software at the display
// rate; 0: no wait. Also pumps window and input events.
void Flip(int sync = -1);
void Cls();
void HideMouse();
void ShowMouse();

void SetColor(int red, int green, int blue);  // clamped to 0..255
void SetAlpha(double alpha);                  // clamped to 0..1
void SetBlend(int mode);
void SetScale(double sx, double sy);
void SetRotation(double degrees);
void SetOrigin(double x, double y);
void SetClsColor(int red, int green, int blue);

void GetColor(int& red, int& green, int& blue);
double GetAlpha();
int GetBlend();
void GetScale(double& sx, double& sy);
double GetRotation();
void GetOrigin(double& x, double& y);

void DrawImage(const TImage& image, double x, double y, int frame = 0);
void DrawRect(double x, double y, double width, double height);
void DrawText(const std::string& text, double x, double y);
