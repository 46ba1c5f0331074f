/*
 * Writes one player record as JSON text and reads a list of such records from a reply. Reading
 * checks sizes before content and stops at the first fault, leaving a description in `problem`.
 * One bad record rejects the whole list, so a caller gets either complete records or none.
 */
#include "operations/WebPlayerRecord.h"

#include <climits>

#include "engine/content/JsonText.h"

namespace webproto {

namespace {

using nlohmann::json;

// The limit counts bytes, not characters. `out` is written only on success, and `problem` must
// point to a string.
bool Text(const json& o, const char* key, std::string& out, std::string* problem) {
  const auto it = o.find(key);
  if (it == o.end() || !it->is_string() ||
      it->get_ref<const std::string&>().size() > kMostFieldBytes) {
    *problem = std::string("the field \"") + key + "\" is missing, not text or too long";
    return false;
  }
  out = it->get<std::string>();
  return true;
}

bool Integer(const json& o, const char* key, int& out, std::string* problem) {
  const auto it = o.find(key);
  // The value is compared as a 64-bit number, so one beyond the range of int is refused instead of
  // being cut. A number written as 3.0 is refused too.
  if (it == o.end() || !it->is_number_integer() || it->get<long long>() < INT_MIN ||
      it->get<long long>() > INT_MAX) {
    *problem = std::string("the field \"") + key + "\" is missing or not a whole number";
    return false;
  }
  out = static_cast<int>(it->get<long long>());
  return true;
}

}  // namespace

std::string ToJson(const PlayerData& p) {
  json o = json::object();
  o["Symbol"] = p.Symbol;
  o["Name"] = p.Name;
  o["Reputation"] = p.Reputation;
  o["Commanders"] = p.Commanders;
  o["Weapon_1_Data"] = p.Weapon_1_Data;
  o["Weapon_2_Data"] = p.Weapon_2_Data;
  o["Weapon_3_Data"] = p.Weapon_3_Data;
  o["Weapon_4_Data"] = p.Weapon_4_Data;
  o["Level"] = p.Level;
  return o.dump();
}

std::optional<std::vector<PlayerData>> ReadList(std::string_view text, std::string* problem) {
  // Tested before parsing, so an oversized reply costs no parsing work.
  if (text.size() > kMostReplyBytes) {
    *problem = "the reply is longer than " + std::to_string(kMostReplyBytes) + " bytes";
    return std::nullopt;
  }
  const auto parsed = engine::ParseJsonText(text, problem, 4);
  if (!parsed) return std::nullopt;
  if (!parsed->is_array() || parsed->size() > kMostRecords) {
    *problem = "the reply is not a list of at most " + std::to_string(kMostRecords) + " records";
    return std::nullopt;
  }
  std::vector<PlayerData> list;
  for (const json& o : *parsed) {
    if (!o.is_object()) {
      *problem = "a record is not an object";
      return std::nullopt;
    }
    PlayerData p;
    // The chain stops at the first field that fails, so `problem` names that field.
    if (!Text(o, "Symbol", p.Symbol, problem) || !Text(o, "Name", p.Name, problem) ||
        !Integer(o, "Reputation", p.Reputation, problem) ||
        !Text(o, "Commanders", p.Commanders, problem) ||
        !Text(o, "Weapon_1_Data", p.Weapon_1_Data, problem) ||
        !Text(o, "Weapon_2_Data", p.Weapon_2_Data, problem) ||
        !Text(o, "Weapon_3_Data", p.Weapon_3_Data, problem) ||
        !Text(o, "Weapon_4_Data", p.Weapon_4_Data, problem) ||
        !Integer(o, "Level", p.Level, problem))
      return std::nullopt;
    list.push_back(std::move(p));
  }
  return list;
}

}  // namespace webproto
