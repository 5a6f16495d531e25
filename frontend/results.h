// The results screen after a game that ended by itself: the score, and when
// it entered the table its position and a name entered with the direction
// controls (down/up change the offered glyph, Button2 accepts it, left
// deletes, Button1 finishes once three characters stand).
#pragma once

#include <string>

// Eposicion is the row from TablePosition (1..10) or 0. Returns the name
// (3 to 10 of 0-9 and A-Z) when 1 <= Eposicion <= 10, else "".
std::string Resultados(int Puntuacion, int Eposicion);

// The character of letter-sheet cell 0..35 (digits, then A-Z).
char GlyphCharacter(int caracterframe);
// x-offset that right-aligns a score: 15 units per digit short of ten.
int ScorePad(int value);
