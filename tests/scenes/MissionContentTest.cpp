/*
 * Tests the mission tables of missions.json against the zones, both from the shipped content. The
 * loader is given the zones and so checks station numbers while it loads, with no second step. The
 * fault cases edit the shipped file, which ties them to its rows: a case holds only while the row
 * it edits has the kind it expects.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/MissionContent.h"
#include "tests/support/ContentFaults.h"
#include "tests/support/TestGame.h"

namespace {

using nlohmann::json;

const ZoneContent& Zones() {
  return ShippedContent()->zones;
}

TEST(MissionContentTest, TheShippedTablesHoldAChainForEveryZone) {
  const MissionContent& m = ShippedContent()->missions;
  EXPECT_FALSE(m.missions.empty());
  EXPECT_GE(m.startList.size(), 4u) << "the board starts with four rows to show";
  // Chains and zones are matched by place, so the counts have to be equal.
  EXPECT_EQ(m.miniQuests.size(), Zones().zones.size());
}

TEST(MissionContentTest, EachFaultIsAnErrorNamingTheFileAndRow) {
  // Station and desk numbers start at 0, so with 8 stations the number 8 is the first one out of
  // range, as is 4 with 4 desks. Mini-quests count against their own chain's zone: 8 stations for
  // chain 0 and 9 for chain 1. Setting startList[1] to 0 makes a repeat because entry 0 already
  // names mission 0.
  const ContentFault cases[] = {
      {"a station mission naming no station", [](json& j) { j["missions"][1]["deger"] = 8; },
       "missions.json: missions[1].deger: names station 8, but the shop has 8"},
      {"a cash-desk mission naming a fifth desk", [](json& j) { j["missions"][4]["deger"] = 4; },
       "missions.json: missions[4].deger: names cash desk 4, but there are 4"},
      {"an index on a kind that takes none", [](json& j) { j["missions"][0]["deger"] = 2; },
       "missions[0].deger: must be -1 for this kind"},
      {"a kind the board does not know", [](json& j) { j["missions"][0]["turu"] = 11; },
       "missions[0].turu: must be a mission kind from 0 to 10"},
      {"a mission reached at once", [](json& j) { j["missions"][0]["hedef"] = 0; },
       "missions[0].hedef: must be from 1"},
      {"a start list naming no mission", [](json& j) { j["startList"][0] = 99; },
       "missions.json: startList[0]: names mission 99"},
      {"a start list naming a mission twice", [](json& j) { j["startList"][1] = 0; },
       "startList[1]: lists mission 0 twice"},
      {"a mini-quest naming no station of its zone",
       [](json& j) { j["miniQuests"][0]["steps"][0]["nereyi"] = 12; },
       "missions.json: miniQuests[0].steps[0].nereyi: names station 12, but the shop has 8"},
      {"an upgrade step naming a station beyond its own zone's",
       [](json& j) { j["miniQuests"][1]["steps"][0]["nereyi"] = 9; },
       "miniQuests[1].steps[0].nereyi: names station 9, but the shop has 9"},
      {"a mini-quest kind the banner does not know",
       [](json& j) { j["miniQuests"][0]["steps"][1]["turu"] = 4; },
       "miniQuests[0].steps[1].turu: must be a mini-quest kind from 0 to 3"},
      {"a reward that is neither money nor crystals",
       [](json& j) { j["miniQuests"][0]["steps"][1]["odul"] = 2; },
       "miniQuests[0].steps[1].odul: must be 0 (money) or 1 (crystals)"},
      {"a chain missing for the last zone", [](json& j) { j["miniQuests"].erase(13); },
       "missions.json: miniQuests: must hold one chain per zone (14)"},
      {"chains out of zone order",
       [](json& j) { std::swap(j["miniQuests"][0]["zone"], j["miniQuests"][1]["zone"]); },
       "miniQuests[0].zone: must name zone 1 \"Roadside Stall\""},
  };
  ExpectEachFaultRefused(
      ShippedContentFile("missions.json"), "missions.json",
      [](const std::filesystem::path& dir, engine::ContentErrors& errors) {
        // An empty optional is how the loader signals a refusal; the messages go to errors for the
        // comparison with the expected text.
        return LoadMissionContent(dir, Zones(), errors).has_value();
      },
      cases);
}

}  // namespace
