/*
 * Checks the shooting range's stages in two ways: the shipped file has to load with a few known
 * values, and edited versions of it have to be refused with an error that names the key at fault.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "scenes/RangeContent.h"
#include "tests/support/ContentFaults.h"

namespace {

using nlohmann::json;
using K = range_formulas::TuruNedir;

// Returns a reference into the document, so assigning to the result edits it. The non-const
// operator[] adds what it doesn't find, so keep `stage` within 0 to 9 and `target` within 0 to 3.
json& Target(json& j, int stage, int target) {
  return j["stages"][stage]["targets"][target];
}

TEST(RangeContentTest, TheShippedStagesLoad) {
  engine::ContentErrors errors;
  auto content = LoadRangeContent(engine::ContentDirectory(), errors);
  ASSERT_TRUE(content) << errors.Report();
  ASSERT_EQ(content->stages.size(), 10u);
  EXPECT_EQ(content->duration, 1);
  EXPECT_EQ(content->stages[0].turu[0], K::Para);
  EXPECT_EQ(content->stages[0].hedef[0], 1);
  EXPECT_EQ(content->stages[9].turu[0], K::Chest2);
}

TEST(RangeContentTest, EachFaultIsAnErrorNamingTheKey) {
  // Each row makes one kind of edit to a file that otherwise loads. Erasing stage 9 leaves nine of
  // ten, and erasing one target leaves three of four.
  const ContentFault cases[] = {
      {"nine stages", [](json& j) { j["stages"].erase(9); }, "stages: must list exactly 10"},
      {"a stage of three targets", [](json& j) { j["stages"][4]["targets"].erase(0); },
       "stages[4].targets: must list exactly 4 targets"},
      {"an unknown kind", [](json& j) { Target(j, 2, 1)["kind"] = "Altin"; },
       "stages[2].targets[1].kind: must be one of Para, Kristal"},
      {"a reward of nothing", [](json& j) { Target(j, 0, 0)["amount"] = 0; },
       "stages[0].targets[0].amount: must be 1 to 100000"},
      {"a bomb with an amount", [](json& j) { Target(j, 0, 3)["amount"] = 2; },
       "stages[0].targets[3].amount: must be 0 for a bomb"},
      {"a stage of bombs only",
       [](json& j) {
         // All four targets are replaced whole, with amount 0, so the rule about a bomb's amount
         // is met and only the lack of another target is wrong.
         for (int t = 0; t < 4; ++t)
           Target(j, 6, t) = json{{"kind", "Bomba"}, {"amount", 0}};
       },
       "stages[6].targets: must have a target that is not a bomb"},
      {"a move that never ends", [](json& j) { j["duration"] = 60; },
       "duration: must be 0 to 5 seconds"},
      {"a key nobody reads", [](json& j) { Target(j, 1, 1)["weight"] = 3; }, "weight"},
  };
  ExpectEachFaultRefused(
      ShippedContentFile("range.json"), "range.json",
      [](const std::filesystem::path& dir, engine::ContentErrors& errors) {
        return LoadRangeContent(dir, errors).has_value();
      },
      cases);
}

}  // namespace
