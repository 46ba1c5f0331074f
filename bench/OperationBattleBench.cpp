// One PvE battle of the operation area, headless, from its set-up to its outcome: four seated
// commanders against the four enemies of the second authored battle, turns every 0.7 s driven by
// the area's animation events. Reports the frames per second of the battle's frames (the whole
// runtime frame, the first age's shop running behind it) and how many frames a battle took.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "bench/BenchGame.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"

namespace {

// The first station built, four cards owned and seated, and the four dig slots filled.
void SquadReady(engine::SaveStore& save) {
  save.Set("EklentiKuruldu0", true);
  for (int n = 0; n < 4; ++n) {
    const std::string k = std::to_string(n);
    save.Set("KartSayisi" + k, 0);
    save.Set("kartLevel" + k, 1);
    save.Set("kartOperasyonLevel" + k, 1);
    save.Set("kartOperasyonSeat" + k, n);
    save.Set("kartOperasyonChoosen" + k, true);
    save.Set("OperasyonGUCitemNum" + k, 20);
    save.Set("OperasyonHPitemNum" + k, 100);
    for (const char* stem : {"OperasyonSANSitemNum", "OperasyonREGENitemNum",
                             "OperasyonCOMBOitemNum", "OperasyonSTUNitemNum"})
      save.Set(stem + k, 1.f);
    save.Set("OperasyoniconNum" + k, 0);
    save.Set("OperasyonRarity" + k, 1);
    save.Set("OperasyonLevel" + k, 1);
  }
}

void BM_PveBattle(benchmark::State& state) {
  BenchGame game(SquadReady);
  game.Run(8);
  engine::World& world = game.runtime().world();
  auto* pages = world.FindObjectOfType<PageReferences>();
  if (!pages) throw std::runtime_error("no page registry");
  pages->PageAc_Operations();
  game.Run(2);
  BalikTut* base = world.FindObjectOfType<BalikTut>(true);
  FishingScene* battle = world.FindObjectOfType<FishingScene>(true);
  if (!base || !battle || !BalikTut::LeaderSeated()) throw std::runtime_error("no squad");
  long long frames = 0;
  int battles = 0;
  for (auto _ : state) {
    // Every battle against the same enemy.
    GameManager::KazanilanOperasyonSayisi = 1;
    base->GetEnemyData();
    const int outcomes = FishingScene::battlesWon + FishingScene::battlesLost;
    const auto start = std::chrono::steady_clock::now();
    base->FishingBaslat(false);
    while (FishingScene::battlesWon + FishingScene::battlesLost == outcomes) {
      game.Frame();
      ++frames;
    }
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    ++battles;
    // The win or loss animation and the clean-up, untimed.
    while (base->isSavasClicked || battle->gameObject()->activeSelf())
      game.Frame();
  }
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["framesPerBattle"] = static_cast<double>(frames) / battles;
  state.counters["won"] = FishingScene::battlesWon;
}
BENCHMARK(BM_PveBattle)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
