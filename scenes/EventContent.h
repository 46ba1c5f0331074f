#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/content/ContentReader.h"
#include "engine/math/Vec.h"
#include "events/ChallangeEventTekli.h"
#include "events/ConquestEvent.h"

struct CardContent;

// content/events.json: what the conquest and radar pages are set up with.
//   {"conquest": {"stages": [8 x {"wins", "medals"}, goals rising],
//                 "shopPrices": {"chest1", "chest2", "chest3", "chest4", "equipment1",
//                                "equipment2", "crystal", "mcoin", "dig", "badge"},
//                 "card": the exclusive card's name},
//    "radar": {"tasks": [11 x {"kind": the counter's name, "tiers": [{"goal", "points"}]}],
//              "stepPrices": [9 point prices], "cards": [3 card names: steps 2, 6 and the pack]},
//    "ladder" and "police": {"icons": [one image per reward kind, in kind order],
//              "cards": [the 2 special cards], police only "kartlar": [the 8 cards of its card
//              rewards], "rows": [{"paid": 0 free or 1 to 4, "rewards": [1 to 3 x {"kind",
//              "amount"}]}]},
//    "chest": {"prices": [2 x {"chests", "crystals"}], "weights": [4 rarity weights],
//              "cards": [the exclusive cards' names]}}
// Each paid number 1 to 4 is used by exactly one row. The card names are resolved against
// cards.json by CheckEvents.
struct EventContent {
  struct Conquest {
    // x = total wins the stage needs, y = medals it pays.
    std::array<engine::Vec2, ConquestEvent::kStages> istenenVeOdul{};
    std::array<int, ConquestEvent::kItems> prices{};
    std::string card;
    int cardNumber = 0;
  } conquest;
  struct Radar {
    std::array<std::vector<ChallangeEventTekli::GorevKur>, ChallangeEventTekli::kKinds> tasks{};
    std::array<int, ChallangeEventManager::kSteps> fiyatlarsirayla{};
    std::array<std::string, 3> cards{};
    std::array<int, 3> cardNumbers{};
  } radar;
  // The reward list of the ladder or the police event.
  struct CoinRow {
    int parali = 0;
    std::array<int, 3> kinds{};
    std::array<int, 3> amounts{};
  };
  struct Coin {
    std::vector<std::string> icons;
    std::vector<CoinRow> rows;
    std::array<std::string, 2> cards{};
    std::array<int, 2> cardNumbers{};
    std::vector<std::string> kartlar;
    std::vector<int> kartNumbers;
  } ladder, police;
  struct Chest {
    // The two ways to buy event chests: how many chests for how many crystals.
    struct Price {
      int chests = 0;
      int crystals = 0;
    };
    std::array<Price, 2> prices{};
    // The rarity roll: rare, epic, legendary, exclusive.
    std::array<float, 4> weights{};
    std::vector<std::string> cards;
    std::vector<int> cardNumbers;
  } chest;
};

std::optional<EventContent> LoadEventContent(const std::filesystem::path& contentDir,
                                             engine::ContentErrors& errors);

// Every card the events name is a card of cards.json (the conquest's and the event chest's event
// cards, the event chest's found in no other event); the event chest weighs a rarity that has a
// card from the first age on; fills the card numbers.
void CheckEvents(EventContent& events, const CardContent& cards, engine::ContentErrors& errors);
