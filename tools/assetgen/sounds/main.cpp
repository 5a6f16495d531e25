// make-sounds <assets dir> <out dir>: renders every sound and piece of music
// of the game into <assets dir>/sounds and <assets dir>/bso as Ogg Vorbis.
// <out dir> holds working files (the spoken words) and levels.txt, a report
// of every file's length, size and peak level.
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "effects.h"
#include "music.h"
#include "ogg_writer.h"

namespace {

// How a file is mastered. The mixer leaves a lone sound at its own level,
// and the game plays music at volume 1.0 and effects at 0.8: music sits well
// below the effects so that no shot or explosion is masked by it.
enum class Master {
  Effect,  // as rendered, peak about -1.5 dBFS
  Punchy,  // a game effect: saturated a little so its body, not only its attack, stands out
  Music,   // brought to kMusicRmsDb
};
constexpr double kMusicRmsDb = -22.0;

struct Item {
  std::string path;  // relative to the assets folder
  double seconds;
  std::function<snd::Buffer(double)> make;
  float quality;
  Master master;
};

double Rms(const snd::Buffer& b) {
  double sum = 0;
  for (float v : b) sum += double(v) * v;
  return b.empty() ? 0.0 : std::sqrt(sum / double(b.size()));
}

void Apply(Master m, snd::Buffer& b) {
  using namespace snd;
  if (m == Master::Punchy) {
    Normalize(b, 0.0);
    const double drive = 1.8;
    for (float& v : b) v = float(SoftClip(v * drive) / std::tanh(drive));
    Normalize(b, -1.5);
  } else if (m == Master::Music) {
    const double rms = Rms(b);
    if (rms > 0) Scale(b, DbToGain(kMusicRmsDb) / rms);
    if (Peak(b) > DbToGain(-1.5)) Normalize(b, -1.5);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <assets dir> <out dir>\n", argv[0]);
    return 2;
  }
  namespace fs = std::filesystem;
  const fs::path assets = argv[1], work = argv[2];
  fs::create_directories(assets / "sounds");
  fs::create_directories(assets / "bso");
  fs::create_directories(work);

  using namespace snd;
  const float fx = 0.4f, music = 0.4f;
  const std::string workDir = work.string();
  const Master E = Master::Effect, P = Master::Punchy, M = Master::Music;
  std::vector<Item> items = {
      {"sounds/malopum.ogg", 0.71, EnemyExplosion, fx, P},
      {"sounds/laser.ogg", 0.49, ShipShot, fx, P},
      {"sounds/pumbueno.ogg", 0.98, ShipExplosion, fx, P},
      {"sounds/alarma.ogg", 1.25, WarningAlarm, fx, E},
      {"sounds/escudoon.ogg", 0.93, ShieldOn, fx, P},
      {"sounds/pumbonus.ogg", 1.00, BonusExplosion, fx, P},
      {"sounds/superlaser.ogg", 2.51, SuperLaser, fx, P},
      {"sounds/vertical.ogg", 0.99, ChargeShot, fx, P},
      {"sounds/bonuson.ogg", 0.73, CapsulePickup, fx, P},
      {"sounds/enemyAlert.ogg", 2.70, FormationAlert, fx, P},
      {"sounds/gameoverv.ogg", 1.78, [workDir](double s) { return GameOverVoice(s, workDir); }, fx, E},
      {"sounds/StartLevel.ogg", 1.60, LevelStart, fx, P},
      {"sounds/beep.ogg", 0.70, MenuBeep, fx, E},
      {"sounds/click.ogg", 0.48, GridClick, fx, E},
      {"sounds/testLoopFX.ogg", 14.18, EffectsTestLoop, music, E},
      {"bso/menu.ogg", 55.97, [](double) { return RenderSong(MenuMusic()); }, music, M},
      {"bso/gameover.ogg", 24.00, [](double) { return RenderSong(GameOverMusic()); }, music, M},
      {"bso/testLoop.ogg", 14.22, [](double) { return RenderSong(TestLoopMusic()); }, music, M},
      {"bso/ganador.ogg", 8.75, [](double) { return RenderSong(WinnerJingle()); }, music, M},
  };
  for (int n = 1; n <= 5; ++n)
    items.push_back({"bso/tema" + std::to_string(n) + ".ogg", 46.22,
                     [n](double) { return RenderSong(LevelTheme(n)); }, music, M});

  std::vector<std::string> report(items.size());
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  std::mutex printing;
  auto worker = [&]() {
    for (size_t i = next++; i < items.size(); i = next++) {
      const Item& it = items[i];
      try {
        Buffer b = it.make(it.seconds);
        Apply(it.master, b);
        if (long(b.size()) != SamplesFor(it.seconds)) throw std::runtime_error("wrong length");
        WrittenFile w = WriteOgg((assets / it.path).string(), std::move(b), it.quality, -1.0);
        char line[256];
        std::snprintf(line, sizeof line, "%-22s %7.2f s %8ld samples %8zu bytes  peak %6.2f dBFS", it.path.c_str(),
                      it.seconds, w.samples, w.bytes, w.peakDb);
        report[i] = line;
        std::lock_guard<std::mutex> lock(printing);
        std::printf("%s\n", line);
      } catch (const std::exception& e) {
        failed = true;
        std::lock_guard<std::mutex> lock(printing);
        std::fprintf(stderr, "make-sounds: %s: %s\n", it.path.c_str(), e.what());
      }
    }
  };
  // Three workers: the machines are shared.
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  if (failed) return 1;

  std::FILE* f = std::fopen((work / "levels.txt").string().c_str(), "w");
  if (f) {
    for (const std::string& line : report) std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
  return 0;
}
