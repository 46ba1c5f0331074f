/*
 * Tests the loading of the event tables from events.json and the checks that also need the card
 * collection. Events() builds a valid document in memory, the cases edit it, and Load writes it to
 * a temporary folder and reads it back. Loading covers what the file alone can show, such as
 * ranges, counts and order. CheckEvents then runs on the loaded content with a set of cards, turns
 * card names into card numbers and adds its findings to the error list it is given.
 */
#include "scenes/EventContent.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "events/MerdivenEventOdul.h"
#include "events/PoliceEventOdul.h"
#include "scenes/CardContent.h"
#include "tests/support/ContentFaults.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// A reward list of a free row and the four paid rows, with `kinds` icons.
json Coin(std::size_t kinds, bool police) {
  // Every row gets one Crystal reward of 5, and its paid value equals its index, so each paid row
  // 1 to 4 is used exactly once, as the loader demands.
  json rows = json::array();
  for (int paid : {0, 1, 2, 3, 4})
    rows.push_back({{"paid", paid}, {"rewards", {{{"kind", "Crystal"}, {"amount", 5}}}}});
  // Only the free row has a second reward. It fills slot 1 and leaves slot 2 unlisted, so a test
  // can look at a listed and an empty slot of the same row.
  rows[0]["rewards"].push_back({{"kind", "Mcoin"}, {"amount", 7}});
  json coin = {{"icons", std::vector<std::string>(kinds, "icon_crystal")},
               {"cards", {"Hero", "Rookie"}},
               {"rows", rows}};
  if (police) coin["kartlar"] = std::vector<std::string>(8, "Rookie");
  return coin;
}

// A small events file that loads: stages needing 1 to 8 wins, one tier per task.
json Events() {
  // Wins rise by one per stage because the loader refuses a goal that is not above the one before.
  // Stage index 7 ends up with 8 wins and 80 medals.
  json stages = json::array();
  for (int i = 1; i <= 8; ++i)
    stages.push_back({{"wins", i}, {"medals", 10 * i}});
  json prices = json::object();
  for (const char* item : {"chest1", "chest2", "chest3", "chest4", "equipment1", "equipment2",
                           "crystal", "mcoin", "dig", "badge"})
    prices[item] = 5;
  // The tasks follow the order of TaskCounters, since the loader checks which kind stands at each
  // place. A new counter is therefore picked up here without an edit.
  json tasks = json::array();
  for (const auto& c : ChallangeEventManager::TaskCounters())
    tasks.push_back({{"kind", std::string(c.key)}, {"tiers", {{{"goal", 2}, {"points", 3}}}}});
  return {{"conquest", {{"stages", stages}, {"shopPrices", prices}, {"card", "Hero"}}},
          {"radar",
           {{"tasks", tasks},
            {"stepPrices", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
            {"cards", {"Rookie", "Rookie", "Hero"}}}},
          {"ladder", Coin(MerdivenEventOdul::kKinds.size(), false)},
          {"police", Coin(PoliceEventOdul::kKinds.size(), true)},
          {"chest",
           {{"prices", {{{"chests", 1}, {"crystals", 150}}, {{"chests", 10}, {"crystals", 1300}}}},
            {"weights", {28, 40, 30, 2}},
            {"cards", {"Idol"}}}}};
}

// The unnamed ofstream is destroyed at the end of its statement, which flushes and closes the file
// before the loader opens it. dir lives until the result has been built.
std::optional<EventContent> Load(const json& events, engine::ContentErrors& errors) {
  TempDir dir;
  std::ofstream(dir.path() / "events.json") << events.dump(1);
  return LoadEventContent(dir.path(), errors);
}

// A card's place is its number: Rookie 0, Hero 1, Idol 2. Rookie keeps the default rarity and
// stands for a card that is no event card, while the other two are event cards.
CardContent Cards() {
  CardContent cards;
  cards.cards.resize(3);
  cards.cards[0].name = "Rookie";
  cards.cards[1].name = "Hero";
  cards.cards[1].rarity = kart::Kalite::eventer;
  cards.cards[2].name = "Idol";
  cards.cards[2].rarity = kart::Kalite::eventer;
  return cards;
}

TEST(EventContentTest, TheTablesLoadAndTheirCardsResolveByName) {
  engine::ContentErrors errors;
  auto events = Load(Events(), errors);
  ASSERT_TRUE(events) << errors.Report();
  // Names become numbers only here, as the loader is not given the cards. Hero in conquest becomes
  // 1 and Rookie in radar becomes 0.
  CheckEvents(*events, Cards(), errors);
  EXPECT_TRUE(errors.empty()) << errors.Report();
  EXPECT_FLOAT_EQ(events->conquest.istenenVeOdul[7].x, 8);
  EXPECT_FLOAT_EQ(events->conquest.istenenVeOdul[7].y, 80);
  EXPECT_EQ(events->conquest.cardNumber, 1);
  EXPECT_EQ(events->radar.cardNumbers[0], 0);
  EXPECT_EQ(events->radar.tasks[10][0].GorevSayisi, 2);
  EXPECT_EQ(events->radar.fiyatlarsirayla[8], 8);
  const EventContent::CoinRow& first = events->ladder.rows[0];
  EXPECT_EQ(first.kinds[1], static_cast<int>(MerdivenEventOdul::OdulNedir::Mcoin));
  EXPECT_EQ(first.amounts[1], 7);
  EXPECT_EQ(first.kinds[2], static_cast<int>(MerdivenEventOdul::OdulNedir::Yok))
      << "a slot not listed grants nothing";
  EXPECT_EQ(events->police.rows[4].parali, 4);
  EXPECT_EQ(events->police.cardNumbers[0], 1);
  EXPECT_EQ(events->police.kartNumbers.size(), 8u);
  EXPECT_EQ(events->chest.prices[1].chests, 10);
  EXPECT_EQ(events->chest.prices[1].crystals, 1300);
  EXPECT_FLOAT_EQ(events->chest.weights[3], 2);
  EXPECT_EQ(events->chest.cardNumbers, std::vector<int>{2});
}

TEST(EventContentTest, EachFaultIsAnErrorNamingTheKey) {
  // Each case changes the valid document and gives a part of the message expected. Moving stage 3
  // from 4 wins to 2 puts it below the 3 wins of stage 2. Giving ladder row 0 the paid value 2
  // makes two rows claim 2 and leaves no free row.
  const ContentFault cases[] = {
      {"a stage short", [](json& e) { e["conquest"]["stages"].erase(0); },
       "conquest.stages: must list 8 stages"},
      {"a goal below the one before", [](json& e) { e["conquest"]["stages"][3]["wins"] = 2; },
       "conquest.stages[3].wins: must be above the previous stage's"},
      {"a free shop item", [](json& e) { e["conquest"]["shopPrices"]["dig"] = 0; },
       "conquest.shopPrices.dig: must be 1 to"},
      {"tasks out of order",
       [](json& e) { std::swap(e["radar"]["tasks"][0], e["radar"]["tasks"][1]); },
       "radar.tasks[0].kind: must be Event_UpgradedManager at place 0"},
      {"a task without tiers", [](json& e) { e["radar"]["tasks"][4]["tiers"] = json::array(); },
       "radar.tasks[4].tiers: must list 1 to 20 tiers"},
      {"a goal of 0", [](json& e) { e["radar"]["tasks"][2]["tiers"][0]["goal"] = 0; },
       "radar.tasks[2].tiers[0].goal: must be 1 to"},
      {"eight step prices", [](json& e) { e["radar"]["stepPrices"].erase(8); },
       "radar.stepPrices: must list the 9 steps' prices"},
      {"a paid row sold twice", [](json& e) { e["ladder"]["rows"][0]["paid"] = 2; },
       "ladder.rows: paid row 2 must be used by exactly one row"},
      {"a reward kind of the other event",
       [](json& e) { e["ladder"]["rows"][0]["rewards"][0]["kind"] = "PvpBileti"; },
       "ladder.rows[0].rewards[0].kind: 'PvpBileti' is no reward kind of this event"},
      {"four rewards in a row",
       [](json& e) {
         // The free row already holds Crystal and Mcoin, so two more make four, one above the
         // limit of 3.
         for (int i = 0; i < 2; ++i)
           e["police"]["rows"][0]["rewards"].push_back({{"kind", "Kart1"}, {"amount", 1}});
       },
       "police.rows[0].rewards: must list 1 to 3 rewards"},
      {"an amount of 0", [](json& e) { e["police"]["rows"][2]["rewards"][0]["amount"] = 0; },
       "police.rows[2].rewards[0].amount: must be 1 to"},
      {"an icon short", [](json& e) { e["police"]["icons"].erase(0); },
       "police.icons: must name one image per reward kind (20)"},
      {"seven police cards", [](json& e) { e["police"]["kartlar"].erase(0); },
       "police.kartlar: must name the 8 cards"},
      {"one way to buy chests", [](json& e) { e["chest"]["prices"].erase(1); },
       "chest.prices: must list 2 ways to buy"},
      {"a free chest", [](json& e) { e["chest"]["prices"][0]["crystals"] = 0; },
       "chest.prices[0].crystals: must be 1 to"},
      {"three rarity weights", [](json& e) { e["chest"]["weights"].erase(3); },
       "chest.weights: must list 4 weights"},
      {"a negative weight", [](json& e) { e["chest"]["weights"][1] = -1; },
       "chest.weights: must be 0 to"},
  };
  ExpectEachFaultRefused(
      Events(), "events.json",
      [](const std::filesystem::path& dir, engine::ContentErrors& errors) {
        return LoadEventContent(dir, errors).has_value();
      },
      cases);
}

// Both wrong names are in one document and both messages must appear, so the check has to carry on
// after its first error. Loading still succeeds, because a card's existence and rarity can't be
// read from events.json.
TEST(EventContentTest, ACardNotInTheCollectionOrNotAnEventCardIsRefused) {
  json e = Events();
  e["conquest"]["card"] = "Rookie";
  e["radar"]["cards"][2] = "Nobody";
  engine::ContentErrors errors;
  auto events = Load(e, errors);
  ASSERT_TRUE(events) << errors.Report();
  CheckEvents(*events, Cards(), errors);
  EXPECT_NE(errors.Report().find("events.json: conquest.card: 'Rookie' must be an event card"),
            std::string::npos)
      << errors.Report();
  EXPECT_NE(errors.Report().find("radar.cards[2]: 'Nobody' is no card of cards.json"),
            std::string::npos)
      << errors.Report();
}

// The event chest's pools: the card chests' (rare, epic, legendary) of the first age and its
// own exclusive cards. Content whose every weighed pool is empty could draw nothing.
TEST(EventContentTest, AnEventChestThatCouldDrawNoCardOrGivesAnotherEventsCardIsRefused) {
  struct Case {
    const char* what;
    // Takes the cards as well, since a pool can also become empty through a change to the
    // collection.
    std::function<void(json&, CardContent&)> change;
    const char* error;  // nullptr: loads
  };
  const Case cases[] = {
      {"only the legendary pool weighed, and it is empty",
       [](json& e, CardContent&) {
         // The weights stand in the order rare, epic, legendary, exclusive. Cards() has no
         // legendary card, so the one weighed pool is empty.
         e["chest"]["weights"] = {0, 0, 30, 0};
       },
       "events.json: chest: every pool the event chest weighs is empty"},
      {"the exclusive pool weighed alone, and it is empty",
       [](json& e, CardContent&) {
         e["chest"]["weights"] = {0, 0, 0, 2};
         e["chest"]["cards"] = json::array();
       },
       "events.json: chest: every pool the event chest weighs is empty"},
      {"nothing weighed at all",
       [](json& e, CardContent&) {
         e["chest"]["weights"] = {0, 0, 0, 0};
       },
       "events.json: chest: every pool the event chest weighs is empty"},
      {"the rare pool only from the second age on",
       [](json& e, CardContent& c) {
         e["chest"]["weights"] = {28, 0, 0, 0};
         // Rookie is the only card of the rare pool here. Starting at age 2 takes it out of the
         // first age's pool, the one the event chest draws from.
         c.cards[0].firstAge = 2;
       },
       "events.json: chest: every pool the event chest weighs is empty"},
      {"no exclusive card, but the rare pool weighed",
       [](json& e, CardContent&) { e["chest"]["cards"] = json::array(); }, nullptr},
      {"the conquest's card", [](json& e, CardContent&) { e["chest"]["cards"] = {"Hero"}; },
       "chest.cards[0]: 'Hero' is given elsewhere already"},
      {"a card twice",
       [](json& e, CardContent&) {
         e["chest"]["cards"] = {"Idol", "Idol"};
       },
       "chest.cards[1]: 'Idol' is given elsewhere already"},
      {"not an event card", [](json& e, CardContent&) { e["chest"]["cards"] = {"Rookie"}; },
       "chest.cards[0]: 'Rookie' must be an event card"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    json e = Events();
    CardContent cards = Cards();
    c.change(e, cards);
    engine::ContentErrors errors;
    auto events = Load(e, errors);
    ASSERT_TRUE(events) << errors.Report();
    CheckEvents(*events, cards, errors);
    // A null error means the content must pass with no error at all. The continue also keeps the
    // null pointer from reaching find, which needs a string.
    if (!c.error) {
      EXPECT_TRUE(errors.empty()) << errors.Report();
      continue;
    }
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << errors.Report();
  }
}

}  // namespace
