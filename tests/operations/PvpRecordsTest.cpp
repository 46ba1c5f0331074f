/*
 * Checks how PvP player records are built, read back and refused. Squad supplies one known player,
 * and Record turns it into a stored document that a test may alter before handing it to a reader.
 * ReadOpponent and ReadLeader either give back the values or nothing at all, while the cache pair
 * ToRecord and FromRecord answers damage with an empty or corrected entry. The last test draws new
 * player ids.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "operations/PvpRecords.h"

namespace {

using engine::FieldValue;

// The first card number out of range is kCards itself: ReadOpponent refuses 20, and FromRecord
// lowers a larger number to 19.
constexpr int kCards = 20;

pvp::OwnRecord Squad() {
  pvp::OwnRecord own;
  own.name = "Ayla";
  own.level = 9;
  own.reputation = 120;
  own.totals = {4000, 9000, 3.5f, 2.5f, 1.5f};
  own.cards = {1, 2, 3, 4};
  // Each seat's first value carries its index, 1000 to 1003, so a mix-up between seats shows in
  // the values read.
  for (std::size_t k = 0; k < 4; ++k)
    own.seats[k] = {1000.f + static_cast<float>(k), 2000, 1, 2, 3};
  return own;
}

// The fields are built afresh on each call, so a change made for one case cannot reach the next.
engine::Document Record(const std::function<void(engine::Fields&)>& change = {}) {
  engine::Document d{"peerPlayer01", pvp::NewDocumentFields(Squad()), "1"};
  if (change) change(d.fields);
  return d;
}

TEST(PvpRecordsTest, ANewRecordHoldsEveryFieldButTheBanAndReadsBackWhole) {
  const engine::Document d = Record();
  EXPECT_EQ(d.fields.size(), 16u);
  EXPECT_FALSE(d.fields.contains("banlandi"));
  EXPECT_EQ(pvp::PublishedFields(Squad()).size(), 13u);
  const auto read = pvp::ReadOpponent(d, kCards);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->namer, "Ayla");
  EXPECT_EQ(read->uniqueId, "peerPlayer01");
  EXPECT_EQ(read->level, 9);
  EXPECT_EQ(read->reputation, 120);
  // Four cards go in and five places come out; the last one reads as 0.
  EXPECT_EQ(read->komutanlar, (std::array<int, 5>{1, 2, 3, 4, 0}));
  // The names count from one, so komutan_3 is seats[2], whose first value is 1000 + 2.
  EXPECT_FLOAT_EQ(read->komutan_3[0], 1002);
  EXPECT_FLOAT_EQ(read->totalRegen, 3.5f);
  EXPECT_FLOAT_EQ(read->totalStun, 1.5f);
  EXPECT_EQ(read->SonSavasids[4], "0");
}

// Each case spoils one field of an otherwise valid record, so a refusal can only come from that
// field.
TEST(PvpRecordsTest, ARecordThatFailsACheckIsSkipped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* what;
    std::function<void(engine::Fields&)> change;
  } cases[] = {
      {"banned", [](auto& f) { f["banlandi"] = true; }},
      {"NaN health of a seat",
       [&](auto& f) {
         // The array keeps its five values, so the NaN alone has to cause the refusal and not the
         // length.
         f["komutan2stats"] = FieldValue::Array{1.0, nan, 1.0, 1.0, 1.0};
       }},
      {"NaN total", [&](auto& f) { f["totalhp"] = nan; }},
      {"negative attack", [](auto& f) { f["totalattack"] = -1.0; }},
      {"card number out of range",
       [](auto& f) {
         f["komutanlar"] = FieldValue::Array{1, 2, 3, kCards};
       }},
      {"negative card number",
       [](auto& f) {
         f["komutanlar"] = FieldValue::Array{-1, 2, 3, 4};
       }},
      {"three seats",
       [](auto& f) {
         f["komutanlar"] = FieldValue::Array{1, 2, 3};
       }},
      {"a seat's values of four",
       [](auto& f) {
         f["komutan1stats"] = FieldValue::Array{1.0, 1.0, 1.0, 1.0};
       }},
      {"level as text", [](auto& f) { f["level"] = "9"; }},
      {"level 0", [](auto& f) { f["level"] = 0; }},
      {"reputation beyond its range", [](auto& f) { f["reputation"] = std::int64_t{1} << 40; }},
      {"missing name", [](auto& f) { f.erase("myname"); }},
      {"empty name", [](auto& f) { f["myname"] = ""; }},
      {"name with a line break", [](auto& f) { f["myname"] = "Ay\nla"; }},
      {"name too long", [](auto& f) { f["myname"] = std::string(25, 'a'); }},
      {"six penalties", [](auto& f) { f["reputationguncelleme"] = 6; }},
      {"attack slot state 2",
       [](auto& f) {
         f["SonSavasDurum"] = FieldValue::Array{0, 2, 0, 0, 0};
       }},
      {"attacker id with a slash",
       [](auto& f) {
         f["SonSavasilanids"] = FieldValue::Array{"0", "a/b", "0", "0", "0"};
       }},
  };
  for (const auto& c : cases) {
    // A failed expectation does not stop the loop, so the label is what tells which case went
    // wrong.
    EXPECT_FALSE(pvp::ReadOpponent(Record(c.change), kCards).has_value()) << c.what;
  }
  // A name with tags is a name: it is shown as plain text, not refused.
  EXPECT_TRUE(pvp::ReadOpponent(Record([](auto& f) { f["myname"] = "<color=red>x"; }), kCards));
  // Integers where the game writes doubles are numbers all the same.
  EXPECT_TRUE(pvp::ReadOpponent(Record([](auto& f) { f["totalhp"] = 500; }), kCards));
}

TEST(PvpRecordsTest, LeaderRowsKeepTheReputationAsTextAndSkipBannedRecords) {
  const auto row = pvp::ReadLeader(Record(), 3, kCards);
  ASSERT_TRUE(row.has_value());
  // The rank is the caller's argument handed through; the record holds none.
  EXPECT_EQ(row->rank, 3);
  EXPECT_EQ(row->reputation, "120");
  EXPECT_FALSE(pvp::ReadLeader(Record([](auto& f) { f["banlandi"] = true; }), 0, kCards));
}

TEST(PvpRecordsTest, TheCachesReadBackAsSavedAndADamagedEntryCountsAsEmpty) {
  auto opponent = *pvp::ReadOpponent(Record(), kCards);
  opponent.kazandinKaybettin = -1;
  opponent.SonSavaslar[2] = 1;
  opponent.SonSavasids[2] = "someoneElse1";
  const auto back = pvp::FromRecord(pvp::ToRecord(opponent), kCards);
  EXPECT_EQ(back.namer, opponent.namer);
  EXPECT_EQ(back.komutanlar, opponent.komutanlar);
  EXPECT_EQ(back.komutan_4, opponent.komutan_4);
  EXPECT_EQ(back.SonSavaslar, opponent.SonSavaslar);
  EXPECT_EQ(back.SonSavasids, opponent.SonSavasids);
  EXPECT_EQ(back.kazandinKaybettin, -1);
  EXPECT_EQ(back.level, 9);

  engine::Record damaged = pvp::ToRecord(opponent);
  damaged["uniqueId"] = std::string("../x");
  // Level 0 can stand for an empty entry because ReadOpponent refuses a record with that level.
  EXPECT_EQ(pvp::FromRecord(damaged, kCards).level, 0);
  // A card number beyond the collection is brought into it.
  damaged = pvp::ToRecord(opponent);
  damaged["komutanlar1"] = std::int64_t{500};
  // Unlike the bad id, a bad card number does not cost the entry: 500 becomes 19.
  EXPECT_EQ(pvp::FromRecord(damaged, kCards).komutanlar[1], kCards - 1);
}

TEST(PvpRecordsTest, NewIdsAreTwelveLettersOrDigitsAndDiffer) {
  std::set<std::string> ids;
  for (int i = 0; i < 50; ++i) {
    const std::string id = pvp::NewPlayerId();
    ASSERT_EQ(id.size(), 12u);
    for (const char c : id)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << id;
    ids.insert(id);
  }
  // The set drops duplicates, so 50 entries mean that no two draws matched.
  EXPECT_EQ(ids.size(), 50u);
}

}  // namespace
