#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reads of the save file that repair what they find instead of trusting it: a key read without
// a fallback that is missing or unreadable takes its first-run value, and a value outside the
// range its field can mean is clamped into it. Each repair is logged as a warning naming the key,
// and the file itself is left as it is.
namespace save_reads {

// Currencies, stocks and progress counts never exceed this, so adding two of them cannot
// overflow an integer.
inline constexpr int kMostCount = 1'000'000'000;
// The play counter's range.
inline constexpr std::int64_t kLowestPlayCounter = 1;
inline constexpr std::int64_t kHighestPlayCounter = std::int64_t{1} << 62;

// A key the load reads without a fallback.
int Required(std::string_view key, int firstRun);
float Required(std::string_view key, float firstRun);
bool Required(std::string_view key, bool firstRun);
std::string Required(std::string_view key, std::string firstRun);
// A double saved as decimal text, read without a fallback.
double RequiredDecimal(std::string_view key, double firstRun);

// `value`, as read from `key`, clamped to [lowest, highest].
int InRange(std::string_view key, int value, int lowest, int highest);
float InRange(std::string_view key, float value, float lowest, float highest);
double InRange(std::string_view key, double value, double lowest, double highest);
std::int64_t InRange(std::string_view key, std::int64_t value, std::int64_t lowest,
                     std::int64_t highest);

// The common case: an integer key with a fallback, clamped to [lowest, highest].
int IntInRange(std::string_view key, int fallback, int lowest, int highest);
// A count with a fallback, clamped to [0, kMostCount].
int Count(std::string_view key, int fallback);

}  // namespace save_reads
