#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "core/GameManager.h"
#include "engine/docdb/RestDocumentDatabase.h"
#include "engine/random/Random.h"
#include "operations/BalikTut.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "tests/operations/PvpRig.h"
#include "tests/support/FirestoreEmulator.h"
#include "tests/support/RealTimeWait.h"

namespace {

using engine::FieldValue;
using GM = GameManager;
using Code = engine::DbStatus::Code;

constexpr const char* kAlice = "alicePlayer1";
constexpr const char* kBob = "bobPlayer001";

// The game's player records against the document-database emulator running the repository's
// security rules. One game plays both players in turn: its identity (id and name) is switched,
// and every call is made by a client signed in as the current player.
class PlayerRecordsEmulatorTest : public OperationRig {
 protected:
  static void SetUpTestSuite() {
    emulator_ =
        new FirestoreEmulator(std::string(BRELLIK_SOURCE_DIR) + "/deploy/docdb/players.rules");
  }
  static void TearDownTestSuite() {
    delete emulator_;
    emulator_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(emulator_->running()) << emulator_->error();
    project_ = "pvp-" + std::to_string(getpid()) + "-" + std::to_string(++projects_);
    Boot(pvp_fixture::Squad);
    GM::PvPEnabled = true;
    // The seats load when the area first shows.
    Enter();
    PlayerDataFetcher::connector = [this](const std::string& id) { return &Client(id); };
  }
  void TearDown() override {
    PlayerDataFetcher::connector = {};
    clients_.clear();
    game.reset();
  }

  engine::DocumentDatabase& Client(const std::string& id) {
    auto& c = clients_[id];
    if (!c)
      c = std::make_unique<engine::RestDocumentDatabase>(engine::Web(), emulator_->Host(), project_,
                                                         id);
    return *c;
  }
  void Be(const char* id, const char* name) {
    GM::PlayerOperasyonUniqueid = id;
    GM::Playername = name;
  }
  template <class T>
  T Wait(const engine::Task<T>& task) {
    RunUntilAnswered(
        *game, [&] { return task.done(); }, "the database's answer");
    return task.done() ? task.result() : T{};
  }
  engine::Fields Read(const char* id) {
    const auto r = Wait(Client(kBob).Get({pvp::kCollection, id}));
    return r.status.ok() ? r.document.fields : engine::Fields{};
  }
  void Publish(const char* id, const char* name) {
    Be(id, name);
    Records().UpdatePlayerId();
    RunUntilAnswered(
        *game, [&] { return !Read(id).empty(); }, std::string("the record of ") + id);
  }
  PlayerDataFetcher& Records() const {
    return *engine::TheWorld().FindObjectOfType<PlayerDataFetcher>(true);
  }
  OperationPvp& Page() const { return *engine::TheWorld().FindObjectOfType<OperationPvp>(true); }

  std::string project_;
  std::map<std::string, std::unique_ptr<engine::RestDocumentDatabase>> clients_;
  inline static int projects_ = 0;
  inline static FirestoreEmulator* emulator_ = nullptr;
};

TEST_F(PlayerRecordsEmulatorTest, TwoPlayersFindEachOtherOneMarksTheOtherWhoPaysAndTakesRevenge) {
  Publish(kAlice, "Alice");
  Publish(kBob, "Bob");
  // The page's own timers (the first publication opened it) wait their half hour and hour.
  Records().YakindakiDusmanlar_lastUpdateTimestamp = engine::UtcNow();
  Records().Leaderboard_lastUpdateTimestamp = engine::UtcNow();

  // Bob looks for opponents (level 1: the level window) and finds Alice, not himself.
  engine::ScriptedRandom random;
  random.PushInt(0);
  random.PushInt(0);
  engine::Random::SetSource(&random);
  Records().Get5RandomCharacters();
  RunUntilAnswered(
      *game, [&] { return !Records().refreshing; }, "Bob's opponents");
  engine::Random::SetSource(nullptr);
  EXPECT_EQ(Records().DusmanlarListe[0].uniqueId, kAlice);
  EXPECT_EQ(Records().DusmanlarListe[0].namer, "Alice");
  EXPECT_TRUE(Records().DusmanlarListe[1].uniqueId.empty());

  // Bob defeats Alice and marks her record.
  Page().Secilen_Uniqueid = kAlice;
  Records().UpdateMyEnemysReputation();
  RunUntilAnswered(
      *game, [&] { return Read(kAlice)["reputationguncelleme"] == FieldValue(1); },
      "Bob's mark on Alice");
  EXPECT_EQ(Read(kAlice)["SonSavasilanids"].asArray()[0], FieldValue(kBob));

  // Alice opens her page: the penalty is paid and Bob is listed for revenge.
  Be(kAlice, "Alice");
  GM::Reputation(100);
  // Alice's own client has not looked yet (this one looked as Bob when his page opened).
  Records().lastUpdateTimestamp = {};
  Records().CheckTimer();
  RunUntilAnswered(
      *game, [&] { return Records().PlayeraSaldiranDusmanlarListe[0].uniqueId == kBob; },
      "Alice's attackers");
  RunUntilAnswered(
      *game, [&] { return GM::Reputation() == 95; }, "Alice's penalty");
  EXPECT_EQ(Read(kAlice)["reputationguncelleme"], FieldValue(0));

  Page().Secilen_Uniqueid = kBob;
  Records().Revange();
  RunUntilAnswered(
      *game, [&] { return Read(kAlice)["SonSavasilanids"].asArray()[0] == FieldValue("0"); },
      "Alice's revenge");
  EXPECT_EQ(Read(kAlice)["SonSavasDurum"].asArray()[0], FieldValue(0));
}

TEST_F(PlayerRecordsEmulatorTest, TheRulesLetAPlayerChangeOnlyItsOwnRecordAndTakeOneFreeSlot) {
  Publish(kAlice, "Alice");
  Publish(kBob, "Bob");
  engine::DocumentDatabase& bob = Client(kBob);
  const engine::DocumentPath alice{pvp::kCollection, kAlice};
  const FieldValue slots = FieldValue::Array{1, 0, 0, 0, 0};
  const FieldValue ids = FieldValue::Array{kBob, "0", "0", "0", "0"};
  struct Case {
    const char* what;
    engine::DocumentWrite write;
  };
  const Case refused[] = {
      {"Bob rewrites Alice's reputation", {alice, {{"reputation", 99999}}, {"reputation"}, {}, {}}},
      {"Bob renames Alice", {alice, {{"myname", "Mallory"}}, {"myname"}, {}, {}}},
      {"Bob takes a slot and raises her count by two",
       {alice,
        {{"SonSavasDurum", slots}, {"SonSavasilanids", ids}},
        {"SonSavasDurum", "SonSavasilanids"},
        {{"reputationguncelleme", 2}},
        {}}},
      {"Bob takes a slot in someone else's name",
       {alice,
        {{"SonSavasDurum", slots},
         {"SonSavasilanids", FieldValue::Array{"carol", "0", "0", "0", "0"}}},
        {"SonSavasDurum", "SonSavasilanids"},
        {{"reputationguncelleme", 1}},
        {}}},
      {"Bob bans Alice", {alice, {{"banlandi", true}}, {"banlandi"}, {}, {}}},
  };
  for (const Case& c : refused) {
    const auto r = Wait(bob.Commit(c.write));
    EXPECT_EQ(r.status.code, Code::PermissionDenied) << c.what << ": " << r.status.message;
  }
  EXPECT_EQ(Read(kAlice)["reputation"], FieldValue(100));
  EXPECT_EQ(Read(kAlice)["myname"], FieldValue("Alice"));

  // A create over an existing id is refused, whoever makes it.
  pvp::OwnRecord fresh;
  fresh.name = "Alice";
  const auto again = Wait(Client(kAlice).Create(alice, pvp::NewDocumentFields(fresh)));
  EXPECT_EQ(again.status.code, Code::AlreadyExists) << again.status.message;
  const auto other = Wait(bob.Create(alice, pvp::NewDocumentFields(fresh)));
  EXPECT_FALSE(other.status.ok());

  // The one write allowed to another player: a free slot, its own id and one more penalty.
  const auto mark = Wait(bob.Commit({alice,
                                     {{"SonSavasDurum", slots}, {"SonSavasilanids", ids}},
                                     {"SonSavasDurum", "SonSavasilanids"},
                                     {{"reputationguncelleme", 1}},
                                     {}}));
  EXPECT_TRUE(mark.status.ok()) << mark.status.message;
}

}  // namespace
