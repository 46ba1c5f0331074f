/*
 * Writes a small staff.json to a temporary directory and loads it through LoadStaffContent: four
 * desk prices must arrive in order, and a bad file must be refused with its name and key in the
 * report.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "scenes/StaffContent.h"
#include "tests/support/TempDir.h"

namespace {

std::optional<StaffContent> Load(const std::string& text, engine::ContentErrors& errors) {
  TempDir dir;
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // loader reads it.
  std::ofstream(dir.path() / "staff.json") << text;
  return LoadStaffContent(dir.path(), errors);
}

TEST(StaffContentTest, TheDeskPricesLoadByDesksOpen) {
  engine::ContentErrors errors;
  auto staff = Load(R"({"deskPrices": [0, 10, 20.5, 30]})", errors);
  ASSERT_TRUE(staff) << errors.Report();
  EXPECT_EQ(staff->deskPrices, (std::array<double, 4>{0, 10, 20.5, 30}));
}

TEST(StaffContentTest, EachFaultIsAnErrorNamingFileAndKey) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"deskPrices": [0, 10, 20]})", "staff.json: deskPrices: must list exactly 4 prices"},
      {R"({"deskPrices": [0, 10, -20, 30]})", "staff.json: deskPrices: must hold prices of 0"},
      {R"({"deskPrices": [0, 10, 20, 30], "desks": 4})", "staff.json: desks"},
      {R"({})", "staff.json: deskPrices"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::ContentErrors errors;
    EXPECT_FALSE(Load(c.text, errors));
    // Looks for a part of the report, so a case may give just the start of its message.
    EXPECT_NE(errors.Report().find(c.error), std::string::npos) << errors.Report();
  }
}

}  // namespace
