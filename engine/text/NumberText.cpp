/*
 * Converts numbers with to_chars and from_chars, which ignore the locale. Writers replace
 * non-finite values up front; the parsers share one helper that returns a value or nothing.
 */
#include "engine/text/NumberText.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class T>
std::string Shortest(T v) {
  if (!std::isfinite(v)) return "0";
  // Ample: the shortest text of a double takes at most 24 characters.
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

template <class T>
std::optional<T> ParseWhole(std::string_view s) {
  if (s.empty()) return std::nullopt;
  // from_chars does not accept a leading plus sign, so "+5" is read as "5".
  if (s.front() == '+') s.remove_prefix(1);
  T v{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // Parsing stops at the first unusable character, so "12 " ends short of the end and is refused.
  // An out-of-range value such as "3000000000" for a 32-bit int gives an error code.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars accepts "inf" and "nan", which are refused here.
    if (!std::isfinite(v)) return std::nullopt;
  }
  return v;
}

}  // namespace

std::string FormatDouble(double value) {
  return Shortest(value);
}
std::string FormatFloat(float value) {
  return Shortest(value);
}
std::string FormatInt64(std::int64_t value) {
  return std::to_string(value);
}

std::string FormatGeneral(float value) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
  return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  // The largest double has 309 digits before the point; with sign and point that leaves room for
  // 89 decimals.
  char buf[400];
  auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
  return std::string(buf, r.ptr);
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseWhole<double>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
  return ParseWhole<float>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
  return ParseWhole<std::int64_t>(text);
}
std::optional<int> ParseInt(std::string_view text) {
  return ParseWhole<int>(text);
}

}  // namespace engine
