/*
 * Drives the player-record code in a booted game against a fake document database: publishing the
 * own record, fetching opponents and the leaderboard, paying penalties, marking an opponent and
 * taking revenge. The usual order is to seed the save before the boot, put the other players'
 * records after it, call one entry point, and compare the fetcher's lists, the save file and the
 * stored documents. Opponent queries depend on random draws, so tests that check their shape
 * script the draws first. The own identity is a static id in GameManager, which one test changes
 * to act as further attackers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/GameManager.h"
#include "engine/random/Random.h"
#include "operations/BalikTut.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "tests/operations/PvpRig.h"

namespace {

using engine::FieldValue;
using GM = GameManager;
using Q = engine::Query;

constexpr const char* kOwn = "ownPlayer001";

class PlayerDataFetcherTest : public PvpRig {
 protected:
  // The id goes into the save before the boot, so the game starts as a player who already has one
  // and publishes under it. `change` runs last and can overwrite the id.
  void BootWithId(const std::function<void(engine::SaveStore&)>& change = {}) {
    BootPvp([&](engine::SaveStore& s) {
      s.Set("PlayerOperasyonUniqueid", std::string(kOwn));
      if (change) change(s);
    });
  }
  // Call it after the boot, since the record takes the reputation the running game holds at that
  // moment. The level is 5 unless `change` replaces it.
  void PutOwn(const std::function<void(engine::Fields&)>& change) {
    PutPeer(kOwn, 5, GM::Reputation(), change);
  }
  // The draws are added behind those still queued, so a draw left over from one call would shift
  // the meaning of the draws in the next.
  void Script(std::initializer_list<int> draws) {
    for (const int d : draws)
      random_.PushInt(d);
    engine::Random::SetSource(&random_);
  }
  // The global source points at a member of this fixture, so it is cleared while random_ still
  // exists; a later draw would otherwise go through a dangling pointer.
  void TearDown() override {
    engine::Random::SetSource(nullptr);
    PvpRig::TearDown();
  }
  engine::ScriptedRandom random_;
};

TEST_F(PlayerDataFetcherTest, TheFirstPublicationCreatesTheRecordAndLaterOnesWriteOnlyTheirFields) {
  BootPvp();
  ASSERT_TRUE(GM::PlayerOperasyonUniqueid.empty());
  Records().UpdatePlayerId();
  const std::string id = GM::PlayerOperasyonUniqueid;
  // With no id the publication makes one of 12 characters and saves it, so that a later start
  // finds the same record again.
  ASSERT_EQ(id.size(), 12u);
  EXPECT_EQ(save().Load("PlayerOperasyonUniqueid", std::string()), id);
  engine::Fields stored = Stored(id);
  EXPECT_EQ(stored.size(), 16u);
  EXPECT_EQ(stored["myname"], FieldValue("Tester"));
  EXPECT_EQ(stored["reputation"], FieldValue(100));
  EXPECT_EQ(stored["komutanlar"], (FieldValue(FieldValue::Array{0, 1, 2, 3})));
  // An attacker's place that is free holds the text "0", not an empty string, and there are five
  // places.
  EXPECT_EQ(stored["SonSavasilanids"], (FieldValue(FieldValue::Array(5, FieldValue("0")))));
  // The first publication opens the PvP page.
  EXPECT_TRUE(Page().gameObject()->activeSelf());

  // Another player's mark meanwhile stays through the next publication.
  ASSERT_TRUE(db.fake
                  .Update({pvp::kCollection, id},
                          {{"SonSavasDurum", FieldValue::Array{1, 0, 0, 0, 0}},
                           {"reputationguncelleme", 2}},
                          {"SonSavasDurum", "reputationguncelleme"})
                  .result()
                  .status.ok());
  // The new reputation proves that the second publication really wrote. The two fields set by the
  // other player survive because a later publication leaves them out of its write.
  GM::Reputation(150);
  Records().UpdatePlayerId();
  stored = Stored(id);
  EXPECT_EQ(GM::PlayerOperasyonUniqueid, id);
  EXPECT_EQ(stored["reputation"], FieldValue(150));
  EXPECT_EQ(stored["reputationguncelleme"], FieldValue(2));
  EXPECT_EQ(stored["SonSavasDurum"], (FieldValue(FieldValue::Array{1, 0, 0, 0, 0})));
}

TEST_F(PlayerDataFetcherTest, NothingIsPublishedWithoutFourCommanders) {
  // Removing the last of seats 0 to 3 leaves three commanders, and the publication then ends
  // before an id is made, in memory or in the save.
  BootPvp([](engine::SaveStore& s) { s.Delete("kartOperasyonSeat3"); });
  Records().UpdatePlayerId();
  EXPECT_TRUE(GM::PlayerOperasyonUniqueid.empty());
  EXPECT_FALSE(save().Exists("PlayerOperasyonUniqueid"));
}

TEST_F(PlayerDataFetcherTest,
       TheOpponentQueryTakesTheLevelWindowUpToLevelSevenAndHalfTheTimeAbove) {
  BootWithId();
  // In the window cases the second sort field follows the first order draw: 2 gives totalstun and
  // 5 gives totalregen, although the draw after both is 0. The bound is no fixed distance from the
  // level: level 7 asks below 23, which is 16 more, and level 10 below 27, which is 17 more.
  const struct {
    int level;
    std::initializer_list<int> draws;  // the shape's draw above level 7, then the two orders
    bool window;
    std::int64_t below;
    std::vector<Q::Order> orders;
  } cases[] = {
      {7, {1, 4}, true, 23, {{"level", true}, {"reputation", false}}},
      {8, {0, 2, 0}, true, 24, {{"level", true}, {"totalstun", false}}},
      {10, {0, 5, 0}, true, 27, {{"level", true}, {"totalregen", false}}},
      {8, {1, 0, 3}, false, 0, {{"totalcombo", false}}},
  };
  for (const auto& c : cases) {
    db.queries.clear();
    Base().KarakterLevel = c.level;
    Script(c.draws);
    Records().Get5RandomCharacters();
    ASSERT_EQ(db.queries.size(), 1u);
    const Q& q = db.queries[0];
    EXPECT_EQ(q.collection, "players");
    EXPECT_EQ(q.orderBy.size(), c.orders.size()) << c.level;
    // Bounded by both sizes, because a size mismatch above is only an EXPECT and the loop still
    // runs.
    for (std::size_t i = 0; i < q.orderBy.size() && i < c.orders.size(); ++i) {
      EXPECT_EQ(q.orderBy[i].field, c.orders[i].field) << c.level;
      EXPECT_EQ(q.orderBy[i].descending, c.orders[i].descending) << c.level;
    }
    if (c.window) {
      ASSERT_EQ(q.filters.size(), 1u);
      EXPECT_EQ(q.filters[0].field, "level");
      EXPECT_EQ(q.filters[0].op, Q::Op::Less);
      EXPECT_EQ(q.filters[0].value, FieldValue(c.below)) << c.level;
      // One more than the five places, which leaves room to drop one record; the player's own can
      // fall inside the window too.
      EXPECT_EQ(q.limit, 6);
    } else {
      EXPECT_TRUE(q.filters.empty());
      EXPECT_EQ(q.limit, 5);
    }
    // Both order draws are consumed whichever shape is built, so a script needs two draws up to
    // level 7 and three above it.
    EXPECT_EQ(random_.remaining(), 0u) << c.level;
  }
}

TEST_F(PlayerDataFetcherTest, OpponentsSkipTheOwnBannedAndBadRecordsAndKeepFive) {
  BootWithId();
  Base().KarakterLevel = 7;
  // In the window's order (level descending): the own record, a banned one, one with three
  // seats, then good ones. (A NaN value, which this database cannot hold, is a reader's case.)
  PutOwn([](engine::Fields& f) { f["level"] = 20; });
  PutPeer("banned000001", 19, 10, [](engine::Fields& f) { f["banlandi"] = true; });
  PutPeer("threeSeats01", 18, 10, [](engine::Fields& f) {
    f["komutanlar"] = FieldValue::Array{1, 2, 3};
  });
  // These get levels 17 down to 13. The window's limit of six is used up by levels 20, 19, 18, 17,
  // 16 and 15, and the first three of those are rejected, so only good0, good1 and good2 become
  // opponents.
  for (int i = 0; i < 5; ++i)
    PutPeer("good" + std::to_string(i), 17 - i, 10 + i);
  // Position 3 is filled beforehand because the query yields three usable records, so this is the
  // first position the refresh must leave alone.
  Records().DusmanlarListe[3].namer = "earlier";
  Records().DusmanlarListe[3].level = 3;
  Script({1, 0});
  Records().Get5RandomCharacters();
  const auto& list = Records().DusmanlarListe;
  EXPECT_EQ(list[0].uniqueId, "good0");
  EXPECT_EQ(list[1].uniqueId, "good1");
  EXPECT_EQ(list[2].uniqueId, "good2");
  EXPECT_EQ(list[3].namer, "earlier") << "a position after the last one found keeps its entry";
  const auto saved = save().TryLoad<engine::Records>("enemyDataNormal");
  ASSERT_TRUE(saved.has_value());
  // All five positions are saved, including the ones this refresh did not fill.
  ASSERT_EQ(saved->size(), 5u);
  EXPECT_EQ(std::get<std::string>((*saved)[2].at("uniqueId")), "good2");
  EXPECT_TRUE(save().Exists("PvpTimeYakindakiDusmanlarReset"));

  // Six good records: five become opponents, the sixth is left.
  for (const char* gone : {"banned000001", "threeSeats01"})
    db.fake.Delete({pvp::kCollection, gone});
  // At level 1 the own record sorts behind the six good ones, at levels 17 down to 12, and no
  // longer takes one of the six results. good5 comes last among them and finds no free position.
  PutOwn([](engine::Fields& f) { f["level"] = 1; });
  PutPeer("good5", 12, 1);
  Script({1, 0});
  Records().Get5RandomCharacters();
  EXPECT_EQ(list[0].uniqueId, "good0");
  EXPECT_EQ(list[4].uniqueId, "good4");
}

TEST_F(PlayerDataFetcherTest, AFailedQueryChangesNothing) {
  BootWithId();
  PutPeer("good0", 3, 1);
  // The failure covers both fetches below, the opponents and the leaderboard.
  db.fake.failure = engine::DbStatus::Error(engine::DbStatus::Code::Unavailable, "offline");
  Script({0, 0});
  Records().Get5RandomCharacters();
  Records().GetQueryLeaderboard();
  EXPECT_TRUE(Records().DusmanlarListe[0].uniqueId.empty());
  EXPECT_FALSE(save().Exists("enemyDataNormal"));
  EXPECT_FALSE(save().Exists("LeaderboardList"));
  // The time stamp must stay unset as well: with a stamp, the opponents would count as freshly
  // fetched and would not be due at the next check.
  EXPECT_FALSE(save().Exists("PvpTimeYakindakiDusmanlarReset"));
}

TEST_F(PlayerDataFetcherTest, TheLeaderboardListsTheTopTenBySkippingBannedRecords) {
  BootWithId();
  // The reputations run from 1000 to 989. The query returns the ten from 1000 to 991, and leaving
  // out lead1 with 999 makes nine rows, the last of them holding 991.
  for (int i = 0; i < 12; ++i)
    PutPeer("lead" + std::to_string(i), 5, 1000 - i, [i](engine::Fields& f) {
      if (i == 1) f["banlandi"] = true;
    });
  Records().GetQueryLeaderboard();
  ASSERT_EQ(db.queries.size(), 1u);
  EXPECT_EQ(db.queries[0].orderBy[0].field, "reputation");
  EXPECT_TRUE(db.queries[0].orderBy[0].descending);
  EXPECT_EQ(db.queries[0].limit, 10);
  const auto& rows = Records().LeaderboardListe;
  EXPECT_EQ(rows[0].reputation, "1000");
  EXPECT_EQ(rows[1].reputation, "998");
  // Ranks start at 0 and count listed rows, not documents: this row comes from the third document
  // but has rank 1.
  EXPECT_EQ(rows[1].rank, 1);
  // Ten documents came; one was banned, so the tenth row keeps what it had.
  EXPECT_EQ(rows[8].reputation, "991");
  EXPECT_TRUE(rows[9].namer.empty());
  EXPECT_TRUE(save().Exists("LeaderboardList"));
  EXPECT_TRUE(save().Exists("LeaderboardtimeReset"));
}

TEST_F(PlayerDataFetcherTest, TheCachesShowAtStartAndAMissingStampRefreshesAtTheFirstCheck) {
  pvp::Dusmanlar cached;
  cached.namer = "Cached One";
  cached.uniqueId = "cached000001";
  cached.level = 4;
  BootWithId([&](engine::SaveStore& s) {
    // One saved record is enough; the cached list need not fill all five positions.
    s.Set("enemyDataNormal", engine::Records{pvp::ToRecord(cached)});
    // The leaderboard was fetched a minute ago; the opponents have no stamp.
    s.Set("LeaderboardtimeReset",
          (engine::UtcNow() - engine::TimeSpan::FromMinutes(1)).ToIso8601());
  });
  Page().OpenPvpPage();
  game->Advance(0.1);
  EXPECT_EQ(page_canvas::Text("Pvp/Page/Opponents/Row0/Name"), "Cached One");
  // The cached row is on screen before any query has gone out, so the page does not wait for the
  // database to show names.
  EXPECT_TRUE(db.queries.empty());
  game->Advance(1.2);
  ASSERT_EQ(db.queries.size(), 1u) << "only the opponents were due";
  // The draws are not scripted here, so either shape of the opponent query may come. A leaderboard
  // query fails both halves, as it sorts by reputation and asks for ten.
  EXPECT_EQ(db.queries[0].orderBy[0].field == "level" || db.queries[0].limit == 5, true);
}

TEST_F(PlayerDataFetcherTest, PenaltiesLowerTheReputationFiveEachAndTheAttackersAreListed) {
  // Three penalties cost 15, so 100 becomes 85, while 10 would become -5 and is held at 0.
  const struct {
    int reputation, penalties, after;
  } cases[] = {{100, 3, 85}, {10, 3, 0}, {40, 0, 40}};
  // Each case needs its own boot, because a second check in the same running game falls into the
  // ten-minute pause shown at the end of the loop.
  for (const auto& c : cases) {
    BootWithId([&](engine::SaveStore& s) { s.Set("Reputation", c.reputation); });
    PutPeer("attacker0001", 5, 50);
    PutPeer("bannedAttack", 5, 50, [](engine::Fields& f) { f["banlandi"] = true; });
    PutOwn([&](engine::Fields& f) {
      f["reputationguncelleme"] = c.penalties;
      f["SonSavasDurum"] = FieldValue::Array{1, 0, 1, 1, 0};
      f["SonSavasilanids"] =
          FieldValue::Array{"attacker0001", "0", "bannedAttack", "missing00001", "0"};
    });
    Records().CheckTimer();
    EXPECT_EQ(GM::Reputation(), c.after) << c.penalties;
    // The default of -1 tells a missing key from a saved 0, which is the right result of the
    // second case.
    EXPECT_EQ(save().Load("Reputation", -1), c.after);
    // The count goes back to 0 in the stored record, so the same penalties are not paid again at a
    // later check.
    EXPECT_EQ(Stored(kOwn)["reputationguncelleme"], FieldValue(0));
    // The ids are kept as they were read, even for an attacker who is then not listed. Positions
    // in the two lists match: 2 is banned and 3 has no record, so both stay empty in the list of
    // attackers.
    EXPECT_EQ(Records().PlayeraSaldirandocumentIds[2], "bannedAttack");
    EXPECT_EQ(Records().PlayeraSaldiranDusmanlarListe[0].uniqueId, "attacker0001");
    EXPECT_TRUE(Records().PlayeraSaldiranDusmanlarListe[2].uniqueId.empty());
    EXPECT_TRUE(Records().PlayeraSaldiranDusmanlarListe[3].uniqueId.empty());
    // Not again within ten minutes.
    ASSERT_TRUE(db.fake
                    .Update({pvp::kCollection, kOwn}, {{"reputationguncelleme", 1}},
                            {"reputationguncelleme"})
                    .result()
                    .status.ok());
    // One new penalty is waiting in the record, so an unchanged reputation shows that this check
    // did not collect it.
    Records().CheckTimer();
    EXPECT_EQ(GM::Reputation(), c.after);
    db.fake.Delete({pvp::kCollection, kOwn});
    db.fake.Delete({pvp::kCollection, "attacker0001"});
    db.fake.Delete({pvp::kCollection, "bannedAttack"});
  }
}

TEST_F(PlayerDataFetcherTest, AnAttackMarkTakesTheFirstFreeSlotOnceAndThePenaltiesStopAtFive) {
  BootWithId();
  PutOwn({});
  // Slot 0 is taken and the count is 4, so the first mark goes to slot 1 and brings the count
  // exactly to its ceiling of 5.
  PutPeer("victim000001", 5, 50, [](engine::Fields& f) {
    f["SonSavasDurum"] = FieldValue::Array{1, 0, 0, 0, 0};
    f["SonSavasilanids"] = FieldValue::Array{"other0000001", "0", "0", "0", "0"};
    f["reputationguncelleme"] = 4;
  });
  Page().Secilen_Uniqueid = "victim000001";
  Records().UpdateMyEnemysReputation();
  engine::Fields v = Stored("victim000001");
  EXPECT_EQ(v["SonSavasDurum"], (FieldValue(FieldValue::Array{1, 1, 0, 0, 0})));
  EXPECT_EQ(v["SonSavasilanids"],
            (FieldValue(FieldValue::Array{"other0000001", kOwn, "0", "0", "0"})));
  EXPECT_EQ(v["reputationguncelleme"], FieldValue(5));
  // The same attacker is marked once.
  Records().UpdateMyEnemysReputation();
  EXPECT_EQ(Stored("victim000001")["SonSavasDurum"],
            (FieldValue(FieldValue::Array{1, 1, 0, 0, 0})));
  // Another attacker takes the next slot; the count stays at five.
  GM::PlayerOperasyonUniqueid = "third0000001";
  // The attacker's id is read from GameManager at the call, so changing it is enough to act as
  // another player. Adding one here would give 6.
  Records().UpdateMyEnemysReputation();
  v = Stored("victim000001");
  EXPECT_EQ(v["SonSavasDurum"], (FieldValue(FieldValue::Array{1, 1, 1, 0, 0})));
  EXPECT_EQ(v["reputationguncelleme"], FieldValue(5));
  // With every slot taken nothing is placed.
  ASSERT_TRUE(db.fake
                  .Update({pvp::kCollection, "victim000001"},
                          {{"SonSavasDurum", FieldValue::Array(5, FieldValue(1))}},
                          {"SonSavasDurum"})
                  .result()
                  .status.ok());
  // Only the status array was filled; ids 3 and 4 are still "0". That the fourth attacker finds no
  // place shows that the status, not the id, decides whether a slot is free.
  GM::PlayerOperasyonUniqueid = "fourth000001";
  Records().UpdateMyEnemysReputation();
  EXPECT_EQ(Stored("victim000001")["SonSavasilanids"].asArray()[3], FieldValue("0"));
}

TEST_F(PlayerDataFetcherTest, RevengeFreesTheAttackersSlot) {
  BootWithId();
  PutPeer("attacker0001", 5, 50);
  PutOwn([](engine::Fields& f) {
    f["SonSavasDurum"] = FieldValue::Array{1, 1, 0, 0, 0};
    f["SonSavasilanids"] = FieldValue::Array{"other0000001", "attacker0001", "0", "0", "0"};
  });
  // Reads the attacker ids into memory first, so the last check can see position 1 change from
  // "attacker0001" to "0".
  Records().CheckTimer();
  Page().Secilen_Uniqueid = "attacker0001";
  Records().Revange();
  engine::Fields own = Stored(kOwn);
  // The slot is cleared in place and the others do not move up, so ids and statuses keep their
  // shared positions.
  EXPECT_EQ(own["SonSavasilanids"],
            (FieldValue(FieldValue::Array{"other0000001", "0", "0", "0", "0"})));
  EXPECT_EQ(own["SonSavasDurum"], (FieldValue(FieldValue::Array{1, 0, 0, 0, 0})));
  EXPECT_EQ(Records().PlayeraSaldirandocumentIds[1], "0");
}

TEST_F(PlayerDataFetcherTest, ThePaidRefreshChargesOnlyWhenTheQueryAnswered) {
  BootWithId([](engine::SaveStore& s) { s.Set("CRYSTAL", 30); });
  PutPeer("good0", 3, 1);
  GM::Crystal = 30;
  // The button is pressed with enough crystals but no answer from the database, so nothing may be
  // taken. The same press with an answer then costs 20 and leaves 10.
  db.fake.failure = engine::DbStatus::Error(engine::DbStatus::Code::Unavailable, "offline");
  Script({0, 0});
  Records().YeniDusmanlarGetirButton();
  EXPECT_EQ(GM::Crystal, 30);
  db.fake.failure.reset();
  Script({0, 0});
  Records().YeniDusmanlarGetirButton();
  EXPECT_EQ(GM::Crystal, 10);
  EXPECT_EQ(save().Load("CRYSTAL", 0), 10);
  EXPECT_EQ(Records().DusmanlarListe[0].uniqueId, "good0");
  // Short of 20 crystals nothing is asked.
  const std::size_t asked = db.queries.size();
  Records().YeniDusmanlarGetirButton();
  EXPECT_EQ(db.queries.size(), asked);
  EXPECT_EQ(GM::Crystal, 10);
}

TEST_F(PlayerDataFetcherTest, APlayerBelowAHundredWinsWithMoreThan8000ReputationIsBanned) {
  // Both limits are strict and both must be crossed: 100 wins or a reputation of exactly 8000 is
  // still accepted.
  const struct {
    int wins, reputation;
    bool banned;
  } cases[] = {{99, 8001, true}, {100, 8001, false}, {99, 8000, false}};
  for (const auto& c : cases) {
    BootWithId([&](engine::SaveStore& s) {
      s.Set("Reputation", c.reputation);
      s.Set("SimdiyeKadarTutulanBalik", c.wins);
    });
    Records().UpdatePlayerId();
    engine::Fields own = Stored(kOwn);
    // The field exists only in a banned record, so its presence is checked and not its value. A
    // ban also publishes the reputation as 1.
    EXPECT_EQ(own.contains("banlandi"), c.banned) << c.wins << " " << c.reputation;
    EXPECT_EQ(own["reputation"], FieldValue(c.banned ? 1 : c.reputation));
    EXPECT_EQ(GM::Reputation(), c.reputation) << "the local reputation is not changed";
    // A ban left in the record would survive the next case's publication, which does not write
    // that field when there is no ban.
    db.fake.Delete({pvp::kCollection, kOwn});
  }
}

}  // namespace
