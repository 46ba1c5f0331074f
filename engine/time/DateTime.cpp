/*
 * Converts calendar dates and ISO 8601 text to 100 ns ticks since 0001-01-01, and ticks back to
 * text. Parsing checks layout and ranges, then hands the fields to FromCivil, which checks nothing
 * itself. Both directions go through a day count whose years start in March, so that the leap day
 * comes last and one formula gives the month lengths.
 */
#include "engine/time/DateTime.h"

#include <cstdio>

namespace engine {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  // An era is 400 years, or 146097 days; the shift by 399 makes negative years round down, not
  // towards zero.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months count from March as 0, and (153 * month + 2) / 5 gives the days before each: 0, 31, 61,
  // 92. For 1970-01-01 the year becomes 1969 and the month 10, so doy is 306, doe 135080 and
  // daysSince1970 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
  return daysSince1970 + 719162;  // 0001-01-01 lies 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days0001, int& year, int& month, int& day) {
  std::int64_t z = days0001 - 719162 + 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365: the era's last day, 146096, gives 145999 / 365
  // = 399, not 400.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// Reads exactly n digits, with no sign or space; out is unchanged on failure.
bool Digits(std::string_view s, std::size_t pos, std::size_t n, int& out) {
  if (pos + n > s.size()) return false;
  int v = 0;
  for (std::size_t i = 0; i < n; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  out = v;
  return true;
}

int DaysInMonth(int y, int m) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kDays[m - 1];
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             int fractionTicks) {
  std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  std::int64_t secs = days * 86400 + hour * 3600 + minute * 60 + second;
  return {secs * TimeSpan::kTicksPerSecond + fractionTicks};
}

std::string DateTime::ToIso8601() const {
  // Negative ticks print as the first moment of year 1.
  std::int64_t t = ticks < 0 ? 0 : ticks;
  std::int64_t secs = t / TimeSpan::kTicksPerSecond;
  int frac = static_cast<int>(t % TimeSpan::kTicksPerSecond);
  std::int64_t days = secs / 86400;
  int rem = static_cast<int>(secs % 86400);
  int y, m, d;
  CivilFromDays(days, y, m, d);
  char buf[64];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07dZ", y, m, d, rem / 3600,
                (rem / 60) % 60, rem % 60, frac);
  return buf;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view s) {
  int y, mo, d, h, mi, se;
  if (!Digits(s, 0, 4, y) || s.size() < 19 || s[4] != '-' || !Digits(s, 5, 2, mo) || s[7] != '-' ||
      !Digits(s, 8, 2, d) || s[10] != 'T' || !Digits(s, 11, 2, h) || s[13] != ':' ||
      !Digits(s, 14, 2, mi) || s[16] != ':' || !Digits(s, 17, 2, se)) {
    return std::nullopt;
  }
  // The month must pass before DaysInMonth uses it as an index.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 ||
      se > 59) {
    return std::nullopt;
  }
  std::size_t pos = 19;
  int frac = 0;
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && digits < 7) {
      frac = frac * 10 + (s[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    // Pads to ticks, so ".5" becomes 5000000. An eighth digit stays unread and fails the end test
    // below.
    for (; digits < 7; ++digits)
      frac *= 10;
  }
  if (pos < s.size() && s[pos] == 'Z') ++pos;
  if (pos != s.size()) return std::nullopt;
  return FromCivil(y, mo, d, h, mi, se, frac);
}

}  // namespace engine
