// The key table: names by code, the grid order, and the codes left out.
#include "frontend/key_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(KeyNames, NamesByCode) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {49, "1"},         {57, "9"},         {48, "0"},          {65, "A"},           {80, "P"},
      {90, "Z"},         {160, "L SHIFT"},  {161, "R SHIFT"},   {162, "L CTRL"},     {163, "R CTRL"},
      {164, "ALT"},      {165, "ALT GR"},   {37, "LEFT CURSOR"}, {38, "UP CURSOR"},  {39, "RIGHT CURSOR"},
      {40, "DOWN CURSOR"}, {32, "SPACE"},   {13, "ENTER"},
      // Outside the table: generic Shift/Ctrl/Alt, Escape, F1, keypad 0,
      // lower-case letter codes, 0 (an empty key-file line), negatives.
      {16, ""},          {17, ""},          {18, ""},           {27, ""},            {112, ""},
      {96, ""},          {97, ""},          {122, ""},          {0, ""},             {-38, ""},
      {38 + 256, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ReturnKeyName(c.code), c.name) << "code " << c.code;
}

TEST(KeyNames, TheGridOrderIsTheTableOrder) {
  // Top row 1..9 then 0, the letters, then the named keys as the strip shows them.
  std::string order;
  for (int i = 0; i < 36; ++i) order += KeyTableAt(i).name;
  EXPECT_EQ(order, "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  const int namedCodes[12] = {160, 162, 163, 161, 164, 165, 37, 38, 39, 40, 32, 13};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(KeyTableAt(36 + i).code, namedCodes[i]) << "entry " << 36 + i;

  // Every entry's name is what its code looks up, and no code repeats.
  std::set<int> codes;
  for (int i = 0; i < KEY_TABLE_SIZE; ++i) {
    const KeyTableEntry& e = KeyTableAt(i);
    EXPECT_TRUE(codes.insert(e.code).second) << "code " << e.code << " twice";
    EXPECT_EQ(ReturnKeyName(e.code), e.name);
  }
  // Single-character entries use the character's own code.
  for (int i = 0; i < 36; ++i) EXPECT_EQ(KeyTableAt(i).code, int(KeyTableAt(i).name[0]));
}

}  // namespace
