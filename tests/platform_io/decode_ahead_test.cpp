// Decoding ahead: what a later load takes is what it would have decoded
// itself, asked for by the same name (and loop flag); a load never asked
// for ahead decodes as before.
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"
#include "tests/platform_io/ogg_maker.h"
#include "testkit/png_writer.h"

namespace {

// Built-in files live as long as the program: keep their bytes (a moved
// vector keeps its storage).
const std::vector<uint8_t>& Kept(std::vector<uint8_t> bytes) {
  static std::vector<std::vector<uint8_t>> all;
  all.push_back(std::move(bytes));
  return all.back();
}

TEST(DecodeAhead, PicturesAndSoundsLoadTheSameWhetherDecodedAheadOrNot) {
  std::vector<uint32_t> px(48 * 16);
  for (size_t i = 0; i < px.size(); ++i) px[i] = uint32_t(i * 2654435761u) | (i % 3 ? 0xFF000000u : 0u);
  const auto& png = Kept(testpng::Rgba(48, 16, px));
  RegisterEmbeddedFile("ahead\\strip.png", png.data(), png.size());
  const auto& ogg = Kept(MakeOggTone(0.3));
  if (ogg.empty()) GTEST_SKIP() << "no Vorbis encoder here";
  RegisterEmbeddedFile("ahead\\tone.ogg", ogg.data(), ogg.size());

  TImage plain = LoadAnimImage("incbin::ahead\\strip.png", 16, 16, 1, 2);
  DecodeImageAhead("incbin::ahead\\strip.png");
  TImage ahead = LoadAnimImage("incbin::ahead\\strip.png", 16, 16, 1, 2);
  ASSERT_TRUE(plain && ahead);
  EXPECT_NE(plain, ahead);
  EXPECT_EQ(ahead->rgba, plain->rgba);
  EXPECT_EQ(ahead->cellWidth, 16);
  EXPECT_EQ(ahead->firstCell, 1);
  EXPECT_EQ(ahead->cellCount, 2);
  EXPECT_EQ(ahead->hasAlpha, plain->hasAlpha);
  // Taken once: the next load decodes again, to the same pixels.
  TImage again = LoadImage("incbin::ahead\\strip.png");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->rgba, plain->rgba);

  TSound once = LoadSound("incbin::ahead\\tone.ogg", 0);
  DecodeSoundAhead("incbin::ahead\\tone.ogg", SOUND_LOOP);
  TSound looped = LoadSound("incbin::ahead\\tone.ogg", SOUND_LOOP);
  ASSERT_TRUE(once && looped);
  EXPECT_TRUE(looped->loop);
  EXPECT_EQ(looped->samples, once->samples);
  // A result for the looping sound is not handed to a load that plays once.
  DecodeSoundAhead("incbin::ahead\\tone.ogg", SOUND_LOOP);
  TSound plainAgain = LoadSound("incbin::ahead\\tone.ogg", 0);
  ASSERT_TRUE(plainAgain);
  EXPECT_FALSE(plainAgain->loop);

  // Names that are not built in are not decoded ahead and load nothing.
  DecodeImageAhead("incbin::ahead\\missing.png");
  EXPECT_FALSE(LoadImage("incbin::ahead\\missing.png"));
  headless::Reset();  // drops the result nobody took
}

}  // namespace
