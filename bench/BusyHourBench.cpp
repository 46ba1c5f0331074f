// An hour of game time in a busy first-age shop, headless at fixed 1/60 s frames as the
// `--headless` runner plays it: every station built and sped up, every employee slot hired, the
// four cash desks trained, all 120 parking places bought and the fastest bus. Reports the frames
// per second of the whole run, the process's peak memory, and what the shop did in that hour.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"
#include "engine/Engine.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kHour = 3600;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_BusyZoneHour(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "brellik-hour-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(pattern.data());
  engine::ContentErrors errors;
  auto content = LoadGameContent(engine::ContentDirectory(), errors);
  if (!content) {
    state.SkipWithError(errors.Report().c_str());
    return;
  }
  auto c = std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 12, 27, 15, 0, 0));
  engine::ManualClock* clock = c.get();
  engine::RuntimeConfig config;
  config.dataDir = dir;
  config.clock = std::move(c);
  config.systemInfo = std::make_unique<engine::FakeSystemInfo>();
  auto runtime = std::make_unique<engine::Runtime>(std::move(config));
  RegisterScenes(runtime->scenes(), content);
  auto frame = [&] {
    clock->AdvanceSeconds(kFrame);
    runtime->Frame(kFrame);
  };
  runtime->scenes().LoadScene(kLoadingScene);
  // The busy shop goes over the first-run defaults, before the load reads them.
  while (!runtime->saveFile().Exists("ilkgiris")) frame();
  engine::SaveStore& save = runtime->saveFile();
  save.Batch([&] {
    for (int k = 0; k < 8; ++k) {
      const std::string n = std::to_string(k);
      save.Set("EklentiKuruldu" + n, true);
      save.Set("EklentiUpgradeSayisi" + n, 60);
      save.Set("EklentiMilestoneSayisi" + n, 3);
      save.Set("EklentiSiradakiMileStone" + n, 100);
      save.Set("EklentiCooldown" + n, 40);
    }
    for (int d = 0; d < 4; ++d) save.Set("upgKasiyer" + std::to_string(d), 40);
    save.Set("CalisanManagerSayisi", 8);
    save.Set("KasaSayisi", 4);
    save.Set("ParkYeriSayisi", 120);
    save.Set("OtobusGelmeSaniyesi", 10.f);
  });
  const long long frames = static_cast<long long>(kHour / kFrame);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames; ++i) frame();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["fps"] = static_cast<double>(frames) / seconds;
  state.counters["peakMB"] = PeakMegabytes();
  state.counters["sales"] = GameManager::YapilanToplamSatis;
  state.counters["served"] = CalisanManager::HizmetEdilenMusteriSayisi;
  state.counters["customers"] =
      static_cast<double>(runtime->world().FindObjectsOfType<insan>().size());
  runtime.reset();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BusyZoneHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
