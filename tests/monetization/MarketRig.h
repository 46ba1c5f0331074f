#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "monetization/inPurchase.h"
#include "tests/support/TestGame.h"

// The real game with its test market, played to the shop, the market set up.
namespace market_rig {

inline void LaunchToMarket(TestGame& game) {
  game.LaunchToShop();
  game.RunUntil([] { return inPurchase::IsInitialized(); }, 5, "the market's set-up");
}

inline bool Confirmed(TestGame& game, const std::string& orderId) {
  const auto& c = game.market().confirmed;
  return std::find(c.begin(), c.end(), orderId) != c.end();
}

// The market delivers `receipt`; runs until the game has confirmed it.
inline void Deliver(TestGame& game, const engine::Receipt& receipt) {
  game.market().Deliver(receipt);
  game.RunUntil([&] { return Confirmed(game, receipt.orderId); }, 2,
                "the confirmation of order " + receipt.orderId);
}

// The interface click sounds played so far.
inline int Clicks(TestGame& game) {
  const auto starts = game.audio().starts();
  return static_cast<int>(std::count_if(starts.begin(), starts.end(),
                                        [](const auto& e) { return e.clip == "Music/click2"; }));
}

}  // namespace market_rig
