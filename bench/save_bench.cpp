// Cost of the data files: one whole save (temporary file, flush to disk,
// rename over the old file, folder flush) on the disk and in memory, and a
// start's read of both files the way the game reads them. The save-race
// tests count outcomes only; how fast saving and reading go is told here.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "records/data_files.h"
#include "records/key_file.h"
#include "records/score_table.h"
#include "records/scrambling.h"

namespace {

// A fresh program folder with its gamedata under `base`, the working
// directory while it lives.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::string& base) {
    std::string pattern = base + "/qo-save-bench-XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
    saved_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
    std::filesystem::create_directory("gamedata");
  }
  ~ProgramFolder() {
    std::filesystem::current_path(saved_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

 private:
  std::string path_;
  std::filesystem::path saved_;
};

void BM_SaveScoreFile(benchmark::State& state) {
  const bool inMemory = state.range(0) != 0;
  ProgramFolder folder(inMemory ? "/dev/shm" : "/tmp");
  std::vector<std::string> lines = DefaultScoreLines();
  for (auto& line : lines) line = generarCodigo(line);
  for (auto _ : state) {
    if (!SaveDataFile(ScoreFilePath(), lines)) {
      state.SkipWithError("the score file could not be saved");
      break;
    }
  }
  state.SetLabel(inMemory ? "in memory (/dev/shm)" : "on disk (/tmp)");
}
BENCHMARK(BM_SaveScoreFile)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_ReadBothFilesAsAStartDoes(benchmark::State& state) {
  ProgramFolder folder("/tmp");
  GenerarFicheros();
  for (auto _ : state) {
    LeerFicheroTeclas();
    TtablaDeScores table;
    table.IniciarTabla();
    table.CargarListaEnScore();
    benchmark::DoNotOptimize(table.Nombre[0].data());
  }
}
BENCHMARK(BM_ReadBothFilesAsAStartDoes)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
