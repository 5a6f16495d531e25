/*
 * Table-driven checks of the platform text helpers, plus OpenURL's refusal of non-web addresses
 * and Print's line output.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

// The table shows the rule: leading blanks and tabs are skipped, one sign is allowed, "$" reads
// base 16 and "%" base 2, reading stops at the first character the base does not allow ("%102"
// gives 2), no digits gives 0, and values wrap modulo 2^32, so "4294967297" gives 1.
TEST(TextToInt, FollowsTheGameRule) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"38", 38},          {" 39", 39},       {"\t 7", 7},         {"+40", 40},         {"-12", -12},
      {"$26", 38},         {" $26", 38},      {"$ff", 255},        {"$FFx", 255},       {"-$10", -16},
      {"%101", 5},         {"%102", 2},       {"+%11", 3},         {"12abc", 12},       {"abc", 0},
      {"", 0},             {"   ", 0},        {"+", 0},            {"-", 0},            {"$", 0},
      {"%", 0},            {"$g", 0},         {"1 2", 1},          {"0039", 39},        {"--5", 0},
      {"+-5", 0},          {"2147483647", 2147483647},             {"-2147483648", int(-2147483647 - 1)},
      {"4294967296", 0},   {"4294967297", 1}, {"99999999999999999999999", -159383553},
  };
  // The streamed text names the failing input.
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

// Mid counts from 1 and clips to the string, so start 0 with length 2 covers positions 0 to 1 and
// keeps only "Q"; Replace scans left to right without overlap, so "aaa" gives "ba".
TEST(TextHelpers, SliceLikeTheGameExpects) {
  EXPECT_EQ(Mid("QUORVEX", 1, 3), "QUO");
  EXPECT_EQ(Mid("QUORVEX", 5), "VEX");
  EXPECT_EQ(Mid("QUORVEX", 6, 10), "EX");
  EXPECT_EQ(Mid("QUORVEX", 9, 2), "");
  EXPECT_EQ(Mid("QUORVEX", 0, 2), "Q");  // clipped like a slice
  EXPECT_EQ(Mid("QUORVEX", 3, 0), "");
  EXPECT_EQ(Left("ABC", 5), "ABC");
  EXPECT_EQ(Left("ABC", -1), "");
  EXPECT_EQ(Right("ABC", 2), "BC");
  EXPECT_EQ(Right("ABC", 9), "ABC");
  EXPECT_EQ(Replace("a b  c", " ", "_"), "a_b__c");
  EXPECT_EQ(Replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(Replace("abc", "", "x"), "abc");
  EXPECT_EQ(Replace("x&y&", "&", ""), "xy");
  EXPECT_EQ(Upper("abz AZ 09 \xe9"), "ABZ AZ 09 \xe9");  // ASCII letters only
  EXPECT_EQ(Lower("ABZ az"), "abz az");
  EXPECT_EQ(Trim(" \t x y \r\n"), "x y");
  EXPECT_EQ(Len(std::string("a\0b", 3)), 3);
  EXPECT_EQ(Chr(65), "A");
  EXPECT_EQ(Chr(300), "");
  EXPECT_EQ(Asc("\xff"), 255);
  // An empty string has no first byte, so Asc gives -1; "\xff" reads as 255, not a negative char.
  EXPECT_EQ(Asc(""), -1);
}

// Empty text, other schemes, look-alike schemes, a leading space or dash, and plain paths are each
// refused.
TEST(System, OpenURLRefusesAnythingButWebAddresses) {
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.org", "-http://x",
                              " http://example.org", "httpx://example.org", "mailto:a@b.c", "/usr/bin/xterm"})
    EXPECT_FALSE(OpenURL(address)) << address;
}

TEST(System, PrintWritesOneLine) {
  testing::internal::CaptureStdout();
  Print("grabando nuevos records");
  // An empty string still prints its newline.
  Print("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "grabando nuevos records\n\n");
}

}  // namespace
