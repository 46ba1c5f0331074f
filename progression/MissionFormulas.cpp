/*
 * Stateless arithmetic and time texts for missions, mini-quests and gifts. MiniGorevManager takes
 * its targets and money rewards from here.
 */
#include "progression/MissionFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/Saturate.h"

namespace mission_formulas {
namespace {

// Rounds down and then lifts negatives to 0: 59.9 gives 59, and -0.5 gives 0.
std::int64_t WholeSeconds(engine::TimeSpan t) {
  return std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor(t.TotalSeconds())));
}

}  // namespace

// For example, a spend of 100 and an income of 50 give (200 + 2400 + 500) x 3 = 9300.
double MissionReward(double upgradeSpendPerSecond, double incomePerSecond) {
  return engine::Saturated((upgradeSpendPerSecond * 2 + 2400 + incomePerSecond * 10) * 3);
}

int BigRewardProgress(int collected, int due) {
  // The 64-bit sum cannot overflow before the clamp. With 7 collected and 10 due it gives 1; at 10
  // collected it gives 4.
  const std::int64_t value = std::int64_t{collected} - due + 4;
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, 4));
}

// In zone 1 the zone terms cancel and the target is hedef, within the clamps. An upgrade step with
// hedef 10 in zone 3 gives 10 + 12 - 4 = 18.
int MiniQuestTarget(int kind, int hedef, int zone) {
  switch (kind) {
    case kMiniUpgrade:
      return hedef + 4 * zone - 4;
    case kMiniParking:
      return std::clamp(hedef + 2 * zone - 2, 1, 120);
    case kMiniDesk:
      return std::clamp(hedef + zone - 1, 1, 60);
    case kMiniHire:
      return hedef + zone - 1;
    default:
      return -1;
  }
}

double MiniQuestMoney(double incomePerSecond, int zone) {
  return engine::Saturated(incomePerSecond * 10 + zone * 100.0);
}

engine::TimeSpan Elapsed(engine::DateTime from, engine::DateTime to) {
  return std::max(to - from, engine::TimeSpan{});
}

std::string MinutesSeconds(engine::TimeSpan left, const std::string& m, const std::string& s) {
  const std::int64_t total = WholeSeconds(left);
  return std::to_string(total / 60) + m + " " + std::to_string(total % 60) + s;
}

std::string WindowLeft(engine::TimeSpan left, const std::string& reset, const std::string& hours,
                       const std::string& minute, const std::string& s) {
  const std::int64_t total = WholeSeconds(left);
  // 3725 seconds split into 1 hour, 62 % 60 = 2 minutes and 5 seconds.
  return reset + ": " + std::to_string(total / 3600) + " " + hours + " " +
         std::to_string(total / 60 % 60) + " " + minute + " " + std::to_string(total % 60) + s;
}

}  // namespace mission_formulas
