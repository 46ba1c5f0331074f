/*
 * Turns tick counts into the countdown texts by integer division, so a started minute is dropped
 * rather than rounded up.
 */
#include "events/CountdownText.h"

#include "core/Lang.h"

namespace {

constexpr std::int64_t kTicksPerMinute = 60 * engine::TimeSpan::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

}  // namespace

std::string CountdownText(engine::TimeSpan left) {
  const std::int64_t t = left.ticks;
  const Lang& lang = Lang::Get();
  return "<sprite=4> " + std::to_string(t / kTicksPerDay) + " " + lang.kisaltmagun() + " " +
         std::to_string(t / kTicksPerHour % 24) + lang.kisaltmasaat() + " " +
         std::to_string(t / kTicksPerMinute % 60) + lang.kisaltmadakika();
}

std::string AfterEndText(engine::DateTime end, engine::DateTime now) {
  // An end exactly 2 days back leaves 3 days, 0 hours and 0 minutes; one 4 days and 23.5 hours
  // back leaves half an hour.
  const engine::TimeSpan left = end + engine::TimeSpan{5 * kTicksPerDay} - now;
  if (left < engine::TimeSpan{kTicksPerHour}) return kStartsSoonText;
  return CountdownText(left);
}
