/*
 * Runs the shared semantics cases against the in-memory database and then tests its switch for
 * simulated failures. Each shared case gets a new rig and so starts with an empty database. The
 * fake's tasks are read without any waiting, which is why its rig has nothing to pump.
 */
#include <gtest/gtest.h>

#include "engine/docdb/FakeDocumentDatabase.h"
#include "tests/engine/docdb/DatabaseCases.h"

namespace {

using engine::DbStatus;
using engine::FakeDocumentDatabase;

// Every player shares the one in-memory database.
class FakeRig : public DatabaseRig {
 public:
  FakeDocumentDatabase db;
  engine::DocumentDatabase& Client(const std::string&) override { return db; }
  void Pump() override {}
};

class FakeDatabaseTest : public ::testing::TestWithParam<DatabaseCase> {};

TEST_P(FakeDatabaseTest, KeepsTheDatabasesSemantics) {
  FakeRig rig;
  GetParam().run(rig);
}

INSTANTIATE_TEST_SUITE_P(Shared, FakeDatabaseTest, ::testing::ValuesIn(SharedDatabaseCases()),
                         CaseName);

TEST(FakeDocumentDatabaseTest, AFailureEndsEveryCallAndChangesNothing) {
  FakeDocumentDatabase db;
  const engine::DocumentPath path{"players", "p"};
  ASSERT_TRUE(db.Create(path, {{"n", 1}}).result().status.ok());
  db.failure = DbStatus::Error(DbStatus::Code::Unavailable, "offline");
  EXPECT_EQ(db.Get(path).result().status.code, DbStatus::Code::Unavailable);
  EXPECT_EQ(db.Create({"players", "q"}, {}).result().status.message, "offline");
  EXPECT_EQ(db.Update(path, {{"n", 2}}, {"n"}).result().status.code, DbStatus::Code::Unavailable);
  EXPECT_EQ(db.Commit({path, {}, {}, {{"n", 5}}, {}}).result().status.code,
            DbStatus::Code::Unavailable);
  EXPECT_EQ(db.RunQuery({"players", {}, {}, {}}).result().status.code, DbStatus::Code::Unavailable);

  // With the failure lifted, the stored state shows that the refused calls left no trace: n is
  // still 1, neither set to 2 nor raised by 5, and q was not created.
  db.failure.reset();
  EXPECT_EQ(db.Get(path).result().document.fields, (engine::Fields{{"n", 1}}));
  EXPECT_EQ(db.Get({"players", "q"}).result().status.code, DbStatus::Code::NotFound);
}

}  // namespace
