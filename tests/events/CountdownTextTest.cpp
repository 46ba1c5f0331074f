/*
 * Checks the countdown texts of the events as plain functions of time, with no game launched: one
 * for the time left until an end, one for the days after it. The language is the only state they
 * share with the rest of the game.
 */
#include "events/CountdownText.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/GameManager.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;

// Multiplying by 24.0 keeps the sum in floating point up to the seconds, where a fraction such as
// 59.9 may be added.
TimeSpan Dhm(int days, int hours, int minutes, double seconds = 0) {
  return TimeSpan::FromSeconds(((days * 24.0 + hours) * 60 + minutes) * 60 + seconds);
}

class CountdownTextTest : public ::testing::Test {
 protected:
  // The language is static, so it is set before each test and put back after it; otherwise the
  // Turkish case could change the texts expected elsewhere.
  void SetUp() override { GameManager::Language = 0; }
  void TearDown() override { GameManager::Language = 0; }
};

TEST_F(CountdownTextTest, ShowsWholeDaysHoursAndMinutesLeft) {
  struct Case {
    TimeSpan left;
    const char* text;
  };
  // Leftover seconds are cut off, not rounded: 59.9 s past 12 minutes still reads 12m, and 30 s
  // alone reads 0m.
  const std::vector<Case> cases = {
      {Dhm(3, 5, 12), "<sprite=4> 3 Day 5h 12m"},
      {Dhm(0, 0, 5), "<sprite=4> 0 Day 0h 5m"},
      {Dhm(3, 5, 12, 59.9), "<sprite=4> 3 Day 5h 12m"},
      {Dhm(0, 23, 59, 59), "<sprite=4> 0 Day 23h 59m"},
      {Dhm(12, 0, 0), "<sprite=4> 12 Day 0h 0m"},
      {TimeSpan::FromSeconds(30), "<sprite=4> 0 Day 0h 0m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CountdownText(c.left), c.text) << c.left.TotalMinutes() << " min";
}

TEST_F(CountdownTextTest, UsesTheAbbreviationsOfTheLanguage) {
  GameManager::Language = 1;  // Turkish
  EXPECT_EQ(CountdownText(Dhm(1, 2, 3)), "<sprite=4> 1 Gün 2s 3d");
}

// After its end an event counts down to five days past the end, then starts soon.
TEST_F(CountdownTextTest, AnEndedEventCountsToFiveDaysLater) {
  const DateTime end = DateTime::FromCivil(2027, 1, 10, 12, 0, 0);
  struct Case {
    TimeSpan sinceEnd;
    const char* text;
  };
  // The time shown is five days less the time since the end: 2 days 6 h 30 min after it, 2 days 17
  // h 30 min are left. Exactly one hour left is still counted; one second less gives "Starts
  // soon!".
  const std::vector<Case> cases = {
      {Dhm(0, 0, 0, 1), "<sprite=4> 4 Day 23h 59m"},
      {Dhm(2, 6, 30), "<sprite=4> 2 Day 17h 30m"},
      {Dhm(4, 23, 0), "<sprite=4> 0 Day 1h 0m"},
      {Dhm(4, 23, 0, 1), "Starts soon!"},
      {Dhm(4, 23, 59), "Starts soon!"},
      {Dhm(5, 0, 0), "Starts soon!"},
      {Dhm(40, 0, 0), "Starts soon!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AfterEndText(end, end + c.sinceEnd), c.text)
        << c.sinceEnd.TotalMinutes() << " min after the end";
  }
}

}  // namespace
