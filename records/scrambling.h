// The game's own reversible text scrambling, used for the score file lines
// and the uploaded score line. Applying a function twice gives the text back.
#pragma once

#include <string>

// The digit key; the score server unscrambles uploads with the same digits.
inline constexpr char kScrambleDigits[] =
    "73915082644718290356172849305618274093561827304958162730495817";
// The character key of EncriptarDesencriptar.
inline constexpr char kScrambleLetters[] =
    "Q7ZK2M9XRB4TLW8HCN5VPG3JDF6YSA1EU0IOK8R2TQ5MZX7BWC4LNV9HJP3GDY6FSE1AU0QIR7KT2MX5ZB8WLC4NHV9J";

// Each character XOR one digit of the digit key; from the 63rd character on
// the text is left as it is. Only the four low bits of a character change.
std::string generarCodigo(const std::string& Cadena);
// Each character XOR the character of the same position in the letter key.
// Meant for texts of at most 92 characters; any further ones are unchanged.
std::string EncriptarDesencriptar(const std::string& Cadena);
