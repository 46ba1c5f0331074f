// An hour of game time in a busy first-age shop, headless at fixed 1/60 s frames as the
// `--headless` runner plays it: every station built and sped up, every employee slot hired, the
// four cash desks trained, all 120 parking places bought and the fastest bus. Reports the frames
// per second of the whole run, the process's peak memory, and what the shop did in that hour.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchGame.h"
#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"

namespace {

constexpr double kHour = 3600;

void BM_BusyZoneHour(benchmark::State& state) {
  BenchGame game([](engine::SaveStore& save) {
    EveryStationBuilt(save);
    for (int k = 0; k < 8; ++k)
      save.Set("EklentiCooldown" + std::to_string(k), 40);
    for (int d = 0; d < 4; ++d)
      save.Set("upgKasiyer" + std::to_string(d), 40);
    save.Set("CalisanManagerSayisi", 8);
    save.Set("KasaSayisi", 4);
    save.Set("ParkYeriSayisi", 120);
    save.Set("OtobusGelmeSaniyesi", 10.f);
  });
  const long long frames = static_cast<long long>(kHour / BenchGame::kFrame);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (long long i = 0; i < frames; ++i)
      game.Frame();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["fps"] = static_cast<double>(frames) / seconds;
  state.counters["peakMB"] = PeakMegabytes();
  state.counters["sales"] = GameManager::YapilanToplamSatis;
  state.counters["served"] = CalisanManager::HizmetEdilenMusteriSayisi;
  state.counters["customers"] =
      static_cast<double>(game.runtime().world().FindObjectsOfType<insan>().size());
}
BENCHMARK(BM_BusyZoneHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
