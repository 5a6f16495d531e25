// The registry of built-in files and loading pictures through it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/platform.h"
#include "testkit/png_writer.h"

namespace {

// Two distinct arrays, so a lookup shows by address which registration it returned.
const uint8_t kFirst[] = {1, 2, 3};
const uint8_t kSecond[] = {9, 9};

TEST(Embedded, FirstRegistrationWinsAndNamesMatchExactly) {
  // Registration returns 1 when it adds the name; registering the same name again returns 0, keeps
  // the first data and leaves the count unchanged.
  EXPECT_EQ(RegisterEmbeddedFile("test_reg\\Star.png", kFirst, sizeof kFirst), 1);
  int count = EmbeddedFileCount();
  EXPECT_EQ(RegisterEmbeddedFile("test_reg\\Star.png", kSecond, sizeof kSecond), 0);
  EXPECT_EQ(EmbeddedFileCount(), count);

  // Only the prefix is matched without regard to case.
  for (const char* url : {"incbin::test_reg\\Star.png", "Incbin::test_reg\\Star.png", "INCBIN::test_reg\\Star.png"}) {
    const EmbeddedFile* file = FindEmbeddedFile(url);
    ASSERT_NE(file, nullptr) << url;
    // The entry points at the caller's own array, so registered bytes must stay alive for as long
    // as the registry is used.
    EXPECT_EQ(file->data, kFirst) << url;
    EXPECT_EQ(file->size, sizeof kFirst);
    EXPECT_EQ(file->name, "test_reg\\Star.png");
  }
  // Each of these finds nothing: the name in the wrong case, a forward slash, no folder, no
  // prefix, a single colon, another prefix, an empty name, a trailing space and an empty string.
  for (const char* url : {"incbin::test_reg\\star.png", "incbin::test_reg/Star.png", "incbin::Star.png",
                          "test_reg\\Star.png", "incbin:test_reg\\Star.png", "zip::test_reg\\Star.png",
                          "incbin::", "incbin::test_reg\\Star.png ", ""})
    EXPECT_EQ(FindEmbeddedFile(url), nullptr) << url;
}

TEST(Embedded, PicturesLoadByRegisteredName) {
  // Static, because the registry keeps the pointer to these bytes after the call returns.
  static const std::vector<uint8_t> png = testpng::Filled(6, 4, 0xFF336699);
  RegisterEmbeddedFile("test_reg\\options.png", png.data(), png.size());
  // Starts like a PNG signature but stops after six bytes, so loading it by name gives no image.
  static const uint8_t junk[] = {0x89, 'P', 'N', 'G', 0, 0};
  RegisterEmbeddedFile("test_reg\\junk.png", junk, sizeof junk);

  TImage a = LoadImage("incbin::test_reg\\options.png");
  TImage b = LoadImage("Incbin::test_reg\\options.png", -1);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(ImageHeight(a), 4);
  EXPECT_EQ(b->CellPixel(0, 5, 3), 0xFF336699u);
  // A 6x4 picture cut into 2x2 cells holds 3 columns by 2 rows, which is exactly the 6 cells asked
  // for.
  TImage strip = LoadAnimImage("incbin::test_reg\\options.png", 2, 2, 0, 6, -1);
  ASSERT_TRUE(strip);
  EXPECT_EQ(ImageWidth(strip), 2);
  // The name after the prefix must match exactly, so a wrong case or slash finds no file and gives
  // an empty image.
  EXPECT_FALSE(LoadImage("incbin::test_reg\\Options.png"));
  EXPECT_FALSE(LoadImage("incbin::test_reg/options.png"));
  EXPECT_FALSE(LoadImage("incbin::test_reg\\junk.png"));
}

// Every file of the asset folders is built in, byte for byte, under
// "folder\name"; the end-of-game star is registered a second time.
TEST(Embedded, TheBuildEmbedsEveryAsset) {
  namespace fs = std::filesystem;
  // Three parent_path steps climb from the test file through platform_gfx and tests to the folder
  // that holds assets.
  fs::path assets = fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
  int before = EmbeddedFileCount();
  RegisterAllEmbeddedFiles();
  int files = 0;
  for (const char* folder : {"gfx", "gfx_fondo", "gfx_gameover", "gfx_menus", "sounds", "bso"}) {
    std::error_code ec;
    // With the error_code overload a missing folder yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(assets / folder, ec)) {
      std::string name = entry.path().filename().string();
      // Non-regular entries and names starting with a dot are neither counted nor looked up.
      if (!entry.is_regular_file() || name[0] == '.') continue;
      ++files;
      const EmbeddedFile* file = FindEmbeddedFile("incbin::" + std::string(folder) + "\\" + name);
      ASSERT_NE(file, nullptr) << folder << "/" << name;
      std::ifstream in(entry.path(), std::ios::binary);
      std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      ASSERT_EQ(file->size, bytes.size()) << name;
      EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), file->data)) << name;
    }
  }
  // The registry must grow by exactly the number of files found.
  EXPECT_EQ(EmbeddedFileCount() - before, files);
  RegisterAllEmbeddedFiles();  // a second round changes nothing
  EXPECT_EQ(EmbeddedFileCount() - before, files);
}

}  // namespace
