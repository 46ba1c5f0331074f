/*
 * Checks the loading of the equipment file: pieces with a slot, a quality, an icon and percentage
 * bonuses that depend on the slot. A valid sample is spoiled in one place, written to a temporary
 * folder and loaded, and the report must name the file and the key. The loader judges what the
 * file shows by itself, while CheckEquipment looks up the icons afterwards in the look content.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "scenes/EquipmentContent.h"
#include "scenes/LookContent.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// One piece of each quality and a scrap piece.
json Small() {
  json frame = {{"sprite", "chip"}, {"color", "#6A6A6A"}};
  // Each quality has exactly one piece that is not scrap, so changing a single piece can break the
  // rule that all four must be present. The last two pieces carry no bonus, which is allowed.
  return {{"frames", {frame, frame, frame, frame}},
          {"bigFrames", {frame, frame, frame, frame}},
          {"pieces",
           {{{"slot", "Kafa"},
             {"quality", "common"},
             {"icon", "icon_money"},
             {"TumCalisanlarKosuHiziYuzdesi", 2}},
            {{"slot", "Don"},
             {"quality", "rare"},
             {"icon", "icon_money"},
             {"KasiyerWorkingSpeedYuzdesi", 3.5}},
            {{"slot", "El"},
             {"quality", "epic"},
             {"icon", "icon_money"},
             {"MukemmelSilahYuzdesi", 5},
             {"TumCalisanlarTekSeferdeisTamamlamaYuzdesi", 6}},
            {{"slot", "El"}, {"quality", "legendery"}, {"icon", "icon_money"}},
            {{"slot", "Kafa"}, {"quality", "common"}, {"icon", "icon_money"}, {"scrap", true}}}}};
}

std::optional<EquipmentContent> Load(const json& j, engine::ContentErrors& errors) {
  TempDir dir;
  // The temporary stream closes at the end of the statement, which puts the text on disk before
  // the loader reads it.
  std::ofstream(dir.path() / "equipment.json") << j.dump();
  return LoadEquipmentContent(dir.path(), errors);
}

TEST(EquipmentContentTest, PiecesLoadWithTheirSlotsTwoPercentages) {
  engine::ContentErrors errors;
  auto equipment = Load(Small(), errors);
  ASSERT_TRUE(equipment) << errors.Report();
  ASSERT_EQ(equipment->pieces.size(), 5u);
  const PieceInfo& hand = equipment->pieces[2];
  EXPECT_EQ(hand.slot, item::Nerelik::El);
  EXPECT_EQ(hand.quality, item::Kalite::epic);
  EXPECT_FLOAT_EQ(hand.MukemmelSilahYuzdesi, 5);
  EXPECT_FLOAT_EQ(hand.TumCalisanlarTekSeferdeisTamamlamaYuzdesi, 6);
  EXPECT_FLOAT_EQ(equipment->pieces[1].KasiyerWorkingSpeedYuzdesi, 3.5f);
  EXPECT_TRUE(equipment->pieces[4].scrap);
  // The sample leaves the key out here, so a piece is not scrap unless the file says so.
  EXPECT_FALSE(equipment->pieces[0].scrap);
}

TEST(EquipmentContentTest, EachFaultIsAnErrorNamingFileAndKey) {
  struct Case {
    std::function<void(json&)> spoil;
    const char* error;
  };
  // The cases cover one rule each: a known slot, a bonus that fits the slot, a percentage within 0
  // to 50 (60 is refused), a usable piece of each quality, four frames and no unknown keys.
  const Case cases[] = {
      {[](json& j) { j["pieces"][0]["slot"] = "Feet"; },
       "equipment.json: pieces[0].slot: must be one of Kafa, Don, El"},
      {[](json& j) { j["pieces"][0]["MukemmelSilahYuzdesi"] = 3; },
       "equipment.json: pieces[0].MukemmelSilahYuzdesi: is not a bonus of a Kafa piece"},
      {[](json& j) { j["pieces"][1]["KasiyerWorkingSpeedYuzdesi"] = 60; },
       "equipment.json: pieces[1].KasiyerWorkingSpeedYuzdesi: must be a percentage from 0 to 50"},
      {[](json& j) { j["pieces"][3]["scrap"] = true; },
       "equipment.json: pieces: must hold a legendery piece that is not scrap"},
      {[](json& j) { j["frames"].erase(0); }, "equipment.json: frames: must list 4 images"},
      {[](json& j) { j["pieces"][2]["level"] = 3; },
       "equipment.json: pieces[2].level: is not a known key"},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so that a report cannot carry a fault from the case before.
    json j = Small();
    c.spoil(j);
    SCOPED_TRACE(c.error);
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(j, errors));
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << errors.Report();
  }
  json j = Small();
  // An unknown icon passes the load, which has only the folder to go by, and is reported once
  // CheckEquipment compares it with the look content.
  j["pieces"][1]["icon"] = "item_nothing";
  engine::ContentErrors errors;
  auto equipment = Load(j, errors);
  ASSERT_TRUE(equipment) << errors.Report();
  CheckEquipment(*equipment, LookContent{}, errors);
  EXPECT_NE(errors.Report().find("equipment.json: pieces[1].icon: names no icon \"item_nothing\""),
            std::string::npos)
      << errors.Report();
}

}  // namespace
