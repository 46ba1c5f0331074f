/*
 * Pins the exact texts the number formatters produce, and the integer power function, with the
 * digit and threshold arguments named in the tests. Each table runs a value through one or two
 * formatters and compares whole strings, tags included. The cases cluster around suffix
 * thresholds, rounding edges, negatives and non-finite input, where a small change in the order of
 * flooring and rounding shows first. One test changes the process locale and has to put it back
 * for those that follow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "core/TavkPow.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(ShortScaleStringTest, ParseDoubleWithTheCallersArguments) {
  struct Case {
    double value;
    const char* bold;
    const char* top;
  };
  // Values under the million threshold print in full with separators, even when rounding carries
  // 999999.99 up to 1,000,000. From the threshold on, one decimal is kept by flooring, so
  // 999999999 stays at 999.9 A instead of becoming 1,000 A.
  const Case cases[] = {
      {0, "0", "0"},
      {0.7, "0", "0"},
      {1, "1", "1"},
      {999.94, "1,000", "1,000"},  // floored to 999.9, then rounded to a whole number
      {12345.67, "12,346", "12,346"},
      {999999, "999,999", "999,999"},
      {999999.99, "1,000,000", "1,000,000"},
      {1e6, "1 <b>A</b>", "1 <color=#22F87B>A</color>"},
      {2345678, "2.3 <b>A</b>", "2.3 <color=#22F87B>A</color>"},
      {999999999, "999.9 <b>A</b>", "999.9 <color=#22F87B>A</color>"},
      {1.5e9, "1.5 <b>B</b>", "1.5 <color=#22F87B>B</color>"},
      {1e12, "1 <b>C</b>", "1 <color=#22F87B>C</color>"},
      {1e69, "1 <b>Z</b>", "1 <color=#22F87B>Z</color>"},
      {1.5e72, "1.5 <b>AA</b>", "1.5 <color=#22F87B>AA</color>"},
      {-2500, "-2,500", "-2,500"},
      {-2345678, "-2.4 <b>A</b>", "-2.4 <color=#22F87B>A</color>"},  // floored away from zero
      {-0.5, "0", "0"},
      {kInf, "0", "0"},
      {-kInf, "0", "0"},
      {kNaN, "0", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShortScaleString::parseDouble(c.value, 1, 1000000, false), c.bold);
    EXPECT_EQ(ShortScaleString::parseDouble(c.value, 1, 1000000, true), c.top);
  }
}

TEST(ShortScaleStringTest, ParseDoubleStopsAtTheEndOfItsTable) {
  // The largest double is about 1.8e308, far short of the table's 120 entries, so the
  // last suffix shown is well inside it.
  EXPECT_EQ(ShortScaleString::parseDouble(std::numeric_limits<double>::max(), 1, 1e6, false),
            "179.7 <b>MH</b>");
  // 1000^n takes entry n - 1: 1e69 is 1000^23 and lands on entry 22, which parseDouble shows in
  // upper case. The largest double is 179.7 * 1000^102 and so reaches entry 101 of 0 to 119.
  EXPECT_EQ(ShortScaleString::ShortScaleReference.size(), 120u);
  EXPECT_EQ(ShortScaleString::ShortScaleReference[119], "ZZ");
  EXPECT_EQ(ShortScaleString::ShortScaleReference[22], "z");
  EXPECT_EQ(ShortScaleString::ShortScaleReference[23], "AA");
}

TEST(ShortScaleStringTest, ParseMiniIntWithTheCallersArguments) {
  struct Case {
    double value;
    const char* text;
  };
  // With a suffix two decimals survive, floored: 12345 gives 12.34k and -12345 gives -12.35k.
  // Below 1000 a single decimal is shown, so 999.99 reads 1000 and still gets no suffix.
  const Case cases[] = {
      {0.4, "0"},          {1, "1"},           {12.345, "12.3"}, {500, "500"},
      {999, "999"},        {999.99, "1000"},   {1000, "1k"},     {12345, "12.34k"},
      {999999, "999.99k"}, {1234567, "1.23m"}, {2.5e9, "2.5b"},  {-12345, "-12.35k"},
      {kInf, "0"},         {kNaN, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShortScaleString::ParseMini_int(c.value, 2, 1000), c.text);
  }
  // Past the last suffix the number grows instead of the table being read beyond its end.
  std::string huge = ShortScaleString::ParseMini_int(1e45, 2, 1000);
  // The suffix stays at the last one, and the length check makes sure the digits in front of it
  // have grown.
  EXPECT_EQ(huge.substr(huge.size() - 2), "uu") << huge;
  EXPECT_GT(huge.size(), 8u) << huge;
}

TEST(ShortScaleStringTest, ParseIntWithTheCallersArguments) {
  struct Case {
    int value;
    const char* text;
  };
  // The scaled number is cut to a whole one toward zero, so -1500000 reads -1 a, unlike the
  // flooring in parseDouble. INT_MIN has no positive counterpart in an int and reads 0.
  const Case cases[] = {
      {0, "0"},
      {7, "7"},
      {999999, "999,999"},
      {1000000, "1 a"},
      {1500000, "1 a"},
      {1999999, "1 a"},
      {2100000000, "2 b"},
      {INT_MAX, "2 b"},
      {-1500000, "-1 a"},
      {-999999, "-999,999"},
      {INT_MIN, "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShortScaleString::parseInt(c.value, 3, 1000000), c.text);
  }
}

TEST(ShortScaleStringTest, SecondsAndPercentages) {
  // The language is a static, so it is set here instead of being inherited from an earlier test in
  // the same process.
  GameManager::Language = 0;
  struct Case {
    float value;
    const char* seconds;
    const char* percent;
  };
  // The two formatters part on small and negative input: -3 keeps its sign as seconds but becomes
  // a bare 0 as a percentage, and 0.005 loses the percent sign that 0.01 still has.
  const Case cases[] = {
      {12.34f, "12.3s", "%12.3"}, {0.5f, "0.5s", "%0.5"}, {1.0f, "1s", "%1"},
      {0.005f, "0s", "0"},        {0.01f, "0s", "%0"},    {150, "150s", "%150"},
      {-3, "-3s", "0"},           {INFINITY, "0s", "0"},  {NAN, "0s", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ShortScaleString::parseFloat(c.value, 1, 0), c.seconds);
    EXPECT_EQ(ShortScaleString::parseYuzde(c.value, 1, 0), c.percent);
  }
}

TEST(ShortScaleStringTest, NumbersDoNotFollowTheProcessLocale) {
  // German writes a decimal comma, so any formatting that followed the locale would turn 2.3 into
  // 2,3.
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/install-deps.sh makes it";
  EXPECT_EQ(ShortScaleString::parseDouble(2345678, 1, 1e6, false), "2.3 <b>A</b>");
  EXPECT_EQ(ShortScaleString::parseDouble(12345, 1, 1e6, false), "12,345");
  EXPECT_EQ(ShortScaleString::ParseMini_int(12345, 2, 1000), "12.34k");
  // The locale belongs to the whole process, so leaving it set would reach later tests.
  std::setlocale(LC_ALL, "C");
}

TEST(TavkPowTest, PowersByRepeatedSquaring) {
  struct Case {
    double num;
    int exp;
    double expected;
  };
  // A negative exponent gives 1 instead of a reciprocal, as 5.5 to the -3 shows, and overflow ends
  // in infinity.
  const Case cases[] = {
      {1.07, 0, 1},
      {2, 10, 1024},
      {5.5, -3, 1},
      {3, 1, 3},
      {2, 62, 4611686018427387904.0},
      {0, 0, 1},
      {-2, 3, -8},
      {1.07, 100, std::pow(1.07, 100)},
      {10, 309, kInf},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.num) + "^" + std::to_string(c.exp));
    // Infinity minus infinity is NaN, which EXPECT_NEAR rejects, so overflow needs its own check.
    if (std::isinf(c.expected)) {
      EXPECT_TRUE(std::isinf(TavkPow::Pow(c.num, c.exp)));
    } else {
      EXPECT_NEAR(TavkPow::Pow(c.num, c.exp), c.expected, std::fabs(c.expected) * 1e-12);
    }
  }
}

}  // namespace
