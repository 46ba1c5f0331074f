#pragma once

#include <array>

// The draws of the card chests and the equipment chests: free functions of a roll, the chest's
// weights or thresholds, and which of its pools hold something.
namespace chest_formulas {

// Card chests draw one of three rarity tiers: 0 rare, 1 epic, 2 legendary.
inline constexpr int kCardTiers = 3;
// Equipment chests draw one of four qualities: 0 common, 1 rare, 2 epic, 3 legendary.
inline constexpr int kPieceQualities = 4;

// The weights a card chest's roll runs over: the first three (the fourth is never drawn).
float CardRollTotal(const std::array<float, 4>& weights);
// The tier of a card-chest roll `roll` in [0, total]: walking the tiers in order, the first whose
// weight is above 0 and at least what is left of the roll (a roll on a boundary takes the lower
// tier); a remainder above every weight takes the last tier with a weight. A tier whose pool is
// empty passes its draw to the next tier that holds a card (and from the last tiers back to the
// nearest lower one). -1 when no weighed tier, or no tier at all, holds a card.
int CardTier(const std::array<float, 4>& weights, const std::array<bool, kCardTiers>& stocked,
             float roll);

// The event chest draws one of four rarities: the three of the card chests and 3, the event's
// exclusive cards.
inline constexpr int kEventCardTiers = 4;
// The rarity of an event-chest roll `roll` in [0, total of the four weights], walked as CardTier
// walks its three, with the same passing on of an empty pool's draw. -1 when no weighed rarity,
// or no rarity at all, holds a card.
int EventCardTier(const std::array<float, 4>& weights,
                  const std::array<bool, kEventCardTiers>& stocked, float roll);

// An equipment chest: the pieces it holds and the thresholds below which a roll of 1 to 99 is
// rare, epic or legendary (each overriding the one before).
struct PieceChest {
  int pieces;
  int rare, epic, legend;
};
inline constexpr PieceChest kNormalChest{3, 30, 5, 1};
inline constexpr PieceChest kGoldenChest{6, 45, 30, 3};
// The quality of an equipment-chest roll of 1 to 99; an empty pool passes its draw to the next
// quality that holds a piece (and from the last qualities back to the nearest lower one). -1
// when no pool holds a piece.
int PieceQuality(const PieceChest& chest, const std::array<bool, kPieceQualities>& stocked,
                 int roll);

// The money a card chest pays besides its cards: ten times r seconds of the shop's income, and
// 250 more.
double MoneyExtra(double incomePerSecond, float r);

}  // namespace chest_formulas
