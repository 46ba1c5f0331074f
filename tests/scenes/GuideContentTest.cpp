/*
 * Tests the guide layout in guide.json, first as shipped and then with one fault at a time. A
 * layout counts as good only if it loads and its element paths exist on the shipped pages, so both
 * steps run behind one function that the fault cases share.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/GuideContent.h"
#include "tests/support/ContentFaults.h"
#include "tests/support/TestGame.h"

namespace {

using nlohmann::json;

// Loads the guide file of `dir` and checks its paths against the shipped pages.
bool LoadAndCheck(const std::filesystem::path& dir, engine::ContentErrors& errors) {
  auto guide = LoadGuideContent(dir, errors);
  // The pages are handed over only here, so a path such as TopCanvas/NoSuchButton can be refused
  // by this step alone. A failed load leaves nothing to check.
  if (guide) CheckGuideTargets(*guide, ShippedContent()->pages, errors);
  return guide && errors.empty();
}

TEST(GuideContentTest, TheShippedLayoutLoadsAgainstTheShippedPages) {
  engine::ContentErrors errors;
  EXPECT_TRUE(LoadAndCheck(engine::ContentDirectory(), errors)) << errors.Report();
}

TEST(GuideContentTest, EachFaultIsAnErrorNamingTheKey) {
  const ContentFault cases[] = {
      {"six bottom items", [](json& j) { j["bottomItems"].erase(6); },
       "bottomItems: must list 7 items, not 6"},
      {"no general upgrade button", [](json& j) { j["bottomItems"][2] = ""; },
       "bottomItems: item 2 must name the general upgrade button"},
      {"no circle", [](json& j) { j["circle"] = ""; }, "circle: must name the hint circle"},
      {"a path to nothing", [](json& j) { j["topItems"][3] = "TopCanvas/NoSuchButton"; },
       "topItems[3]: names no page element \"TopCanvas/NoSuchButton\""},
      {"a key nobody reads", [](json& j) { j["arrow"] = "TopCanvas"; }, "arrow"},
  };
  ExpectEachFaultRefused(ShippedContentFile("guide.json"), "guide.json", LoadAndCheck, cases);
}

}  // namespace
