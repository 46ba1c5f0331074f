/*
 * Pins down how a downloaded schedule text is read. Parse splits it into lines and either refuses
 * the whole reply with a reason or returns a ScheduleFile in which single values may be absent.
 * ParseScheduleDate and PriceGrowthForAge are also tested on their own. Most tests start from the
 * good default lines of ScheduleLines, replace one or more by index, and join them with
 * ScheduleText.
 */
#include "events/ScheduleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/events/ScheduleText.h"

namespace {

using engine::DateTime;

TEST(ScheduleFileTest, AGoodFileGivesEveryValue) {
  std::string problem;
  auto file = ScheduleFile::Parse(ScheduleText({}), &problem);
  ASSERT_TRUE(file) << problem;
  const std::array<std::string, 5> texts = {"10.01.2027 12:00:00", "11.01.2027 13:30:00",
                                            "12.01.2027 14:45:10", "13.01.2027 23:59:59",
                                            "14.01.2027 00:00:00"};
  EXPECT_EQ(file->endTexts, texts);
  EXPECT_EQ(file->ends[0], DateTime::FromCivil(2027, 1, 10, 12, 0, 0));
  EXPECT_EQ(file->ends[2], DateTime::FromCivil(2027, 1, 12, 14, 45, 10));
  EXPECT_EQ(file->ends[3], DateTime::FromCivil(2027, 1, 13, 23, 59, 59));
  EXPECT_TRUE(file->pvpOn);
  EXPECT_EQ(file->incomeGrowth, 1.09f);
  EXPECT_EQ(file->priceGrowth, 1.12f);
  EXPECT_EQ(file->advertMoney, 2.5f);
  EXPECT_EQ(file->range, 1);
}

// Only the odd lines 1 to 19 are read; the rest may hold anything, or be missing after 19.
TEST(ScheduleFileTest, EvenLinesAndLinesAfterTheLastAreIgnored) {
  ScheduleLines lines;
  // Starting at 0 and stepping by 2 spoils the even lines only. The junk would fail both as a date
  // and as a number if it were read.
  for (std::size_t i = 0; i < lines.size(); i += 2)
    lines[i] = "<html> not a date, 1,5";
  auto file = ScheduleFile::Parse(ScheduleText(lines) + "\nmore\n\nand more");
  ASSERT_TRUE(file);
  EXPECT_EQ(file->range, 1);
  const std::string text = ScheduleText(lines);
  EXPECT_TRUE(ScheduleFile::Parse(text.substr(0, text.size() - 1)))
      << "a file that ends with line 19, without a line feed";
}

TEST(ScheduleFileTest, OnlyExactlyOneTurnsPvpOn) {
  struct Case {
    const char* line;
    bool on;
  };
  // The comparison is exact: unlike the numbers, this line is not trimmed, and 01 is not taken as
  // 1.
  for (Case c : {Case{"1", true}, Case{"0", false}, Case{"", false}, Case{" 1", false},
                 Case{"1 ", false}, Case{"01", false}, Case{"true", false}}) {
    ScheduleLines lines;
    lines[7] = c.line;
    auto file = ScheduleFile::Parse(ScheduleText(lines));
    ASSERT_TRUE(file) << "line 7 may hold any text: \"" << c.line << "\"";
    EXPECT_EQ(file->pvpOn, c.on) << "\"" << c.line << "\"";
  }
}

// Read the same way on every device: a point as the decimal separator, white space around.
TEST(ScheduleFileTest, NumbersReadWithAPointAndSpaceAround) {
  struct Case {
    const char* line;
    float value;
  };
  for (Case c : {Case{"1.07", 1.07f}, Case{"  1.07\t", 1.07f}, Case{"+1", 1.f}, Case{"1.2e0", 1.2f},
                 Case{"11e-1", 1.1f}, Case{"1.3", 1.3f}}) {
    ScheduleLines lines;
    lines[13] = c.line;
    auto file = ScheduleFile::Parse(ScheduleText(lines));
    ASSERT_TRUE(file) << c.line;
    EXPECT_EQ(file->incomeGrowth, c.value) << c.line;
  }
  ScheduleLines lines;
  // The integer line allows white space around it too, and 0 is a valid value, distinct from an
  // absent one.
  lines[19] = " 0 ";
  auto file = ScheduleFile::Parse(ScheduleText(lines));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->range, 0);
}

// A reply that is not a schedule is refused before it changes anything.
TEST(ScheduleFileTest, RepliesThatAreNotASchedule) {
  std::string truncated;  // cut off in line 18
  // Nineteen entries joined by eighteen line feeds give 19 lines, one short of the minimum.
  for (std::size_t i = 0; i < 19; ++i)
    truncated += ScheduleLines{}[i] + (i < 18 ? "\n" : "");
  ScheduleLines noDates;
  // These are all five end dates. One readable date is enough to accept a file, so each of them
  // has to be spoiled.
  for (std::size_t line : {1, 3, 5, 9, 11})
    noDates[line] = "soon";
  struct Case {
    const char* what;
    std::string text;
    const char* problem;
  };
  // Lines are counted as line feeds plus one: the empty reply has 1, and the portal page with 9
  // line feeds has 10. Forty line feeds pass the count, so that reply is refused only because it
  // holds no date.
  const std::vector<Case> cases = {
      {"an empty reply", "", "it has 1 lines, not the 20 a schedule needs"},
      {"a missing line", truncated, "it has 19 lines, not the 20 a schedule needs"},
      {"a captive-portal page",
       "<!DOCTYPE html>\n<html>\n<head><title>Sign in to the network</title></head>\n<body>\n"
       "<form action=\"/login\">\n<input name=\"user\">\n</form>\n</body>\n</html>\n",
       "it has 10 lines, not the 20 a schedule needs"},
      {"a long portal page", std::string(40, '\n'), "none of its end dates is a date"},
      {"no end date at all", ScheduleText(noDates), "none of its end dates is a date"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(ScheduleFile::Parse(c.text, &problem)) << c.what;
    // Only the start is compared, so the message may go on with further detail.
    EXPECT_TRUE(problem.starts_with(c.problem)) << c.what << ": " << problem;
  }
}

// Inside a schedule one bad line spoils only its own value: a bad end date stops that event, a
// number that does not parse or lies outside its plausible range is absent (its fallback holds).
TEST(ScheduleFileTest, ABadLineSpoilsOnlyItsOwnValue) {
  struct Case {
    const char* what;
    std::size_t line;
    const char* text;
    const char* problem;
  };
  // Form is judged before range. 1e39 does not fit a float and so is not a number, while 3.4e38
  // fits and is refused for its size. In the same way 4294967296 is too large for a 32-bit
  // integer, but 2 is an integer outside the range.
  const std::vector<Case> cases = {
      {"a bad date", 5, "32.01.2027 12:00:00", "line 5 is not a date"},
      {"a date in another form", 9, "2027-01-13T23:59:59Z", "line 9 is not a date"},
      {"a number with a decimal comma", 15, "1,12", "line 15 is not a number"},
      {"an endless number", 13, "inf", "line 13 is not a number"},
      {"not a number", 17, "nan", "line 17 is not a number"},
      {"a number too large for a float", 13, "1e39", "line 13 is not a number"},
      {"an empty number", 17, "", "line 17 is not a number"},
      {"a fraction for the range switch", 19, "1.0", "line 19 is not an integer"},
      {"an integer too large", 19, "4294967296", "line 19 is not an integer"},
      {"an income base that explodes", 13, "1000", "line 13 is outside its range"},
      {"the largest float as income base", 13, "3.4e38", "line 13 is outside its range"},
      {"an income base that shrinks", 13, "0.99", "line 13 is outside its range"},
      {"a negative income base", 13, "-5", "line 13 is outside its range"},
      {"a price base beyond 1.3", 15, "1.31", "line 15 is outside its range"},
      {"a negative advert factor", 17, "-1e38", "line 17 is outside its range"},
      {"an advert factor beyond 10", 17, "10.5", "line 17 is outside its range"},
      {"a range switch of 2", 19, "2", "line 19 is outside its range"},
      {"a negative range switch", 19, "-3", "line 19 is outside its range"},
  };
  const ScheduleFile good = *ScheduleFile::Parse(ScheduleText({}));
  for (const Case& c : cases) {
    ScheduleLines lines;
    lines[c.line] = c.text;
    std::string problem;
    auto file = ScheduleFile::Parse(ScheduleText(lines), &problem);
    ASSERT_TRUE(file) << c.what;
    // The whole message must match, so a single bad line reports itself and nothing else.
    EXPECT_EQ(problem, c.problem) << c.what;
    // Starts from the good file and takes away only what the bad line feeds, so the comparisons
    // below also prove that the other values are untouched. A case for a new line number needs its
    // own branch here.
    ScheduleFile expected = good;
    switch (c.line) {
      case 5:
        expected.ends[2].reset();
        // The raw text is kept even though it gives no date.
        expected.endTexts[2] = c.text;
        break;
      case 9:
        expected.ends[3].reset();
        expected.endTexts[3] = c.text;
        break;
      case 13:
        expected.incomeGrowth.reset();
        break;
      case 15:
        expected.priceGrowth.reset();
        break;
      case 17:
        expected.advertMoney.reset();
        break;
      case 19:
        expected.range.reset();
        break;
    }
    EXPECT_EQ(file->endTexts, expected.endTexts) << c.what;
    EXPECT_EQ(file->ends, expected.ends) << c.what;
    EXPECT_EQ(file->incomeGrowth, expected.incomeGrowth) << c.what;
    EXPECT_EQ(file->priceGrowth, expected.priceGrowth) << c.what;
    EXPECT_EQ(file->advertMoney, expected.advertMoney) << c.what;
    EXPECT_EQ(file->range, expected.range) << c.what;
    EXPECT_EQ(file->pvpOn, expected.pvpOn) << c.what;
  }
}

// ParseScheduleDate refuses a date with a trailing carriage return, as a case in the next test
// shows, so Parse has to drop it from each line first. The stored end texts come out without it as
// well.
TEST(ScheduleFileTest, CarriageReturnLineEndsReadLikeLineFeeds) {
  auto file = ScheduleFile::Parse(WithCarriageReturns(ScheduleText({})));
  ASSERT_TRUE(file);
  const ScheduleFile good = *ScheduleFile::Parse(ScheduleText({}));
  EXPECT_EQ(file->endTexts, good.endTexts);
  EXPECT_EQ(file->ends, good.ends);
  EXPECT_TRUE(file->pvpOn);
  EXPECT_EQ(file->incomeGrowth, good.incomeGrowth);
  EXPECT_EQ(file->range, good.range);
}

TEST(ScheduleFileTest, DatesHaveOneFormInTheGregorianCalendar) {
  struct Case {
    const char* text;
    std::optional<DateTime> date;
  };
  // 2028 is a leap year, while 2100 is not, being divisible by 100 but not by 400. Every field has
  // a fixed width, and neither hour 24 nor second 60 is accepted. White space is refused here,
  // even though the number lines allow it.
  const std::vector<Case> cases = {
      {"05.03.2027 07:08:09", DateTime::FromCivil(2027, 3, 5, 7, 8, 9)},
      {"29.02.2028 00:00:00", DateTime::FromCivil(2028, 2, 29)},
      {"31.12.9999 23:59:59", DateTime::FromCivil(9999, 12, 31, 23, 59, 59)},
      {"29.02.2027 00:00:00", std::nullopt},
      {"29.02.2100 00:00:00", std::nullopt},
      {"31.04.2027 00:00:00", std::nullopt},
      {"00.01.2027 00:00:00", std::nullopt},
      {"01.13.2027 00:00:00", std::nullopt},
      {"01.01.0000 00:00:00", std::nullopt},
      {"01.01.2027 24:00:00", std::nullopt},
      {"01.01.2027 12:60:00", std::nullopt},
      {"01.01.2027 12:00:60", std::nullopt},
      {"1.1.2027 12:00:00", std::nullopt},
      {"01/01/2027 12:00:00", std::nullopt},
      {"01.01.2027 12:00:00\r", std::nullopt},
      {" 01.01.2027 12:00:00", std::nullopt},
      {"01.01.2027 12:00", std::nullopt},
      {"01.01.2027T12:00:00", std::nullopt},
      {"+1.01.2027 12:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ParseScheduleDate(c.text), c.date) << "\"" << c.text << "\"";
}

// The term is 0.0005 times the age plus one: age 1 gives 2 x 0.0005 = 0.001, age 3 gives 0.002 and
// age 7 gives 0.004. Results are compared exactly, so the expected values are written as float
// sums and not as rounded decimals.
TEST(ScheduleFileTest, PriceGrowthAddsTheAgeTerm) {
  struct Case {
    float base;
    int age;
    float growth;
  };
  for (Case c : {Case{1.1085f, 1, 1.1085f + 0.001f}, Case{1.1085f, 3, 1.1085f + 0.002f},
                 Case{1.12f, 7, 1.12f + 8 * 0.0005f}}) {
    EXPECT_EQ(PriceGrowthForAge(c.base, c.age), c.growth) << c.base << " in age " << c.age;
  }
}

}  // namespace
