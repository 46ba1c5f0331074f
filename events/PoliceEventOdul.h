#pragma once

#include <array>
#include <string_view>

#include "events/CoinEventRow.h"

// A row of the police event's reward list: currencies, card chests, PvP tickets, eight cards
// and the event's two special cards.
class PoliceEventOdul : public CoinEventRow {
 public:
  enum class OdulNedir {
    Crystal,
    Mcoin,
    Rozetcoin,
    LootHakki,
    KartChest1,
    KartChest2,
    KartChest3,
    KartChest4,
    PvpBileti,
    Kart1,
    Kart2,
    Kart3,
    Kart4,
    Kart5,
    Kart6,
    Kart7,
    Kart8,
    OzelHediye1,
    OzelHediye2,
    Yok
  };
  // The kinds' names in value order, as content writes them.
  static constexpr std::array<std::string_view, 20> kKinds = {
      "Crystal",    "Mcoin",      "Rozetcoin",   "LootHakki",   "KartChest1",
      "KartChest2", "KartChest3", "KartChest4",  "PvpBileti",   "Kart1",
      "Kart2",      "Kart3",      "Kart4",       "Kart5",       "Kart6",
      "Kart7",      "Kart8",      "OzelHediye1", "OzelHediye2", "Yok"};

  void VerOdulu(int odul, int adet) override;

 protected:
  int Yok() const override { return static_cast<int>(OdulNedir::Yok); }
  bool CardKind(int odul) const override {
    return odul >= static_cast<int>(OdulNedir::Kart1) &&
           odul <= static_cast<int>(OdulNedir::OzelHediye2);
  }
};
