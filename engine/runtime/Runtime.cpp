/*
 * Builds a game's services, drives its frames and takes it down again. The constructor takes
 * services from the config or makes defaults, resets the engine's global modules, opens the stores
 * in the data folder and last publishes itself for Current. Frame lets outside answers and input
 * reach the world before its tick, then lays out the interface and ends the audio frame. The
 * destructor empties the world while the runtime can still be reached.
 */
#include "engine/runtime/Runtime.h"

#include <stdexcept>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/net/CurlWebClient.h"
#include "engine/platform/SandboxMarket.h"
#include "engine/platform/Screen.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/time/Time.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;
}

// Members are built in the header's order of declaration, and the defaults depend on it: several
// read dataDir_, and review_ and backend_ read settings_, because the values in `config` have been
// moved out by then.
Runtime::Runtime(RuntimeConfig config)
    : dataDir_(std::move(config.dataDir)),
      clock_(std::move(config.clock)),
      systemInfo_(config.systemInfo ? std::move(config.systemInfo)
                                    : std::make_unique<DesktopSystemInfo>()),
      adverts_(config.adverts ? std::move(config.adverts)
                              : std::make_unique<StandInAdvertService>(nullptr)),
      market_(config.market ? std::move(config.market)
                            : std::make_unique<SandboxMarket>(SandboxMarket::Setup{dataDir_})),
      analytics_(config.analytics
                     ? std::move(config.analytics)
                     : std::make_unique<FileAnalytics>(dataDir_ / FileAnalytics::kFileName)),
      gameService_(config.gameService
                       ? std::move(config.gameService)
                       : std::make_unique<LocalGameService>(dataDir_ / kPlayerIdFileName)),
      web_(config.web ? std::move(config.web) : std::make_unique<CurlWebClient>()),
      settings_(std::move(config.settings)),
      notifications_(config.notifications ? std::move(config.notifications)
                                          : std::make_unique<DataFolderNotifications>(
                                                dataDir_ / kNotificationsFileName)),
      review_(config.review
                  ? std::move(config.review)
                  : std::make_unique<LoggedReviewService>(settings_.Get("review.answer"))),
      links_(config.links ? std::move(config.links) : std::make_unique<LoggedLinkOpener>()),
      backend_(config.backend ? std::move(config.backend)
                              : std::make_unique<LocalBackend>(settings_.Get("docdb.host"),
                                                               settings_.Get("docdb.project"))) {
  // Thrown before any global is touched; as the destructor does not run for it, the runtime
  // already running stays current.
  if (g_current) throw std::logic_error("only one runtime may run at a time");
  if (clock_) SetClock(clock_.get());
  Time::Reset();
  Screen::Reset();
  Input::Reset();
  ScreenKeyboard::Reset();
  Ui::Reset();
  Audio::Reset();
  save_ = std::make_unique<SaveStore>(dataDir_ / kSaveFileName);
  prefs_ = std::make_unique<Preferences>(dataDir_ / kPreferencesFileName);
  // Set last, so a store that throws leaves no pointer to a half-built runtime.
  g_current = this;
}

Runtime::~Runtime() {
  // Routines go before the scenes, since destroying their frames runs the destructors of locals
  // that may refer to scene objects.
  world_.routines().Clear();
  world_.UnloadScene(world_.loadedScene());
  world_.UnloadScene(World::kPersistentScene);
  Ui::Reset();
  Input::Reset();
  ScreenKeyboard::Reset();
  Audio::Reset();
  g_current = nullptr;
  // The global clock is a plain pointer to clock_, so it is taken back before the member is
  // destroyed.
  if (clock_) SetClock(nullptr);
}

Runtime& Runtime::Current() {
  if (!g_current) throw std::logic_error("no runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() {
  return g_current != nullptr;
}

void Runtime::Frame(double rawDeltaSeconds) {
  Time::BeginFrame(rawDeltaSeconds);
  // Polled ahead of the tick, so an answer that arrives now is there for this frame's updates.
  web_->Poll();
  market_->Poll();
  adverts_->Poll();
  scenes_.ProcessPending(world_);
  // Taps reach buttons and world objects before the frame's updates, as the finger came first.
  Input::BeginFrame();
  Ui::DispatchPointers(world_);
  world_.Tick(Time::deltaTimeD(), Time::frameCount());
  // What the frame leaves on screen: laid out once, drawn by the backend, tapped by tests.
  Ui::Refresh(world_);
  Audio::EndFrame(world_);
}

void Runtime::SetFocus(bool hasFocus) {
  world_.SendApplicationFocus(hasFocus);
}
void Runtime::SetPaused(bool paused) {
  world_.SendApplicationPause(paused);
}

}  // namespace engine
