#include "frontend/key_names.h"

namespace {

// The top row of a keyboard (1..9 then 0), the letters, then the keys with
// names; the Shift and Ctrl keys follow the grid's picture, not their codes.
constexpr KeyTableEntry kKeyTable[KEY_TABLE_SIZE] = {
    {49, "1"},  {50, "2"},  {51, "3"},  {52, "4"},  {53, "5"},  {54, "6"},  {55, "7"},  {56, "8"},
    {57, "9"},  {48, "0"},  {65, "A"},  {66, "B"},  {67, "C"},  {68, "D"},  {69, "E"},  {70, "F"},
    {71, "G"},  {72, "H"},  {73, "I"},  {74, "J"},  {75, "K"},  {76, "L"},  {77, "M"},  {78, "N"},
    {79, "O"},  {80, "P"},  {81, "Q"},  {82, "R"},  {83, "S"},  {84, "T"},  {85, "U"},  {86, "V"},
    {87, "W"},  {88, "X"},  {89, "Y"},  {90, "Z"},  {160, "L SHIFT"}, {162, "L CTRL"},
    {163, "R CTRL"}, {161, "R SHIFT"}, {164, "ALT"}, {165, "ALT GR"}, {37, "LEFT CURSOR"},
    {38, "UP CURSOR"}, {39, "RIGHT CURSOR"}, {40, "DOWN CURSOR"}, {32, "SPACE"}, {13, "ENTER"},
};

}  // namespace

const KeyTableEntry& KeyTableAt(int index) {
  if (index < 0) index = 0;
  if (index >= KEY_TABLE_SIZE) index = KEY_TABLE_SIZE - 1;
  return kKeyTable[index];
}

std::string ReturnKeyName(int KeyNumber) {
  for (const KeyTableEntry& entry : kKeyTable)
    if (entry.code == KeyNumber) return entry.name;
  return "";
}
