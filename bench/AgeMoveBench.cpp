// The age move: the rewrite of the save contents (reading what the old age keeps, building the
// new contents and putting them in place in one transaction, the cards and equipment writing
// themselves into it), as a median over repetitions; and four hours of game time from a fresh
// save played by the greedy autoplay, which moves on whenever a zone's target is met: the age
// reached, the moves made, the frames per second of the whole run and the peak memory.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "app/Autoplay.h"
#include "bench/BenchGame.h"
#include "core/GameManager.h"
#include "progression/AgeGecis.h"

namespace {

constexpr double kFourHours = 4 * 3600;

void BM_AgeMoveRewrite(benchmark::State& state) {
  BenchGame game(EveryStationBuilt);
  game.Run(3);
  const engine::SaveStore::Contents old = engine::SaveFile().Snapshot();
  state.counters["oldKeys"] = static_cast<double>(old.size());
  auto* move = game.runtime().world().CreateObject("Gecis")->AddComponent<AgeGecis>();
  for (auto _ : state) {
    state.PauseTiming();
    engine::SaveFile().ReplaceAll(old);
    GameManager::BulunduguBolum = 1;
    state.ResumeTiming();
    move->Get();
    benchmark::DoNotOptimize(move->Set());
  }
  state.counters["newKeys"] = static_cast<double>(engine::SaveFile().Keys().size());
}
BENCHMARK(BM_AgeMoveRewrite)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

void BM_AutoplayFourHours(benchmark::State& state) {
  BenchGame game;
  Autoplay player(game.runtime().world(), BenchGame::kFrame, [&game] { game.Frame(); });
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    player.Play(kFourHours);
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["fps"] =
      static_cast<double>(std::llround(kFourHours / BenchGame::kFrame)) / seconds;
  state.counters["peakMB"] = PeakMegabytes();
  state.counters["age"] = GameManager::BulunduguBolum;
  state.counters["ageMoves"] = AgeGecis::moves;
  state.counters["missedTaps"] = player.missedTaps();
}
BENCHMARK(BM_AutoplayFourHours)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
