/*
 * Checks how the database's JSON becomes engine values: literal text is parsed and handed to
 * FromRestValue for one typed value or to FromRestDocument for a whole document. Accepted and
 * refused forms sit in two tables, so another form is one more row. A reader gives a false result
 * for what it refuses and tells the reason through its second argument, which may be null.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/docdb/DocumentJson.h"

namespace {

using engine::FieldValue;
using json = nlohmann::json;
using Array = FieldValue::Array;

TEST(DocumentJsonTest, ReadsEveryTypedValueTheApiWrites) {
  struct Case {
    const char* text;
    FieldValue value;
  };
  // Integers travel as text, and both ends of the 64-bit range are here because a detour through
  // double would spoil them: 9223372036854775807 would round up to 2^63 and no longer fit.
  const Case cases[] = {
      {R"({"integerValue": "-9223372036854775808"})", std::numeric_limits<std::int64_t>::min()},
      {R"({"integerValue": "9223372036854775807"})", std::numeric_limits<std::int64_t>::max()},
      {R"({"integerValue": 12})", 12},  // the JSON mapping allows a plain number too
      {R"({"doubleValue": 5})", 5.0},   // a whole double comes without its point
      {R"({"doubleValue": -2.5e300})", -2.5e300},
      {R"({"doubleValue": "Infinity"})", std::numeric_limits<double>::infinity()},
      {R"({"doubleValue": "-Infinity"})", -std::numeric_limits<double>::infinity()},
      {R"({"booleanValue": false})", false},
      {R"({"stringValue": ""})", ""},
      {R"({"nullValue": null})", nullptr},
      {R"({"nullValue": "NULL_VALUE"})", nullptr},
      {R"({"arrayValue": {}})", Array{}},
      {R"({"arrayValue": {"values": [{"integerValue": "1"}, {"stringValue": "a"}]}})",
       Array{1, "a"}},
  };
  for (const Case& c : cases) {
    std::string problem;
    auto v = engine::FromRestValue(json::parse(c.text), &problem);
    ASSERT_TRUE(v) << c.text << ": " << problem;
    EXPECT_EQ(*v, c.value) << c.text << " read as " << engine::DescribeFieldValue(*v);
  }
  // NaN stays out of the table because a double NaN is unequal even to itself, so std::isnan
  // decides.
  auto nan = engine::FromRestValue(json::parse(R"({"doubleValue": "NaN"})"), nullptr);
  ASSERT_TRUE(nan);
  EXPECT_TRUE(std::isnan(nan->asDouble()));
}

TEST(DocumentJsonTest, RefusesValuesOfOtherTypesOrForms) {
  struct Case {
    const char* text;
    const char* problem;
  };
  // The first row is 2^63, one past the largest integer. Text is taken for a double only in the
  // exact special spellings, so "1.5" and "nan" are refused although "NaN" is read.
  const Case cases[] = {
      {R"({"integerValue": "9223372036854775808"})", "not a 64-bit integer"},
      {R"({"integerValue": "12abc"})", "not a 64-bit integer"},
      {R"({"integerValue": 1.5})", "not a 64-bit integer"},
      {R"({"doubleValue": "1.5"})", "not a number"},
      {R"({"doubleValue": "nan"})", "not a number"},
      {R"({"booleanValue": "true"})", "not a boolean"},
      {R"({"stringValue": 5})", "not text"},
      {R"({"nullValue": 0})", "not null"},
      {R"({"arrayValue": {"values": [{"arrayValue": {}}]}})", "an array inside an array"},
      {R"({"arrayValue": {"values": {}}})", "no array"},
      {R"({"mapValue": {"fields": {}}})", "mapValue"},
      {R"({"timestampValue": "2026-01-01T00:00:00Z"})", "timestampValue"},
      {R"({"integerValue": "1", "stringValue": "1"})", "one typed member"},
      {R"({})", "one typed member"},
      {R"("text")", "one typed member"},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_FALSE(engine::FromRestValue(json::parse(c.text), &problem)) << c.text;
    EXPECT_NE(problem.find(c.problem), std::string::npos) << c.text << ": " << problem;
  }
}

TEST(DocumentJsonTest, ADocumentsIdIsTheLastPartOfItsName) {
  auto doc = engine::FromRestDocument(json::parse(R"({
      "name": "projects/p/databases/(default)/documents/players/k9-x_1",
      "fields": {"n": {"integerValue": "3"}}, "updateTime": "2026-01-01T00:00:00.5Z"})"),
                                      nullptr);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->id, "k9-x_1");
  EXPECT_EQ(doc->updateTime, "2026-01-01T00:00:00.5Z");
  EXPECT_EQ(doc->fields, (engine::Fields{{"n", 3}}));

  std::string problem;
  // A name that ends in a slash has nothing after its last one, so there is no id to take and the
  // document is refused.
  EXPECT_FALSE(engine::FromRestDocument(json::parse(R"({"name": "a/players/"})"), &problem));
  EXPECT_NE(problem.find("empty"), std::string::npos) << problem;
}

}  // namespace
