#pragma once

// The numbers of the office furniture: the crystal price of a piece's next step, its bonus, and
// which stage of it shows.
namespace office_formulas {

// The bonus percentage a piece gains with each level.
inline constexpr int kBonusPerLevel = 5;

// The crystals of the next step (a buy at level 0, else an upgrade) of piece `number` at `level`
// with the price base `base`: L·B·L + 2n + P + 2, P the single-precision power B^(0.51·L) cut
// toward zero. Worked in 64 bits and clamped to the largest int, which no wallet reaches.
int Price(int level, int base, int number);
// The bonus of a bought piece at `level`: 5 × (level + 1).
float Bonus(int level, int perLevel = kBonusPerLevel);
// `index` held to the stages 0..maxLevel.
int Stage(int index, int maxLevel);

}  // namespace office_formulas
