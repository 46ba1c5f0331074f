/*
 * Tests the loader of looks.json and the checks that set the looks against the zones. A small
 * fixture is read, edited in memory and written to a temporary folder, so the fixture itself stays
 * untouched. The loader has to refuse faults visible in the file alone, such as bad colours,
 * unknown icons and short lists. CheckLooksAgainstZones runs later on loaded looks and hand-built
 * zones, and reports stations without a drawn icon and places that clash with the floors.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "scenes/LookContent.h"
#include "scenes/ZoneContent.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

const std::filesystem::path kFixture = std::filesystem::path(BRELLIK_TEST_FIXTURES) / "looks-small";

// Loads the small fixture after `change` has edited it.
std::optional<LookContent> Load(const std::function<void(json&)>& change,
                                engine::ContentErrors& errors, const TempDir& dir) {
  std::ifstream in(kFixture / "looks.json");
  json looks = json::parse(in);
  // An empty function tests as false, so Load({}, ...) writes the fixture with its values
  // unchanged. Calling an empty std::function would throw.
  if (change) change(looks);
  // The stream is a temporary and closes at the end of this statement, so the loader reads a
  // complete file.
  std::ofstream(dir.path() / "looks.json") << looks.dump(1);
  return LoadLookContent(dir.path(), errors);
}

TEST(LookContentTest, TheSmallLooksLoad) {
  TempDir dir;
  engine::ContentErrors errors;
  auto looks = Load({}, errors, dir);
  ASSERT_TRUE(looks) << errors.Report();
  ASSERT_EQ(looks->icons.at("test_gun").size(), 3u);
  EXPECT_EQ(looks->icons.at("test_gun")[2].kind, engine::IconFigure::Kind::Polygon);
  const Look& built = looks->line.built;
  ASSERT_EQ(built.size(), 2u);
  // The file's stationIcon has no kind of its own once loaded: it becomes Icon, and the empty name
  // tells it apart.
  EXPECT_EQ(built[1].kind, engine::Shape::Kind::Icon);
  EXPECT_TRUE(built[1].icon.empty()) << "a station icon shows the station's own";
  const CustomerLooks& c = looks->customers;
  EXPECT_EQ(c.hats.size(), 2u);
  EXPECT_EQ(c.body[1].paint, ShapeLook::Paint::Shirt);
  EXPECT_EQ(c.body[2].paint, ShapeLook::Paint::Skin);
  // Sizes end up as x, y, z whatever the shape. The cylinder's width of 0.4 serves for both x and
  // z with 0.42 as its height, and the disc below has a y of 0.
  EXPECT_EQ(c.body[2].size, engine::Vec3(0.4f, 0.42f, 0.4f)) << "a cylinder: across and high";
  EXPECT_EQ(looks->line.buyMarker[0].size, engine::Vec3(2.4f, 0, 1.4f)) << "a disc: x by z";
  EXPECT_EQ(c.bubble.happy.size(), c.bubble.sad.size());
  EXPECT_EQ(looks->arrivals.car[0].paint, ShapeLook::Paint::Car);
  EXPECT_EQ(looks->arrivals.carPaints.size(), 2u);
  EXPECT_EQ(looks->staff.tipAmount.fontSize, 70);
  EXPECT_EQ(looks->operations.seats.size(), 4u);
  EXPECT_EQ(looks->operations.backdrops.size(), 2u);
}

TEST(LookContentTest, EachFaultIsAnErrorNamingTheKey) {
  struct Case {
    const char* what;
    std::function<void(json&)> change;
    const char* error;
  };
  // Which kinds and paints are allowed depends on the owner. Stations may show stationIcon but
  // take no shirt paint, customers take shirt and skin but no stationIcon, and the car paint
  // belongs to the arriving cars, not to employees.
  const Case cases[] = {
      {"a colour that is not one",
       [](json& j) { j["stations"]["line"]["counter"][0]["color"] = "brown"; },
       "looks.json: stations.line.counter[0].color: must be a colour"},
      {"an unknown kind of shape",
       [](json& j) { j["stations"]["line"]["counter"][0]["kind"] = "sphere"; },
       "stations.line.counter[0].kind: must be box, cylinder, disc or icon or stationIcon"},
      {"a customer showing a station's icon",
       [](json& j) { j["customers"]["body"][0]["kind"] = "stationIcon"; },
       "customers.body[0].kind: must be box, cylinder, disc or icon, not \"stationIcon\""},
      {"a station painted with a skin",
       [](json& j) { j["stations"]["line"]["counter"][0]["paint"] = "shirt"; },
       "stations.line.counter[0].paint: is not a known key"},
      {"a look without shapes", [](json& j) { j["stations"]["rental"]["vehicle"] = json::array(); },
       "stations.rental.vehicle: must list at least one shape"},
      {"an icon nobody draws", [](json& j) { j["customers"]["money"][0]["icon"] = "icon_gold"; },
       "customers.money[0].icon: names no icon \"icon_gold\""},
      {"a bubble face nobody draws", [](json& j) { j["customers"]["bubble"]["sad"][1] = "grumpy"; },
       "customers.bubble.sad[1]: names no icon \"grumpy\""},
      {"a built-in icon drawn anew",
       [](json& j) { j["icons"]["icon_money"] = j["icons"]["test_face"]; },
       "icons.icon_money: is the name of one of the game's built-in icons"},
      {"a figure of two kinds",
       [](json& j) {
         // test_face[0] already has a figure key of another kind, so adding circle gives it two.
         j["icons"]["test_face"][0]["circle"] = {0.5, 0.5};
       },
       "icons.test_face[0]: must be exactly one of circle, ring, rect, line or polygon"},
      {"a polygon of two corners",
       [](json& j) {
         j["icons"]["test_gun"][2]["polygon"] = {{0.2, 0.5}, {0.3, 0.7}};
       },
       "icons.test_gun[2].polygon: must list at least 3 corners"},
      {"a figure outside its square",
       [](json& j) {
         // The third number, 1.2, is above 1 and so takes the rectangle out of the unit square.
         j["icons"]["test_gun"][1]["rect"] = {0.2, 0.4, 1.2, 0.5};
       },
       "icons.test_gun[1].rect: must lie in the unit square"},
      {"a shirt short", [](json& j) { j["customers"]["shirts"].erase(6); },
       "customers.shirts: must list 7 colours"},
      {"fewer sad faces than happy ones", [](json& j) { j["customers"]["bubble"]["sad"].erase(1); },
       "customers.bubble.sad: must name as many faces as happy"},
      {"a carried-product slot short", [](json& j) { j["customers"]["carried"].erase(2); },
       "customers.carried: must list the 3 carried-product slots"},
      {"a wanderer whose area leaves the water",
       [](json& j) { j["scenery"]["wanderers"][0]["insandir"] = true; },
       "scenery.wanderers[0].area: must keep the whole wander area on the water"},
      {"a car that takes none of the cars' paints",
       [](json& j) { j["arrivals"]["car"][0].erase("paint"); },
       "arrivals.car[0].color: must be a colour"},
      {"a car painted only in fixed colours",
       [](json& j) {
         // Erasing the paint alone is refused for the missing colour, as in the case above. With a
         // fixed colour the shape itself is valid, and the fault left is that no shape of the car
         // takes the changing paint.
         j["arrivals"]["car"][0].erase("paint");
         j["arrivals"]["car"][0]["color"] = "#FFFFFF";
       },
       "arrivals.car: must paint at least one shape with the car's paint"},
      {"no paint for the cars", [](json& j) { j["arrivals"]["carPaints"] = json::array(); },
       "arrivals.carPaints: must list at least one colour"},
      {"an employee painted like a car",
       [](json& j) { j["staff"]["employee"][0]["paint"] = "car"; },
       "staff.employee[0].paint: is not a known key"},
      {"a desk bar of no size",
       [](json& j) {
         j["staff"]["deskBar"]["size"] = {0, 24};
       },
       "staff.deskBar.size: must be positive"},
      {"a tip without its amount", [](json& j) { j["staff"]["tip"].erase("amount"); },
       "staff.tip.amount"},
      {"a coin nobody draws", [](json& j) { j["staff"]["coin"][0]["icon"] = "icon_penny"; },
       "staff.coin[0].icon: names no icon \"icon_penny\""},
      {"a ship moored on land",
       [](json& j) {
         // The fixture's water ends at x -20, so a ship bound for x -10 would lie 10 m outside it.
         j["scenery"]["ships"][0]["to"] = {-10, 0, 0};
       },
       "scenery.ships[0].to: must lie on the water"},
      {"three PvE enemies", [](json& j) { j["operations"]["enemies"].erase(3); },
       "operations.enemies: must list the 4 PvE enemies"},
      {"a squad seat short", [](json& j) { j["operations"]["seats"].erase(0); },
       "operations.seats: must list 4 positions"},
      {"an enemy painted with a skin",
       [](json& j) { j["operations"]["enemies"][0]["shapes"][0]["paint"] = "skin"; },
       "operations.enemies[0].shapes[0].paint: is not a known key"},
      {"no backdrop", [](json& j) { j["operations"]["backdrops"] = json::array(); },
       "operations.backdrops: must list at least one backdrop"},
      {"four unit stacks for an order of five", [](json& j) { j["orders"]["stacks"].erase(4); },
       "orders.stacks: must list at least 5 stacks"},
      {"two portraits for three givers", [](json& j) { j["orders"]["portraits"].erase(2); },
       "orders.portraits: must name at least 3 portraits"},
      {"a portrait nobody draws", [](json& j) { j["orders"]["portraits"][0] = "general"; },
       "orders.portraits[0]: names no icon \"general\""},
      {"a piece of furniture with only the stage before its buy",
       [](json& j) {
         // The higher index goes first. With three stages, erasing stage 1 first would move stage
         // 2 down to index 1, and erase(2) would then be out of range.
         j["office"]["furniture"][0]["stages"].erase(2);
         j["office"]["furniture"][0]["stages"].erase(1);
       },
       "office.furniture[0].stages: must list at least 2 stages"},
      {"a furniture picture nobody draws",
       [](json& j) { j["office"]["furniture"][0]["pictures"][1]["sprite"] = "sofa"; },
       "office.furniture[0].pictures[1].sprite: names no icon \"sofa\""},
  };
  for (const Case& c : cases) {
    // A fresh folder and error list per case keep one case's file and messages from counting for
    // the next.
    TempDir dir;
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(c.change, errors, dir)) << c.what;
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << c.what << "\n"
                                                                << errors.Report();
  }
}

TEST(LookContentTest, AStationWithoutAnIconOrWaterTouchingAFloorIsAnError) {
  TempDir dir;
  engine::ContentErrors errors;
  auto looks = Load({}, errors, dir);
  ASSERT_TRUE(looks) << errors.Report();
  ZoneContent zones;
  ZoneInfo zone;
  zone.stationsFile = "shop.json";
  zone.stations.resize(2);
  // The fixture draws test_gun but not silahlaricons_9, so only the second station is at fault.
  zone.stations[0].icon = "test_gun";
  zone.stations[1].icon = "silahlaricons_9";
  zones.zones.push_back(zone);
  // The fixture's water spans x -60 to -20.
  zones.floors["shop"].nav.walkable = {{{-19.5f, 0, -5}, {10, 0, 5}}};
  // The floor starts at x -19.5, 0.5 m from the water's edge at -20 and short of the 1 m required.
  // Exactly two errors are expected, which also shows that nothing else in this setup is refused.
  CheckLooksAgainstZones(*looks, zones, errors);
  ASSERT_EQ(errors.lines().size(), 2u) << errors.Report();
  EXPECT_NE(errors.Report().find("zones/shop.json: stations[1].icon: names no icon"),
            std::string::npos)
      << errors.Report();
  EXPECT_NE(errors.Report().find("looks.json: scenery.water: must keep 1 m from the walkable "
                                 "floor of floor \"shop\""),
            std::string::npos)
      << errors.Report();

  engine::ContentErrors apart;
  // Dropping the last station removes the unknown icon. A floor from x -19 is exactly 1 m from the
  // water, so the limit itself is allowed.
  zones.zones[0].stations.pop_back();
  zones.floors["shop"].nav.walkable = {{{-19, 0, -5}, {10, 0, 5}}};
  CheckLooksAgainstZones(*looks, zones, apart);
  EXPECT_TRUE(apart.empty()) << apart.Report();

  // The order employee's post, as the floor places the order area, stands beside the floor.
  engine::ContentErrors post;
  // The post is relative to the order area. With the area turned -90 degrees about y, a local z of
  // -2 becomes +2 in x, so 9 gives 11, past the floor's end at 10.
  zones.floors["shop"].orderArea = {{9, 0, 0}, {0, -90, 0}};
  looks->orders.post = {0, 0, -2};  // 2 m beyond the area, at x 11
  CheckLooksAgainstZones(*looks, zones, post);
  EXPECT_NE(post.Report().find("looks.json: orders.post: must stand on the walkable floor of "
                               "floor \"shop\""),
            std::string::npos)
      << post.Report();
  engine::ContentErrors inside;
  // A local z of 2 points the other way: 9 - 2 = 7, inside the floor's -19 to 10.
  looks->orders.post = {0, 0, 2};  // at x 7
  CheckLooksAgainstZones(*looks, zones, inside);
  EXPECT_TRUE(inside.empty()) << inside.Report();
}

// Each age has its own look around the shop, and its props stand off the age's shop floor.
TEST(LookContentTest, EveryAgeHasALookWhosePropsStandOffItsFloor) {
  TempDir dir;
  engine::ContentErrors errors;
  auto looks = Load({}, errors, dir);
  ASSERT_TRUE(looks) << errors.Report();
  ASSERT_EQ(looks->scenery.ages.size(), 1u);
  EXPECT_EQ(looks->scenery.ages[0].walls, engine::Color::FromRgb(0xB5654A));
  ZoneContent zones;
  ZoneInfo zone;
  zone.name = "Stall";
  // The zone is tied to its floor through floorId, and the error for a prop names both the floor
  // and the zone.
  zone.floorId = "shop";
  zones.zones.push_back(zone);
  zones.floors["shop"].id = "shop";
  zones.floors["shop"].nav.walkable = {{{-10, 0, -10}, {10, 0, 10}}};
  engine::ContentErrors fits;
  CheckLooksAgainstZones(*looks, zones, fits);
  EXPECT_TRUE(fits.empty()) << fits.Report();

  // Growing the floor from z 10 to z 14 brings it to the first prop, which stood clear of it
  // before.
  zones.floors["shop"].nav.walkable = {{{-10, 0, -10}, {10, 0, 14}}};
  engine::ContentErrors onFloor;
  CheckLooksAgainstZones(*looks, zones, onFloor);
  EXPECT_NE(onFloor.Report().find("looks.json: scenery.ages[0].props[0]: must stand off the shop "
                                  "floor \"shop\" of zone \"Stall\""),
            std::string::npos)
      << onFloor.Report();

  zones.floors["shop"].nav.walkable = {{{-10, 0, -10}, {10, 0, 10}}};
  zones.zones.push_back(zone);
  // The walker targets grow along with the zones while scenery.ages keeps its one entry, so two
  // ages face one look.
  looks->adverts.walkerTargets.push_back({});
  engine::ContentErrors missing;
  CheckLooksAgainstZones(*looks, zones, missing);
  EXPECT_NE(missing.Report().find("looks.json: scenery.ages: must list one look for each of the 2 "
                                  "ages"),
            std::string::npos)
      << missing.Report();
}

}  // namespace
