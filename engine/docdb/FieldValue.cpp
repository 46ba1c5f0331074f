/*
 * Gives field values their total order, checks which of them may be stored, and turns them into
 * text for messages. CompareFieldValues first compares type ranks and goes into the values only
 * when these agree, with numbers handled by helpers that compare integers and doubles without
 * rounding. Arrays are handled by recursion in the comparison, the check and the description. The
 * check and the description report by returning text, where an empty string from the check means
 * the value is fine.
 */
#include "engine/docdb/FieldValue.h"

#include <cmath>

#include "engine/text/NumberText.h"

namespace engine {
namespace {

int Sign(bool less, bool greater) {
  return less ? -1 : (greater ? 1 : 0);
}

// An integer against a double, exactly: converting a large integer to double would round it.
int CompareIntegerDouble(std::int64_t i, double d) {
  if (std::isnan(d)) return 1;  // the database puts NaN before every other number
  // 2^63 is exact as a double, while the largest 64-bit integer, 2^63 - 1, is not. Doubles outside
  // [-2^63, 2^63) are decided here, because casting them to an integer below would be undefined.
  constexpr double kTwoTo63 = 9223372036854775808.0;
  if (d >= kTwoTo63) return -1;
  if (d < -kTwoTo63) return 1;
  const double whole = std::trunc(d);
  const auto w = static_cast<std::int64_t>(whole);
  if (i != w) return Sign(i<w, i> w);
  // The whole parts are equal, so the cut-off fraction decides: 5 against 5.5 leaves 0.5 and gives
  // -1, while -5 against -5.5 leaves -0.5 and gives 1.
  const double fraction = d - whole;
  return Sign(fraction > 0, fraction < 0);
}

int CompareDoubles(double a, double b) {
  // NaN equals NaN and comes before any other number. With plain < and > it would seem equal to
  // everything, and sorting needs a consistent order.
  if (std::isnan(a) || std::isnan(b)) return Sign(!std::isnan(b), !std::isnan(a));
  return Sign(a<b, a> b);
}

int CompareNumbers(const FieldValue& a, const FieldValue& b) {
  using T = FieldValue::Type;
  if (a.type() == T::Integer && b.type() == T::Integer) {
    return Sign(a.asInteger() < b.asInteger(), a.asInteger() > b.asInteger());
  }
  if (a.type() == T::Integer) return CompareIntegerDouble(a.asInteger(), b.asDouble());
  // The helper takes the integer first, so the sides are swapped and the sign is turned back.
  if (b.type() == T::Integer) return -CompareIntegerDouble(b.asInteger(), a.asDouble());
  return CompareDoubles(a.asDouble(), b.asDouble());
}

bool IsUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // Plain char may be signed; the masks and the range test need the byte as 0 to 255.
    const auto c = static_cast<unsigned char>(s[i]);
    int more;
    std::uint32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      more = 1;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      more = 2;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      more = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte is at i + more, which must lie inside the text, so a sequence cut
    // off at the end is refused before it is read.
    if (i + more >= s.size()) return false;
    for (int k = 1; k <= more; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (n & 0x3F);
    }
    // Overlong forms, surrogates and values beyond U+10FFFF are not UTF-8.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 80 decode to 0, below the least value 0x80 for two bytes, and are refused as
    // overlong.
    if (cp < kLeast[more] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

}  // namespace

// Integer and Double share a rank, which is what lets 5 and 5.0 compare as equal; the numbers
// matter only by their order.
int FieldValueRank(const FieldValue& v) {
  using T = FieldValue::Type;
  switch (v.type()) {
    case T::Null:
      return 0;
    case T::Bool:
      return 1;
    case T::Integer:
    case T::Double:
      return 2;
    case T::String:
      return 3;
    case T::Array:
      return 4;
  }
  return 0;
}

int CompareFieldValues(const FieldValue& a, const FieldValue& b) {
  const int ra = FieldValueRank(a), rb = FieldValueRank(b);
  if (ra != rb) return Sign(ra<rb, ra> rb);
  using T = FieldValue::Type;
  // With equal ranks both values have the same type, or both are numbers, so reading b by the type
  // of a cannot throw.
  switch (a.type()) {
    case T::Null:
      return 0;
    case T::Bool:
      return Sign(!a.asBool() && b.asBool(), a.asBool() && !b.asBool());
    case T::Integer:
    case T::Double:
      return CompareNumbers(a, b);
    case T::String: {
      const int c = a.asString().compare(b.asString());  // byte order, as char_traits compares
      return Sign(c<0, c> 0);
    }
    case T::Array: {
      const auto& x = a.asArray();
      const auto& y = b.asArray();
      for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (int c = CompareFieldValues(x[i], y[i]); c != 0) return c;
      }
      // All shared elements are equal here, so length decides: [1, 2] comes before [1, 2, 3].
      return Sign(x.size() < y.size(), x.size() > y.size());
    }
  }
  return 0;
}

std::string CheckWritableValue(const FieldValue& v) {
  using T = FieldValue::Type;
  switch (v.type()) {
    case T::Double:
      if (!std::isfinite(v.asDouble())) return "a double that is not finite is never written";
      return "";
    case T::String:
      if (!IsUtf8(v.asString())) return "text that is not UTF-8 is never written";
      return "";
    case T::Array:
      for (const FieldValue& e : v.asArray()) {
        // Nested arrays are refused before the recursive call, so the check goes at most one level
        // down.
        if (e.type() == T::Array) return "an array inside an array cannot be stored";
        if (std::string p = CheckWritableValue(e); !p.empty()) return p;
      }
      return "";
    default:
      return "";
  }
}

std::string DescribeFieldValue(const FieldValue& v) {
  using T = FieldValue::Type;
  switch (v.type()) {
    case T::Null:
      return "null";
    case T::Bool:
      return v.asBool() ? "true" : "false";
    case T::Integer:
      return FormatInt64(v.asInteger());
    case T::Double: {
      const double d = v.asDouble();
      if (!std::isfinite(d)) return std::isnan(d) ? "NaN" : (d > 0 ? "Infinity" : "-Infinity");
      std::string s = FormatDouble(d);
      // Keeps a double apart from an integer in the text: 5 becomes 5.0, while a form with a point
      // or an exponent stays as it is.
      if (s.find_first_of(".e") == std::string::npos) s += ".0";
      return s;
    }
    case T::String:
      return "\"" + v.asString() + "\"";
    case T::Array: {
      std::string s = "[";
      for (const FieldValue& e : v.asArray()) {
        // The text starts as "[", so a size above 1 means an element is already there and needs a
        // comma after it.
        if (s.size() > 1) s += ", ";
        s += DescribeFieldValue(e);
      }
      return s + "]";
    }
  }
  return "";
}

}  // namespace engine
