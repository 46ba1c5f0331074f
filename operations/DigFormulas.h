#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

// The numbers of the operation base's own economy: the dig's rarity roll and the dug item's
// values, the shovel table with its upgrade wait and free shovels, the post-battle chest's
// reveals and the reward track's steps and amounts.
namespace dig_formulas {

inline constexpr int kRarities = 5;
inline constexpr int kValues = 6;
inline constexpr int kIcons = 20;
inline constexpr int kRanks = 4;

// The rarity weights of one shovel level, entry r - 1 for rarity r.
using Weights = std::array<float, kRarities>;
// A slot's stat ranks: power, health, chance, regeneration (also the rank of combo and stun).
using Ranks = std::array<int, kRanks>;
// An item's values: power, health (whole numbers), chance, regeneration, combo, stun.
using Values = std::array<float, kValues>;

// One shovel level: the rarity weights of a dig and the crystal price of the upgrade from it.
struct Shovel {
  Weights CikmaYuzdesi{};
  int KristalFiyati = 0;
};

// The rarity a roll in [0, sum of the weights] picks: the first entry the roll does not exceed
// after the earlier entries are taken off. A roll that a floating-point remainder leaves above
// every entry takes the last entry with a non-zero weight.
int RarityOf(const Weights& weights, float roll);
// Draws the roll through engine::Random and picks the rarity.
int RollRarity(const Weights& weights);

// The dug item's values for rarity R, commander level L, slot S and the slot's ranks, drawn
// through engine::Random in the order power, health, chance, regeneration, combo, stun (each
// value's float first, then the one-in-ten lucky draw of a gate the rarity is too low for).
// At most four values are non-zero.
Values RollValues(int rarity, int level, int slot, const Ranks& ranks);

// Better-minus-worse count of a found item against the slot's item, value by value.
int BetterCount(const Values& found, const Values& held);

// The shovel level read against a table of `entries` levels: clamped to 1 to entries - 1.
int ClampShovelLevel(int level, int entries);
// Upgrades are offered while L + 1 is below the table's length.
bool CanUpgrade(int level, int entries);

// The shovel upgrade's wait and the free shovels' period.
inline constexpr engine::TimeSpan kUpgradeWait = engine::TimeSpan::FromMinutes(30);
inline constexpr engine::TimeSpan kUpgradeSkip = engine::TimeSpan::FromMinutes(10);
inline constexpr engine::TimeSpan kFreeShovelPeriod = engine::TimeSpan::FromHours(3);
inline constexpr int kFreeShovels = 10;
// What is left of a wait of `length` `elapsed` after its start; a negative elapsed time (a clock
// set back) counts as zero, so the wait never exceeds its length.
engine::TimeSpan WaitLeft(engine::TimeSpan length, engine::TimeSpan elapsed);
// The free shovels' countdown: hours (0 to 23) and minutes, "2h 59m" with the language's
// abbreviations.
std::string HoursMinutes(engine::TimeSpan left, const std::string& h, const std::string& m);

// The post-battle chest: which of the five rewards (money, crystals, badge coins, common scrap,
// rare scrap) a roll in [0, 100) reveals. The roll is lowered only by the rewards it skips, so
// one low roll can reveal several; a roll that reveals none takes the last non-zero weight.
using ChestTable = std::array<float, kRarities>;
inline constexpr ChestTable kNormalChest = {90, 10, 20, 100, 0};
inline constexpr ChestTable kRareChest = {100, 70, 50, 100, 100};
std::array<bool, kRarities> ChestReveals(const ChestTable& table, float roll);
// The chest's money: 50 s of income and 600 a zone.
double ChestMoney(double incomePerSecond, int zone);

// The reward track: the kinds of its steps.
enum class TrackKind {
  Yok = 0,
  Kristal,
  Kazi,
  Mcoin,
  Rozet,
  x2kazanc,
  x5kazanc,
  x30percentCD,
  Toplupara,
  Chest1,
  Chest2,
  Chest3,
  Chest4,
  Ekipman1,
  Ekipman2,
  Para
};
inline constexpr int kTrackKinds = 16;
// The names of the kinds as content writes them, in kind order.
extern const std::array<const char*, kTrackKinds> kTrackKindNames;
// The entry of step n (n >= 1) on a track of `length` entries; n below 1 counts as 1.
int TrackEntry(int step, int length);
// What a step of `kind` pays at pass level P (the money step aside).
int TrackAmount(TrackKind kind, int pass);
// The money step: 60 × P seconds of income and 100 a zone.
double TrackMoney(double incomePerSecond, int pass, int zone);
// The amount a track slot shows: "x3", "" for nothing, "<P>/min" for the money step.
std::string TrackAmountText(TrackKind kind, int pass, const std::string& minutes);

}  // namespace dig_formulas
