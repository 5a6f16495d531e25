// Every sound and piece of music the game loads: present under its exact
// name, decodable by the game's own loader, mono at 44.1 kHz, of the right
// length, not clipped, and the looping ones without a click at the seam.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/embedded.h"

namespace {

struct CatalogueEntry {
  const char* name;  // as the game asks for it
  double seconds;
  bool loops;
};

const CatalogueEntry kCatalogue[] = {
    {"sounds\\malopum.ogg", 0.71, false},    {"sounds\\laser.ogg", 0.49, false},
    {"sounds\\pumbueno.ogg", 0.98, false},   {"sounds\\alarma.ogg", 1.25, true},
    {"sounds\\escudoon.ogg", 0.93, false},   {"sounds\\pumbonus.ogg", 1.00, false},
    {"sounds\\superlaser.ogg", 2.51, false}, {"sounds\\vertical.ogg", 0.99, false},
    {"sounds\\bonuson.ogg", 0.73, false},    {"sounds\\enemyAlert.ogg", 2.70, false},
    {"sounds\\gameoverv.ogg", 1.78, false},  {"sounds\\StartLevel.ogg", 1.60, false},
    {"sounds\\beep.ogg", 0.70, false},       {"sounds\\click.ogg", 0.48, false},
    {"sounds\\testLoopFX.ogg", 14.18, true}, {"bso\\menu.ogg", 55.97, true},
    {"bso\\tema1.ogg", 46.22, false},        {"bso\\tema2.ogg", 46.22, false},
    {"bso\\tema3.ogg", 46.22, false},        {"bso\\tema4.ogg", 46.22, false},
    {"bso\\tema5.ogg", 46.22, false},        {"bso\\gameover.ogg", 24.00, true},
    {"bso\\testLoop.ogg", 14.22, true},      {"bso\\ganador.ogg", 8.75, false},
};

std::filesystem::path AssetsDir() {
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

// The stream's own header, read from the embedded bytes: the game's loader
// mixes any stereo file down, so only the file can tell us it is mono.
struct StreamInfo {
  bool ok = false;
  int channels = 0;
  long rate = 0;
};

StreamInfo ReadInfo(const EmbeddedFile& file) {
  struct Reader {
    const EmbeddedFile* file;
    size_t pos;
  } reader{&file, 0};
  ov_callbacks cb{};
  cb.read_func = [](void* dst, size_t size, size_t count, void* src) -> size_t {
    auto* r = static_cast<Reader*>(src);
    size_t n = std::min(size * count, r->file->size - r->pos);
    std::memcpy(dst, r->file->data + r->pos, n);
    r->pos += n;
    return size ? n / size : 0;
  };
  OggVorbis_File vf;
  StreamInfo info;
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, cb) != 0) return info;
  vorbis_info* vi = ov_info(&vf, -1);
  info = {true, vi->channels, vi->rate};
  ov_clear(&vf);
  return info;
}

int PeakOf(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
  return peak;
}

// How far the jump across the seam (last sample to first, and the change of
// slope there) stands out from the piece's own sample-to-sample motion. A
// value above 1 means the seam jumps more than 99.9 % of the piece's steps.
struct SeamReport {
  double jumpRatio;   // |first - last| against the 99.9th percentile of |x[i+1] - x[i]|
  double slopeRatio;  // the same for the second difference
  double jumpOfPeak;  // |first - last| / peak
};

SeamReport MeasureSeam(const std::vector<int16_t>& s) {
  const size_t n = s.size();
  // Histograms of the step sizes (at most 4 x 32768) give the percentiles cheaply.
  std::vector<size_t> h1(131072), h2(131072);
  for (size_t i = 0; i + 1 < n; ++i) ++h1[size_t(std::abs(int(s[i + 1]) - s[i]))];
  for (size_t i = 0; i + 2 < n; ++i) ++h2[size_t(std::abs(int(s[i + 2]) - 2 * s[i + 1] + s[i]))];
  auto percentile = [](const std::vector<size_t>& h, size_t count) {
    size_t want = size_t(double(count) * 0.999), seen = 0;
    for (size_t v = 0; v < h.size(); ++v)
      if ((seen += h[v]) > want) return std::max(1.0, double(v));
    return double(h.size());
  };
  double jump = std::fabs(double(s[0]) - s[n - 1]);
  double slope = std::fabs(double(s[0]) - 2.0 * s[n - 1] + s[n - 2]);
  return {jump / percentile(h1, n - 1), slope / percentile(h2, n - 2), jump / std::max(1, PeakOf(s))};
}

// Decoding takes a while under the sanitizers: each file once per run, and
// only when a test needs it.
class SoundCatalogue : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterAllEmbeddedFiles();
    loaded_.assign(std::size(kCatalogue), nullptr);
  }
  static void TearDownTestSuite() { loaded_.clear(); }
  static const TSound& Loaded(size_t i) {
    if (!loaded_[i])
      loaded_[i] = LoadSound(std::string("incbin::") + kCatalogue[i].name, kCatalogue[i].loops ? SOUND_LOOP : 0);
    return loaded_[i];
  }
  static std::vector<TSound> loaded_;  // in catalogue order
};
std::vector<TSound> SoundCatalogue::loaded_;

TEST_F(SoundCatalogue, EveryFileLoadsMonoAtFullRateWithItsLengthAndHeadroom) {
  for (size_t i = 0; i < std::size(kCatalogue); ++i) {
    const CatalogueEntry& e = kCatalogue[i];
    SCOPED_TRACE(e.name);
    const EmbeddedFile* file = FindEmbeddedFile(std::string("incbin::") + e.name);
    ASSERT_NE(file, nullptr) << "not built into the program";
    StreamInfo info = ReadInfo(*file);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.rate, 44100);

    const TSound& sound = Loaded(i);
    ASSERT_TRUE(sound) << "the game's loader does not decode it";
    EXPECT_EQ(sound->loop, e.loops);
    EXPECT_NEAR(sound->Seconds(), e.seconds, 0.02);
    const int peak = PeakOf(sound->samples);
    EXPECT_LE(peak, 29205) << "above -1 dBFS: clipped or too close to it";
    EXPECT_GT(peak, 3276) << "quieter than -20 dBFS: nearly silent";
  }
}

TEST(SoundFolders, HoldExactlyTheCatalogue) {
  std::set<std::string> expected, found;
  for (const CatalogueEntry& e : kCatalogue) {
    std::string n = e.name;
    std::replace(n.begin(), n.end(), '\\', '/');
    expected.insert(n);
  }
  for (const char* folder : {"sounds", "bso"})
    for (const auto& entry : std::filesystem::directory_iterator(AssetsDir() / folder))
      found.insert(std::string(folder) + "/" + entry.path().filename().string());
  EXPECT_EQ(found, expected);
}

TEST_F(SoundCatalogue, LoopingFilesJoinWithoutAClick) {
  for (size_t i = 0; i < std::size(kCatalogue); ++i) {
    const CatalogueEntry& e = kCatalogue[i];
    if (!e.loops) continue;
    SCOPED_TRACE(e.name);
    const TSound& sound = Loaded(i);
    ASSERT_TRUE(sound);
    ASSERT_GT(sound->samples.size(), 1000u);
    SeamReport r = MeasureSeam(sound->samples);
    EXPECT_LE(r.jumpRatio, 1.0);
    EXPECT_LE(r.slopeRatio, 1.0);
    // Dense, bright music moves by a tenth of its peak between samples quite
    // often, so the measure against the piece's own motion above is the main
    // one; a quarter of the peak is a click whatever the music.
    EXPECT_LE(r.jumpOfPeak, 0.25);
  }
}

// The seam measure itself must see a click: a tone cut mid-cycle.
TEST(SeamMeasure, FlagsAToneCutMidCycleAndPassesAWholeCycle) {
  auto tone = [](double cycles) {
    std::vector<int16_t> s(44100);
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t(20000 * std::sin(2 * M_PI * cycles * double(i) / s.size()));
    return s;
  };
  SeamReport whole = MeasureSeam(tone(440.0));
  EXPECT_LE(whole.jumpRatio, 1.0);
  EXPECT_LE(whole.slopeRatio, 1.0);
  SeamReport cut = MeasureSeam(tone(440.25));  // ends a quarter cycle early: a jump of the full amplitude
  EXPECT_GT(cut.jumpRatio, 1.0);
  EXPECT_GT(cut.jumpOfPeak, 0.5);
}

}  // namespace
