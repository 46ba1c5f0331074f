#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/docdb/FakeDocumentDatabase.h"
#include "operations/PvpRecords.h"
#include "tests/operations/OperationRig.h"

class OperationPvp;
class PlayerDataFetcher;
class PvpOdulAcilimi;

// The in-memory database with a note of every query it was asked.
class RecordingDatabase final : public engine::DocumentDatabase {
 public:
  engine::FakeDocumentDatabase fake;
  std::vector<engine::Query> queries;

 protected:
  engine::Task<engine::DocumentReply> DoGet(const engine::DocumentPath& p) override {
    return fake.Get(p);
  }
  engine::Task<engine::WriteReply> DoCreate(const engine::DocumentPath& p,
                                            engine::Fields f) override {
    return fake.Create(p, std::move(f));
  }
  engine::Task<engine::WriteReply> DoUpdate(const engine::DocumentPath& p, engine::Fields f,
                                            std::vector<std::string> mask) override {
    return fake.Update(p, std::move(f), std::move(mask));
  }
  engine::Task<engine::WriteReply> DoCommit(engine::DocumentWrite w) override {
    return fake.Commit(std::move(w));
  }
  engine::Task<engine::QueryReply> DoRunQuery(engine::Query q) override {
    queries.push_back(q);
    return fake.RunQuery(std::move(q));
  }
};

// The operation area of the real game with four commanders seated and the dig slots filled, a
// PvP name chosen and PvP switched on, its player records in an in-memory database.
class PvpRig : public OperationRig {
 protected:
  void SetUp() override;
  void TearDown() override;

 public:
  // Boots with the squad and enters the operation area; `change` adds to the fixture.
  void BootPvp(const std::function<void(engine::SaveStore&)>& change = {});
  // Another player's record (replacing one of that id), as the game would have published it,
  // changed by `change`.
  void PutPeer(const std::string& id, int level, int reputation,
               const std::function<void(engine::Fields&)>& change = {});
  engine::Fields Stored(const std::string& id);
  PlayerDataFetcher& Records() const;
  OperationPvp& Page() const;
  PvpOdulAcilimi& Wheel() const;

  RecordingDatabase db;
};

namespace pvp_fixture {
void Squad(engine::SaveStore& s);
}  // namespace pvp_fixture
