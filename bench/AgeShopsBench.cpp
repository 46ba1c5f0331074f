// Ten minutes of game time in the shop of each age, from a fresh save started in that age and
// played by the greedy autoplay: the check that every age's shop plays, with customers served.
// Reports the sales, the customers served, the stations built and the frames per second.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/Autoplay.h"
#include "bench/BenchGame.h"
#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "scenes/GameStatics.h"

namespace {

constexpr double kTenMinutes = 600;
constexpr int kAges = 14;

void BM_AgeShopTenMinutes(benchmark::State& state) {
  const auto age = static_cast<int>(state.range(0));
  // Each age starts from the statics of a fresh process, as `brellik --headless` would.
  ResetGameStatics();
  BenchGame game([age](engine::SaveStore& s) { s.Set("BulundugumBolum", age); });
  Autoplay player(game.runtime().world(), BenchGame::kFrame, [&game] { game.Frame(); });
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    player.Play(kTenMinutes);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (GameManager::YapilanToplamSatis == 0) state.SkipWithError("no customer was served");
  state.counters["age"] = GameManager::BulunduguBolum;
  state.counters["sales"] = GameManager::YapilanToplamSatis;
  state.counters["served"] = CalisanManager::HizmetEdilenMusteriSayisi;
  state.counters["stations"] = static_cast<double>(MusteriHizmetleri::Urunler.size() +
                                                   MusteriHizmetleri::KiralikAraclar.size());
  state.counters["fps"] =
      static_cast<double>(std::llround(kTenMinutes / BenchGame::kFrame)) / seconds;
}
BENCHMARK(BM_AgeShopTenMinutes)->DenseRange(1, kAges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
