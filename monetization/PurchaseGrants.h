#pragma once

#include <string>
#include <string_view>

#include "core/BuyukParticle.h"

// What each product of the catalogue grants when the market delivers it: the statics it changes
// and the keys it saves (inside the caller's transaction), the reward burst, and whether the
// shop's thanks panel shows and the price texts are refreshed.
struct PurchaseGrant {
  const std::string* id;
  void (*grant)();
  // A one-off product already owned, or a pass level the purchase would not raise: nothing is
  // granted; nullptr for the consumables.
  bool (*owned)();
  BuyukParticle::Burst* burst;  // nullptr: none
  bool thanks;
  bool refresh;
};

// The grant of the product with this id (compared exactly), or nullptr.
const PurchaseGrant* FindPurchaseGrant(std::string_view productId);
