#pragma once

#include <array>

// The commander cards' prices and limits: free functions of a card's level, operation level and
// rarity (0 rare, 1 epic, 2 legendary, 3 event).
namespace card_formulas {

inline constexpr int kMaxLevel = 10;
inline constexpr int kMaxOperationLevel = 100;
inline constexpr int kBonusKinds = 12;
inline constexpr int kRarities = 4;
inline constexpr int kChestKinds = 4;
// Cards per card chest of kind 0 to 3.
inline constexpr std::array<int, kChestKinds> kCardsPerChest = {2, 4, 6, 8};

// Copies needed for the next card level: level + trunc(1.25^(2 level)).
int MaxExp(int level);
// Special coins needed for the next card level: 12 rarity + 84 level + trunc(1.5^(3 level + 3)) +
// 12.
int McoinCost(int rarity, int level);
// Badge coins needed for the next operation level: 11 operation level (rarity + 1) + 2, within 1
// to 300.
int RozetCost(int operationLevel, int rarity);

// The bonus kinds whose multiplier m shortens a time as a factor of (2 - m): the cash desks (1),
// the bus interval (7) and the rental cooldown (11).
bool ShortensTime(int kind);
// What the cards of such a kind may add up to at most, every one at the top level, so that the
// factor (2 - m) = 1 - sum keeps at least a tenth of the time.
inline constexpr float kMostTimeCut = 0.9f;

}  // namespace card_formulas
