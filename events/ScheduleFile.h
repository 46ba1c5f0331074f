#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// The five live events, in the order the schedule file, the head-up display and the events page
// list them.
enum class LiveEvent : int { Conquest, Radar, Merdiven, Polis, Chest };
inline constexpr std::size_t kLiveEventCount = 5;

// The remote schedule and tuning file as read from the server's reply. Lines end at a line feed
// (a carriage return before it is dropped, so files saved with CR-LF line ends read the same) and
// are numbered from 0; only the odd lines 1 to 19 are read:
//   1, 3, 5, 9, 11  end dates of conquest, radar, ladder, police and chest event,
//                   "dd.MM.yyyy HH:mm:ss" in UTC
//   7               the PvP switch, on when the line is exactly "1"
//   13, 15, 17      income growth base, price growth base, advert money factor (decimal point)
//   19              the shooting range switch, an integer (1 = on)
// Numbers may have white space around them. One bad line spoils only its own value: an end date
// that is not a date stops that one event, and a number that does not parse or lies outside its
// plausible range is absent, so that its fallback holds (a growth base outside [1, 1.3] would
// make incomes explode or shrink to nothing).
struct ScheduleFile {
  std::array<std::string, kLiveEventCount> endTexts;  // the date lines, unchanged
  std::array<std::optional<engine::DateTime>, kLiveEventCount> ends;
  bool pvpOn = false;
  std::optional<float> incomeGrowth;  // line 13
  std::optional<float> priceGrowth;   // line 15, before the age term
  std::optional<float> advertMoney;   // line 17
  std::optional<int> range;           // line 19

  // The reply is a schedule when it has all twenty lines and at least one of its end dates is a
  // date; anything else (a portal page, a truncated file, an empty reply) is nullopt, with the
  // reason in `problem`. Lines that are there but bad are reported in `problem` too.
  static std::optional<ScheduleFile> Parse(std::string_view text, std::string* problem = nullptr);
};

// "dd.MM.yyyy HH:mm:ss" as a UTC instant of the Gregorian calendar; nullopt for anything else,
// whatever the device's language or regional settings.
std::optional<engine::DateTime> ParseScheduleDate(std::string_view text);

// The price growth base in the age of 1-based index `age`: `base` + (age + 1) x 0.0005, in
// 32-bit float arithmetic.
float PriceGrowthForAge(float base, int age);
