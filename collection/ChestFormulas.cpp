#include "collection/ChestFormulas.h"

#include "engine/math/Saturate.h"

namespace chest_formulas {

namespace {

// The tier that gives the draw of `tier`: itself when its pool holds something, else the next
// one up that does, else the nearest one below; -1 when none does.
template <std::size_t N>
int Stocked(int tier, const std::array<bool, N>& stocked) {
  if (tier < 0) return -1;
  for (int t = tier; t < static_cast<int>(N); ++t)
    if (stocked[static_cast<std::size_t>(t)]) return t;
  for (int t = tier - 1; t >= 0; --t)
    if (stocked[static_cast<std::size_t>(t)]) return t;
  return -1;
}

// The tier a roll falls on among the first N weights, or -1 when none weighs anything.
template <std::size_t N>
int Walk(const std::array<float, 4>& weights, float roll) {
  int lastWeighed = -1;
  for (int i = 0; i < static_cast<int>(N); ++i) {
    const float w = weights[static_cast<std::size_t>(i)];
    if (!(w > 0)) continue;
    lastWeighed = i;
    if (roll <= w) return i;
    roll -= w;
  }
  // A floating-point remainder left above every weight.
  return lastWeighed;
}

}  // namespace

float CardRollTotal(const std::array<float, 4>& weights) {
  return weights[0] + weights[1] + weights[2];
}

int CardTier(const std::array<float, 4>& weights, const std::array<bool, kCardTiers>& stocked,
             float roll) {
  return Stocked(Walk<kCardTiers>(weights, roll), stocked);
}

int EventCardTier(const std::array<float, 4>& weights,
                  const std::array<bool, kEventCardTiers>& stocked, float roll) {
  return Stocked(Walk<kEventCardTiers>(weights, roll), stocked);
}

int PieceQuality(const PieceChest& chest, const std::array<bool, kPieceQualities>& stocked,
                 int roll) {
  int quality = roll >= chest.rare ? 0 : 1;
  if (roll < chest.epic) quality = 2;
  if (roll < chest.legend) quality = 3;
  return Stocked(quality, stocked);
}

double MoneyExtra(double incomePerSecond, float r) {
  return engine::Saturated(incomePerSecond * 10 * static_cast<double>(r) + 250);
}

}  // namespace chest_formulas
