/*
 * Checks that the card file loads into typed content and that a faulty one is refused with an
 * error naming the file and the key. Each test starts from a small valid JSON document, changes it
 * in memory, writes it to a temporary folder and loads it from there. Faults visible in the file
 * alone make the load return nothing; those that need the icons or the number of ages come out of
 * CheckCards, which runs on content that has already loaded. Both passes collect their messages in
 * a ContentErrors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/CardContent.h"
#include "scenes/LookContent.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// Two ages' worth of cards: every rarity the chests weigh has a card from age 1.
json Small() {
  // The values the tests do not vary are fixed here, so a card is told apart by name, rarity,
  // bonus, step and first age.
  auto card = [](const char* name, const char* rarity, const char* bonus, double step, int age) {
    return json{{"name", name},
                {"rarity", rarity},
                {"bonus", bonus},
                {"step", step},
                {"firstAge", age},
                {"hp", 10},
                {"str", 5},
                {"stun", 0.2},
                {"combo", 0.3},
                {"regen", 0.1},
                {"portrait", "icon_money"},
                {"lockedPortrait", "circle"}};
  };
  json bonusIcons = json::array();
  for (int i = 0; i < 12; ++i)
    bonusIcons.push_back("icon_crystal");
  json back = {{"sprite", "chip"}, {"color", "#336699"}};
  // The picture pairs need json::array: nlohmann::json turns a braced list of two-element lists
  // that begin with a string into an object, so plain braces would make keys of the first icons.
  return {{"bonusIcons", bonusIcons},
          {"cardBacks", {back, back, back, back}},
          {"chestWeights", {{70, 25, 5, 0}, {60, 30, 10, 0}, {50, 30, 20, 0}, {30, 40, 30, 9}}},
          {"operationLevelCaps", {1, 5, 10, 15, 20, 30, 40, 50, 65, 80, 100}},
          {"chestPictures", json::array({json::array({"icon_chest_normal", "icon_chest_golden"}),
                                         json::array({"icon_chest_normal", "icon_chest_golden"}),
                                         json::array({"icon_chest_normal", "icon_chest_golden"}),
                                         json::array({"icon_chest_golden", "icon_chest_normal"})})},
          {"tutorialCard", "Lt. B"},
          {"cards",
           {card("Sgt. A", "rare", "kazanc", 0.03, 1), card("Lt. B", "epic", "kasalar", 0.04, 1),
            card("Col. C", "legendery", "aracci", 0.08, 1),
            card("Cmdr. D", "eventer", "durakotobushiz", 0.05, 1),
            card("Cpl. E", "rare", "kasalar", 0.03, 2)}}};
}

std::optional<CardContent> Load(const json& j, engine::ContentErrors& errors) {
  TempDir dir;
  // The stream is a temporary, closed at the end of this statement, so the file is fully written
  // before the loader opens it. The folder goes when the function returns, and the content must
  // not depend on it.
  std::ofstream(dir.path() / "cards.json") << j.dump();
  return LoadCardContent(dir.path(), errors);
}

TEST(CardContentTest, TheCardsLoadInTheirOrderWithTheCollectionsTables) {
  engine::ContentErrors errors;
  auto cards = Load(Small(), errors);
  ASSERT_TRUE(cards) << errors.Report();
  // The second pass must find nothing either: the sample is valid for two ages, and its icon names
  // are accepted with a default LookContent.
  CheckCards(*cards, LookContent{}, 2, errors);
  EXPECT_TRUE(errors.empty()) << errors.Report();
  ASSERT_EQ(cards->cards.size(), 5u);
  const CardInfo& legend = cards->cards[2];
  EXPECT_EQ(legend.name, "Col. C");
  EXPECT_EQ(legend.rarity, kart::Kalite::legendery);
  EXPECT_EQ(legend.bonus, kart::Ozellik::aracci);
  EXPECT_FLOAT_EQ(legend.step, 0.08f);
  EXPECT_EQ(cards->cards[4].firstAge, 2);
  // The weights stand in the order rare, epic, legendery, eventer; the fourth chest is the one
  // that gives event cards a weight.
  EXPECT_EQ(cards->chestWeights[3], (std::array<float, 4>{30, 40, 30, 9}));
  EXPECT_EQ(cards->operationLevelCaps.size(), 11u);
  EXPECT_EQ(cards->cardBacks[2].sprite, "chip");
  EXPECT_EQ(cards->chestPictures[3][0], "icon_chest_golden");
  // The file names the card, the loaded content holds its index: "Lt. B" is the second card, so 1.
  EXPECT_EQ(cards->tutorialCard, 1);
}

TEST(CardContentTest, EachFaultIsAnErrorNamingFileAndKey) {
  struct Case {
    // Changes a valid document so that it has the one fault under test.
    std::function<void(json&)> spoil;
    // Matched as a part of the report, so it may stop before the end of a long message.
    const char* error;
  };
  const Case cases[] = {
      {[](json& j) { j["cards"][0]["rarity"] = "mythic"; },
       "cards.json: cards[0].rarity: must be one of rare, epic, legendery, eventer"},
      {[](json& j) { j["cards"][1]["bonus"] = "taxes"; },
       "cards.json: cards[1].bonus: must be one of"},
      {[](json& j) { j["cards"][0]["step"] = 0; }, "cards.json: cards[0].step: must be above 0"},
      {[](json& j) { j["cards"][0]["hp"] = -1; }, "cards.json: cards[0].hp: must not be negative"},
      {[](json& j) { j["cards"][4]["name"] = "Sgt. A"; },
       "cards.json: cards[4].name: repeats the card \"Sgt. A\""},
      {[](json& j) { j["cards"][0]["colour"] = "red"; },
       "cards.json: cards[0].colour: is not a known key"},
      {[](json& j) { j["bonusIcons"].erase(0); }, "cards.json: bonusIcons: must name 12 icons"},
      {[](json& j) {
         // Four entries, so the length is right and the negative weight is what gets refused.
         j["chestWeights"][1] = {10, -1, 0, 0};
       },
       "cards.json: chestWeights[1]: must be 4 weights of 0 or more"},
      {[](json& j) {
         // The event weight of 5 does not count: a chest must be able to draw a rare, epic or
         // legendary card.
         j["chestWeights"][2] = {0, 0, 0, 5};
       },
       "cards.json: chestWeights[2]: must give one of the first three rarities a weight"},
      {[](json& j) { j["operationLevelCaps"].erase(10); },
       "cards.json: operationLevelCaps: must list 11 operation levels"},
      {[](json& j) { j["operationLevelCaps"][3] = 4; },
       "cards.json: operationLevelCaps: must not fall as the card level rises"},
      {[](json& j) { j["operationLevelCaps"][10] = 101; },
       "cards.json: operationLevelCaps: must hold operation levels from 1 to 100"},
      {[](json& j) { j["tutorialCard"] = "Maj. Nobody"; },
       "cards.json: tutorialCard: names no card \"Maj. Nobody\""},
      {[](json& j) { j["tutorialCard"] = "Cmdr. D"; },
       "cards.json: tutorialCard: must not be an event card"},
      {[](json& j) { j["chestPictures"][2] = json::array({"icon_chest_normal"}); },
       "cards.json: chestPictures[2]: must be two icons"},
      {[](json& j) { j["chestPictures"].erase(0); },
       "cards.json: chestPictures: must list 4 pairs of pictures"},
      // Two desk cards of 0.04 and 0.03 at level 10 would take 70% off the desks' time; one more
      // of 0.03 takes it to 100%, and the time to nothing.
      {[](json& j) {
         // The steps add up over the cards sharing a bonus: (0.04 + 0.03 + 0.03) x 10 = 1.0. The
         // event card and the card from age 2 are both counted.
         j["cards"][3]["bonus"] = "kasalar";
         j["cards"][3]["step"] = 0.03;
       },
       "cards.json: cards: the cards of bonus \"kasalar\" shorten its time by 100%"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, so that one fault cannot hide or cause the next.
    json j = Small();
    c.spoil(j);
    SCOPED_TRACE(c.error);
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(j, errors));
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << errors.Report();
  }
}

TEST(CardContentTest, EveryAgeNeedsACardOfEachRarityTheChestsDrawAndEveryIconMustExist) {
  json j = Small();
  // Age 1 is left without a legendary card while the chests still weigh that rarity.
  j["cards"][2]["firstAge"] = 2;  // the only legendary card comes in age 2
  j["cards"][0]["portrait"] = "portrait_nobody";
  // One past the two ages given to CheckCards. The load accepts it, because the number of ages is
  // not in this file.
  j["cards"][4]["firstAge"] = 3;
  j["chestPictures"][1][1] = "chest_nowhere";
  engine::ContentErrors errors;
  auto cards = Load(j, errors);
  ASSERT_TRUE(cards) << errors.Report();
  CheckCards(*cards, LookContent{}, 2, errors);
  const std::string report = errors.Report();
  EXPECT_NE(report.find("cards.json: cards: age 1 has no legendary card"), std::string::npos)
      << report;
  // Cards of earlier ages still count: age 2 has the rare and epic cards of age 1 beside its own
  // legendary one.
  EXPECT_EQ(report.find("age 2 has no"), std::string::npos) << report;
  EXPECT_NE(report.find("cards.json: cards[0].portrait: names no icon \"portrait_nobody\""),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("cards.json: cards[4].firstAge: must be one of the 2 ages"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("cards.json: chestPictures[1][1]: names no icon \"chest_nowhere\""),
            std::string::npos)
      << report;

  // With no chest weighing legendary cards, an age without one is no fault.
  for (auto& row : j["chestWeights"])
    row[2] = 0;
  // The other three faults are undone, but the legendary card stays in age 2, so a clean report
  // can only come from the zeroed weights.
  j["cards"][0]["portrait"] = "icon_money";
  j["cards"][4]["firstAge"] = 2;
  j["chestPictures"][1][1] = "icon_chest_golden";
  // A new collector, as the first one still holds the errors from above.
  engine::ContentErrors none;
  cards = Load(j, none);
  ASSERT_TRUE(cards) << none.Report();
  CheckCards(*cards, LookContent{}, 2, none);
  EXPECT_TRUE(none.empty()) << none.Report();
}

}  // namespace
