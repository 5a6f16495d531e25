// Console, web browser and the text helpers the game uses.
#pragma once

#include <string>

// Writes text and a line end to standard output.
void Print(const std::string& text);
// Asks the desktop to open an http(s) address in the browser without
// waiting; the address is passed as one argument, never through a shell.
// Returns false for other addresses or when no opener could be started.
bool OpenURL(const std::string& address);

// Positions count from 1; out-of-range parts are clipped.
std::string Mid(const std::string& text, int position, int count = -1);
std::string Left(const std::string& text, int count);
std::string Right(const std::string& text, int count);
std::string Replace(const std::string& text, const std::string& what, const std::string& with);
std::string Upper(const std::string& text);  // ASCII letters only
std::string Lower(const std::string& text);
std::string Trim(const std::string& text);
int Len(const std::string& text);
std::string Chr(int code);
int Asc(const std::string& text);  // -1 for an empty text

// The game's text-to-integer rule: leading white space skipped, an optional
// sign, then decimal digits up to the first other character ("%" reads
// base 2, "$" base 16); no digits gives 0.
int TextToInt(const std::string& text);
