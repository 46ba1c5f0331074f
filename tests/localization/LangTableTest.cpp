/*
 * Checks how LangTable::Parse refuses a damaged table file and how LangTable::Text fills in a
 * title. A fault case starts from the good English table, parses it to JSON, spoils one thing,
 * writes it back out and hands the bytes to Parse under the path tables/xx.json. ParseError turns
 * the thrown LangTableError into its message, which must name that path and the fault. Other tests
 * feed in bytes that are no table, or parse a changed table with success and compare what Text
 * returns.
 */
#include "localization/LangTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "localization/EmbeddedLangTables.h"

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

// The English table with one fault put in.
std::string EnglishWith(const std::function<void(json&)>& fault) {
  json rows = json::parse(EmbeddedLangTable_en().bytes);
  fault(rows);
  // dump() escapes control characters, so a line break put into a text reaches Parse as valid JSON
  // and is refused by the table's own check, not by the JSON parser.
  return rows.dump();
}

// Gives "(no error)" when Parse accepts the bytes; that text holds no path, so a test expecting a
// refusal fails on it. An exception of another type is not caught here and fails the test by
// itself.
std::string ParseError(const std::string& bytes) {
  try {
    LangTable::Parse({"tables/xx.json", bytes});
  } catch (const LangTableError& e) {
    return e.what();
  }
  return "(no error)";
}

// An id's number is the index of its row, and element 1 of the row is the text. The result refers
// into rows, so assigning to it changes the table. Messages count rows from 1: index 22, yeni, is
// reported as row 23.
json& TextOf(json& rows, LangText id) {
  return rows[static_cast<std::size_t>(id)][1];
}

struct FaultCase {
  const char* what;
  std::function<void(json&)> fault;
  const char* error;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.what;
}

class LangTableFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LangTableFaultTest, IsRefusedNamingFileAndRow) {
  const auto& c = GetParam();
  const std::string error = ParseError(EnglishWith(c.fault));
  EXPECT_THAT(error, HasSubstr("tables/xx.json"));
  EXPECT_THAT(error, HasSubstr(c.error));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, LangTableFaultTest,
    ::testing::Values(
        FaultCase{"two rows swapped", [](json& r) { std::swap(r[11], r[12]); },
                  "row 12: expected \"Menutitle\", found \"ayarlarbulut\""},
        FaultCase{"a row missing", [](json& r) { r.erase(r.begin() + 100); },
                  "has 496 rows, expected 497"},
        FaultCase{"a row too many",
                  [](json& r) {
                    // Two strings in braces make a JSON array, so this appends a well-formed row
                    // and only the count is wrong: 497 + 1 = 498.
                    r.push_back({"extra", "Extra"});
                  },
                  "has 498 rows, expected 497"},
        FaultCase{"a misspelt property", [](json& r) { r[21][0] = "Loading"; },
                  "row 22: expected \"loading\", found \"Loading\""},
        FaultCase{"an empty text", [](json& r) { TextOf(r, LangText::yeni) = ""; },
                  "row 23: \"yeni\" has an empty text"},
        FaultCase{"a line break", [](json& r) { TextOf(r, LangText::yeni) = "Ne\nw"; },
                  "row 23: \"yeni\" holds a control character"},
        FaultCase{"a tab", [](json& r) { TextOf(r, LangText::yeni) = "Ne\tw"; },
                  "holds a control character"},
        FaultCase{"a row that is not a pair", [](json& r) { r[30] = {"PermanentTipKazanc"}; },
                  "row 31: expected [property, text], two strings"},
        FaultCase{"a text that is a number", [](json& r) { r[30][1] = 5; },
                  "row 31: expected [property, text], two strings"},
        FaultCase{"a title without its count",
                  [](json& r) { TextOf(r, LangText::GorevSatisTitle) = "Sell products"; },
                  "row 3: \"GorevSatisTitle\" must show {count} once"},
        FaultCase{"a title with its count twice",
                  [](json& r) { TextOf(r, LangText::GorevSatisTitle) = "{count} {count}"; },
                  "must show {count} once"},
        FaultCase{"a title with a value it does not have",
                  [](json& r) { TextOf(r, LangText::GorevSatisTitle) = "Sell {name} {count}"; },
                  "row 3: \"GorevSatisTitle\" cannot show \"{name}\""},
        FaultCase{"the desk title without its desk",
                  [](json& r) {
                    TextOf(r, LangText::GorevKasiyerTitle) = "Upgrade Cashier to level {count}";
                  },
                  "row 2: \"GorevKasiyerTitle\" must show {desk} once"},
        FaultCase{
            "the station title without its name",
            [](json& r) { TextOf(r, LangText::GorevUpgradeTitle) = "Upgrade it to level {count}"; },
            "row 1: \"GorevUpgradeTitle\" must show {name} once"},
        FaultCase{
            "an unknown value",
            [](json& r) { TextOf(r, LangText::GorevKutuTitle) = "Open {count} chests {level}"; },
            "cannot show \"{level}\""},
        FaultCase{"an unclosed value",
                  [](json& r) { TextOf(r, LangText::GorevKutuTitle) = "Open {count"; },
                  "cannot show \"{count\""},
        FaultCase{"a stray closing brace",
                  [](json& r) { TextOf(r, LangText::GorevKutuTitle) = "Open {count}}"; },
                  "closes nothing"}),
    [](const auto& info) {
      // GoogleTest allows only letters, digits and underscores in a parameter name, so the rest is
      // dropped: "a tab" becomes "atab". The results must stay distinct.
      std::string name;
      for (char c : std::string(info.param.what))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
      return name;
    });

TEST(LangTableTest, RefusesWhatIsNotATable) {
  EXPECT_THAT(ParseError("[\"loading\", "), HasSubstr("tables/xx.json: not valid JSON"));
  EXPECT_THAT(ParseError("{\"loading\": \"Loading\"}"),
              HasSubstr("expected an array of [property, text] rows"));
  // The byte 0xFF cannot occur in UTF-8, so the JSON parser itself rejects this input.
  EXPECT_THAT(ParseError("[\"\xff\"]"), HasSubstr("not valid JSON"));
}

// Braces and percent signs outside the mission titles are plain text.
TEST(LangTableTest, FixedTextsAreNeverFormatStrings) {
  const auto table = LangTable::Parse({"tables/xx.json", EnglishWith([](json& r) {
                                         TextOf(r, LangText::yeni) = "{count} 100% %s {}";
                                       })});
  EXPECT_EQ(table.Text(LangText::yeni, {"name", 5, 2}), "{count} 100% %s {}");
}

TEST(LangTableTest, TitleShowsTheValuesWhereItsTextPutsThem) {
  const auto table = LangTable::Parse({"tables/xx.json", EnglishWith([](json& r) {
                                         TextOf(r, LangText::GorevKasiyerTitle) = "{count}:{desk}";
                                       })});
  // The values are the name, the count and the desk, in that order: {count} becomes 10, {desk}
  // becomes 2, and the name is not used by this text.
  EXPECT_EQ(table.Text(LangText::GorevKasiyerTitle, {"ignored", 10, 2}), "10:2");
}

}  // namespace
