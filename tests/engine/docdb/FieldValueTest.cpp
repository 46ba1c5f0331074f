#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/docdb/FieldValue.h"

namespace {

using engine::FieldValue;
using Array = FieldValue::Array;

TEST(FieldValueTest, TheDatabasesOrderOfValues) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  const double nan = std::nan("");
  struct Case {
    FieldValue a;
    FieldValue b;
    int order;  // the sign of a against b
  };
  const Case cases[] = {
      {nullptr, false, -1},  // types: null, booleans, numbers, text, arrays
      {true, -1e300, -1},
      {1e300, "", -1},
      {"zzz", Array{}, -1},
      {false, true, -1},
      {5, 5.0, 0},  // numbers by value, integers and doubles together
      {5, 5.5, -1},
      {-5, -5.5, 1},
      {kMost, 9223372036854775807.0, -1},  // the double is 2^63: larger than every integer
      {kMost - 1, kMost, -1},              // as doubles these two would be equal
      {std::int64_t{9007199254740993}, 9007199254740992.0, 1},
      {nan, -1e300, -1},  // NaN before every other number
      {nan, std::numeric_limits<std::int64_t>::min(), -1},
      {nan, nan, 0},
      {"a", "b", -1},  // text by its UTF-8 bytes
      {"Z", "a", -1},
      {"z", "\xc3\xa4", -1},
      {"ab", "a", 1},
      {Array{1, 2}, Array{1, 3}, -1},  // arrays element by element, a prefix first
      {Array{1}, Array{1, 0}, -1},
      {Array{2}, Array{1, 9}, 1},
      {Array{1, "x"}, Array{1.0, "x"}, 0},
  };
  for (const Case& c : cases) {
    const std::string what =
        engine::DescribeFieldValue(c.a) + " against " + engine::DescribeFieldValue(c.b);
    EXPECT_EQ(engine::CompareFieldValues(c.a, c.b), c.order) << what;
    EXPECT_EQ(engine::CompareFieldValues(c.b, c.a), -c.order) << what << ", turned round";
  }
}

TEST(FieldValueTest, OnlyStorableValuesAreWritten) {
  struct Case {
    FieldValue value;
    bool writable;
  };
  const Case cases[] = {
      {1e308, true},
      {std::numeric_limits<double>::infinity(), false},
      {-std::nan(""), false},
      {Array{1, "a", nullptr, false, 0.5}, true},
      {Array{1, std::numeric_limits<double>::infinity()}, false},
      {Array{Array{}}, false},
      {"Gr\xc3\xbc\xc3\x9f"
       "e \xe6\x9d\xb1 \xf0\x9f\x98\x80",
       true},
      {"\xc3", false},              // cut short
      {"\xc0\xaf", false},          // an overlong '/'
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // beyond U+10FFFF
      {"a\x80", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::CheckWritableValue(c.value).empty(), c.writable)
        << engine::DescribeFieldValue(c.value);
  }
}

}  // namespace
