#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A span of time in ticks of 100 ns.
struct TimeSpan {
  std::int64_t ticks = 0;
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr TimeSpan FromSeconds(double s) {
    return {static_cast<std::int64_t>(s * kTicksPerSecond)};
  }
  static constexpr TimeSpan FromMinutes(double m) { return FromSeconds(m * 60); }
  static constexpr TimeSpan FromHours(double h) { return FromSeconds(h * 3600); }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return TotalSeconds() / 60; }
  constexpr double TotalHours() const { return TotalSeconds() / 3600; }
  constexpr TimeSpan operator-() const { return {-ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

// A UTC point in time: ticks of 100 ns since 0001-01-01 00:00:00. The save file keeps it either
// as this tick count or as ISO 8601 text with seven fractional digits,
// "2026-12-27T15:04:53.1234567Z".
struct DateTime {
  std::int64_t ticks = 0;

  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
  static DateTime FromUnixMicros(std::int64_t micros) { return {kUnixEpochTicks + micros * 10}; }
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, int fractionTicks = 0);
  std::int64_t ToUnixSeconds() const {
    return (ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  }

  std::string ToIso8601() const;
  // Accepts the form ToIso8601 writes, with 0 to 7 fractional digits and an optional "Z";
  // anything else (including empty text) is absent.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  constexpr DateTime operator+(TimeSpan s) const { return {ticks + s.ticks}; }
  constexpr DateTime operator-(TimeSpan s) const { return {ticks - s.ticks}; }
  constexpr TimeSpan operator-(DateTime o) const { return {ticks - o.ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;
};

}  // namespace engine
