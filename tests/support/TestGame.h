#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/audio/Haptics.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Backend.h"
#include "engine/platform/FakeMarket.h"
#include "engine/platform/GameService.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/SandboxMarket.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/TapDriver.h"
#include "scenes/GameContent.h"
#include "tests/support/TempDir.h"

// The real game, headless, on a fake clock and fixed frames of 1/60 s, with its save file in a
// temporary folder, fakes of the platform services (game service, adverts, notifications, review,
// links, back-end) and the real web. Tests start it from the loading scene, move time on, and
// read statics and save keys. The player has accepted the privacy notice unless the setup says
// otherwise.
class TestGame {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  struct Setup {
    engine::SystemLanguage language = engine::SystemLanguage::English;
    // Called with the save file before the game starts, to lay down a fixture.
    std::function<void(engine::SaveStore&)> prepareSave;
    // Called with the save file's path before the game starts, to lay down raw bytes.
    std::function<void(const std::filesystem::path&)> prepareFile;
    // Deployment settings (hosts and keys of the online services).
    engine::Settings settings;
    // "PrivacyPolicyAccepted" is in the save file before the game starts.
    bool privacyAccepted = true;
    // What the back-end's dependency check answers.
    engine::DependencyStatus backend = engine::DependencyStatus::NotConfigured;
    // Called with the test market before the game starts, to script its answers.
    std::function<void(engine::FakeMarket&)> prepareMarket;
    // The platform's own stand-ins instead of the scripted fakes: the stand-in advert with its
    // page, and the sandbox market answering as it is told (asking in the window: its page).
    bool standInAdverts = false;
    std::optional<engine::SandboxMarket::Answer> sandboxMarket;
    // The data folder to use instead of a fresh one (a second start of the same game).
    std::filesystem::path dataDir;
    // The first shop's tutorial runs. Off, the tests that are not about it play the shop without
    // it: each shop the game builds has its tutorial switched off before its first frame, its
    // relays off, the save untouched.
    bool tutorial = false;
  };

  TestGame() : TestGame(Setup{}) {}
  explicit TestGame(Setup setup);
  ~TestGame();

  // Opens the loading scene, as the application does at launch.
  void Launch();
  // Runs frames for this much game time.
  void Advance(double seconds);
  // Runs frames until `done` holds; fails the test with `what` after `timeoutSeconds`.
  bool RunUntil(const std::function<bool()>& done, double timeoutSeconds, const std::string& what);
  // Launches (or, in a running game, reloads the loading scene) and runs until the shop has
  // booted (the main scene has bound its cash desks).
  void LaunchToShop();
  // Launches, waits for the first-run defaults, lets `change` edit the save file (a fixture laid
  // over a new game's save), then runs until the shop has booted from it.
  void LaunchToShopWith(const std::function<void(engine::SaveStore&)>& change);
  // Starts `game` as a new game on a fresh data folder with `prepare` laying down its save, and
  // runs until the shop has booted. A game `game` already holds is ended first and the statics
  // put back to their process-start values, so a case can start more than one game.
  static void StartAnewToShop(std::unique_ptr<TestGame>& game,
                              std::function<void(engine::SaveStore&)> prepare);

  // Taps an interactive item by id ("TopButtons/MenuButton") or a world object, as a finger
  // would (press and release at its centre, one frame each, through the real hit test). Tap and
  // TapWorld fail the test, saying what was under the point, when the tap does not reach its
  // target; TryTap reports without failing, for taps that are meant to do nothing.
  bool Tap(std::string_view id);
  engine::TapDriver::Result TryTap(std::string_view id);
  bool TapWorld(const engine::Object& object);

  engine::Runtime& runtime() { return *runtime_; }
  engine::ManualClock& clock() { return *clock_; }
  engine::FakeSystemInfo& systemInfo() { return *systemInfo_; }
  // The scripted fakes (a game started with the platform's stand-ins has none).
  engine::FakeAdvertService& adverts() { return *adverts_; }
  engine::FakeMarket& market() { return *market_; }
  engine::RecordingAnalytics& analytics() { return *analytics_; }
  engine::FakeGameService& gameService() { return *gameService_; }
  engine::RecordingNotifications& notifications() { return *notifications_; }
  engine::ScriptedReviewService& review() { return *review_; }
  engine::RecordingLinkOpener& links() { return *links_; }
  engine::FakeBackend& backend() { return *backend_; }
  engine::SaveStore& save() { return runtime_->saveFile(); }
  // What the game played and the pulses it gave, in order.
  engine::RecordingAudioBackend& audio() { return *audio_; }
  engine::RecordingHaptics& haptics() { return *haptics_; }
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const GameContent& content() const { return *content_; }

 private:
  void Frame(double seconds);

  TempDir dir_;
  std::shared_ptr<const GameContent> content_;
  engine::ManualClock* clock_ = nullptr;
  engine::FakeSystemInfo* systemInfo_ = nullptr;
  std::filesystem::path dataDir_;
  engine::FakeAdvertService* adverts_ = nullptr;
  engine::FakeMarket* market_ = nullptr;
  engine::RecordingAnalytics* analytics_ = nullptr;
  engine::FakeGameService* gameService_ = nullptr;
  engine::RecordingNotifications* notifications_ = nullptr;
  engine::ScriptedReviewService* review_ = nullptr;
  engine::RecordingLinkOpener* links_ = nullptr;
  engine::FakeBackend* backend_ = nullptr;
  engine::RecordingAudioBackend* audio_ = nullptr;
  engine::RecordingHaptics* haptics_ = nullptr;
  std::unique_ptr<engine::Runtime> runtime_;
  engine::TapDriver Driver();
};

// The shipped content, loaded once per test process.
std::shared_ptr<const GameContent> ShippedContent();
