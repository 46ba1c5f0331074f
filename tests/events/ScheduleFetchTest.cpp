/*
 * Launches the whole game against a local ScheduleHost and checks what the schedule fetch leaves
 * behind. A good reply changes the growth factors, the PvP switch and the saved end dates; an
 * error status leaves the defaults in place. The host is declared before the game so that it
 * outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "events/EventTimers.h"
#include "tests/events/ScheduleHost.h"
#include "tests/support/RealTimeWait.h"

namespace {

using GM = GameManager;

EventTimers* Timers() {
  return engine::TheWorld().FindObjectOfType<EventTimers>();
}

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
  ScheduleHost host;
  host.status = 500;
  TestGame game(host.Setup());
  game.LaunchToShop();
  // A failed fetch never sets DataCekildi, so the wait watches for the error text in the countdown
  // instead.
  RunUntilAnswered(
      game, [] { return EventTimers::ConquestKalanZaman == "Connection error"; },
      "the failed fetch");
  EXPECT_FALSE(Timers()->DataCekildi);
  EXPECT_EQ(GM::EklentiKazancDegisken, 1.07f);
  EXPECT_EQ(game.save().Load<std::string>("conquesteventtimesaved"), "0");
}

}  // namespace
