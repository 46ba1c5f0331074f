/*
 * Turns save file reads into values of the expected type and range. The Required overloads share
 * RequiredOf, which falls back to the first-run value, and the InRange overloads share Clamp;
 * IntInRange and Count chain a read with the clamp. Repairs are not written back, so the same
 * warning can return at the next read.
 */
#include "core/SaveReads.h"

#include <algorithm>

#include "engine/Engine.h"

namespace save_reads {
namespace {

template <class T>
T RequiredOf(std::string_view key, T firstRun) {
  if (auto v = engine::SaveFile().TryLoad<T>(key)) return *v;
  engine::Log::Warning("save key \"" + std::string(key) +
                       "\" is missing or unreadable; using its first-run value");
  return firstRun;
}

template <class T>
T Clamp(std::string_view key, T value, T lowest, T highest) {
  // std::clamp needs lowest to be no greater than highest. With a range of 1 to 5, a saved 9
  // becomes 5 and is logged, while a saved 5 passes unlogged.
  const T clamped = std::clamp(value, lowest, highest);
  if (clamped != value) {
    engine::Log::Warning("save key \"" + std::string(key) + "\" holds " + std::to_string(value) +
                         ", outside its range; using " + std::to_string(clamped));
  }
  return clamped;
}

}  // namespace

int Required(std::string_view key, int firstRun) {
  return RequiredOf(key, firstRun);
}
float Required(std::string_view key, float firstRun) {
  return RequiredOf(key, firstRun);
}
bool Required(std::string_view key, bool firstRun) {
  return RequiredOf(key, firstRun);
}
// Pass a std::string, not a bare literal: a literal converts to bool more readily and would pick
// the overload above.
std::string Required(std::string_view key, std::string firstRun) {
  return RequiredOf(key, std::move(firstRun));
}

double RequiredDecimal(std::string_view key, double firstRun) {
  if (auto text = engine::SaveFile().TryLoad<std::string>(key)) {
    // Text that does not parse ends in the same fallback as a missing key.
    if (auto v = engine::ParseDouble(*text)) return *v;
  }
  engine::Log::Warning("save key \"" + std::string(key) +
                       "\" is missing or not a number; using its first-run value");
  return firstRun;
}

int InRange(std::string_view key, int value, int lowest, int highest) {
  return Clamp(key, value, lowest, highest);
}
float InRange(std::string_view key, float value, float lowest, float highest) {
  return Clamp(key, value, lowest, highest);
}
double InRange(std::string_view key, double value, double lowest, double highest) {
  return Clamp(key, value, lowest, highest);
}
std::int64_t InRange(std::string_view key, std::int64_t value, std::int64_t lowest,
                     std::int64_t highest) {
  return Clamp(key, value, lowest, highest);
}

// The fallback is clamped as well, so it should lie inside the range.
int IntInRange(std::string_view key, int fallback, int lowest, int highest) {
  return InRange(key, engine::SaveFile().Load<int>(key, fallback), lowest, highest);
}

int Count(std::string_view key, int fallback) {
  return IntInRange(key, fallback, 0, kMostCount);
}

}  // namespace save_reads
