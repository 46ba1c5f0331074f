#pragma once

#include <optional>
#include <vector>

#include "app/AutoplayOffers.h"

namespace autoplay {

// A level is bought while the player saves for the cheapest offer that brings customers through
// only when it costs at most this share of that offer's price.
inline constexpr double kLevelShareWhileSaving = 0.1;

// The offer the player buys next with `money`, of the offers its pages show, or none.
// While a first offer stands only first offers count. What brings customers through (a build, an
// evolve, staff, desks, parking, the bus, speed) comes before a level: the cheapest of them is
// bought as soon as it is affordable, and until then the player saves for it, buying only levels
// that cost little beside it. With nothing else on offer the cheapest affordable level is bought.
std::optional<Offer> NextPurchase(const std::vector<Offer>& offers, double money);

}  // namespace autoplay
