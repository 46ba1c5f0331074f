// Two hours of game time from a fresh save, played by the greedy autoplay as
// `brellik --headless --autoplay` plays it. Reports the frames per second of the whole run, the
// process's peak memory, and where the player got to.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/Autoplay.h"
#include "bench/BenchGame.h"
#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"

namespace {

constexpr double kTwoHours = 7200;

void BM_AutoplayTwoHours(benchmark::State& state) {
  BenchGame game;
  Autoplay player(game.runtime().world(), BenchGame::kFrame, [&game] { game.Frame(); });
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    player.Play(kTwoHours);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["fps"] =
      static_cast<double>(std::llround(kTwoHours / BenchGame::kFrame)) / seconds;
  state.counters["peakMB"] = PeakMegabytes();
  state.counters["purchases"] = static_cast<double>(player.purchases().size());
  state.counters["missedTaps"] = player.missedTaps();
  state.counters["stations"] = static_cast<double>(MusteriHizmetleri::Urunler.size() +
                                                   MusteriHizmetleri::KiralikAraclar.size());
  state.counters["employees"] = GameManager::CalisanManagerSayisi;
  state.counters["desks"] = GameManager::KasaSayisi;
  state.counters["parking"] = GameManager::ParkYeriSayisi;
  state.counters["money"] = GameManager::Para;
  state.counters["served"] = CalisanManager::HizmetEdilenMusteriSayisi;
}
BENCHMARK(BM_AutoplayTwoHours)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
