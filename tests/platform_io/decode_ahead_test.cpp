// Decoding ahead: what a later load takes is what it would have decoded
// itself, asked for by the same name (and loop flag); a load never asked
// for ahead decodes as before.
#include <gtest/gtest.h>

#include <vector>

#include "platform/decode_ahead_internal.h"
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

// Several sounds waiting at once, with the same loop flag: each load takes
// the one decoded from its own file.
TEST(DecodeAhead, EachLoadTakesTheSoundOfItsOwnName) {
  const std::string files[] = {"ahead\\a.ogg", "ahead\\b.ogg", "ahead\\c.ogg"};
  std::vector<std::string> names;
  std::vector<TSound> plain;
  for (int i = 0; i < 3; ++i) {
    const auto& ogg = Kept(MakeOggTone(0.1 * (i + 1), 44100, 1, 300.0 + 200 * i));
    if (ogg.empty()) GTEST_SKIP() << "no Vorbis encoder here";
    RegisterEmbeddedFile(files[i], ogg.data(), ogg.size());
    names.push_back("incbin::" + files[i]);
    plain.push_back(LoadSoundFromMemory(ogg.data(), ogg.size(), SOUND_LOOP));
    ASSERT_TRUE(plain.back());
  }
  for (const std::string& name : names) DecodeSoundAhead(name, SOUND_LOOP);
  for (int i : {1, 0, 2}) {  // the middle one first: neither end of the list
    SCOPED_TRACE(names[size_t(i)]);
    TSound ahead = LoadSound(names[size_t(i)], SOUND_LOOP);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->samples, plain[size_t(i)]->samples);
  }
}

// Stopping the workers (as quitting does) lets no queued decode start: they
// are dropped, and a later load of one of those names decodes it itself.
TEST(DecodeAhead, StoppingDropsTheDecodesNotYetStarted) {
  std::vector<uint32_t> px(8 * 8, 0xFF3366CCu);
  const auto& png = Kept(testpng::Rgba(8, 8, px));
  RegisterEmbeddedFile("ahead\\dropped.png", png.data(), png.size());
  const auto& ogg = Kept(MakeOggTone(0.2));
  if (ogg.empty()) GTEST_SKIP() << "no Vorbis encoder here";
  RegisterEmbeddedFile("ahead\\dropped.ogg", ogg.data(), ogg.size());

  TImage plainImage = LoadImage("incbin::ahead\\dropped.png");
  TSound plainSound = LoadSound("incbin::ahead\\dropped.ogg", 0);
  ASSERT_TRUE(plainImage && plainSound);

  const int ran = decode_ahead::JobsStarted();
  decode_ahead::HoldWorkers(true);
  DecodeImageAhead("incbin::ahead\\dropped.png");
  DecodeSoundAhead("incbin::ahead\\dropped.ogg", 0);
  DecodeSoundAhead("incbin::ahead\\dropped.ogg", SOUND_LOOP);
  decode_ahead::Forget();
  EXPECT_EQ(decode_ahead::JobsStarted(), ran) << "a queued decode started";

  TImage image = LoadImage("incbin::ahead\\dropped.png");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->rgba, plainImage->rgba);
  TSound sound = LoadSound("incbin::ahead\\dropped.ogg", SOUND_LOOP);
  ASSERT_TRUE(sound);
  EXPECT_TRUE(sound->loop);
  EXPECT_EQ(sound->samples, plainSound->samples);
  // The workers take decodes again afterwards.
  DecodeSoundAhead("incbin::ahead\\dropped.ogg", 0);
  TSound again = LoadSound("incbin::ahead\\dropped.ogg", 0);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->samples, plainSound->samples);
  decode_ahead::Forget();
  EXPECT_EQ(decode_ahead::JobsStarted(), ran + 1);
}

}  // namespace
