/*
 * Loads a small fixture shop with two stations, first as it stands and then with one fault per
 * case. The fixture is parsed to JSON, edited in memory and written to a temporary directory, so
 * the files in the source tree stay untouched. Each refusal must report the key at fault, and some
 * cases also pin the file name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "scenes/ZoneContent.h"
#include "tests/support/TempDir.h"

namespace {

using nlohmann::json;

// The directory comes from a macro set by the build, so the tests do not depend on where they are
// started.
const std::filesystem::path kFixture = std::filesystem::path(BRELLIK_TEST_FIXTURES) / "zones-small";

json Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

// Loads the small fixture after `change` has edited its two files.
std::optional<ZoneContent> Load(const std::function<void(json& zones, json& stations)>& change,
                                engine::ContentErrors& errors, const TempDir& dir) {
  // Both files are read again on every call, so an edit made for one case cannot reach the next.
  json zones = Read(kFixture / "zones.json");
  json stations = Read(kFixture / "zones" / "test-shop.json");
  // An empty function, as the first test passes with {}, leaves the fixture unchanged.
  if (change) change(zones, stations);
  // Opening an output stream does not create directories, so the subfolder must exist before the
  // station file is written.
  std::filesystem::create_directories(dir.path() / "zones");
  std::ofstream(dir.path() / "zones.json") << zones.dump(1);
  std::ofstream(dir.path() / "zones" / "test-shop.json") << stations.dump(1);
  return LoadZoneContent(dir.path(), errors);
}

TEST(ZoneContentTest, TheSmallShopLoads) {
  TempDir dir;
  engine::ContentErrors errors;
  auto content = Load({}, errors, dir);
  ASSERT_TRUE(content) << errors.Report();
  const ZoneInfo& zone = content->zones.at(0);
  // Stations 0 and 1 are indexed below, so a wrong count has to end the test here.
  ASSERT_EQ(zone.stations.size(), 2u);
  EXPECT_EQ(zone.stations[0].counters.size(), 2u);
  EXPECT_EQ(zone.stations[0].MinimumCooldown, 1.f) << "1 s unless set";
  EXPECT_TRUE(zone.stations[1].Kiralama);
  EXPECT_TRUE(zone.stations[1].counters[0].helikopter);
  EXPECT_EQ(content->FloorOf(zone).nav.walkable.size(), 1u);
  EXPECT_EQ(content->customers.pooled, 4);
}

TEST(ZoneContentTest, EachFaultIsAnErrorNamingFileAndKey) {
  struct Case {
    const char* what;
    std::function<void(json&, json&)> change;
    const char* error;
  };
  const Case cases[] = {
      {"milestones too few for the counters",
       [](json& z, json&) { z["zones"][0]["EsyaAcilim_Milestone"] = {0}; },
       "a station has 2 counters but zone \"Test Shop\" lists only 1 counter milestones"},
      {"the first counter does not open at the build",
       [](json& z, json&) {
         // Three values are more than enough for two counters, so the only thing wrong is that the
         // first is 1 and not 0.
         z["zones"][0]["EsyaAcilim_Milestone"] = {1, 2, 3};
       },
       "zones.json: zones[0].EsyaAcilim_Milestone: must open the first counter at 0"},
      {"a counter without waiting spots",
       [](json&, json& s) { s["stations"][0]["counters"][1]["waitingSpots"] = json::array(); },
       "stations[0].counters[1].waitingSpots: must hold at least one spot"},
      {"a weapon line opening with one waiting spot, too few for a bulk order",
       [](json&, json& s) { s["stations"][0]["counters"][0]["waitingSpots"].erase(1); },
       "stations[0].counters[0].waitingSpots: must hold at least 2 spots"},
      {"a waiting spot inside the station",
       [](json&, json& s) {
         // This spot and the one in the next case differ only in z, 0 against 9: the first is
         // blocked by the station, the second lies beyond the floor. Both must give the same
         // message.
         s["stations"][0]["counters"][0]["waitingSpots"][0] = {-0.5, 0, 0};
       },
       "zones/test-shop.json: stations[0].counters[0].waitingSpots[0]: must stand on the floor"},
      {"a waiting spot off the floor",
       [](json&, json& s) {
         s["stations"][0]["counters"][0]["waitingSpots"][0] = {-0.5, 0, 9};
       },
       "stations[0].counters[0].waitingSpots[0]: must stand on the floor"},
      {"a rental's office inside a desk",
       [](json&, json& s) {
         // The office has to obey the same floor rule as the waiting spots; here a desk is what
         // takes up the place.
         s["stations"][1]["office"] = {-3, 0, -4};
       },
       "stations[1].office: must stand on the floor"},
      {"a missing base value",
       [](json&, json& s) { s["stations"][0].erase("BaslangicKazandirdigiPara"); },
       "stations[0].BaslangicKazandirdigiPara: is missing"},
      {"an unknown key", [](json&, json& s) { s["stations"][0]["notes"] = "cheap"; },
       "stations[0].notes: is not a known key"},
      {"a helicopter among the weapon lines",
       [](json&, json& s) { s["stations"][0]["counters"][0]["helikopter"] = true; },
       "stations[0].counters[0].helikopter: is not a known key"},
      {"speed upgrades that never end",
       [](json&, json& s) { s["stations"][0]["MinimumCooldown"] = 0.5; },
       "stations[0].MinimumCooldown: must be at least 1 second"},
      {"two stations with one icon",
       [](json&, json& s) { s["stations"][1]["icon"] = "silahlaricons_3"; },
       "stations[1].icon: is used by an earlier station"},
      {"no box to carry", [](json&, json& s) { s["stations"][0]["kutular"] = json::array(); },
       "stations[0].kutular: must name at least one box"},
      {"a stations file outside zones/",
       [](json& z, json&) { z["zones"][0]["stations"] = "../zones.json"; },
       "zones[0].stations: must be a plain file name"},
      {"a pool larger than the shop holds", [](json& z, json&) { z["customers"]["pooled"] = 251; },
       "customers.pooled: must be 0 to 250"},
  };
  for (const Case& c : cases) {
    // A directory of its own for each case, so no file written for an earlier one is left to be
    // loaded.
    TempDir dir;
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(c.change, errors, dir)) << c.what;
    // The expected text is only a part of the report, so the test does not insist that the fault
    // is the sole one listed.
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << c.what << "\n"
                                                                << errors.Report();
  }
}

}  // namespace
