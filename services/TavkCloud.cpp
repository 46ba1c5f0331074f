/*
 * Drives the periodic backup check and carries a restore across the scene change. Update advances
 * the shared timer and starts SyncFile, which compares counters and uploads; RestoreAndReload
 * starts Reload on the same lasting object. The two sides meet in the pause count, which keeps an
 * upload from starting while the file is being replaced.
 */
#include "services/TavkCloud.h"

#include "core/GameManager.h"
#include "services/MenuGeneralSettings.h"
#include "services/VornikCloud.h"

void TavkCloud::Awake() {
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
  if (!VornikCloud::Configured()) {
    engine::Log::Info("cloud backup is off: no cloud.host and cloud.apiKey are configured");
  }
}

void TavkCloud::Update() {
  if (instance.get() != this || Paused()) return;
  timer += engine::Time::deltaTime();
  if (timer <= kPeriod) return;
  if (!GameManager::UserUniqueid.empty() && MenuGeneralSettings::Cloudacilmistir &&
      VornikCloud::Configured()) {
    // The upload sends the save file's raw bytes, so the counter must be in the file before the
    // check starts.
    engine::SaveFile().Set("OynadigiTumZamanSaniyesi",
                           engine::FormatInt64(VornikCloud::OynadigiTumZamanSaniyesi));
    StartCoroutine(SyncFile());
  }
  // Reset even when no check could start, so a signed-out player waits a full period again. It
  // follows the start of the check because the upload indicator waits first for this drop, then
  // for CheckRunning to turn false.
  timer = 0;
}

engine::Routine TavkCloud::SyncFile() {
  // Tied to the coroutine's frame, so every early co_return lowers the count again.
  struct Running {
    Running() { ++running_; }
    ~Running() { --running_; }
  } running;
  auto endpoint = VornikCloud::Configured();
  if (!endpoint) co_return;
  const std::string id = GameManager::UserUniqueid;
  VornikCloud cloud(*endpoint);
  co_await cloud.DownloadTimestamp(engine::Runtime::kSaveFileName, VornikCloud::kUserName, id);
  if (cloud.isError()) {
    engine::Log::Error("cloud check: " + cloud.error());
    co_return;
  }
  std::int64_t server = 0;
  try {
    server = cloud.timestamp().ToUnixSeconds();
  } catch (const VornikCloud::FormatError& e) {
    engine::Log::Error(std::string("cloud check: ") + e.what());
    co_return;
  }
  // Equal counters upload nothing: with 900 on the server, a local 900 ends here and 901 goes on.
  if (server >= VornikCloud::OynadigiTumZamanSaniyesi) co_return;
  // Tested again because a restore may have begun while the server's counter was awaited.
  if (Paused()) {
    engine::Log::Info("cloud check: the save file is being replaced; no upload this time");
    co_return;
  }
  co_await cloud.UploadFile(engine::Runtime::kSaveFileName, VornikCloud::kUserName, id);
  if (cloud.isError()) engine::Log::Error("cloud upload: " + cloud.error());
}

bool TavkCloud::RestoreAndReload(std::vector<std::uint8_t> bytes) {
  if (!instance) return false;
  // The hold moves into the coroutine's own parameter, so it outlasts the caller's Pause, which
  // ends with the settings page's routine.
  instance->StartCoroutine(instance->Reload(std::move(bytes), Pause()));
  return true;
}

engine::Routine TavkCloud::Reload(std::vector<std::uint8_t> bytes, Pause pause) {
  auto load = engine::Scenes().LoadSceneAsync("Loading");
  auto isLoaded = [load] { return load->isDone; };  // named: see engine::WaitUntil
  co_await engine::WaitUntil(isLoaded);
  // The old scene is gone and the loading scene reads the save file only after its first wait:
  // nothing of the old game can write into the restored file, and the load reads it whole.
  if (!engine::SaveFile().WriteRaw(bytes)) {
    engine::Log::Error(
        "cloud restore: the downloaded file could not replace the save file; "
        "the game goes on with the old one");
  }
  // Nothing follows this wait; it keeps `pause` alive, also after a failed write.
  engine::WaitUntil mainScene([] { return engine::Scenes().activeScene() == "Sahne"; });
  co_await mainScene;
}
