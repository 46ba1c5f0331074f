/*
 * Gives the current time through a replaceable clock, falling back to the system clock when none
 * is set.
 */
#include "engine/time/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
Clock* g_clock = nullptr;
}

DateTime SystemClock::UtcNow() const {
  using namespace std::chrono;
  auto us = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime::FromUnixMicros(us);
}

DateTime SystemClock::LocalNow() const {
  DateTime utc = UtcNow();
  std::time_t t = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm local{};
  localtime_r(&t, &local);
  // The offset is the one in force at that instant, so daylight saving is included.
  return utc + TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff));
}

Clock& CurrentClock() {
  static SystemClock system;
  return g_clock ? *g_clock : system;
}

void SetClock(Clock* clock) {
  // Not owned: the clock must outlive its use here, and nullptr brings the system clock back.
  g_clock = clock;
}

}  // namespace engine
