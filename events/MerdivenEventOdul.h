/*
 * Defines the ladder event's reward kinds twice, as numbers and as names, and answers the shared
 * row code's questions about them. A reward travels as a plain int, and that number serves as the
 * index into the names.
 */
#pragma once

#include <array>
#include <string_view>

#include "events/CoinEventRow.h"

// A row of the ladder event's reward list: currencies, tokens, chests and the event's two
// special cards.
class MerdivenEventOdul : public CoinEventRow {
 public:
  // The position here is the index into kKinds: Token_2xEarningAdet is 4 and entry 4 is its name.
  // A kind inserted in one list alone shifts later rewards to a wrong name, and the array's size
  // of 17 must grow with it.
  enum class OdulNedir {
    Crystal,
    Mcoin,
    Rozetcoin,
    LootHakki,
    Token_2xEarningAdet,
    Token_5xEarningAdet,
    Token_ProccesAdet,
    Token_TopluParaAdet,
    Chest_Normal,
    Chest_Golden,
    KartChest1,
    KartChest2,
    KartChest3,
    KartChest4,
    OzelHediye1,
    OzelHediye2,
    Yok
  };
  // The kinds' names in value order, as content writes them.
  static constexpr std::array<std::string_view, 17> kKinds = {"Crystal",
                                                              "Mcoin",
                                                              "Rozetcoin",
                                                              "LootHakki",
                                                              "Token_2xEarningAdet",
                                                              "Token_5xEarningAdet",
                                                              "Token_ProccesAdet",
                                                              "Token_TopluParaAdet",
                                                              "Chest_Normal",
                                                              "Chest_Golden",
                                                              "KartChest1",
                                                              "KartChest2",
                                                              "KartChest3",
                                                              "KartChest4",
                                                              "OzelHediye1",
                                                              "OzelHediye2",
                                                              "Yok"};

  void VerOdulu(int odul, int adet) override;

 protected:
  // The number differs between events, 16 here and 19 for the police event, hence the virtual
  // call.
  int Yok() const override { return static_cast<int>(OdulNedir::Yok); }
  bool CardKind(int) const override { return false; }
};
