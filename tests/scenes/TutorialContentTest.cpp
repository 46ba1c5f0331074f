/*
 * Loads the shipped tutorial file, then copies with one fault each, and checks both the file's own
 * form and that its targets exist on the shipped pages. A fault passes only if the load is refused
 * with a message naming the key.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/TutorialContent.h"
#include "tests/support/ContentFaults.h"
#include "tests/support/TestGame.h"

namespace {

using nlohmann::json;

// Loads the tutorial file of `dir` and checks its targets against the shipped pages.
bool LoadAndCheck(const std::filesystem::path& dir, engine::ContentErrors& errors) {
  auto tutorial = LoadTutorialContent(dir, errors);
  // Reports only through `errors`, which is why the result below needs an empty error list as well
  // as a parsed file.
  if (tutorial) CheckTutorialTargets(*tutorial, ShippedContent()->pages, errors);
  return tutorial && errors.empty();
}

TEST(TutorialContentTest, TheShippedPlacementLoadsAgainstTheShippedPages) {
  engine::ContentErrors errors;
  EXPECT_TRUE(LoadAndCheck(engine::ContentDirectory(), errors)) << errors.Report();
}

TEST(TutorialContentTest, EachFaultIsAnErrorNamingTheKey) {
  // The edits build on what the shipped file holds: relay 2 must already sit on an object of the
  // shop for its hold to be the fault, and five lockers must exist for erasing index 4 to leave 4.
  const ContentFault cases[] = {
      {"an unknown step kind", [](json& j) { j["relays"][0]["kind"] = "Dance"; },
       "relays[0].kind: names no step kind \"Dance\""},
      {"a relay on nothing", [](json& j) { j["relays"][1]["on"] = "Shop/NoSuchButton"; },
       "relays[1].on: names no page element \"Shop/NoSuchButton\""},
      {"an unknown object of the shop", [](json& j) { j["relays"][2]["on"] = "world:moon"; },
       "relays[2].on: names no object of the shop \"world:moon\""},
      {"a hold relay on an object of the shop", [](json& j) { j["relays"][2]["hold"] = true; },
       "relays[2].hold: must be on a button"},
      {"a hand pointing at nothing",
       [](json& j) { j["hands"]["_GuideHandBolgeTiklat"] = json::array(); },
       "hands._GuideHandBolgeTiklat: must point at something"},
      {"a hand of no name", [](json& j) { j["hands"]["_GuideHandMoon"] = {"world:parking"}; },
       "hands._GuideHandMoon"},
      {"four lockers", [](json& j) { j["lockers"].erase(4); }, "lockers: must list 5 items, not 4"},
      {"a camera reference on a page", [](json& j) { j["cameraRefs"][0] = "TopCanvas"; },
       "cameraRefs: \"TopCanvas\" must be a world target"},
      {"a head-up button on the shop floor",
       [](json& j) { j["hud"]["_domuzbtn"] = "world:parking"; },
       "hud._domuzbtn: must be a page element"},
      {"no mission-reward button", [](json& j) { j["speech"]["missionRewardButton"] = 12; },
       "speech.missionRewardButton: must be the index of a continue button"},
  };
  // Passing LoadAndCheck instead of the bare loader lets the cases include targets that only the
  // comparison with the pages can reject.
  ExpectEachFaultRefused(ShippedContentFile("tutorial.json"), "tutorial.json", LoadAndCheck, cases);
}

}  // namespace
