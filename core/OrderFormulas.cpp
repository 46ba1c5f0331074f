/*
 * Turns an order count, a product, unit counts and random draws into the waits, rewards, label
 * text and portrait choices of the order board. Nothing is stored between calls; the draws for
 * money and coins come in as arguments, while units and portraits are drawn here.
 */
#include "core/OrderFormulas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/math/Saturate.h"
#include "engine/random/Random.h"

namespace order_formulas {

namespace {

constexpr int kSecondsPerOrder = 20;
constexpr int kLongestWait = 360;
constexpr int kLongestCompletionWait = 240;
constexpr int kFewestUnits = 3;
constexpr int kUnitsEnd = 6;
constexpr float kMoneyBase = 8720;
constexpr float kAdvertCoinBase = 65;
constexpr float kCoinSpread = 6;

int Wait(int orders, int longest) {
  // 20 × orders, computed where it cannot overflow.
  const int capped = std::clamp(orders, 0, longest);
  // The lower bound gives the first wait its length: 0 orders make 20 s, 5 make 100 s, and 1000
  // orders, first cut to 360, end at 360 s.
  return std::clamp(kSecondsPerOrder * capped, kSecondsPerOrder, longest);
}

}  // namespace

int CountdownSeconds(int orders) {
  return Wait(orders, kLongestWait);
}

int CompletionSeconds(int orders) {
  return Wait(orders, kLongestCompletionWait);
}

Range MoneyDraw(bool advert) {
  return advert ? Range{0.5f, 1.2f} : Range{0.8f, 1.2f};
}

int Units(bool guideDone) {
  return guideDone ? engine::Random::Range(kFewestUnits, kUnitsEnd) : kFewestUnits;
}

// Product 0, 3 units, E 10, G 2 and all factors 1 pay 6 + 8720 + 2550 = 11276 on an ordinary
// offer, and (96 + 8720 + 2810) × 3 = 34878 on the advert offer, which ignores r2.
double OfferMoney(bool advert, int product, int units, double E, double G, float r1, float r2,
                  float cardMultiplier) {
  const double u = product, s = units;
  const double random = static_cast<double>(kMoneyBase * r1);
  double money;
  if (advert)
    money = (48 * G + random + E * (7 * (s + 3 * u) + 260)) * 3;
  else
    money = (G * s * (u + 1) + random + E * (7 * (5 * s + 3 * u) + 150)) * r2;
  return engine::Saturated(money * cardMultiplier);
}

int OfferCoins(bool advert, float r3, float cardMultiplier) {
  const float base = advert ? kAdvertCoinBase : 0;
  // With a multiplier of 1 and r3 in 1.1 to 2.2, an ordinary offer gives 6 to 13 coins and the
  // advert offer 71 to 78.
  const float coins = (base + kCoinSpread * r3) * cardMultiplier;
  // A card multiplier is small, but a damaged one must not overflow the integer.
  return static_cast<int>(std::clamp(coins, 0.f, 1e9f));
}

std::string CountdownText(double seconds) {
  // Infinity and NaN are sorted out before the cast, which is undefined for them. Fractions are
  // dropped, so 359.9 reads 05:59.
  const long long whole =
      std::isfinite(seconds) ? static_cast<long long>(std::max(0.0, seconds)) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02lld:%02lld", (whole / 60) % 60, whole % 60);
  return std::string("<sprite=4>") + text;
}

std::array<int, 3> GiverPortraits(int count) {
  std::vector<int> left;
  for (int i = 0; i <= count; ++i)
    left.push_back(i);
  std::array<int, 3> picks{};
  for (int& pick : picks) {
    const int at = engine::Random::Range(0, static_cast<int>(left.size()) - 1);
    pick = left[static_cast<std::size_t>(at)];
    // Erasing keeps the order, so `count` stays last and out of reach. With count 3 the list has
    // 4, 3, then 2 entries, and the third draw can take just index 0.
    left.erase(left.begin() + at);
  }
  return picks;
}

}  // namespace order_formulas
