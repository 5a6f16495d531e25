#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "records/scrambling.h"

namespace {

std::string Sample(size_t length) {
  std::string text;
  for (size_t i = 0; i < length; ++i) text += char(32 + (i * 7) % 95);
  return text;
}

TEST(Scrambling, KeysHaveTheirFixedForm) {
  const std::string digits = kScrambleDigits, letters = kScrambleLetters;
  ASSERT_EQ(digits.size(), 62u);
  ASSERT_EQ(letters.size(), 92u);
  for (char c : digits) EXPECT_TRUE(c >= '0' && c <= '9') << c;
  for (char c : letters) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << c;
}

// The score server unscrambles with the same digits: a changed key would make
// every stored score file and every upload unreadable.
TEST(Scrambling, FirstDefaultRowScramblesToAFixedText) {
  EXPECT_EQ(generarCodigo("QZ7 73800 3 1"), "VY>!23026$7'0");
}

TEST(Scrambling, BothFunctionsKeepLengthAndUndoThemselves) {
  for (size_t length : {0u, 1u, 13u, 61u, 62u, 63u, 92u, 93u, 300u}) {
    SCOPED_TRACE(length);
    const std::string text = Sample(length);
    const std::string once = generarCodigo(text);
    EXPECT_EQ(once.size(), length);
    EXPECT_EQ(generarCodigo(once), text);
    const std::string crypted = EncriptarDesencriptar(text);
    EXPECT_EQ(crypted.size(), length);
    EXPECT_EQ(EncriptarDesencriptar(crypted), text);
  }
  EXPECT_NE(generarCodigo(Sample(62)), Sample(62));
  EXPECT_NE(EncriptarDesencriptar(Sample(92)), Sample(92));
}

TEST(Scrambling, CharactersPastTheKeyComeBackUnchanged) {
  const std::string text = Sample(200);
  EXPECT_EQ(generarCodigo(text).substr(62), text.substr(62));
  EXPECT_EQ(EncriptarDesencriptar(text).substr(92), text.substr(92));
}

// Every character of a score line (digits, capitals, blank), at every
// position, stays printable and never becomes a line end or a zero byte.
TEST(Scrambling, ScoreLineCharactersStayBetween32And95) {
  const std::string alphabet = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  for (char c : alphabet) {
    const std::string scrambled = generarCodigo(std::string(62, c));
    for (size_t i = 0; i < scrambled.size(); ++i) {
      const int code = static_cast<unsigned char>(scrambled[i]);
      EXPECT_TRUE(code >= 32 && code <= 95) << "'" << c << "' at " << i + 1 << " gives " << code;
    }
  }
}

}  // namespace
