// Frame time of the game in its window: the shop booted and running, a page open, each frame the
// window's events, the game's frame, the drawing of the world and the interface, and the
// presentation. Needs a display; on a machine without one run it under a virtual display:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/release/bench/brellik_bench
//   --benchmark_filter=Window
// Reported: the median and the 99th percentile of the frame times, in milliseconds, with SDL's
// software renderer and with the default (graphics) one.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/BenchGame.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/Engine.h"
#include "engine/backend/sdl2/DesktopWindow.h"

namespace {

constexpr double kFrame = BenchGame::kFrame;

void BM_WindowFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError(
        "needs a display (run under xvfb-run, see the top of WindowFrameBench.cpp)");
    return;
  }
  BenchGame game;
  engine::DesktopWindow window;
  engine::DesktopWindow::Settings settings;
  settings.software = state.range(0) == 1;
  std::string error;
  if (!window.Open(settings, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto step = [&] {
    game.clock().AdvanceSeconds(kFrame);
    window.Frame(game.runtime(), kFrame);
  };
  for (int i = 0; i < 60 * 20 && (GameManager::loading || !GameManager::kasiyerler[0]); ++i)
    step();
  if (GameManager::loading) {
    state.SkipWithError("the shop did not boot");
    return;
  }
  // The settings page, over the shop.
  if (auto* pages = game.runtime().world().FindObjectOfType<PageReferences>()) pages->PageAc_Menu();
  if (!GameManager::PageAcildi) {
    state.SkipWithError("the settings page did not open");
    return;
  }
  // The frame's own cost, not the wait for the display's refresh.
  engine::Screen::set_vSyncCount(0);
  for (int i = 0; i < 120; ++i)  // settle: textures and layouts made once
    step();

  std::vector<double> ms;
  for (auto _ : state) {
    for (int i = 0; i < 1200; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      step();
      auto t1 = std::chrono::steady_clock::now();
      ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["max_ms"] = ms.back();
  state.SetLabel(settings.software ? "software renderer" : "default renderer");
}
BENCHMARK(BM_WindowFrame)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
