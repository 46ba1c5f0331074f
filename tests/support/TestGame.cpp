/*
 * Runs the whole game in a test, with fakes in place of the platform services and a clock moved by
 * hand. The constructor prepares the save file, hands the fakes to the runtime and registers the
 * scenes; Launch then asks for the first scene, and time passes only as Frame is called, directly
 * or through Advance, RunUntil and the taps. Game state held in statics outlives a TestGame, which
 * is why StartAnewToShop resets it between two games.
 */
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/audio/Audio.h"
#include "progression/GuideManagerNew.h"
#include "scenes/GameStatics.h"
#include "scenes/PlatformStandIns.h"
#include "scenes/Scenes.h"

std::shared_ptr<const GameContent> ShippedContent() {
  // Loaded once per process and shared by later games. A failed load is kept as well: it is
  // reported the first time only, and later calls return null.
  static std::shared_ptr<const GameContent> content = [] {
    engine::ContentErrors errors;
    auto c = LoadGameContent(engine::ContentDirectory(), errors);
    if (!c) ADD_FAILURE() << "shipped content has errors:\n" << errors.Report();
    return c;
  }();
  return content;
}

TestGame::TestGame(Setup setup) : content_(ShippedContent()) {
  // A fixed starting time keeps results independent of the day the tests run.
  auto clock =
      std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 12, 27, 15, 0, 0));
  auto info = std::make_unique<engine::FakeSystemInfo>();
  info->lang = setup.language;
  auto service = std::make_unique<engine::FakeGameService>();
  auto notifications = std::make_unique<engine::RecordingNotifications>();
  auto review = std::make_unique<engine::ScriptedReviewService>();
  auto links = std::make_unique<engine::RecordingLinkOpener>();
  auto backend = std::make_unique<engine::FakeBackend>();
  backend->status = setup.backend;
  // Ownership moves into the config below, so plain pointers are kept here for the tests to reach
  // the fakes. They are valid only while the new owner keeps the objects.
  clock_ = clock.get();
  systemInfo_ = info.get();
  gameService_ = service.get();
  notifications_ = notifications.get();
  review_ = review.get();
  links_ = links.get();
  backend_ = backend.get();
  dataDir_ = setup.dataDir.empty() ? dir_.path() : setup.dataDir;
  if (setup.prepareSave || setup.privacyAccepted) {
    // The block closes this store before prepareFile and the runtime get to the same file.
    engine::SaveStore fixture(dataDir_ / engine::Runtime::kSaveFileName);
    // Set before prepareSave runs, so a test can still override it.
    if (setup.privacyAccepted) fixture.Set("PrivacyPolicyAccepted", true);
    if (setup.prepareSave) setup.prepareSave(fixture);
  }
  if (setup.prepareFile) setup.prepareFile(dataDir_ / engine::Runtime::kSaveFileName);
  engine::RuntimeConfig config;
  config.dataDir = dataDir_;
  config.clock = std::move(clock);
  config.systemInfo = std::move(info);
  config.gameService = std::move(service);
  config.notifications = std::move(notifications);
  config.review = std::move(review);
  config.links = std::move(links);
  config.backend = std::move(backend);
  if (setup.standInAdverts && content_) {
    UseStandInAdverts(config, *content_);
  } else {
    auto ads = std::make_unique<engine::FakeAdvertService>();
    adverts_ = ads.get();
    config.adverts = std::move(ads);
  }
  if (setup.sandboxMarket && content_) {
    UseSandboxMarket(config, *content_, *setup.sandboxMarket);
  } else {
    auto market = std::make_unique<engine::FakeMarket>();
    if (setup.prepareMarket) setup.prepareMarket(*market);
    market_ = market.get();
    config.market = std::move(market);
  }
  auto analytics = std::make_unique<engine::RecordingAnalytics>();
  analytics_ = analytics.get();
  config.analytics = std::move(analytics);
  config.settings = std::move(setup.settings);
  runtime_ = std::make_unique<engine::Runtime>(std::move(config));
  auto audio = std::make_unique<engine::RecordingAudioBackend>();
  auto haptics = std::make_unique<engine::RecordingHaptics>();
  audio_ = audio.get();
  haptics_ = haptics.get();
  engine::Audio::SetBackend(std::move(audio));
  engine::Audio::SetHaptics(std::move(haptics));
  if (content_) RegisterScenes(runtime_->scenes(), content_);
  if (content_ && !setup.tutorial) {
    // The shop as it is built, with its tutorial switched off before it wakes: its relays then
    // start switched off too.
    runtime_->scenes().Register(kMainScene, [content = content_](engine::World& w) {
      // The lambda holds its own share of the content, so the builder does not depend on this
      // object's member.
      BuildMainScene(w, *content);
      if (auto* guide = w.FindObjectOfType<GuideManagerNew>(true))
        guide->gameObject()->SetActive(false);
    });
  }
}

TestGame::~TestGame() = default;

void TestGame::Launch() {
  runtime_->scenes().LoadScene(kLoadingScene);
}

// The clock moves first, so code run in the frame already reads the new time. Both get the same
// step and stay together.
void TestGame::Frame(double seconds) {
  clock_->AdvanceSeconds(seconds);
  runtime_->Frame(seconds);
}

void TestGame::Advance(double seconds) {
  // Rounds to the nearest whole frame: 2.6 frames' worth of time runs 3, 2.4 runs 2, and less than
  // half a frame runs none. This also absorbs division results just under a whole number.
  const auto frames = static_cast<long long>(seconds / kFrame + 0.5);
  for (long long i = 0; i < frames; ++i)
    Frame(kFrame);
}

bool TestGame::RunUntil(const std::function<bool()>& done, double timeoutSeconds,
                        const std::string& what) {
  const auto frames = static_cast<long long>(timeoutSeconds / kFrame + 0.5);
  // The condition is asked once more than the timeout has frames: with 2 frames it is tested after
  // 0, 1 and 2 of them.
  for (long long i = 0; i <= frames; ++i) {
    if (done()) return true;
    Frame(kFrame);
  }
  ADD_FAILURE() << "timed out after " << timeoutSeconds << " s of game time waiting for: " << what;
  return false;
}

void TestGame::LaunchToShop() {
  Launch();
  // The load takes effect with the next frame; a shop still open from before is not the new one.
  Advance(kFrame);
  // A timeout is recorded as a test failure but not returned, so the caller carries on.
  RunUntil(
      [this] {
        // A launch from the shop reloads it: the old shop does not count.
        return !runtime_->scenes().loadPending() &&
               runtime_->scenes().activeScene() == kMainScene && !GameManager::loading &&
               GameManager::kasiyerler[0];
      },
      10, "the shop to boot");
}

// Launches twice: the first run writes the first-run defaults, `change` then puts its values over
// them, and the second launch loads the shop from the result.
void TestGame::LaunchToShopWith(const std::function<void(engine::SaveStore&)>& change) {
  Launch();
  RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "first-run defaults");
  if (change) change(save());
  LaunchToShop();
}

void TestGame::StartAnewToShop(std::unique_ptr<TestGame>& game,
                               std::function<void(engine::SaveStore&)> prepare) {
  if (game) {
    // The old game has to be gone before the statics are reset, and both must happen before the
    // new one is built on them.
    game.reset();
    ResetGameStatics();
  }
  Setup setup;
  setup.prepareSave = std::move(prepare);
  game = std::make_unique<TestGame>(std::move(setup));
  game->LaunchToShop();
}

engine::TapDriver TestGame::Driver() {
  // The driver passes time by calling back into this game, one frame at a time, so it must not
  // outlive it.
  return engine::TapDriver(runtime_->world(), [this] { Advance(kFrame); });
}

// Leaves a tap that was not delivered to the caller to judge; Tap turns it into a test failure.
engine::TapDriver::Result TestGame::TryTap(std::string_view id) {
  return Driver().TapItem(id);
}

bool TestGame::Tap(std::string_view id) {
  auto r = TryTap(id);
  if (!r.delivered) ADD_FAILURE() << r.message;
  return r.delivered;
}

bool TestGame::TapWorld(const engine::Object& object) {
  auto r = Driver().TapWorld(object);
  if (!r.delivered) ADD_FAILURE() << r.message;
  return r.delivered;
}
