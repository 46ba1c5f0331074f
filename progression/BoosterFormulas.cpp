/*
 * Works out how long a booster runs and formats the time left, from a length and the time elapsed
 * since its start. The functions keep no state, and negative spans count as zero before they are
 * split into minutes and seconds.
 */
#include "progression/BoosterFormulas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace booster_formulas {
namespace {

// Fractions are cut off: 30 percent of 5 is 1.5 and gives 1, of 3540 it gives 1062.
int PercentOf(float p, int amount) {
  return static_cast<int>(std::trunc(static_cast<double>(p) * amount / 100));
}

// Lengths only grow by extensions; they stop at the largest int.
int Sum(int a, int b) {
  const std::int64_t s = std::int64_t{a} + b;
  return static_cast<int>(std::clamp<std::int64_t>(s, 0, INT_MAX));
}

std::string TwoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

double Seconds(engine::TimeSpan elapsed) {
  return std::max(0.0, elapsed.TotalSeconds());
}

}  // namespace

Grant AdvertEarnings(float p) {
  return {3540 + PercentOf(p, 3540), 59 + PercentOf(p, 5), 60 + PercentOf(p, 5)};
}

// A running 2x token with 295 s and 5 min, extended after 2 minutes, gets 590 s and 3 + 5 = 8 min.
Length Activated(const Grant& grant, bool running, Length now, int elapsedMinutes) {
  if (!running) return {grant.seconds, grant.minutes};
  return {Sum(now.seconds, grant.seconds),
          Sum(std::max(0, now.minutes - elapsedMinutes), grant.extensionMinutes)};
}

float AdvertEarningsFactor(float q) {
  return 3 + 2 * q / 100;
}

int WholeMinutes(engine::TimeSpan elapsed) {
  return static_cast<int>(std::min(Seconds(elapsed) / 60, static_cast<double>(INT_MAX)));
}

int SecondsPart(engine::TimeSpan elapsed) {
  return static_cast<int>(std::fmod(std::floor(Seconds(elapsed)), 60.0));
}

std::string HoursMinutesLeft(int minutes, engine::TimeSpan elapsed) {
  const int left = std::max(0, minutes - WholeMinutes(elapsed));
  return std::to_string(left / 60) + ":" + TwoDigits(left % 60);
}

std::string MinutesSecondsLeft(int minutes, engine::TimeSpan elapsed) {
  // One minute is taken off because the seconds count down from 59: 5 minutes after 20 s gives
  // "4:39".
  const int m = minutes - WholeMinutes(elapsed) - 1;
  if (m < 0) return "0:00";
  return std::to_string(m) + ":" + TwoDigits(59 - SecondsPart(elapsed));
}

int RangeMinutesLeft(engine::TimeSpan elapsed) {
  return kRangeWaitMinutes - WholeMinutes(elapsed);
}

std::string RangeCountdown(engine::TimeSpan elapsed) {
  const double left = std::max(0.0, kRangeWaitMinutes * 60.0 - Seconds(elapsed));
  const int whole = static_cast<int>(left);
  return "<sprite=4>" + TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
}

}  // namespace booster_formulas
