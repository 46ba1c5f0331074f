#pragma once

#include <array>
#include <string>

// The numbers of the bulk-order board: the waits for new offers, the units an offer asks for, its
// money and special-coin rewards, the countdown's label and the givers' portraits.
namespace order_formulas {

inline constexpr int kOffers = 3;
// The third offer is the advert offer: larger rewards and card chests.
inline constexpr int kAdvertOffer = 2;
inline constexpr int kCancelSeconds = 60;
inline constexpr double kSkipSeconds = 10 * 60;
inline constexpr int kSkipCrystals = 30;
// The most units an order asks for, and so the unit stacks the order area needs.
inline constexpr int kMostUnits = 5;
// A station needs its second waiting spot: the order employee fetches from there.
inline constexpr int kSpotsNeeded = 2;

// The wait for new offers after `orders` completed orders: 20 s each, at least 20 s, at most 360 s.
int CountdownSeconds(int orders);
// The wait shown right after a collection, with `orders` counting the one just completed: 20 s
// each, at least 20 s, at most 240 s.
int CompletionSeconds(int orders);

// The draw ranges of an offer: r1 for the money's random part, r2 the money's factor (the
// ordinary offers only), r3 for the coins.
struct Range {
  float min, max;
};
Range MoneyDraw(bool advert);
inline constexpr Range kMoneyFactor{0.8f, 1.4f};
inline constexpr Range kCoinDraw{1.1f, 2.2f};

// The units an offer asks for: 3 before the tutorial is done, afterwards a draw in [3, 6).
int Units(bool guideDone);

// The money reward of an offer for `units` of product `product` with income E and upgrade
// spending G per second: 8720 × r1 is formed in single precision, the rest in double; times the
// advert card's multiplier; saturated.
double OfferMoney(bool advert, int product, int units, double E, double G, float r1, float r2,
                  float cardMultiplier);
// The special-coin reward: the integer part of (base + 6 × r3) × the order card's multiplier,
// the base 65 for the advert offer and 0 for the others.
int OfferCoins(bool advert, float r3, float cardMultiplier);

// "<sprite=4>" and the remaining time as minutes and seconds, two digits each; a time below zero
// reads 00:00.
std::string CountdownText(double seconds);

// Three different portraits out of `count` (at least 3), drawn as the board draws them: from
// the list 0..count, an index in [0, size − 1) taken out three times, so the last value, which
// names no portrait, is never drawn.
std::array<int, 3> GiverPortraits(int count);

}  // namespace order_formulas
