/*
 * Computes the digging, chest and track numbers without keeping state of its own; the only outside
 * influence is the shared random generator in RollRarity and RollValues. The pickers RarityOf and
 * ChestReveals take the roll as an argument, so they give the same answer for the same input. The
 * order and number of random draws are part of the behaviour: moving a draw changes what a given
 * seed produces.
 */
#include "operations/DigFormulas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Saturate.h"
#include "engine/random/Random.h"

namespace dig_formulas {

namespace {

// Returns an index, not a rarity. If no weight is above zero it gives 0, which RarityOf turns into
// rarity 1.
int LastNonZero(const std::array<float, kRarities>& w) {
  for (int i = kRarities - 1; i >= 0; --i) {
    if (w[static_cast<std::size_t>(i)] > 0) return i;
  }
  return 0;
}

float F(int v) {
  return static_cast<float>(v);
}

}  // namespace

// With weights 60, 25, 10, 4, 1 and a roll of 70, the first entry takes off 60 and the remaining
// 10 fits within 25, so the rarity is 2.
int RarityOf(const Weights& weights, float roll) {
  for (int i = 0; i < kRarities; ++i) {
    const float w = weights[static_cast<std::size_t>(i)];
    if (roll <= w) return i + 1;
    roll -= w;
  }
  return LastNonZero(weights) + 1;
}

int RollRarity(const Weights& weights) {
  float total = 0;
  for (float w : weights)
    total += w;
  // The range ends at the actual sum, so the weights need not add up to 100.
  return RarityOf(weights, engine::Random::Range(0.f, total));
}

Values RollValues(int rarity, int level, int slot, const Ranks& o) {
  const float R = F(rarity);
  const float L = F(level);
  Values v{};
  int written = 0;
  bool luckyUsed = false;
  // Whether value k may be written: the slot carries it, fewer than four are written, and its
  // gate passes (a rarity too low for the rank passes only through the one lucky draw).
  auto passes = [&](bool carried, int gate, bool& lucky) {
    lucky = false;
    if (!carried || written > 3) return false;
    // A gate of -1 means no rank check. Rarity 3 passes rank 2, but against rank 3 it needs the
    // lucky draw.
    if (gate >= 0 && rarity - 1 < o[static_cast<std::size_t>(gate)]) {
      // The draw is made before luckyUsed is looked at, so a failed gate consumes a number even
      // when the luck is already spent.
      if (engine::Random::Range(0, 10) != 9 || luckyUsed) return false;
      luckyUsed = true;
      lucky = true;
    }
    ++written;
    return true;
  };
  bool lucky = false;
  const float power = engine::Random::Range(R * L, 3 * L * R + 4 - F(o[0]));
  // The float is drawn even if the slot cannot carry the value, which keeps the sequence steady.
  // For rarity 2 at level 5, a draw of 20.7 gives 2 * 20 + 9 = 49.
  if (passes(slot != 3, 0, lucky)) v[0] = R * std::trunc(power) + 9;
  const float health = engine::Random::Range(11 * L * R, 19 * L * R + 4 - F(o[1]));
  if (passes(slot != 2, 1, lucky)) v[1] = R * std::trunc(health) + 52;
  const float chance =
      std::clamp(engine::Random::Range(0.08f * R, 0.41f * R + 4 - F(o[2])), 0.f, 3.4f);
  // A value won by luck misses the extra 1: at rarity 3, a chance of 1.5 gives 5.5 normally and
  // 4.5 by luck.
  if (passes(slot != 2, 2, lucky)) v[2] = chance * R + (lucky ? 0 : 1);
  const float regen = engine::Random::Range(0.1f * R + 0.005f * L, 0.4f * R + 0.012f * L);
  if (passes(slot == 1 || slot == 3, 3, lucky)) v[3] = std::clamp(regen * R, 0.f, 5.f);
  const float combo = engine::Random::Range(0.1f * R + 0.02f * L, 0.2f * R + 0.03f * L);
  if (passes(slot != 1, -1, lucky)) v[4] = std::clamp(combo * R, 0.f, 9.f);
  const float stun = engine::Random::Range(0.2f * R + 0.01f * L, 0.4f * R + 0.012f * L);
  // Slot 1 can carry five values, so stun fits only if one of the four before it failed its gate.
  if (passes(slot == 1 || slot == 2, -1, lucky)) v[5] = std::clamp(stun * R, 0.f, 9.f);
  return v;
}

// Equal values count for nothing, so three better and one worse give 2.
int BetterCount(const Values& found, const Values& held) {
  int count = 0;
  for (std::size_t k = 0; k < found.size(); ++k) {
    if (found[k] > held[k]) ++count;
    if (found[k] < held[k]) --count;
  }
  return count;
}

int ClampShovelLevel(int level, int entries) {
  // The inner max keeps the upper bound from falling below 1 for a table of one entry or none,
  // which std::clamp requires.
  return std::clamp(level, 1, std::max(entries - 1, 1));
}

bool CanUpgrade(int level, int entries) {
  return level + 1 < entries;
}

engine::TimeSpan WaitLeft(engine::TimeSpan length, engine::TimeSpan elapsed) {
  return {length.ticks - std::clamp<std::int64_t>(elapsed.ticks, 0, length.ticks)};
}

std::string HoursMinutes(engine::TimeSpan left, const std::string& h, const std::string& m) {
  const std::int64_t minutes =
      std::max<std::int64_t>(left.ticks, 0) / engine::TimeSpan::FromMinutes(1).ticks;
  // Seconds are dropped, so 2:59:59 shows as 2 hours 59 minutes; whole days are dropped too.
  return std::to_string(minutes / 60 % 24) + h + " " + std::to_string(minutes % 60) + m;
}

// On kNormalChest a roll of 95 skips money and drops to 5, which reveals crystals, badge coins and
// common scrap. A roll of 50 reveals money, then falls to 40 and 20 before revealing common scrap.
std::array<bool, kRarities> ChestReveals(const ChestTable& table, float roll) {
  std::array<bool, kRarities> shown{};
  bool any = false;
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (roll <= table[i]) {
      shown[i] = true;
      any = true;
    } else {
      roll -= table[i];
    }
  }
  if (!any) shown[static_cast<std::size_t>(LastNonZero(table))] = true;
  return shown;
}

double ChestMoney(double incomePerSecond, int zone) {
  return engine::Saturated(incomePerSecond * 50 + static_cast<double>(zone) * 600);
}

// The order must match TrackKind, since a kind's number is its index here.
const std::array<const char*, kTrackKinds> kTrackKindNames = {
    "Yok",       "Kristal", "Kazi",   "Mcoin",  "Rozet",  "x2kazanc", "x5kazanc", "x30percentCD",
    "Toplupara", "Chest1",  "Chest2", "Chest3", "Chest4", "Ekipman1", "Ekipman2", "Para"};

int TrackEntry(int step, int length) {
  if (length <= 0) return 0;
  // The track repeats: on 10 entries, step 10 gives entry 9 and step 11 gives entry 0 again.
  return (std::max(step, 1) - 1) % length;
}

int TrackAmount(TrackKind kind, int pass) {
  switch (kind) {
    case TrackKind::Yok:
      return 0;
    case TrackKind::Kristal:
    case TrackKind::Kazi:
      return 3 * pass;
    case TrackKind::Mcoin:
      return 5 * pass;
    case TrackKind::Rozet:
      return 4 * pass;
    default:
      return pass;
  }
}

double TrackMoney(double incomePerSecond, int pass, int zone) {
  // An income of 10 at pass 2 in zone 3 pays 1200 + 300 = 1500.
  return engine::Saturated(incomePerSecond * 60 * pass + 100.0 * zone);
}

std::string TrackAmountText(TrackKind kind, int pass, const std::string& minutes) {
  if (kind == TrackKind::Yok) return "";
  if (kind == TrackKind::Para) return std::to_string(pass) + "/" + minutes;
  return "x" + std::to_string(TrackAmount(kind, pass));
}

}  // namespace dig_formulas
