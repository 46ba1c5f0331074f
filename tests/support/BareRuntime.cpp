/*
 * Assembles a runtime from a hand-driven clock and fake services, so results do not depend on the
 * machine's time or network; the analytics pointer is passed on as given, even when null.
 */
#include "tests/support/BareRuntime.h"

#include "engine/net/FakeWebClient.h"
#include "engine/platform/SystemInfo.h"

std::unique_ptr<engine::Runtime> MakeBareRuntime(const std::filesystem::path& dataDir,
                                                 std::unique_ptr<engine::Analytics> analytics) {
  engine::RuntimeConfig config;
  config.analytics = std::move(analytics);
  config.dataDir = dataDir;
  config.clock =
      std::make_unique<engine::ManualClock>(engine::DateTime::FromCivil(2026, 12, 27, 15, 0, 0));
  config.systemInfo = std::make_unique<engine::FakeSystemInfo>();
  config.web = std::make_unique<engine::FakeWebClient>();
  return std::make_unique<engine::Runtime>(std::move(config));
}
