#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// The player record of the web prototype of player lists: what it posts to its web script and
// what the script's list holds.
namespace webproto {

struct PlayerData {
  std::string Symbol;
  std::string Name;
  int Reputation = 0;
  std::string Commanders;
  std::string Weapon_1_Data;
  std::string Weapon_2_Data;
  std::string Weapon_3_Data;
  std::string Weapon_4_Data;
  int Level = 0;
};

// The longest reply and list the fetch takes; a text field's longest value.
inline constexpr std::size_t kMostReplyBytes = 1 << 20;
inline constexpr std::size_t kMostRecords = 1000;
inline constexpr std::size_t kMostFieldBytes = 256;

// The record as a JSON object whose keys are the field names, in their order.
std::string ToJson(const PlayerData& p);
// A whole reply: a JSON list of records, each with every field of the right type and size.
// nullopt and the reason in `problem` when any part is not.
std::optional<std::vector<PlayerData>> ReadList(std::string_view text, std::string* problem);

}  // namespace webproto
