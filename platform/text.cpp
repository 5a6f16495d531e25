// Text helpers. Texts are bytes; positions count from 1 and out-of-range
// parts are clipped the way a slice would be.
#include <cstdint>

#include "platform/system.h"

namespace {

// Half-open range [from, to) clipped to the text: Slice("abc", -2, 2) gives "ab", and an empty or
// inverted range gives "".
std::string Slice(const std::string& text, long long from, long long to) {
  const long long len = (long long)text.size();
  if (from < 0) from = 0;
  if (to > len) to = len;
  if (to <= from) return "";
  return text.substr(size_t(from), size_t(to - from));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// 99 is at least every base used, so a non-digit always ends the number in TextToInt.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

}  // namespace

std::string Mid(const std::string& text, int position, int count) {
  // Position 1 is byte 0 and a negative count takes the rest: Mid("hello", 2, 3) slices 1 to 4,
  // giving "ell". long long keeps from + count from overflowing int.
  const long long from = (long long)position - 1;
  const long long to = count < 0 ? (long long)text.size() : from + count;
  return Slice(text, from, to);
}

std::string Left(const std::string& text, int count) { return Slice(text, 0, count); }

std::string Right(const std::string& text, int count) {
  if (count <= 0) return "";
  // A count above the length makes the start negative, which Slice clips to 0, so Right("ab", 5)
  // is "ab".
  return Slice(text, (long long)text.size() - count, (long long)text.size());
}

std::string Replace(const std::string& text, const std::string& what, const std::string& with) {
  // An empty pattern would match everywhere without advancing.
  if (what.empty()) return text;
  std::string out;
  size_t at = 0;
  for (;;) {
    const size_t found = text.find(what, at);
    if (found == std::string::npos) break;
    out.append(text, at, found - at);
    out += with;
    // Searching resumes after the match, so matches never overlap and inserted text is never
    // searched: "aaa" with "aa" replaced by "b" gives "ba".
    at = found + what.size();
  }
  out.append(text, at, std::string::npos);
  return out;
}

std::string Upper(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return out;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return out;
}

std::string Trim(const std::string& text) {
  size_t from = 0, to = text.size();
  while (from < to && (unsigned char)text[from] <= ' ') ++from;
  while (to > from && (unsigned char)text[to - 1] <= ' ') --to;
  return text.substr(from, to - from);
}

int Len(const std::string& text) { return int(text.size()); }

std::string Chr(int code) {
  if (code < 0 || code > 255) return "";
  return std::string(1, char(code));
}

int Asc(const std::string& text) { return text.empty() ? -1 : (unsigned char)text[0]; }

// Digits accumulate modulo 2^32 and the result is read as a 32-bit signed
// value, so an overlong number wraps like the game's Int instead of being
// undefined.
int TextToInt(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  } else if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const int d = DigitValue(text[i]);
    // A digit outside the base stops the number: "%102" reads "10" as 2, "$fF" is 255, "12abc" is
    // 12.
    if (d >= base) break;
    value = value * uint32_t(base) + uint32_t(d);
  }
  // Negation in unsigned arithmetic wraps instead of overflowing, and the 32-bit cast then reads
  // "-5" as -5.
  if (negative) value = 0u - value;
  return int32_t(value);
}
