/*
 * Computes the operation base's numbers from the arguments alone, keeping no state between calls;
 * EnemyData also draws from the shared random generator. Inputs are clamped or results bounded so
 * that extreme saved values still give usable numbers.
 */
#include "operations/OperationFormulas.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/random/Random.h"

namespace operation_formulas {

namespace {

// Float values that stay finite whatever the saved totals and counts are.
float Finite(float v) {
  // NaN is handled first because clamp would let it through.
  if (std::isnan(v)) return 0;
  return std::clamp(v, -FLT_MAX, FLT_MAX);
}

float Wins(int wins) {
  return static_cast<float>(wins);
}

}  // namespace

int MaxExp(int level) {
  // The level is clamped before multiplying so the product cannot overflow. Level 0 gives 5, level
  // 4 gives 20.
  return std::max(std::min(5 * std::clamp(level, 0, 1000), 30), 5);
}

float WithOfficeBonus(float sum, float bonusPercent) {
  // A sum of 200 with a 15 percent bonus gives 230.
  return Finite(sum + sum / 100 * bonusPercent);
}

float RaisedBy(float base, float percent) {
  return Finite(base + base / 100 * percent);
}

float EnemyChanceFloor(int wins, int level, float g) {
  // At 10 wins, level 5 and g 0.02 the product is 0.11, so the floor becomes 0.3.
  return std::clamp((0.05f * Wins(wins) + static_cast<float>(level)) * g, 0.3f, 4.f);
}

float EnemyChanceCeiling(int wins, int level, float a) {
  return Finite((0.1f * Wins(wins) + static_cast<float>(level)) * a);
}

EnemyValues EnemyData(int wins, int level, const std::vector<engine::Vec2>& listed, float power,
                      float health) {
  const float w = Wins(wins);
  if (wins < kListedEnemies) {
    // Negative wins use the first entry; at() throws if the list is too short.
    const engine::Vec2 e = listed.at(static_cast<std::size_t>(std::max(wins, 0)));
    return {e.x, e.y, 0.14f * w, 0.22f * w, 0.18f * w};
  }
  const float l = static_cast<float>(level);
  auto draw = [&](float g, float a) {
    return engine::Random::Range(EnemyChanceFloor(wins, level, g),
                                 EnemyChanceCeiling(wins, level, a));
  };
  EnemyValues e{};
  // Wins enter twice, so this part grows with their square: 10 wins at level 5 give 0.093 × 10 × 5
  // = 4.65, plus 80 for a power of 100.
  e[0] = Finite(std::clamp(0.0093f * w, 0.007f, 100000.f) * w * l + 0.8f * power);
  e[1] = Finite(std::clamp(0.043f * w, 0.009f, 1000000.f) * w * l + 0.88f * health);
  // Reordering these three draws would change which value each chance gets from a seeded
  // generator.
  e[2] = std::clamp(draw(0.02f, 0.4f), 0.f, 35.f);
  e[3] = std::clamp(draw(0.05f, 0.25f), 0.f, 35.f);
  e[4] = std::clamp(draw(0.07f, 0.3f), 0.f, 30.f);
  return e;
}

bool CooldownApplies(int wins) {
  return wins >= kCooldownFrom;
}

engine::TimeSpan CooldownLength(int wins) {
  const double minutes = std::clamp(0.2 * wins + 0.3, 0.0, 6.0);
  return engine::TimeSpan::FromMinutes(minutes);
}

engine::TimeSpan CooldownLeft(int wins, engine::TimeSpan elapsed) {
  const engine::TimeSpan full = CooldownLength(wins);
  const engine::TimeSpan passed = std::max(elapsed, engine::TimeSpan{});
  return passed >= full ? engine::TimeSpan{} : engine::TimeSpan{full.ticks - passed.ticks};
}

std::string CountdownText(engine::TimeSpan left) {
  // Part seconds are dropped, so 59.9 seconds reads 00:59, and a negative span reads 00:00.
  const auto seconds = std::max<std::int64_t>(left.ticks / engine::TimeSpan::kTicksPerSecond, 0);
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace operation_formulas
