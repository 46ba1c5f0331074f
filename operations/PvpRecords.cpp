/*
 * Converts player records between three forms: the fields of a database document, the structs the
 * game works with, and the flat records of the save file. Documents from the database are read
 * strictly, and one bad field rejects the whole record. Cached records are read leniently: values
 * are clamped or replaced by defaults, and an entry without a usable name or id is marked as
 * empty. The small helpers at the top carry these two policies, so the readers below mostly list
 * fields and limits. The writers and readers share field names and array positions, which must
 * change together.
 */
#include "operations/PvpRecords.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/docdb/DocumentPath.h"

namespace pvp {

namespace {

using engine::Fields;
using engine::FieldValue;

// Entry k names the field of seat k. PublishedFields writes and ReadOpponent reads through this
// table, so the seats cannot get out of step.
constexpr std::array<const char*, 4> kSeatFields = {"komutan1stats", "komutan2stats",
                                                    "komutan3stats", "komutan4stats"};

const FieldValue* Find(const Fields& f, const char* name) {
  const auto it = f.find(name);
  return it == f.end() ? nullptr : &it->second;
}

// Both limits are inclusive, and a value stored as a double is refused even if it is whole. The
// result stays 64 bits wide; callers may narrow it to int because the upper limits they pass fit.
std::optional<std::int64_t> Integer(const Fields& f, const char* name, std::int64_t lo,
                                    std::int64_t hi) {
  const FieldValue* v = Find(f, name);
  if (!v || v->type() != FieldValue::Type::Integer) return std::nullopt;
  if (v->asInteger() < lo || v->asInteger() > hi) return std::nullopt;
  return v->asInteger();
}

// Accepts integers too, so a stat of 5 passes whether it is stored as 5 or 5.0. Range and
// finiteness are tested on the double, before narrowing to float could turn a huge value into
// infinity.
std::optional<float> Number(const FieldValue& v, float hi) {
  double d = 0;
  if (v.type() == FieldValue::Type::Double) {
    d = v.asDouble();
  } else if (v.type() == FieldValue::Type::Integer) {
    d = static_cast<double>(v.asInteger());
  } else {
    return std::nullopt;
  }
  if (!std::isfinite(d) || d < 0 || d > hi) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<float> Number(const Fields& f, const char* name, float hi) {
  const FieldValue* v = Find(f, name);
  return v ? Number(*v, hi) : std::nullopt;
}

// The size must match exactly, so callers can index up to it without further checks. The pointer
// refers into `f` and is valid only while those fields live unchanged.
const FieldValue::Array* ArrayOf(const Fields& f, const char* name, std::size_t size) {
  const FieldValue* v = Find(f, name);
  if (!v || v->type() != FieldValue::Type::Array || v->asArray().size() != size) return nullptr;
  return &v->asArray();
}

// Four card numbers, each below `cardCount`.
std::optional<std::array<int, 5>> Cards(const Fields& f, int cardCount) {
  const auto* a = ArrayOf(f, "komutanlar", 4);
  if (!a) return std::nullopt;
  // The array has five entries but only four are read; the last stays 0.
  std::array<int, 5> cards{};
  for (std::size_t k = 0; k < 4; ++k) {
    const FieldValue& v = (*a)[k];
    if (v.type() != FieldValue::Type::Integer || v.asInteger() < 0 || v.asInteger() >= cardCount)
      return std::nullopt;
    cards[k] = static_cast<int>(v.asInteger());
  }
  return cards;
}

// Counts characters, not bytes, assuming UTF-8: continuation bytes have the form 10xxxxxx and are
// skipped, so "é", stored as two bytes, counts once. The limit itself is allowed.
bool PlainName(const std::string& name) {
  if (name.empty()) return false;
  std::size_t characters = 0;
  for (const unsigned char c : name) {
    if (c < 0x20 || c == 0x7f) return false;
    if ((c & 0xC0) != 0x80) ++characters;
  }
  return characters <= kMaxNameCharacters;
}

std::optional<std::string> Name(const Fields& f) {
  const FieldValue* v = Find(f, "myname");
  if (!v || v->type() != FieldValue::Type::String || !PlainName(v->asString())) return std::nullopt;
  return v->asString();
}

// A field that is missing or not a boolean counts as not banned.
bool Banned(const Fields& f) {
  const FieldValue* v = Find(f, "banlandi");
  return v && v->type() == FieldValue::Type::Bool && v->asBool();
}

FieldValue FloatArray(const SeatValues& values) {
  FieldValue::Array a;
  for (const float x : values)
    a.emplace_back(static_cast<double>(x));
  return a;
}

// The stored type must be exactly T: an integer entry asked for as a double gives the fallback,
// not a converted number.
template <class T>
T Get(const engine::Record& r, const std::string& key, T fallback) {
  const auto it = r.find(key);
  if (it == r.end() || !std::holds_alternative<T>(it->second)) return fallback;
  return std::get<T>(it->second);
}

float FloatIn(const engine::Record& r, const std::string& key, float hi) {
  const double d = Get<double>(r, key, 0);
  // Finiteness is tested first because clamp would pass a NaN through unchanged.
  return std::isfinite(d) ? static_cast<float>(std::clamp(d, 0.0, static_cast<double>(hi))) : 0.f;
}

// A missing or mistyped entry gives `lo`. Clamping is done in 64 bits before the narrowing, so
// 5,000,000,000 with limits 0 and 9 becomes 9 and does not wrap.
int IntIn(const engine::Record& r, const std::string& key, std::int64_t lo, std::int64_t hi) {
  return static_cast<int>(std::clamp(Get<std::int64_t>(r, key, lo), lo, hi));
}

void PutCards(engine::Record& r, const std::array<int, 5>& cards) {
  for (std::size_t k = 0; k < 4; ++k)
    r["komutanlar" + std::to_string(k)] = std::int64_t{cards[k]};
}

std::array<int, 5> CardsIn(const engine::Record& r, int cardCount) {
  std::array<int, 5> cards{};
  for (std::size_t k = 0; k < 4; ++k)
    cards[k] = IntIn(r, "komutanlar" + std::to_string(k), 0, std::max(cardCount - 1, 0));
  return cards;
}

}  // namespace

// Seats count from 0 while the members count from 1. Any number other than 0, 1 or 2 gives
// komutan_4.
const SeatValues& Dusmanlar::Seat(int k) const {
  switch (k) {
    case 0:
      return komutan_1;
    case 1:
      return komutan_2;
    case 2:
      return komutan_3;
    default:
      return komutan_4;
  }
}

SeatValues& Dusmanlar::Seat(int k) {
  // Reuses the choice made by the const overload. Removing const is valid because this overload
  // runs only on an object that is not const.
  return const_cast<SeatValues&>(std::as_const(*this).Seat(k));
}

Fields PublishedFields(const OwnRecord& own) {
  Fields f;
  f["reputation"] = own.reputation;
  f["level"] = own.level;
  f["myname"] = own.name;
  // The positions in totals are fixed by OwnRecord: attack, health, regeneration, combo, stun.
  // Swapping two here would publish plausible but wrong numbers.
  f["totalattack"] = static_cast<double>(own.totals[0]);
  f["totalhp"] = static_cast<double>(own.totals[1]);
  f["totalregen"] = static_cast<double>(own.totals[2]);
  f["totalcombo"] = static_cast<double>(own.totals[3]);
  f["totalstun"] = static_cast<double>(own.totals[4]);
  FieldValue::Array cards;
  for (const int c : own.cards)
    cards.emplace_back(c);
  f["komutanlar"] = cards;
  for (std::size_t k = 0; k < 4; ++k)
    f[kSeatFields[k]] = FloatArray(own.seats[k]);
  return f;
}

Fields NewDocumentFields(const OwnRecord& own) {
  Fields f = PublishedFields(own);
  // ReadSlots requires these three fields, so a document without them could not be read as an
  // opponent either. State 0 and id "0" pass its checks as an unused slot.
  f["SonSavasDurum"] = FieldValue::Array(kSlots, FieldValue(0));
  f["SonSavasilanids"] = FieldValue::Array(kSlots, FieldValue("0"));
  f["reputationguncelleme"] = 0;
  return f;
}

std::vector<std::string> FieldNames(const Fields& fields) {
  std::vector<std::string> names;
  for (const auto& [name, value] : fields)
    names.push_back(name);
  return names;
}

// All or nothing: a single bad slot discards the others and the penalty count as well.
std::optional<OwnSlots> ReadSlots(const Fields& f) {
  const auto* states = ArrayOf(f, "SonSavasDurum", kSlots);
  const auto* ids = ArrayOf(f, "SonSavasilanids", kSlots);
  const auto penalties = Integer(f, "reputationguncelleme", 0, kMaxPenalties);
  if (!states || !ids || !penalties) return std::nullopt;
  OwnSlots slots;
  slots.penalties = static_cast<int>(*penalties);
  for (std::size_t s = 0; s < kSlots; ++s) {
    const FieldValue& state = (*states)[s];
    const FieldValue& id = (*ids)[s];
    if (state.type() != FieldValue::Type::Integer ||
        (state.asInteger() != 0 && state.asInteger() != 1))
      return std::nullopt;
    if (id.type() != FieldValue::Type::String) return std::nullopt;
    // "0" marks a slot without an attacker and skips the id check. For other ids, an empty result
    // from CheckDocumentId means that the id is acceptable.
    if (id.asString() != "0" && !engine::CheckDocumentId(id.asString()).empty())
      return std::nullopt;
    slots.states[s] = static_cast<int>(state.asInteger());
    slots.ids[s] = id.asString();
  }
  return slots;
}

// Reads every single field before testing them together, then the seats, which are checked while
// being copied. The result is returned only when all of it passed, so callers never get a
// half-filled opponent.
std::optional<Dusmanlar> ReadOpponent(const engine::Document& document, int cardCount) {
  const Fields& f = document.fields;
  if (Banned(f)) return std::nullopt;
  const auto name = Name(f);
  const auto reputation = Integer(f, "reputation", 0, kMaxReputation);
  const auto level = Integer(f, "level", 1, kMaxLevel);
  const auto cards = Cards(f, cardCount);
  const auto slots = ReadSlots(f);
  const auto attack = Number(f, "totalattack", kMaxStat);
  const auto hp = Number(f, "totalhp", kMaxStat);
  const auto regen = Number(f, "totalregen", kMaxChance);
  const auto combo = Number(f, "totalcombo", kMaxChance);
  const auto stun = Number(f, "totalstun", kMaxChance);
  if (!name || !reputation || !level || !cards || !slots || !attack || !hp || !regen || !combo ||
      !stun)
    return std::nullopt;
  Dusmanlar d;
  for (int k = 0; k < 4; ++k) {
    const auto* values = ArrayOf(f, kSeatFields[static_cast<std::size_t>(k)], 5);
    if (!values) return std::nullopt;
    for (std::size_t i = 0; i < 5; ++i) {
      // Positions 0 and 1 are attack and health with the large limit; 2 to 4 are regeneration,
      // combo and stun with the smaller one.
      const auto v = Number((*values)[i], i < 2 ? kMaxStat : kMaxChance);
      if (!v) return std::nullopt;
      d.Seat(k)[i] = *v;
    }
  }
  d.namer = *name;
  // The id comes from the document itself, not from one of its fields.
  d.uniqueId = document.id;
  d.reputation = static_cast<int>(*reputation);
  d.level = static_cast<int>(*level);
  d.komutanlar = *cards;
  d.totalDamage = *attack;
  d.totalHp = *hp;
  d.totalRegen = *regen;
  d.totalCombo = *combo;
  d.totalStun = *stun;
  d.SonSavaslar = slots->states;
  d.SonSavasids = slots->ids;
  return d;
}

// Needs only the fields a row shows, so a document with broken seats or attack slots can still
// appear here although ReadOpponent refuses it.
std::optional<Leaderboarditem> ReadLeader(const engine::Document& document, int rank,
                                          int cardCount) {
  const Fields& f = document.fields;
  if (Banned(f)) return std::nullopt;
  const auto name = Name(f);
  const auto reputation = Integer(f, "reputation", 0, kMaxReputation);
  const auto cards = Cards(f, cardCount);
  if (!name || !reputation || !cards) return std::nullopt;
  return Leaderboarditem{rank, *name, std::to_string(*reputation), *cards};
}

engine::Record ToRecord(const Dusmanlar& d) {
  engine::Record r;
  r["namer"] = d.namer;
  r["uniqueId"] = d.uniqueId;
  r["symbol"] = std::int64_t{d.symbol};
  r["reputation"] = std::int64_t{d.reputation};
  r["level"] = std::int64_t{d.level};
  PutCards(r, d.komutanlar);
  for (int k = 0; k < 4; ++k) {
    // Seats are numbered from 1 and values from 0 in the keys: the health of the first seat is
    // "komutan_1_1". FromRecord builds the same keys.
    for (std::size_t i = 0; i < 5; ++i)
      r["komutan_" + std::to_string(k + 1) + "_" + std::to_string(i)] =
          static_cast<double>(d.Seat(k)[i]);
  }
  r["totalDamage"] = static_cast<double>(d.totalDamage);
  r["totalHp"] = static_cast<double>(d.totalHp);
  r["totalStun"] = static_cast<double>(d.totalStun);
  r["totalCombo"] = static_cast<double>(d.totalCombo);
  r["totalRegen"] = static_cast<double>(d.totalRegen);
  for (std::size_t s = 0; s < kSlots; ++s) {
    r["SonSavaslar" + std::to_string(s)] = std::int64_t{d.SonSavaslar[s]};
    r["SonSavasids" + std::to_string(s)] = d.SonSavasids[s];
  }
  r["kazandinKaybettin"] = std::int64_t{d.kazandinKaybettin};
  return r;
}

// Cannot fail: each value is forced into its range, and an unusable entry is reported through
// level 0.
Dusmanlar FromRecord(const engine::Record& r, int cardCount) {
  Dusmanlar d;
  d.namer = Get<std::string>(r, "namer", "");
  d.uniqueId = Get<std::string>(r, "uniqueId", "");
  d.reputation = IntIn(r, "reputation", 0, kMaxReputation);
  // The lower limit is 0 here, not 1 as for documents, because 0 is the mark of a position never
  // filled and has to survive the reading.
  d.level = IntIn(r, "level", 0, kMaxLevel);
  d.komutanlar = CardsIn(r, cardCount);
  for (int k = 0; k < 4; ++k) {
    for (std::size_t i = 0; i < 5; ++i)
      d.Seat(k)[i] = FloatIn(r, "komutan_" + std::to_string(k + 1) + "_" + std::to_string(i),
                             i < 2 ? kMaxStat : kMaxChance);
  }
  d.totalDamage = FloatIn(r, "totalDamage", kMaxStat);
  d.totalHp = FloatIn(r, "totalHp", kMaxStat);
  d.totalStun = FloatIn(r, "totalStun", kMaxChance);
  d.totalCombo = FloatIn(r, "totalCombo", kMaxChance);
  d.totalRegen = FloatIn(r, "totalRegen", kMaxChance);
  for (std::size_t s = 0; s < kSlots; ++s) {
    d.SonSavaslar[s] = IntIn(r, "SonSavaslar" + std::to_string(s), 0, 1);
    d.SonSavasids[s] = Get<std::string>(r, "SonSavasids" + std::to_string(s), "0");
  }
  d.kazandinKaybettin = IntIn(r, "kazandinKaybettin", -1, 1);
  // A cached entry that does not read back whole counts as never filled.
  if (!PlainName(d.namer) || !engine::CheckDocumentId(d.uniqueId).empty()) d.level = 0;
  return d;
}

engine::Record ToRecord(const Leaderboarditem& l) {
  engine::Record r;
  r["rank"] = std::int64_t{l.rank};
  r["namer"] = l.namer;
  r["reputation"] = l.reputation;
  PutCards(r, l.komutanlar);
  return r;
}

Leaderboarditem FromLeaderRecord(const engine::Record& r, int cardCount) {
  Leaderboarditem l;
  l.rank = IntIn(r, "rank", 0, 9);
  l.namer = Get<std::string>(r, "namer", "");
  l.reputation = Get<std::string>(r, "reputation", "");
  l.komutanlar = CardsIn(r, cardCount);
  // An unusable name is emptied, which leaves the row recognisable by its empty name; its other
  // values are kept.
  if (!PlainName(l.namer)) l.namer.clear();
  return l;
}

std::string NewPlayerId() {
  static constexpr std::string_view kCharacters =
      "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::random_device device;
  // The upper bound is inclusive, hence the minus 1: the 62 characters have indices 0 to 61, each
  // equally likely. Nothing here checks whether the id is already taken.
  std::uniform_int_distribution<std::size_t> pick(0, kCharacters.size() - 1);
  std::string id;
  for (int i = 0; i < kIdLength; ++i)
    id += kCharacters[pick(device)];
  return id;
}

}  // namespace pvp
