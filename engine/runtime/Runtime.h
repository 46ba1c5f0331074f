#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/WebClient.h"
#include "engine/platform/AdvertService.h"
#include "engine/platform/Backend.h"
#include "engine/platform/GameService.h"
#include "engine/platform/LinkOpener.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/GameService.h"
#include "engine/platform/Market.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/FrameCapture.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace engine {

struct RuntimeConfig {
  std::filesystem::path dataDir;
  std::unique_ptr<Clock> clock;  // nullptr: the system clock
  std::unique_ptr<SystemInfo> systemInfo;
  std::unique_ptr<AdvertService> adverts;    // nullptr: a stand-in with no video to show
  std::unique_ptr<Market> market;            // nullptr: a sandbox that sells nothing
  std::unique_ptr<Analytics> analytics;      // nullptr: the data folder's event file
  std::unique_ptr<GameService> gameService;  // nullptr: the desktop stand-in
  std::unique_ptr<WebClient> web;            // nullptr: the real web
  Settings settings;
  // nullptr: the desktop stand-ins (the schedule kept in the data folder, the review answered
  // by the setting review.answer, links written to the log, the back-end of the docdb settings).
  std::unique_ptr<LocalNotifications> notifications;
  std::unique_ptr<ReviewService> review;
  std::unique_ptr<LinkOpener> links;
  std::unique_ptr<Backend> backend;
};

// One running game: its world, scenes, save file and platform services. The host (desktop,
// headless runner or test) makes one and calls Frame once per frame; game code reaches it
// through the functions of engine/Engine.h.
class Runtime {
 public:
  static constexpr const char* kSaveFileName = "tavkpac.vornik";
  static constexpr const char* kPreferencesFileName = "preferences.vornik";
  static constexpr const char* kPlayerIdFileName = "player-id";
  static constexpr const char* kNotificationsFileName = "notifications.json";

  explicit Runtime(RuntimeConfig config);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  // One frame: the clock's frame time, the web requests that ended, the market's and the advert
  // service's answers, a pending scene load, the frame's input, the world's frame, then the
  // interface's layout.
  void Frame(double rawDeltaSeconds);
  void SetFocus(bool hasFocus);
  void SetPaused(bool paused);

  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }
  SaveStore& saveFile() { return *save_; }
  Preferences& preferences() { return *prefs_; }
  SystemInfo& systemInfo() { return *systemInfo_; }
  AdvertService& adverts() { return *adverts_; }
  Market& market() { return *market_; }
  Analytics& analytics() { return *analytics_; }
  GameService& gameService() { return *gameService_; }
  WebClient& web() { return *web_; }
  const Settings& settings() const { return settings_; }
  LocalNotifications& notifications() { return *notifications_; }
  ReviewService& review() { return *review_; }
  LinkOpener& links() { return *links_; }
  Backend& backend() { return *backend_; }
  // The host's renderer for screenshots; nullptr without one (headless). The host keeps it.
  FrameCapture* frameCapture() const { return capture_; }
  void SetFrameCapture(FrameCapture* capture) { capture_ = capture; }
  Clock& clock() { return CurrentClock(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

 private:
  std::filesystem::path dataDir_;
  std::unique_ptr<Clock> clock_;
  std::unique_ptr<SystemInfo> systemInfo_;
  std::unique_ptr<AdvertService> adverts_;
  std::unique_ptr<Market> market_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<GameService> gameService_;
  std::unique_ptr<WebClient> web_;
  Settings settings_;
  std::unique_ptr<LocalNotifications> notifications_;
  std::unique_ptr<ReviewService> review_;
  std::unique_ptr<LinkOpener> links_;
  std::unique_ptr<Backend> backend_;
  FrameCapture* capture_ = nullptr;
  std::unique_ptr<SaveStore> save_;
  std::unique_ptr<Preferences> prefs_;
  World world_;
  SceneManager scenes_;
};

}  // namespace engine
