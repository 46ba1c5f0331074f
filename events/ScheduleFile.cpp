/*
 * Turns the text of a remote schedule into a ScheduleFile. Parse splits the text into lines, gives
 * up when there are too few or when no end date can be read, and otherwise picks each value by its
 * fixed line index and leaves out the ones that fail. Complaints gather in one list, which is
 * joined into the caller's string just before each return.
 */
#include "events/ScheduleFile.h"

#include <vector>

#include "engine/text/NumberText.h"

namespace {

// Indexed by LiveEvent, so the order here must follow that enum; the jump from 5 to 9 leaves room
// for the PvP line at 7.
constexpr std::array<std::size_t, kLiveEventCount> kEndLines = {1, 3, 5, 9, 11};
constexpr std::size_t kPvpLine = 7;
constexpr std::size_t kIncomeLine = 13;
constexpr std::size_t kPriceLine = 15;
constexpr std::size_t kAdvertLine = 17;
constexpr std::size_t kRangeLine = 19;

// The views point into the caller's text and hold only as long as it does. A final line feed
// yields one more, empty line, and an empty text yields a single empty line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (;;) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

bool IsSpace(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && IsSpace(s.front()))
    s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back()))
    s.remove_suffix(1);
  return s;
}

// Reads exactly `count` digits without a bounds check, so the caller must have checked the length
// first. Signs and spaces fail.
bool Digits(std::string_view s, std::size_t pos, std::size_t count, int& out) {
  out = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
    out = out * 10 + (s[i] - '0');
  }
  return true;
}

// `month` must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

std::optional<engine::DateTime> ParseScheduleDate(std::string_view s) {
  // dd.MM.yyyy HH:mm:ss
  if (s.size() != 19 || s[2] != '.' || s[5] != '.' || s[10] != ' ' || s[13] != ':' ||
      s[16] != ':') {
    return std::nullopt;
  }
  int day, month, year, hour, minute, second;
  if (!Digits(s, 0, 2, day) || !Digits(s, 3, 2, month) || !Digits(s, 6, 4, year) ||
      !Digits(s, 11, 2, hour) || !Digits(s, 14, 2, minute) || !Digits(s, 17, 2, second)) {
    return std::nullopt;
  }
  // The month is tested before DaysInMonth uses it as an index. Digits accepts no sign, so the
  // time fields need only an upper limit.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return engine::DateTime::FromCivil(year, month, day, hour, minute, second);
}

float PriceGrowthForAge(float base, int age) {
  return base + static_cast<float>(age + 1) * 0.0005f;
}

std::optional<ScheduleFile> ScheduleFile::Parse(std::string_view text, std::string* problem) {
  std::vector<std::string> problems;
  // Replaces whatever the string held, so a faultless file leaves it empty.
  auto report = [&] {
    if (!problem) return;
    problem->clear();
    for (const std::string& p : problems)
      *problem += (problem->empty() ? "" : "; ") + p;
  };
  const std::vector<std::string_view> lines = SplitLines(text);
  if (lines.size() <= kRangeLine) {
    problems.push_back("it has " + std::to_string(lines.size()) + " lines, not the " +
                       std::to_string(kRangeLine + 1) + " a schedule needs");
    report();
    return std::nullopt;
  }
  ScheduleFile file;
  bool anyDate = false;
  for (std::size_t e = 0; e < kLiveEventCount; ++e) {
    const std::string_view line = lines[kEndLines[e]];
    file.endTexts[e] = std::string(line);
    // Dates are not trimmed: one trailing space makes the length 20 and the date fails.
    file.ends[e] = ParseScheduleDate(line);
    if (file.ends[e])
      anyDate = true;
    else
      problems.push_back("line " + std::to_string(kEndLines[e]) + " is not a date");
  }
  if (!anyDate) {
    // Put first so that the decisive reason comes before the five messages about single lines.
    problems.insert(problems.begin(), "none of its end dates is a date");
    report();
    return std::nullopt;
  }
  file.pvpOn = lines[kPvpLine] == "1";
  struct Number {
    std::size_t line;
    std::optional<float>* value;
    float lowest, highest;
  };
  // Each entry points at the field it fills, which stays empty on failure; the limits themselves
  // are accepted.
  for (Number n : {Number{kIncomeLine, &file.incomeGrowth, 1.f, 1.3f},
                   Number{kPriceLine, &file.priceGrowth, 1.f, 1.3f},
                   Number{kAdvertLine, &file.advertMoney, 0.f, 10.f}}) {
    auto v = engine::ParseFloat(TrimSpace(lines[n.line]));
    if (!v)
      problems.push_back("line " + std::to_string(n.line) + " is not a number");
    else if (*v < n.lowest || *v > n.highest)
      problems.push_back("line " + std::to_string(n.line) + " is outside its range");
    else
      *n.value = *v;
  }
  auto range = engine::ParseInt(TrimSpace(lines[kRangeLine]));
  if (!range)
    problems.push_back("line " + std::to_string(kRangeLine) + " is not an integer");
  else if (*range < 0 || *range > 1)
    problems.push_back("line " + std::to_string(kRangeLine) + " is outside its range");
  else
    file.range = *range;
  // Reached with a usable file too, so a non-empty `problem` does not mean failure.
  report();
  return file;
}
