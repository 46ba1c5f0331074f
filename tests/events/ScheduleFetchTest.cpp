#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "core/GameManager.h"
#include "events/EventTimers.h"
#include "tests/events/ScheduleRig.h"
#include "tests/support/LocalWebServer.h"

namespace {

using GM = GameManager;

// The schedule comes from a real HTTP server over the real web client.
TEST(ScheduleFetchTest, TheScheduleIsFetchedFromTheConfiguredHost) {
  std::mutex m;
  std::vector<std::string> requests;
  LocalWebServer server([&](const LocalWebServer::Request& r) {
    std::lock_guard lock(m);
    requests.push_back(r.method + " " + r.path);
    LocalWebServer::Reply reply;
    if (r.path == EventTimers::kFilePath) {
      reply.body = ScheduleText({});
    } else {
      reply.status = 404;
    }
    return reply;
  });
  GM::BulunduguBolum = 2;
  ScheduleRig rig({.host = server.Url(""), .realWeb = true});
  rig.RunUntil([&] { return rig.timers().DataCekildi; }, "the schedule");
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.09f);
  EXPECT_EQ(GM::EklentiHarcamaDegisken, 1.12f + 0.0015f);
  EXPECT_EQ(rig.save().Load<std::string>("conquesteventtimesaved"), "10.01.2027 12:00:00");
  std::lock_guard lock(m);
  EXPECT_EQ(requests, std::vector<std::string>{"GET /events/harnvelevents.txt"});
}

TEST(ScheduleFetchTest, AMissingFileOnTheHostIsAFailedFetch) {
  LocalWebServer server([](const LocalWebServer::Request&) {
    return LocalWebServer::Reply{.status = 404, .body = "<html>Not Found</html>"};
  });
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  ScheduleRig rig({.host = server.Url(""), .realWeb = true});
  rig.RunUntil([] { return EventTimers::ConquestKalanZaman == "Connection error"; },
               "the failed fetch");
  engine::Log::SetSink({});
  EXPECT_FALSE(rig.timers().DataCekildi);
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f);
}

}  // namespace
