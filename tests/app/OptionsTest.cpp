/*
 * Feeds argument lists to ParseOptions and checks either the resulting fields or the refusal. The
 * tables pair arguments with an expected outcome, and refusals are compared as whole messages, so
 * a change of wording must be made here too. Several cases cover flags that depend on others:
 * --autoplay, --market and --start-time need --headless, which itself needs --seconds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Options.h"

namespace {

TEST(OptionsTest, AutoplayPlaysTheHeadlessRunOnly) {
  struct Case {
    std::vector<std::string> args;
    bool autoplay;
    std::string error;  // empty: accepted
  };
  // The first two rows swap the order of the flags. In the second, --autoplay is met before
  // --headless, so dependencies can be judged only after the whole list is read.
  const Case cases[] = {
      {{"--headless", "--autoplay", "--seconds", "30"}, true, ""},
      {{"--autoplay", "--headless", "--seconds", "30"}, true, ""},
      {{"--headless", "--seconds", "30"}, false, ""},
      {{"--autoplay", "--seconds", "30"}, false, "--autoplay needs --headless"},
      {{"--autoplay"}, false, "--autoplay needs --headless"},
      {{"--headless", "--autoplay"}, false, "--headless needs --seconds N"},
  };
  for (const Case& c : cases) {
    std::string joined;
    for (const std::string& a : c.args)
      joined += a + " ";
    SCOPED_TRACE(joined);
    std::string error;
    auto o = ParseOptions(c.args, &error);
    if (c.error.empty()) {
      // This stops the test when parsing fails, because the next line dereferences the result.
      ASSERT_TRUE(o) << error;
      EXPECT_EQ(o->autoplay, c.autoplay);
    } else {
      EXPECT_FALSE(o);
      EXPECT_EQ(error, c.error);
    }
  }
}

TEST(OptionsTest, AHeadlessRunsMarketCancelsUnlessToldToAccept) {
  struct Case {
    std::vector<std::string> args;
    bool accepts;
    std::string error;  // empty: accepted
  };
  // Cancelling is the default: the row without --market and the row with cancel both give false. A
  // valid value is still refused without --headless, and a missing value has a different message
  // from a wrong one.
  const Case cases[] = {
      {{"--headless", "--seconds", "30"}, false, ""},
      {{"--headless", "--seconds", "30", "--market", "accept"}, true, ""},
      {{"--headless", "--seconds", "30", "--market", "cancel"}, false, ""},
      {{"--headless", "--seconds", "30", "--market", "buy"},
       false,
       "--market needs accept or cancel, not \"buy\""},
      {{"--headless", "--seconds", "30", "--market"}, false, "--market needs a value"},
      {{"--market", "accept"}, false, "--market needs --headless (the window asks the player)"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = ParseOptions(c.args, &error);
    SCOPED_TRACE(c.args.back());
    if (c.error.empty()) {
      ASSERT_TRUE(o) << error;
      EXPECT_EQ(o->marketAccepts, c.accepts);
    } else {
      EXPECT_FALSE(o);
      EXPECT_EQ(error, c.error);
    }
  }
}

}  // namespace

namespace {

// A run longer than the frame counter and the game's calendar can hold is a usage error, not a
// run that silently does nothing.
TEST(OptionsTest, SecondsMustBePositiveAndFitTheRun) {
  struct Case {
    const char* seconds;
    bool accepted;
  };
  // The upper bound is inclusive: 1000000000 passes and 1000000001 does not. Zero is refused,
  // since the number must be positive. The nan case matters because every ordered comparison with
  // it is false, so a test for "too small" or "too large" alone would let it through.
  for (Case c : {Case{"0.5", true}, Case{"1000000000", true}, Case{"1e18", false},
                 Case{"1000000001", false}, Case{"0", false}, Case{"-5", false}, Case{"nan", false},
                 Case{"inf", false}, Case{"ten", false}}) {
    std::string error;
    auto o = ParseOptions({"--headless", "--seconds", c.seconds}, &error);
    EXPECT_EQ(o.has_value(), c.accepted) << c.seconds << ": " << error;
    if (!c.accepted) {
      // The message quotes the argument as typed, so 1e18 appears in that form and not written out
      // in digits.
      EXPECT_EQ(error,
                std::string("--seconds needs a positive number of at most 1000000000, not \"") +
                    c.seconds + "\"");
    }
  }
}

}  // namespace

namespace {

TEST(OptionsTest, AHeadlessRunsClockStartsAtTheGivenTime) {
  struct Case {
    std::vector<std::string> args;
    const char* start;  // nullptr: the clock starts now
    std::string error;  // empty: accepted
  };
  // The trailing Z is optional on input. Output has seven fractional digits, so .25 comes back as
  // .2500000 and a whole second as .0000000.
  const Case cases[] = {
      {{"--headless", "--seconds", "30"}, nullptr, ""},
      {{"--headless", "--seconds", "30", "--start-time", "2026-12-27T15:00:00Z"},
       "2026-12-27T15:00:00.0000000Z",
       ""},
      {{"--headless", "--seconds", "30", "--start-time", "2026-12-27T15:00:00.25"},
       "2026-12-27T15:00:00.2500000Z",
       ""},
      {{"--headless", "--seconds", "30", "--start-time", "27.12.2026 15:00"},
       nullptr,
       "--start-time needs a UTC date-time such as 2026-12-27T15:00:00Z, not \"27.12.2026 "
       "15:00\""},
      {{"--headless", "--seconds", "30", "--start-time"}, nullptr, "--start-time needs a value"},
      {{"--start-time", "2026-12-27T15:00:00Z"},
       nullptr,
       "--start-time needs --headless (the window keeps the device's clock)"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto o = ParseOptions(c.args, &error);
    SCOPED_TRACE(c.args.back());
    if (!c.error.empty()) {
      EXPECT_FALSE(o);
      EXPECT_EQ(error, c.error);
      // A refused case has no options to look at, so the checks below must be skipped.
      continue;
    }
    ASSERT_TRUE(o) << error;
    // Without the flag the field must stay unset, which is how a run that starts now is told from
    // one with a given time.
    EXPECT_EQ(o->startTime.has_value(), c.start != nullptr);
    if (c.start) EXPECT_EQ(o->startTime->ToIso8601(), c.start);
  }
}

}  // namespace
