#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/docdb/DocumentDatabase.h"
#include "engine/save/SaveValue.h"

// The online player records: the shape of a player's document in the "players" collection, what
// the game keeps of other players' records, and the checks a record read from the database must
// pass before the game uses it.
namespace pvp {

inline constexpr const char* kCollection = "players";
inline constexpr int kSlots = 5;
inline constexpr int kIdLength = 12;
// Peers' values outside these ranges make their record unusable.
inline constexpr int kMaxLevel = 100000;
inline constexpr int kMaxReputation = 1000000000;
inline constexpr float kMaxStat = 1e15f;
inline constexpr float kMaxChance = 10000.f;
inline constexpr std::size_t kMaxNameCharacters = 24;
// The penalty count a record can hold.
inline constexpr int kMaxPenalties = 5;

// One seat's battle values: attack, health, regeneration, combo, stun.
using SeatValues = std::array<float, 5>;

// Another player as an opponent or an attacker.
struct Dusmanlar {
  std::string namer;
  std::string uniqueId;
  int symbol = 0;
  int reputation = 0;
  int level = 0;
  std::array<int, 5> komutanlar{};
  SeatValues komutan_1{}, komutan_2{}, komutan_3{}, komutan_4{};
  float totalDamage = 0, totalHp = 0, totalStun = 0, totalCombo = 0, totalRegen = 0;
  std::array<int, kSlots> SonSavaslar{};
  std::array<std::string, kSlots> SonSavasids{"0", "0", "0", "0", "0"};
  // 0 not fought, 1 won, -1 lost.
  int kazandinKaybettin = 0;

  const SeatValues& Seat(int k) const;
  SeatValues& Seat(int k);
};

// A row of the leaderboard.
struct Leaderboarditem {
  int rank = 0;
  std::string namer;
  std::string reputation;
  std::array<int, 5> komutanlar{};
};

// What a player publishes of itself.
struct OwnRecord {
  std::string name;
  int level = 1;
  int reputation = 0;
  // Attack, health, regeneration, combo, stun of the squad.
  std::array<float, 5> totals{};
  std::array<int, 4> cards{};
  std::array<SeatValues, 4> seats{};
};

// The 13 fields every publication writes, by name.
engine::Fields PublishedFields(const OwnRecord& own);
// Those and the fields a new document starts with: free attack slots, no penalties.
engine::Fields NewDocumentFields(const OwnRecord& own);
std::vector<std::string> FieldNames(const engine::Fields& fields);

// A record of another player, or nothing when it fails a check: a banned record, a missing or
// mistyped field, a number that is not finite or out of its range, a card number not below
// `cardCount`, fewer or more than four seats, a name that is empty, too long or holds control
// characters, a bad attacker id.
std::optional<Dusmanlar> ReadOpponent(const engine::Document& document, int cardCount);
// A leaderboard row at `rank` from a document, under the same checks.
std::optional<Leaderboarditem> ReadLeader(const engine::Document& document, int rank,
                                          int cardCount);
// The own document's attack slots and penalty count, or nothing when they fail their checks.
struct OwnSlots {
  std::array<int, kSlots> states{};
  std::array<std::string, kSlots> ids{};
  int penalties = 0;
};
std::optional<OwnSlots> ReadSlots(const engine::Fields& fields);

// The caches in the save file, one record per list position; a default (level 0) entry stands
// for a position never filled.
engine::Record ToRecord(const Dusmanlar& d);
Dusmanlar FromRecord(const engine::Record& r, int cardCount);
engine::Record ToRecord(const Leaderboarditem& l);
Leaderboarditem FromLeaderRecord(const engine::Record& r, int cardCount);

// A new player id: kIdLength letters and digits from the operating system's random source.
std::string NewPlayerId();

}  // namespace pvp
