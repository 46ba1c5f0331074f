#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The value types of the save file. The numbers are stored in the file: never renumber.
enum class SaveType : int {
  Int = 1,
  Float = 2,
  Bool = 3,
  Long = 4,
  Text = 5,
  BoolArray = 6,
  IntList = 7,
  Records = 8,
};

// One field of a record in an array of records (the mission rows, the player records).
using RecordField = std::variant<std::int64_t, double, bool, std::string>;
using Record = std::map<std::string, RecordField>;
using Records = std::vector<Record>;
using BoolArray = std::vector<bool>;
using IntList = std::vector<int>;

// Alternatives in the order of SaveType.
using SaveValue =
    std::variant<int, float, bool, std::int64_t, std::string, BoolArray, IntList, Records>;

inline SaveType TypeOf(const SaveValue& v) {
  return static_cast<SaveType>(v.index() + 1);
}
const char* SaveTypeName(SaveType t);

template <class T>
constexpr SaveType SaveTypeFor();
template <>
constexpr SaveType SaveTypeFor<int>() {
  return SaveType::Int;
}
template <>
constexpr SaveType SaveTypeFor<float>() {
  return SaveType::Float;
}
template <>
constexpr SaveType SaveTypeFor<bool>() {
  return SaveType::Bool;
}
template <>
constexpr SaveType SaveTypeFor<std::int64_t>() {
  return SaveType::Long;
}
template <>
constexpr SaveType SaveTypeFor<std::string>() {
  return SaveType::Text;
}
template <>
constexpr SaveType SaveTypeFor<BoolArray>() {
  return SaveType::BoolArray;
}
template <>
constexpr SaveType SaveTypeFor<IntList>() {
  return SaveType::IntList;
}
template <>
constexpr SaveType SaveTypeFor<Records>() {
  return SaveType::Records;
}

}  // namespace engine
