/*
 * Applies two reversible XOR scramblings to a copy of the input. Each one XORs the leading
 * characters, position by position, with the matching entry of a fixed key and leaves the rest
 * unchanged, so applying it twice restores the text.
 */
#include "records/scrambling.h"

namespace {
// sizeof counts the terminating NUL of each key string, hence the minus one.
constexpr int kDigitCount = sizeof(kScrambleDigits) - 1;
constexpr int kLetterCount = sizeof(kScrambleLetters) - 1;
static_assert(kDigitCount == 62, "the digit key has 62 digits");
static_assert(kLetterCount == 92, "the letter key has 92 characters");
}  // namespace

std::string generarCodigo(const std::string& Cadena) {
  std::string result = Cadena;
  const int count = int(result.size()) < kDigitCount ? int(result.size()) : kDigitCount;
  // Subtracting '0' turns a key digit into a value from 0 to 9, so only the low four bits change;
  // for example 'A' XOR 7 gives 'F'.
  for (int i = 0; i < count; ++i) result[i] = char(result[i] ^ (kScrambleDigits[i] - '0'));
  return result;
}

std::string EncriptarDesencriptar(const std::string& Cadena) {
  std::string result = Cadena;
  const int count = int(result.size()) < kLetterCount ? int(result.size()) : kLetterCount;
  for (int i = 0; i < count; ++i) result[i] = char(result[i] ^ kScrambleLetters[i]);
  return result;
}
