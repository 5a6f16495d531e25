// The keys a control can be given on the key-definition screen. Entry i is
// also button i of the on-screen key grid and frame i of its picture strip.
#pragma once

#include <string>

struct KeyTableEntry {
  int code;  // Windows virtual-key code
  const char* name;
};

constexpr int KEY_TABLE_SIZE = 48;

// Entry `index` (0..47) of the key table.
const KeyTableEntry& KeyTableAt(int index);

// The name of the key with this code; empty for a key outside the table.
std::string ReturnKeyName(int KeyNumber);
