/*
 * Tests the operation tuning in operations.json, first as shipped and then with faults put into
 * it. Much of it concerns the area animation, whose states carry timed events that name functions,
 * so the cases cover missing states, wrong lengths and missing, unknown or misordered events. The
 * rest bend the enemy, shovel, rank and reward lists.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/OperationContent.h"
#include "tests/support/ContentFaults.h"

namespace {

using nlohmann::json;

// States are looked up by name, so the cases using this don't depend on their order. The result is
// a reference into j, and writing through it changes the document.
json& State(json& j, const std::string& name) {
  for (json& s : j["areaAnimation"]["states"])
    if (s["name"] == name) return s;
  // A missing state must stop the case, as there would be nothing to edit and no reference to
  // return.
  throw std::logic_error("no state " + name);
}

TEST(OperationContentTest, TheShippedTuningLoads) {
  engine::ContentErrors errors;
  auto content = LoadOperationContent(engine::ContentDirectory(), errors);
  ASSERT_TRUE(content) << errors.Report();
  EXPECT_GE(content->ayarliSavas.size(), 10u);
  EXPECT_EQ(content->areaAnimation.front().name, "Base Layer.idleOperation");
}

TEST(OperationContentTest, EachFaultIsAnErrorNamingTheKey) {
  // Erasing enemy 9 leaves nine only while the shipped list holds exactly ten. The event cases
  // likewise count on places: erasing event 1 must remove the one the message names.
  const ContentFault cases[] = {
      {"nine enemies", [](json& j) { j["ayarliSavas"].erase(9); },
       "ayarliSavas: must list at least 10 enemies"},
      {"an enemy of no health", [](json& j) { j["ayarliSavas"][3]["health"] = 0; },
       "ayarliSavas[3].health: must be 1 or more"},
      {"an idle state that is not first",
       [](json& j) {
         // Swapping keeps every state in the list, so the order is the only fault.
         auto& states = j["areaAnimation"]["states"];
         std::swap(states[0], states[1]);
       },
       "must start with the idle state"},
      {"no win animation",
       [](json& j) { State(j, "Base Layer.BizKazandik")["name"] = "Base Layer.Kazandik"; },
       "has no state \"Base Layer.BizKazandik\""},
      {"an attack longer than a turn",
       [](json& j) { State(j, "Base Layer.OnlarSaldiriyor")["length"] = 0.9; },
       "\"Base Layer.OnlarSaldiriyor\": must not loop and must last at most a turn"},
      {"an attack without its shots",
       [](json& j) { State(j, "Base Layer.BizSaldiriyoruz")["events"].erase(1); },
       "needs the event \"BizDamageAttikEkle\""},
      {"a loss that does not end with the clean-up",
       [](json& j) { State(j, "Base Layer.EnemyKazandi")["events"].erase(1); },
       "must end with the event \"SavasiKaybettim\""},
      {"an event nobody answers",
       [](json& j) { State(j, "Base Layer.BizKazandik")["events"][1]["function"] = "Odul"; },
       "names no event function \"Odul\""},
      {"events out of order",
       [](json& j) { State(j, "Base Layer.BizSaldiriyoruz")["events"][0]["time"] = 0.5; },
       "must list its events in time order"},
      {"a dig that never shows its item",
       [](json& j) { State(j, "Base Layer.Kazi")["events"].erase(1); },
       "must end with the event \"AnchorTamamlandi\""},
      {"a shovel level of four weights", [](json& j) { j["shovels"][2]["weights"].erase(4); },
       "shovels[2].weights: must hold five weights"},
      {"a shovel level of no weight",
       [](json& j) {
         // The count of five is right; the sum of 0 is the fault, refused with the same message as
         // a short list.
         j["shovels"][0]["weights"] = json::array({0, 0, 0, 0, 0});
       },
       "shovels[0].weights: must hold five weights"},
      {"one shovel level", [](json& j) { j["shovels"] = json::array({j["shovels"][0]}); },
       "shovels: must list at least two shovel levels"},
      {"a rank out of range", [](json& j) { j["slotRanks"][1][2] = 4; },
       "slotRanks: slot 1 must hold four ranks"},
      {"an empty reward track", [](json& j) { j["rewardTrack"] = json::array(); },
       "rewardTrack: must list at least one step"},
      {"an unknown reward", [](json& j) { j["rewardTrack"][0] = "Elmas"; },
       "rewardTrack: names no reward kind \"Elmas\""},
  };
  ExpectEachFaultRefused(
      ShippedContentFile("operations.json"), "operations.json",
      [](const std::filesystem::path& dir, engine::ContentErrors& errors) {
        return LoadOperationContent(dir, errors).has_value();
      },
      cases);
}

}  // namespace
