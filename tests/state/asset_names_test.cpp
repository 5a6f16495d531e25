// The asset-name table against the files built into the program.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/embedded.h"
#include "state/assets.h"

// Called with no argument, CheckAssetNames checks the whole table and counts names no embedded
// file answers. A set as large as the table proves no name repeats.
TEST(AssetNames, EveryNameInTheTableIsAnEmbeddedFileAndNamedOnce) {
  RegisterAllEmbeddedFiles();
  EXPECT_EQ(CheckAssetNames(), 0);
  std::set<std::string> names(std::begin(asset::kAll), std::end(asset::kAll));
  EXPECT_EQ(names.size(), std::size(asset::kAll));
  EXPECT_STREQ(asset::gfx::spriteref, "incbin::gfx\\spriteref.png");
  EXPECT_STREQ(asset::bso::tema1, "incbin::bso\\tema1.ogg");
}

TEST(AssetNames, TheCheckCountsEveryNameThatNoEmbeddedFileAnswers) {
  RegisterAllEmbeddedFiles();
  const char* names[] = {asset::gfx_menus::logo, "incbin::gfx\\spritref.png", "incbin::sounds\\laser.png",
                         asset::sounds::laser};
  // The two literal names match no embedded file, so the count is 2.
  EXPECT_EQ(CheckAssetNames(names), 2);
}
