/*
 * Looks up each name among the registered embedded files and counts the ones not found, printing
 * one console line for each.
 */
#include "state/assets.h"

#include "platform/embedded.h"
#include "platform/platform.h"

int CheckAssetNames(std::span<const char* const> names) {
  int missing = 0;
  for (const char* name : names) {
    if (FindEmbeddedFile(name)) continue;
    Print(std::string("missing embedded file: ") + name);
    missing++;
  }
  return missing;
}
