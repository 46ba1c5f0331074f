#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// One field of a stored document: null, a boolean, a 64-bit integer, a double, UTF-8 text, or an
// array of those (an array inside an array is not storable). Integers and doubles stay distinct
// types, as the database keeps them.
class FieldValue {
 public:
  using Array = std::vector<FieldValue>;
  enum class Type { Null, Bool, Integer, Double, String, Array };

  FieldValue() = default;
  FieldValue(std::nullptr_t) {}
  FieldValue(bool b) : value_(b) {}
  FieldValue(int i) : value_(std::int64_t{i}) {}
  FieldValue(std::int64_t i) : value_(i) {}
  FieldValue(double d) : value_(d) {}
  FieldValue(std::string s) : value_(std::move(s)) {}
  FieldValue(const char* s) : value_(std::string(s)) {}
  FieldValue(Array a) : value_(std::move(a)) {}

  Type type() const { return static_cast<Type>(value_.index()); }
  bool isNull() const { return type() == Type::Null; }
  bool isNumber() const { return type() == Type::Integer || type() == Type::Double; }
  // The value of its own type; asking a value for another type throws std::bad_variant_access.
  bool asBool() const { return std::get<bool>(value_); }
  std::int64_t asInteger() const { return std::get<std::int64_t>(value_); }
  double asDouble() const { return std::get<double>(value_); }
  const std::string& asString() const { return std::get<std::string>(value_); }
  const Array& asArray() const { return std::get<Array>(value_); }

  // Same type and same value (an integer 5 is not the double 5.0 here; see CompareFieldValues).
  bool operator==(const FieldValue&) const = default;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array> value_;
};

// A document's fields by name.
using Fields = std::map<std::string, FieldValue>;

// The database's order of values, which its queries sort and filter by: null, then booleans
// (false first), then numbers (integers and doubles together, by value), then text (by its UTF-8
// bytes), then arrays (element by element, a shorter prefix first). <0, 0 or >0.
int CompareFieldValues(const FieldValue& a, const FieldValue& b);

// The rank of a value's type in that order; range filters match only values of the filter's rank.
int FieldValueRank(const FieldValue& v);

// "" when the value may be written, else why not: a double that is not finite, text that is not
// UTF-8, an array inside an array.
std::string CheckWritableValue(const FieldValue& v);

// The value as short readable text, for messages and test output: 5, 5.0, true, "text", [1, 2].
std::string DescribeFieldValue(const FieldValue& v);

}  // namespace engine
