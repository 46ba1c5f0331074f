#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/SaveValue.h"

// The keep-and-reset rule of the age move, as one list of save keys: for every key the new save
// file can hold, the table it belongs to and how its new value comes about. The move writes the
// keys of this list (and the collections write their own pieces); every other key of the old
// file is dropped. The list is also what the tests of the move check against.
namespace age_move {

// A: granted (old value plus an amount), B: reset to the start of an age, C: kept on a condition,
// D: copied from the old file, E: written from memory, F: dropped.
enum class Table { A, B, C, D, E, F };

// Which step of the move reads and writes the key: the main block, the permanent upgrades' prices
// and levels, the operation slots or the office furniture.
enum class Group { Main, Permanent, Slots, Office };

// What the move read of the old file before replacing it: the keys of tables C and D as stored,
// and the presence of the flag keys.
struct Old {
  std::map<std::string, engine::SaveValue, std::less<>> values;
  // The keys carried alongside the tables (CarriedAlongside), as stored.
  std::vector<std::pair<std::string, engine::SaveValue>> carried;
  bool Has(std::string_view key) const { return values.find(key) != values.end(); }
  // The stored value when it has the type of `like`, else nothing (missing or damaged).
  std::optional<engine::SaveValue> Typed(std::string_view key, const engine::SaveValue& like) const;
};

struct KeyRule {
  std::string key;
  Table table;
  Group group = Group::Main;
  // The value the new file holds, or nothing when the key is not written.
  std::function<std::optional<engine::SaveValue>(const Old&)> value;
  // The memory the move sets once the new file is in place (tables A and B).
  std::function<void()> apply;
  // Tables C and D: a value of the type the old file holds the key in.
  engine::SaveValue stored = 0;
};

// Every key the move knows, stems expanded over their numbers ("GunlukHediye1".."14"); the keys
// of table F as one example per stem, with the number 0 (or 1 where numbers start at 1).
const std::vector<KeyRule>& Rules();

// The keys of the old file that Get reads into `Old` (tables C and D).
bool ReadsOld(const KeyRule& rule);

// Save keys the move carries although no table names them: the player's consent to the privacy
// notice, the record of granted market orders (a receipt already paid stays paid) and the event
// packs paid for but not yet granted.
bool CarriedAlongside(std::string_view key);

}  // namespace age_move
