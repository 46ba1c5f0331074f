/*
 * Runs the game against player records held in memory. SetUp points the fetcher at the rig's
 * database, then BootPvp starts the game on a prepared save and enters the operation area. PutPeer
 * and Stored go straight to the fake inside that database, and the accessors at the end need a
 * booted world.
 */
#include "tests/operations/PvpRig.h"

#include "core/GameManager.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PvpOdulAcilimi.h"

namespace pvp_fixture {

void Squad(engine::SaveStore& s) {
  for (int c = 0; c < 4; ++c) {
    operation_fixture::OwnCard(s, c);
    operation_fixture::Seat(s, c, c);
  }
  operation_fixture::DigSlots(s, 20, 100);
  s.Set("Playername", std::string("Tester"));
  s.Set("Reputation", 100);
}

}  // namespace pvp_fixture

void PvpRig::SetUp() {
  PlayerDataFetcher::connector = [this](const std::string&) -> engine::DocumentDatabase* {
    return &db;
  };
}

void PvpRig::TearDown() {
  // The game is destroyed while its connector is still in place; the connector captures this rig
  // and must not outlive it.
  game.reset();
  PlayerDataFetcher::connector = {};
}

void PvpRig::BootPvp(const std::function<void(engine::SaveStore&)>& change) {
  Boot([&](engine::SaveStore& s) {
    pvp_fixture::Squad(s);
    // Runs after the squad is written, so a test can override its values, such as the reputation
    // of 100.
    if (change) change(s);
  });
  // The boot put the statics back; the rig's database stays.
  SetUp();
  GameManager::PvPEnabled = true;
  // The seats load when the area first shows.
  Enter();
}

void PvpRig::PutPeer(const std::string& id, int level, int reputation,
                     const std::function<void(engine::Fields&)>& change) {
  pvp::OwnRecord own;
  own.name = "Peer " + id;
  own.level = level;
  own.reputation = reputation;
  own.totals = {400, 2000, 1, 1, 1};
  own.cards = {1, 2, 3, 0};
  for (auto& seat : own.seats)
    seat = {100, 500, 0, 0, 0};
  engine::Fields fields = pvp::NewDocumentFields(own);
  if (change) change(fields);
  // Frees the id first, so a second call for the same peer replaces its record.
  db.fake.Delete({pvp::kCollection, id});
  const auto done = db.fake.Create({pvp::kCollection, id}, fields);
  ASSERT_TRUE(done.done() && done.result().status.ok()) << done.result().status.message;
}

engine::Fields PvpRig::Stored(const std::string& id) {
  // A missing record and a failed or unfinished read all come back as empty fields.
  const auto reply = db.fake.Get({pvp::kCollection, id});
  return reply.done() && reply.result().status.ok() ? reply.result().document.fields
                                                    : engine::Fields{};
}

PlayerDataFetcher& PvpRig::Records() const {
  return *engine::TheWorld().FindObjectOfType<PlayerDataFetcher>(true);
}

OperationPvp& PvpRig::Page() const {
  return *engine::TheWorld().FindObjectOfType<OperationPvp>(true);
}

PvpOdulAcilimi& PvpRig::Wheel() const {
  return *engine::TheWorld().FindObjectOfType<PvpOdulAcilimi>(true);
}
