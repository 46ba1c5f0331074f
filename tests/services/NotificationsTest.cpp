/*
 * Checks the reminders from two sides. The game tests boot the shop against a fake that logs its
 * calls in order, and compare that log and the resulting schedule. The DataFolderNotificationsTest
 * cases use the file-backed implementation directly, on a manual clock, and reopen its JSON file
 * with new objects to see what was kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/LocalNotifications.h"
#include "services/MenuGeneralSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Calls = std::vector<std::string>;

// What the loading scene does to the notifications when the game opens.
const Calls kOpening = {"cancel displayed", "cancel scheduled"};
// What the shop's start does, and the four reminders' ids.
const Calls kShopStart = {"cancel scheduled",    "register channel1",   "register channel2",
                          "register channel3",   "register channel4",   "schedule 1 channel1",
                          "schedule 2 channel2", "schedule 3 channel3", "schedule 4 channel4"};

// Flattens the phases in the order given, so one comparison covers both the calls and their order
// across phases.
Calls Joined(std::initializer_list<Calls> parts) {
  Calls out;
  for (const Calls& p : parts)
    out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Signed: positive when b is the later time. From a 24-hour reminder to an 11-hour one it gives
// -13.
double HoursBetween(DateTime a, DateTime b) {
  return (b - a).TotalHours();
}

TEST(NotificationsTest, TheShopStartSchedulesTheFourRemindersOnTheLocalClockInChannelOrder) {
  TestGame game;
  // Must be set before the launch. With the fake's default the shop start is followed by a second
  // round that cancels and schedules again, as the next test shows.
  game.notifications().reportScheduled = false;
  // With three hours between local time and UTC, a fire time built on the wrong clock misses the
  // five-second tolerance below by far.
  game.clock().SetLocalOffset(TimeSpan::FromHours(3));
  game.LaunchToShop();
  const DateTime localNow = engine::LocalNow();
  EXPECT_EQ(game.notifications().calls, Joined({kOpening, kShopStart}));

  struct Expected {
    const char* channel;
    double hours;
    const char* title;
    const char* text;
  };
  const Expected expected[] = {
      {"channel1", 24, "Get your daily reward", "New quests and reward have arrived."},
      {"channel2", 11, "Boss, customers waiting!", "The bank is full. Come and collect"},
      {"channel3", 4, "Online reward is ready!", "Your soldiers are waiting for you"},
      {"channel4", 48, "Online reward is ready!", "Your soldiers are waiting for you"},
  };
  const auto& scheduled = game.notifications().scheduled;
  // An assertion, because the loop indexes four entries and must not run on a shorter list.
  ASSERT_EQ(scheduled.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].channel);
    const auto& n = scheduled[i].notification;
    EXPECT_EQ(scheduled[i].channel, expected[i].channel);
    EXPECT_EQ(n.title, expected[i].title);
    EXPECT_EQ(n.text, expected[i].text);
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_TRUE(n.showTimestamp);
    // Scheduled a few seconds ago, at the shop's start, on the local clock.
    EXPECT_NEAR(HoursBetween(localNow, n.fireTime), expected[i].hours, 5.0 / 3600);
    // Measured from the first reminder, which takes out the time passed since scheduling: channel2
    // gives 11 - 24 = -13. The tiny tolerance requires the four to share one base time.
    EXPECT_NEAR(HoursBetween(scheduled[0].notification.fireTime, n.fireTime),
                expected[i].hours - 24, 1e-9);
  }
  for (const engine::NotificationChannel& c : game.notifications().channels) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(c.name, "Default Channel");
    EXPECT_EQ(c.description, "Generic Notifications");
    EXPECT_EQ(c.importance, 3);
    EXPECT_FALSE(c.canShowBadge || c.enableLights || c.enableVibration || c.canBypassDnd);
  }
}

TEST(NotificationsTest, AFirstReminderReportedAsScheduledIsReplacedByTheSameFour) {
  TestGame game;
  game.LaunchToShop();
  // The ids of the second round go on at 5, so cancelling does not free the numbers 1 to 4.
  EXPECT_EQ(game.notifications().calls,
            Joined({kOpening,
                    kShopStart,
                    {"cancel displayed", "cancel scheduled", "schedule 5 channel1",
                     "schedule 6 channel2", "schedule 7 channel3", "schedule 8 channel4"}}));
  const auto& scheduled = game.notifications().scheduled;
  ASSERT_EQ(scheduled.size(), 4u);
  // Channel3 fires after 4 hours and channel4 after 48, hence 44.
  EXPECT_NEAR(HoursBetween(scheduled[2].notification.fireTime, scheduled[3].notification.fireTime),
              44, 1e-9);
}

TEST(NotificationsTest, SwitchedOffTheShopSchedulesNothing) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    // True means switched off. The value has to be in the save before the game starts.
    s.Set("BildirimOnOf", true);
  };
  TestGame game(setup);
  game.LaunchToShop();
  // The log ends with the opening calls, so not even the channels are registered.
  EXPECT_EQ(game.notifications().calls, kOpening);
}

TEST(NotificationsTest, SwitchedBackOnTheRemindersReturnWhenTheShopStartsAgain) {
  TestGame game;
  game.LaunchToShop();
  ASSERT_TRUE(game.Tap("TopButtons/MenuButton"));
  game.Advance(0.15);
  ASSERT_TRUE(game.Tap("Menu/Switches/Notifications"));
  // The first tap switches the reminders off and the second switches them on again, which leaves
  // the flag false but the schedule empty.
  ASSERT_TRUE(game.Tap("Menu/Switches/Notifications"));
  EXPECT_FALSE(MenuGeneralSettings::BildirimOnOf);
  EXPECT_TRUE(game.notifications().scheduled.empty());
  game.Advance(60);
  EXPECT_TRUE(game.notifications().scheduled.empty()) << "nothing until the shop starts again";
  game.Launch();
  game.RunUntil([&] { return game.notifications().scheduled.size() == 4; }, 10,
                "the four reminders of the shop's next start");
}

// The desktop stand-in keeps the schedule in the data folder, where the next start reads it.
class DataFolderNotificationsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetClock(&clock); }
  // The global clock points at a member of this fixture, so it is taken out before the fixture is
  // destroyed.
  void TearDown() override { engine::SetClock(nullptr); }

  engine::LocalNotification At(double hoursAhead) {
    engine::LocalNotification n;
    n.title = "Get your daily reward";
    n.text = "New quests and reward have arrived.";
    n.fireTime = engine::LocalNow() + TimeSpan::FromHours(hoursAhead);
    return n;
  }

  TempDir dir;
  // Built from dir, which must stay declared above it because members are initialised in
  // declaration order.
  std::filesystem::path file = dir.path() / "notifications.json";
  engine::ManualClock clock{DateTime::FromCivil(2026, 12, 27, 15, 0, 0)};
};

TEST_F(DataFolderNotificationsTest, TheScheduleIsKeptReadBackAndCountsUntilItsFireTime) {
  // 15:00 UTC becomes 10:00 local, so At(1) fires at 11:00, the time expected in the file.
  clock.SetLocalOffset(TimeSpan::FromHours(-5));
  int first = 0;
  {
    engine::DataFolderNotifications n(file);
    n.RegisterChannel({"channel1", "Default Channel", "Generic Notifications", 3});
    first = n.Schedule(At(1), "channel1");
    n.Schedule(At(24), "channel1");
    EXPECT_TRUE(n.IsScheduled(first));
    EXPECT_FALSE(n.IsScheduled(first + 7));
  }
  std::ifstream in(file);
  const auto j = nlohmann::json::parse(in);
  ASSERT_EQ(j["scheduled"].size(), 2u);
  EXPECT_EQ(j["scheduled"][0]["fireTime"], "2026-12-27T11:00:00.0000000") << "local, no Z";
  EXPECT_EQ(j["channels"][0]["name"], "Default Channel");

  engine::DataFolderNotifications again(file);
  EXPECT_TRUE(again.IsScheduled(first));
  // Local time is now 12:00, past the first reminder at 11:00 but well before the second at 10:00
  // the next day.
  clock.Advance(TimeSpan::FromHours(2));
  EXPECT_FALSE(again.IsScheduled(first)) << "its fire time has passed";
  EXPECT_TRUE(again.IsScheduled(first + 1));
  EXPECT_EQ(again.Schedule(At(4), "channel1"), first + 2) << "ids go on from the kept schedule";
  again.CancelAllScheduled();
  EXPECT_FALSE(again.IsScheduled(first + 1));
  // A third object reads the file anew, which shows that the cancel was written to it and not just
  // applied in memory.
  engine::DataFolderNotifications afterCancel(file);
  EXPECT_FALSE(afterCancel.IsScheduled(first + 2));
}

TEST_F(DataFolderNotificationsTest, AScheduleFileThatDoesNotReadStartsAfresh) {
  // Valid JSON, but the scheduled entry has nothing besides its id.
  std::ofstream(file) << R"({"channels": [], "scheduled": [{"id": 1}], "nextId": 2})";
  int warnings = 0;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Warning) ++warnings;
  });
  engine::DataFolderNotifications n(file);
  EXPECT_EQ(warnings, 1);
  EXPECT_FALSE(n.IsScheduled(1));
  // Gets id 1 and not the file's nextId of 2, so the counter is dropped along with the entries.
  EXPECT_EQ(n.Schedule(At(1), "channel1"), 1);
}

}  // namespace
