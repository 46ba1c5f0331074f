/*
 * Splits the offers into growth and levels, takes the cheapest growth offer if the money covers
 * it, and otherwise the cheapest level within a budget.
 */
#include "app/AutoplayChoice.h"

#include <algorithm>

namespace autoplay {
namespace {

const Offer* Cheapest(const std::vector<const Offer*>& offers) {
  const auto cheapest =
      std::min_element(offers.begin(), offers.end(),
                       [](const Offer* a, const Offer* b) { return a->price < b->price; });
  return cheapest == offers.end() ? nullptr : *cheapest;
}

}  // namespace

std::optional<Offer> NextPurchase(const std::vector<Offer>& offers, double money) {
  const bool firstStands =
      std::any_of(offers.begin(), offers.end(), [](const Offer& o) { return o.first; });
  std::vector<const Offer*> growth;
  std::vector<const Offer*> levels;
  for (const Offer& o : offers) {
    if (firstStands && !o.first) continue;
    (o.paysMore ? levels : growth).push_back(&o);
  }
  const Offer* target = Cheapest(growth);
  if (target && target->price <= money) return *target;
  // With a cheapest growth offer of 1000 and 400 in hand, the budget is min(400, 100) = 100: a
  // level at 90 is bought, one at 150 is not. Without a growth offer the whole money counts.
  const double levelBudget =
      target ? std::min(money, kLevelShareWhileSaving * target->price) : money;
  std::erase_if(levels, [levelBudget](const Offer* o) { return o->price > levelBudget; });
  const Offer* level = Cheapest(levels);
  if (!level) return std::nullopt;
  return *level;
}

}  // namespace autoplay
