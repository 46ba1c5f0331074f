#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/Engine.h"

// The real game, headless, for benchmarks: a runtime on a manual clock with its save file in a
// temporary folder, started at the loading scene.
class BenchGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // `prepare` writes into the save file once the first-run defaults are in it and before the
  // load reads them, to lay down the shop a benchmark measures.
  explicit BenchGame(const std::function<void(engine::SaveStore&)>& prepare = {});
  ~BenchGame();
  BenchGame(const BenchGame&) = delete;
  BenchGame& operator=(const BenchGame&) = delete;

  // One frame of kFrame seconds, or frames for this much game time.
  void Frame();
  void Run(double seconds);

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }

 private:
  std::filesystem::path dir_;
  engine::ManualClock* clock_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
};

// Every station of the first age built, at level 60 and past three milestones.
void EveryStationBuilt(engine::SaveStore& save);

// The process's peak resident memory so far, in megabytes.
double PeakMegabytes();
