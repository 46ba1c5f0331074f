#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "events/EventTimers.h"
#include "tests/events/ScheduleText.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

EventTimers* Timers() {
  return engine::TheWorld().FindObjectOfType<EventTimers>();
}

// A schedule host on a loopback port: the schedule file at its path, 404 elsewhere.
class ScheduleHost {
 public:
  explicit ScheduleHost(int status = 200)
      : server_([this, status](const LocalWebServer::Request& r) {
          std::lock_guard lock(m_);
          requests_.push_back(r.method + " " + r.path);
          if (r.path != EventTimers::kFilePath) return LocalWebServer::Reply{.status = 404};
          return LocalWebServer::Reply{.status = status, .body = ScheduleText({})};
        }) {}

  TestGame::Setup Setup() const {
    TestGame::Setup setup;
    setup.settings.Set(EventTimers::kHostSetting, server_.Url(""));
    return setup;
  }
  std::vector<std::string> requests() {
    std::lock_guard lock(m_);
    return requests_;
  }

 private:
  std::mutex m_;
  std::vector<std::string> requests_;
  LocalWebServer server_;
};

// The main scene fetches the schedule from the configured host when it starts.
TEST(ScheduleFetchTest, TheShopReadsTheScheduleFromTheConfiguredHost) {
  ScheduleHost host;
  TestGame game(host.Setup());
  game.LaunchToShop();
  ASSERT_TRUE(Timers());
  RunUntilAnswered(
      game, [] { return Timers()->DataCekildi; }, "the schedule");
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.09f);
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.12f + 0.001f) << "first age";
  EXPECT_EQ(GM::AdKazancDegisken, 2.5f);
  EXPECT_TRUE(GM::PvPEnabled);
  EXPECT_EQ(game.save().Load<std::string>("conquesteventtimesaved"), "10.01.2027 12:00:00");
  EXPECT_EQ(host.requests(), std::vector<std::string>{"GET /events/harnvelevents.txt"});
}

TEST(ScheduleFetchTest, AnErrorStatusFromTheHostIsAFailedFetch) {
  ScheduleHost host(500);
  TestGame game(host.Setup());
  game.LaunchToShop();
  RunUntilAnswered(
      game, [] { return EventTimers::ConquestKalanZaman == "Connection error"; },
      "the failed fetch");
  EXPECT_FALSE(Timers()->DataCekildi);
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f);
  EXPECT_EQ(game.save().Load<std::string>("conquesteventtimesaved"), "0");
}

}  // namespace
