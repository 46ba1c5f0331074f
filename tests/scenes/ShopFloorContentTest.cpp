/*
 * Tests the loading of a shop floor against a small fixture shop. Load writes the fixture into a
 * temporary directory, with the floor's JSON edited on the way, then loads the zones and, with
 * them, the floor. One test loads it unedited and checks the values; the other runs a table of
 * edits and expects each to be refused with its own message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "scenes/ShopFloorContent.h"
#include "scenes/ZoneContent.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

const std::filesystem::path kFixture = std::filesystem::path(BRELLIK_TEST_FIXTURES) / "zones-small";

json Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

// Loads the small shop and its shop floor after `change` has edited the shop floor's file.
std::optional<ShopFloorContent> Load(const std::function<void(json& floor)>& change,
                                     engine::ContentErrors& errors, const TempDir& dir) {
  json service = Read(kFixture / "shopfloor.json");
  // An empty function, which is what `{}` gives, leaves the fixture unedited.
  if (change) change(service);
  // The zones directory has to exist before a file can be copied into it.
  std::filesystem::create_directories(dir.path() / "zones");
  // copy_file throws if the target already exists, so each call of Load needs a directory of its
  // own.
  std::filesystem::copy_file(kFixture / "zones.json", dir.path() / "zones.json");
  std::filesystem::copy_file(kFixture / "zones" / "test-shop.json",
                             dir.path() / "zones" / "test-shop.json");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // loaders read it.
  std::ofstream(dir.path() / "shopfloor.json") << service.dump(1);
  auto zones = LoadZoneContent(dir.path(), errors);
  // Bad zones give an empty result as well, so the fault cases must also check the message to know
  // the floor was what failed.
  if (!zones) return std::nullopt;
  return LoadShopFloorContent(dir.path(), *zones, errors);
}

TEST(ShopFloorContentTest, TheSmallShopsFloorLoads) {
  TempDir dir;
  engine::ContentErrors errors;
  auto content = Load({}, errors, dir);
  ASSERT_TRUE(content) << errors.Report();
  const FloorService& f = content->floors.at("small");
  ASSERT_EQ(f.parking.places.size(), 2u);
  EXPECT_EQ(f.parking.places[1], engine::Vec3(-3, 0, -7)) << "a row's places, one step apart";
  EXPECT_EQ(f.employees.size(), 1u);
  EXPECT_EQ(f.desk.queue.size(), 2u);
  EXPECT_EQ(f.roads.agentRadius, 0.4f);
  EXPECT_TRUE(content->boxes.contains("keys"));
}

TEST(ShopFloorContentTest, EachFaultIsAnErrorNamingFileAndKey) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    const char* error;
  };
  // The return type must be spelled out: a plain lambda would return a copy, and the edits would
  // be lost.
  auto floor = [](json& j) -> json& { return j["floors"]["small"]; };
  // Where a rule has a limit, the edit goes just past it: 121 places against 120, one queue slot
  // against two, 0 tip pop-ups against 1.
  const Case cases[] = {
      {"a parking place off the roads",
       [&](json& j) {
         floor(j)["parking"]["rows"][0]["first"] = {-4, 0, 3};
       },
       "shopfloor.json: floors.small.parking.places[0]: must stand on the roads"},
      {"more places than a zone may have",
       [&](json& j) { floor(j)["parking"]["rows"][0]["count"] = 121; },
       "parking.rows: must hold 1 to 120 parking places"},
      {"the bus lets its customers off by the entrance",
       [&](json& j) {
         floor(j)["bus"]["customers"] = {0, 0, -5.5};
       },
       "floors.small.bus.customers: must be at least 2 m from the shop entrance"},
      {"the bus stop off the roads",
       [&](json& j) {
         floor(j)["bus"]["stop"] = {0, 0, 0};
       },
       "floors.small.bus.stop: must stand on the roads"},
      {"an employee inside a station",
       [&](json& j) {
         floor(j)["employees"][0] = {-2, 0, 2};
       },
       "floors.small.employees[0]: must stand on the floor people walk on"},
      {"a desk that would serve nobody",
       [&](json& j) {
         // The nested arrays make a queue of one slot with three coordinates, not a queue of three
         // numbers.
         floor(j)["desk"]["queue"] = json::array({json::array({0, 0, 1.6})});
       },
       "desk.queue: must hold at least 2 slots"},
      {"a rental vehicle with no road out",
       [&](json& j) { floor(j)["roads"]["walkable"].erase(1); },
       "the vehicle of zone \"Test Shop\" station 1 counter 0"},
      {"a box without a look", [](json& j) { j["boxes"].erase("keys"); },
       "boxes: has no look for \"keys\", a box of zone \"Test Shop\" station 1"},
      {"no entry for a floor a zone stands on",
       [](json& j) {
         // The entry is renamed by copying it before the erase, so the floors still hold a
         // complete entry and only the name the zone asks for is absent.
         j["floors"]["other"] = j["floors"]["small"];
         j["floors"].erase("small");
       },
       "floors: has no entry for the floor \"small\""},
      {"no tip pop-up", [&](json& j) { floor(j)["tipPopups"] = 0; }, "tipPopups: must be 1 to 50"},
      {"an unknown key", [&](json& j) { floor(j)["cars"]["colour"] = "red"; },
       "floors.small.cars.colour: is not a known key"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(c.change, errors, dir)) << c.what;
    // A substring is enough, since some of the expected texts leave out the file name or the start
    // of the key.
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << c.what << "\n"
                                                                << errors.Report();
  }
}

}  // namespace
