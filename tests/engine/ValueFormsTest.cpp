/*
 * Pins down the text forms of numbers and dates, and the ranges of random draws. The first group
 * runs under a German locale, where the C library prints a decimal comma, to show that the
 * engine's own formatting and parsing ignore it. Further tests try malformed input and edge
 * values, and the last ones cover seeded and scripted random sources.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "engine/Engine.h"
#include "tests/support/TempDir.h"

namespace {

// Numbers and dates are written the same way whatever the device's locale: a phone set to
// German must not write "1234,5" into the save file.
class DecimalCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the de_DE.UTF-8 locale is missing (scripts/install-deps.sh makes it)";
    // The C and C++ libraries can take their locale separately: printf follows the first call and
    // newly made streams follow this one.
    std::locale::global(std::locale("de_DE.UTF-8"));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 1.5);
    ASSERT_STREQ(buf, "1,5") << "the locale really uses a decimal comma";
  }
  void TearDown() override {
    // Both locales are process-wide, so they are put back for the tests that run later.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
  }
};

TEST_F(DecimalCommaLocale, NumbersRoundTripAsDecimalText) {
  struct Case {
    double value;
    const char* text;
  };
  for (Case c : {Case{1000, "1000"}, Case{0.1, "0.1"}, Case{1234.5, "1234.5"}, Case{-2.25, "-2.25"},
                 Case{1.5e20, "1.5e+20"}, Case{52.258, "52.258"}}) {
    EXPECT_EQ(engine::FormatDouble(c.value), c.text);
    EXPECT_EQ(engine::ParseDouble(c.text), c.value);
  }
  // In binary this sum is 0.30000000000000004, so it survives only if all 17 digits are written.
  double awkward = 0.1 + 0.2;
  EXPECT_EQ(engine::ParseDouble(engine::FormatDouble(awkward)), awkward);
}

TEST_F(DecimalCommaLocale, NumbersForPlayersHaveSevenDigitsOrFixedDecimals) {
  struct General {
    float value;
    const char* text;
  };
  // Seven significant digits hide float noise, as in 1.1f + 0.15f. 1234567.8f is held as
  // 1234567.75 and rounds to 1234568, with no digits left for decimals. Infinity becomes "0".
  for (General c : {General{1.05f, "1.05"}, General{12, "12"}, General{1.1f + 0.15f, "1.25"},
                    General{0.3f, "0.3"}, General{1234567.8f, "1234568"}, General{-2.5f, "-2.5"},
                    General{std::numeric_limits<float>::infinity(), "0"}})
    EXPECT_EQ(engine::FormatGeneral(c.value), c.text) << c.value;
  struct Fixed {
    double value;
    int decimals;
    const char* text;
  };
  // 0.125 is exact in binary, a true tie, and goes to the even digit: 0.12. 2.4f is slightly above
  // 2.4 as a double, which two decimals hide.
  for (Fixed c : {Fixed{14.6, 1, "14.6"}, Fixed{3, 2, "3.00"}, Fixed{0.125, 2, "0.12"},
                  Fixed{2.4f, 2, "2.40"}, Fixed{std::nan(""), 2, "0"}})
    EXPECT_EQ(engine::FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST_F(DecimalCommaLocale, SavedFloatsAndTextsReadBackTheSame) {
  TempDir dir;
  {
    engine::SaveStore s(dir.path() / "f");
    s.Set("CalisanKosuHizi", 0.3f);
    s.Set("Para", engine::FormatDouble(1234.56));
  }
  engine::SaveStore s(dir.path() / "f");
  EXPECT_EQ(s.Load<float>("CalisanKosuHizi"), 0.3f);
  EXPECT_EQ(engine::ParseDouble(s.Load<std::string>("Para")), 1234.56);
}

TEST_F(DecimalCommaLocale, DateTimesHaveOneTextForm) {
  // The last argument counts ten-millionths of a second, the seven digits after the point.
  auto t = engine::DateTime::FromCivil(2026, 12, 27, 15, 4, 53, 1234567);
  EXPECT_EQ(t.ToIso8601(), "2026-12-27T15:04:53.1234567Z");
  EXPECT_EQ(engine::DateTime::ParseIso8601(t.ToIso8601()), t);
}

TEST(NumberText, OnlyWholeNumbersParse) {
  // The entire text must be one finite decimal number: spaces, a comma, an unfinished exponent,
  // hexadecimal and a doubled sign are refused.
  for (const char* bad : {"", " ", "abc", "1,5", "12 ", " 12", "1e", "inf", "nan", "0x10", "--1"}) {
    EXPECT_FALSE(engine::ParseDouble(bad)) << '"' << bad << '"';
  }
  EXPECT_EQ(engine::ParseInt64("12"), 12);
  EXPECT_EQ(engine::ParseInt64("+7"), 7);
  EXPECT_FALSE(engine::ParseInt64("12.7"));
  // Twenty digits exceed the 64-bit maximum of about 9.2e18, and the result is a refusal, not a
  // clamped value.
  EXPECT_FALSE(engine::ParseInt64("99999999999999999999"));
  EXPECT_EQ(engine::FormatDouble(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(engine::FormatDouble(std::nan("")), "0");
}

TEST(DateTimeText, ParsesItsOwnFormAndRefusesTheRest) {
  struct Case {
    const char* text;
    bool ok;
  };
  // The fraction and the final Z may be left out, but a point needs digits after it. 29 February
  // passes in 2024, a leap year, and fails in 2025.
  for (Case c :
       {Case{"2026-12-27T15:04:53.1234567Z", true}, Case{"2026-12-27T15:04:53Z", true},
        Case{"2026-12-27T15:04:53.5", true}, Case{"2024-02-29T00:00:00Z", true}, Case{"", false},
        Case{"0", false}, Case{"2025-02-29T00:00:00Z", false}, Case{"2026-13-01T00:00:00Z", false},
        Case{"2026-12-27 15:04:53", false}, Case{"2026-12-27T15:04:53.Z", false},
        Case{"2026-12-27T15:04:53Zjunk", false}, Case{"12/27/2026 15:04:53", false}}) {
    EXPECT_EQ(engine::DateTime::ParseIso8601(c.text).has_value(), c.ok) << c.text;
  }
  // A short fraction is filled up on the right: .5 means 5,000,000 of the 10,000,000 ticks in a
  // second, not 5.
  EXPECT_EQ(engine::DateTime::ParseIso8601("2026-12-27T15:04:53.5")->ticks % 10'000'000, 5'000'000);
}

TEST(DateTimeTicks, CountFromYearOne) {
  EXPECT_EQ(engine::DateTime::FromCivil(1, 1, 1).ticks, 0);
  EXPECT_EQ(engine::DateTime::FromCivil(1970, 1, 1).ticks, engine::DateTime::kUnixEpochTicks);
  // The year 2000 is a leap year because 400 divides it, so this date depends on 29 February being
  // counted.
  EXPECT_EQ(engine::DateTime::FromCivil(2000, 3, 1).ToIso8601(), "2000-03-01T00:00:00.0000000Z");
  auto a = engine::DateTime::FromCivil(2026, 12, 31, 23, 0, 0);
  EXPECT_EQ((a + engine::TimeSpan::FromHours(2)).ToIso8601(), "2027-01-01T01:00:00.0000000Z");
}

TEST(RandomForms, IntegersNeverReachTheTopAndFloatsMayReachBothEnds) {
  engine::SeededRandom r(7);
  bool sawLow = false, sawHigh = false;
  // The 13 possible values come up about 1,500 times each, so both ends should appear, and the
  // fixed seed makes each run the same.
  for (int i = 0; i < 20000; ++i) {
    int v = r.Int(7, 20);
    ASSERT_GE(v, 7);
    ASSERT_LT(v, 20);
    sawLow |= v == 7;
    sawHigh |= v == 19;
    float f = r.Float(0.f, 1.f);
    ASSERT_GE(f, 0.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  EXPECT_EQ(r.Int(5, 5), 5) << "an empty range gives its start";
  engine::SeededRandom a(3), b(3);
  EXPECT_EQ(a.Int(0, 1000000), b.Int(0, 1000000)) << "a seed repeats its draws";
}

TEST(RandomForms, ScriptedDrawsComeInOrderAndMistakesFailLoudly) {
  engine::ScriptedRandom s;
  s.PushInt(3);
  s.PushFloat(0.25f);
  // Random keeps a pointer to this local source, so it must be detached before the test ends.
  engine::Random::SetSource(&s);
  // The argument types choose the form: integers take an integer draw, floats a float draw.
  EXPECT_EQ(engine::Random::Range(0, 5), 3);
  EXPECT_EQ(engine::Random::Range(0.f, 1.f), 0.25f);
  EXPECT_THROW(engine::Random::Range(0, 5), std::logic_error) << "ran out";
  s.PushInt(5);
  EXPECT_THROW(engine::Random::Range(0, 5), std::logic_error) << "5 is outside [0, 5)";
  s.PushInt(1);
  EXPECT_THROW(engine::Random::Range(0.f, 1.f), std::logic_error) << "wrong form";
  engine::Random::SetSource(nullptr);
}

}  // namespace
