// One frame of a busy first-age shop: every station built with all its counters open and 250
// customers on the floor, walking between the waiting spots, looking and queueing. Measured three
// ways: the whole frame of the runtime (with the audio listener; the interface is laid out only
// when something draws or taps it, which no headless frame does), the game's part of it (every
// component's update, the routines and the path-finding crowd), and the path-finding crowd's step
// alone.

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "bench/BenchGame.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"
#include "engine/nav/NavSurface.h"

namespace {

constexpr double kFrame = BenchGame::kFrame;

// Every station built, levelled and past three milestones, with the whole customer pool on the
// floor.
struct BusyShop : BenchGame {
  BusyShop() : BenchGame(EveryStationBuilt) {
    Run(8);
    auto* registry = runtime().world().FindObjectOfType<MusteriHizmetleri>();
    if (!registry || MusteriHizmetleri::Urunler.size() != 7) throw std::runtime_error("no shop");
    for (int i = 0; i < MusteriHizmetleri::kMaxCustomers; ++i) {
      const float x = -10.f + static_cast<float>(i % 21);
      registry->OTOBUSBUL({x == 0 ? 2.f : x, 0, i % 2 ? -15.5f : 13.5f});
    }
    Run(20);
  }
};

void BM_BusyZoneFrame(benchmark::State& state) {
  BusyShop shop;
  for (auto _ : state)
    shop.Frame();
  state.counters["customers"] =
      static_cast<double>(shop.runtime().world().FindObjectsOfType<insan>().size());
  state.counters["queued"] = static_cast<double>(MusteriHizmetleri::GenelSira.size());
}
BENCHMARK(BM_BusyZoneFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The game logic and path-finding of that frame: the world's tick.
void BM_BusyZoneGameLogic(benchmark::State& state) {
  BusyShop shop;
  for (auto _ : state) {
    engine::Time::BeginFrame(kFrame);
    shop.runtime().world().Tick(engine::Time::deltaTimeD(), engine::Time::frameCount());
  }
}
BENCHMARK(BM_BusyZoneGameLogic)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The path-finding share of that frame: the crowd's step alone, in the same busy state.
void BM_BusyZoneNavStep(benchmark::State& state) {
  BusyShop shop;
  auto* floor = shop.runtime().world().FindObjectOfType<engine::NavSurface>();
  for (auto _ : state)
    floor->Step(static_cast<float>(kFrame));
}
BENCHMARK(BM_BusyZoneNavStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
