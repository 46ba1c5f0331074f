#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Decimal text of numbers, independent of the process locale: the shortest text that reads
// back to the same value ("1000", "0.1", "1.5e+20"). A non-finite value is written as "0", so
// that no save ever holds text the game cannot read back.
std::string FormatDouble(double value);
std::string FormatFloat(float value);
std::string FormatInt64(std::int64_t value);
// For players to read, whatever the locale: up to 7 significant digits without trailing zeros
// ("1.05", "12", "0.3"), and a fixed number of decimals ("2.50"); "0" for a non-finite value.
std::string FormatGeneral(float value);
std::string FormatFixed(double value, int decimals);

// The whole text must be a number; "", "abc", "1,5", "12 " and "inf" are absent.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

}  // namespace engine
