#include "scenes/EventContent.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "scenes/CardContent.h"
#include "tests/support/ContentFaults.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// A small events file that loads: stages needing 1 to 8 wins, one tier per task.
json Events() {
  json stages = json::array();
  for (int i = 1; i <= 8; ++i)
    stages.push_back({{"wins", i}, {"medals", 10 * i}});
  json prices = json::object();
  for (const char* item : {"chest1", "chest2", "chest3", "chest4", "equipment1", "equipment2",
                           "crystal", "mcoin", "dig", "badge"})
    prices[item] = 5;
  json tasks = json::array();
  for (const auto& c : ChallangeEventManager::TaskCounters())
    tasks.push_back({{"kind", std::string(c.key)}, {"tiers", {{{"goal", 2}, {"points", 3}}}}});
  return {{"conquest", {{"stages", stages}, {"shopPrices", prices}, {"card", "Hero"}}},
          {"radar",
           {{"tasks", tasks},
            {"stepPrices", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
            {"cards", {"Rookie", "Rookie", "Hero"}}}}};
}

std::optional<EventContent> Load(const json& events, engine::ContentErrors& errors) {
  TempDir dir;
  std::ofstream(dir.path() / "events.json") << events.dump(1);
  return LoadEventContent(dir.path(), errors);
}

CardContent Cards() {
  CardContent cards;
  cards.cards.resize(2);
  cards.cards[0].name = "Rookie";
  cards.cards[1].name = "Hero";
  cards.cards[1].rarity = kart::Kalite::eventer;
  return cards;
}

TEST(EventContentTest, TheTablesLoadAndTheirCardsResolveByName) {
  engine::ContentErrors errors;
  auto events = Load(Events(), errors);
  ASSERT_TRUE(events) << errors.Report();
  CheckEvents(*events, Cards(), errors);
  EXPECT_TRUE(errors.empty()) << errors.Report();
  EXPECT_FLOAT_EQ(events->conquest.istenenVeOdul[7].x, 8);
  EXPECT_FLOAT_EQ(events->conquest.istenenVeOdul[7].y, 80);
  EXPECT_EQ(events->conquest.cardNumber, 1);
  EXPECT_EQ(events->radar.cardNumbers[0], 0);
  EXPECT_EQ(events->radar.tasks[10][0].GorevSayisi, 2);
  EXPECT_EQ(events->radar.fiyatlarsirayla[8], 8);
}

TEST(EventContentTest, EachFaultIsAnErrorNamingTheKey) {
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
  };
  ExpectEachFaultRefused(
      Events(), "events.json",
      [](const std::filesystem::path& dir, engine::ContentErrors& errors) {
        return LoadEventContent(dir, errors).has_value();
      },
      cases);
}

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

}  // namespace
