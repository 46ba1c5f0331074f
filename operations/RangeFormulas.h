#pragma once

#include <array>
#include <string_view>

// The shooting range's reward sets and the worth of a target.
namespace range_formulas {

constexpr int kStages = 10;
constexpr int kTargets = 4;
// The bag's entries: money, crystals, badge coins, tickets, common and epic card chests.
constexpr int kBagEntries = 6;
// A fresh bag holds these crystals.
constexpr int kStartCrystals = 3;
// The strip moves this far per stage.
constexpr float kStageWidth = 1000;

// The kind of a target's reward.
enum class TuruNedir { Para, Kristal, Rozet, PvpBilet, Chest0, Chest2, Bomba };
constexpr int kKinds = 7;
// The kinds by name, in value order, as content names them.
constexpr std::array<std::string_view, kKinds> kKindNames = {
    "Para", "Kristal", "Rozet", "PvpBilet", "Chest0", "Chest2", "Bomba"};

// The reward set of one stage: target j has kind turu[j] and amount hedef[j].
struct OdulKur {
  std::array<TuruNedir, kTargets> turu{};
  std::array<int, kTargets> hedef{};
};

// What target j of a stage is worth: money grows with the income per second and the age (the
// 1-based age index), every other kind is its amount.
double TargetAmount(TuruNedir kind, int hedef, double incomePerSecond, int age);

}  // namespace range_formulas
