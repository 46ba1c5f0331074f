// The save file's costs: one key saved, everything loaded at start-up (opening the file, then
// the load into the game state), the whole contents replaced (the age move and a cloud
// restore). Reported as medians over repetitions.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/LoadingPage.h"
#include "engine/Engine.h"

namespace {

struct BenchGame {
  std::filesystem::path dir;
  std::unique_ptr<engine::Runtime> runtime;

  BenchGame() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brellik-bench-XXXXXX").string();
    dir = mkdtemp(pattern.data());
    engine::RuntimeConfig config;
    config.dataDir = dir;
    config.systemInfo = std::make_unique<engine::FakeSystemInfo>();
    runtime = std::make_unique<engine::Runtime>(std::move(config));
    LoadingPage::SetData();
    LoadingPage::GetData();
  }
  ~BenchGame() {
    runtime.reset();
    std::filesystem::remove_all(dir);
  }
};

void BM_SaveOneKey(benchmark::State& state) {
  BenchGame game;
  int i = 0;
  for (auto _ : state)
    engine::SaveFile().Set("CRYSTAL", ++i);
}
BENCHMARK(BM_SaveOneKey)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadEverything(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state)
    LoadingPage::GetData();
}
BENCHMARK(BM_LoadEverything)->Repetitions(5)->ReportAggregatesOnly(true);

// The cold part of the start-up load: opening the file reads every row into memory.
void BM_OpenSaveFile(benchmark::State& state) {
  BenchGame game;
  auto path = engine::SaveFile().path();
  for (auto _ : state) {
    engine::SaveStore store(path);
    benchmark::DoNotOptimize(store.Keys().size());
  }
}
BENCHMARK(BM_OpenSaveFile)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_ReplaceAll(benchmark::State& state) {
  BenchGame game;
  auto contents = engine::SaveFile().Snapshot();
  state.counters["keys"] = static_cast<double>(contents.size());
  for (auto _ : state)
    engine::SaveFile().ReplaceAll(contents);
}
BENCHMARK(BM_ReplaceAll)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
