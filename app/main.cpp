/*
 * Turns the command line into one run of the game. Options, content and settings are read in that
 * order, and a failure in one of them ends the process before a runtime exists. What they yield
 * goes into a single config, which is moved into the runtime; the loading scene is then started,
 * and either a manual clock or a desktop window drives the frames. Exit code 2 means bad options
 * or settings, 1 means bad content or a window failure.
 */
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "app/Config.h"
#include "app/Options.h"
#include "app/Summary.h"
#include "core/GameManager.h"
#include "engine/Engine.h"
#include "engine/backend/sdl2/DesktopWindow.h"
#include "engine/backend/sdl2/SdlLinkOpener.h"
#include "engine/backend/sdl2/WindowCapture.h"
#include "engine/content/ContentReader.h"
#include "scenes/PlatformStandIns.h"
#include "scenes/Scenes.h"

namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;
// At 1/60 s a frame this allows ten more seconds of game time, so a load that never finishes still
// ends the run.
constexpr int kMostStartUpFrames = 600;

int RunHeadless(engine::Runtime& runtime, engine::ManualClock& clock, double seconds, bool autoplay,
                bool marketPurchases) {
  // Both ways of playing advance through this one step, which keeps the manual clock and the
  // runtime's frame time equal.
  auto frame = [&] {
    clock.AdvanceSeconds(kHeadlessFrame);
    runtime.Frame(kHeadlessFrame);
  };
  if (autoplay) {
    Autoplay player(runtime.world(), kHeadlessFrame, frame);
    player.set_marketPurchases(marketPurchases);
    player.Play(seconds);
    std::cerr << "autoplay: " << player.purchases().size() << " purchases, " << player.missedTaps()
              << " taps missed\n";
  } else {
    // Adding 0.5 before the cut rounds to the nearest frame: 0.99 s is 59.4 frames and gives 59,
    // and a quotient just under 60 still gives 60.
    const auto frames = static_cast<long long>(seconds / kHeadlessFrame + 0.5);
    for (long long i = 0; i < frames; ++i)
      frame();
  }
  // The line describes the game as loaded from its save: a run shorter than the start-up goes
  // on until the loading scene has read the save file (about a second).
  for (int i = 0; i < kMostStartUpFrames && !GameManager::loadingfirst; ++i)
    frame();
  runtime.SetPaused(true);
  std::cout << GameStateSummary() << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  auto options = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    std::cerr << "brellik: " << error << "\n" << Usage();
    return 2;
  }
  if (options->help) {
    std::cout << Usage();
    return 0;
  }

  engine::ContentErrors contentErrors;
  auto content = LoadGameContent(engine::ContentDirectory(), contentErrors);
  if (!content) {
    std::cerr << "brellik: content/ has errors:\n" << contentErrors.Report();
    return 1;
  }
  if (options->checkContent) {
    std::cout << "content/ is valid\n";
    return 0;
  }

  // Seeding comes before the runtime and the scenes exist, so random draws made while they are set
  // up follow the seed too.
  if (options->seed) engine::Random::InitState(*options->seed);
  engine::RuntimeConfig config;
  config.dataDir = options->dataDir.value_or(DefaultDataDir());
  auto settings = LoadSettings(*options, config.dataDir, &error);
  if (!settings) {
    std::cerr << "brellik: the settings have errors:\n" << error;
    return 2;
  }
  config.settings = std::move(*settings);
  // The platform's stand-ins: the sandbox market asks the player in the window and answers a
  // headless run as its flag says; the stand-in advert counts down on its own page.
  using Answer = engine::SandboxMarket::Answer;
  // The accept flag counts only in a headless run; with a window the player is asked whatever the
  // flag says.
  UseSandboxMarket(config, *content,
                   !options->headless       ? Answer::AskInWindow
                   : options->marketAccepts ? Answer::Accept
                                            : Answer::Cancel);
  UseStandInAdverts(config, *content);
  engine::ManualClock* headlessClock = nullptr;
  if (options->headless) {
    auto clock = std::make_unique<engine::ManualClock>(
        options->startTime.value_or(engine::SystemClock().UtcNow()));
    // The plain pointer is taken before ownership moves into the config and on into the runtime.
    // Moving the owner leaves the clock at the same address, so RunHeadless can go on advancing
    // it.
    headlessClock = clock.get();
    config.clock = std::move(clock);
  } else {
    // In the window, links open in the desktop's browser.
    config.links = std::make_unique<engine::SdlLinkOpener>();
  }
  engine::Runtime runtime(std::move(config));
  RegisterScenes(runtime.scenes(), content);
  runtime.scenes().LoadScene(kLoadingScene);

  if (options->headless)
    return RunHeadless(runtime, *headlessClock, options->seconds, options->autoplay,
                       options->marketAccepts);

  // Declared after the runtime, so the capture and then the window are destroyed while the runtime
  // still exists.
  engine::DesktopWindow window;
  if (!window.Open({}, &error)) {
    std::cerr << "brellik: cannot open a window: " << error << "\n";
    return 1;
  }
  engine::WindowCapture capture(window, runtime);
  if (!window.Run(runtime, options->seconds, options->screenshot, &error)) {
    std::cerr << "brellik: " << error << "\n";
    return 1;
  }
  return 0;
}
