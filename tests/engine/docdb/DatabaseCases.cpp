/*
 * Holds the behaviour a document database must show, as functions that take a DatabaseRig and work
 * only through the clients it hands out. A typical case seeds documents with Put, performs the
 * operation under test, waits for the reply with Await, and reads the stored state back, so that
 * both the answer and its effect are checked. SharedDatabaseCases lists the functions by name for
 * a runner. The cases need a players collection without leftovers: three of them create the same
 * ladder of documents, and a second create of an id is refused.
 */
#include "tests/engine/docdb/DatabaseCases.h"

#include <cmath>
#include <limits>
#include <set>

namespace {

using engine::DbStatus;
using engine::DocumentPath;
using engine::DocumentWrite;
using engine::Fields;
using engine::FieldValue;
using engine::Precondition;
using engine::Query;
using Code = DbStatus::Code;
using Array = FieldValue::Array;

constexpr const char* kPlayers = "players";

DocumentPath At(const std::string& id) {
  return {kPlayers, id};
}

// Creates the document `id` as its own player, as the rules allow.
void Put(DatabaseRig& rig, const std::string& id, Fields fields) {
  auto r = Await(rig, rig.Client(id).Create(At(id), std::move(fields)));
  // A fatal assertion leaves only Put, not the case that called it, so a failed seed is reported
  // here and the case still runs on.
  ASSERT_TRUE(r.status.ok()) << id << ": " << Show(r.status);
}

// Returns a value, so it can't use the fatal ASSERT macros, which need a void function. After a
// failed read the caller still gets the reply's fields, and its own comparison may fail as well.
Fields Read(DatabaseRig& rig, const std::string& id) {
  auto r = Await(rig, rig.Client(id).Get(At(id)));
  EXPECT_TRUE(r.status.ok()) << id << ": " << Show(r.status);
  return r.document.fields;
}

// Keeps the order of the reply, because the query cases check the order as well as the membership.
std::vector<std::string> Ids(const engine::QueryReply& r) {
  std::vector<std::string> ids;
  for (const auto& d : r.documents)
    ids.push_back(d.id);
  return ids;
}

// Turns a list into one string such as "i,b,a,c", so that a mismatch prints as two short lines; an
// empty list gives an empty string.
std::string Join(const std::vector<std::string>& ids) {
  std::string s;
  for (const auto& id : ids)
    s += (s.empty() ? "" : ",") + id;
  return s;
}

void CreateReadsEveryValueTypeBack(DatabaseRig& rig) {
  // One document covers the value types together with their awkward members: an empty text, an
  // empty array, a null both as a field and inside a list. The text literal is split before its
  // "e" because a hex escape takes in every hex digit that follows it.
  const Fields fields = {
      {"big", std::int64_t{4611686018427387905}},  // 2^62 + 1: no double holds it
      {"negative", -7},
      {"tenth", 0.1},
      {"whole", 5.0},
      {"huge", -2.5e300},
      {"yes", true},
      {"no", false},
      {"text",
       "Gr\xc3\xbc\xc3\x9f"
       "e \xe6\x9d\xb1\xe4\xba\xac \"quoted\"\n"},
      {"empty", ""},
      {"nothing", nullptr},
      {"list", Array{1, 2.5, "three", true, nullptr}},
      {"none", Array{}},
  };
  Put(rig, "reader", fields);
  auto r = Await(rig, rig.Client("reader").Get(At("reader")));
  ASSERT_TRUE(r.status.ok()) << Show(r.status);
  EXPECT_EQ(r.document.id, "reader");
  EXPECT_FALSE(r.document.updateTime.empty());
  // The loop finds fields that are lost or altered; the size check after it finds fields that were
  // added.
  for (const auto& [name, value] : fields) {
    auto it = r.document.fields.find(name);
    ASSERT_NE(it, r.document.fields.end()) << name;
    EXPECT_EQ(it->second, value) << name << ": " << engine::DescribeFieldValue(it->second)
                                 << " read back for " << engine::DescribeFieldValue(value);
  }
  EXPECT_EQ(r.document.fields.size(), fields.size());
}

void ASecondCreateOfTheSameIdIsRefused(DatabaseRig& rig) {
  Put(rig, "taken", {{"n", 1}});
  // The second create differs in n and brings a new field m, so the read below would reveal an
  // overwrite as well as a merge.
  auto second = Await(rig, rig.Client("taken").Create(At("taken"), {{"n", 2}, {"m", 3}}));
  EXPECT_EQ(second.status.code, Code::AlreadyExists) << Show(second.status);
  EXPECT_EQ(Read(rig, "taken"), (Fields{{"n", 1}}));
}

void AMissingDocumentIsNotFound(DatabaseRig& rig) {
  auto r = Await(rig, rig.Client("ghost").Get(At("ghost")));
  EXPECT_EQ(r.status.code, Code::NotFound) << Show(r.status);
}

void AnUpdateWritesOnlyItsMaskedFields(DatabaseRig& rig) {
  Put(rig, "masked", {{"coins", 10}, {"name", "Ada"}, {"flag", true}});
  // "flag" is masked but not given: it goes. "name" is given but not masked: it stays.
  auto r =
      Await(rig, rig.Client("masked").Update(At("masked"), {{"coins", 25}, {"name", "overwritten"}},
                                             {"coins", "flag", "added"}));
  ASSERT_TRUE(r.status.ok()) << Show(r.status);
  EXPECT_FALSE(r.updateTime.empty());
  // coins goes from 10 to 25. "added" is in the mask but neither stored nor given, so removing it
  // changes nothing and is no error.
  EXPECT_EQ(Read(rig, "masked"), (Fields{{"coins", 25}, {"name", "Ada"}}));
}

void AnUpdateOfAMissingDocumentIsRefused(DatabaseRig& rig) {
  auto r = Await(rig, rig.Client("absent").Update(At("absent"), {{"n", 1}}, {"n"}));
  EXPECT_EQ(r.status.code, Code::NotFound) << Show(r.status);
  // The status alone would not show whether the refused update had left a document behind, so it
  // is looked up again.
  auto get = Await(rig, rig.Client("absent").Get(At("absent")));
  EXPECT_EQ(get.status.code, Code::NotFound) << "a refused update creates nothing";
}

void ACommitHoldsToItsPrecondition(DatabaseRig& rig) {
  Put(rig, "pre", {{"n", 1}});
  // Taken before the table runs, since the first write that succeeds on "pre" makes this stamp out
  // of date. The fourth and fifth cases depend on that.
  const std::string stamp = Await(rig, rig.Client("pre").Get(At("pre"))).document.updateTime;
  struct Case {
    const char* what;
    std::string id;
    Precondition precondition;
    Code expected;
  };
  // Each write sets n to 9 and adds 1 to hits; the refused ones change nothing.
  const Case cases[] = {
      {"must exist, is missing", "pre_missing", Precondition::Exists(), Code::NotFound},
      {"must be missing, exists", "pre", Precondition::Missing(), Code::AlreadyExists},
      {"unchanged since a stamp, is missing", "pre_missing", Precondition::UpdatedAt(stamp),
       Code::FailedPrecondition},
      {"unchanged since its stamp", "pre", Precondition::UpdatedAt(stamp), Code::Ok},
      {"unchanged since the same stamp again", "pre", Precondition::UpdatedAt(stamp),
       Code::FailedPrecondition},
      {"must exist, exists", "pre", Precondition::Exists(), Code::Ok},
      {"must be missing, is missing", "pre_new", Precondition::Missing(), Code::Ok},
  };
  // The order of the rows matters. On "pre" the fourth row succeeds and brings hits to 1, the
  // fifth fails because that write moved the update time, and the sixth brings hits to 2. Adding
  // or moving a successful row changes the totals checked below.
  for (const Case& c : cases) {
    // The parts are the path, the values, the mask, the increments and the precondition. Using a
    // set and an increment together shows that a refusal holds back both.
    DocumentWrite w{At(c.id), {{"n", 9}}, {"n"}, {{"hits", 1}}, c.precondition};
    auto r = Await(rig, rig.Client(c.id).Commit(w));
    EXPECT_EQ(r.status.code, c.expected) << c.what << ": " << Show(r.status);
  }
  EXPECT_EQ(Read(rig, "pre"), (Fields{{"n", 9}, {"hits", 2}}));
  EXPECT_EQ(Read(rig, "pre_new"), (Fields{{"n", 9}, {"hits", 1}}));
  // Both writes to this id were refused, one with NotFound and one with FailedPrecondition, and
  // neither may have created it.
  auto missing = Await(rig, rig.Client("pre_missing").Get(At("pre_missing")));
  EXPECT_EQ(missing.status.code, Code::NotFound);
}

void IncrementsFollowTheNumberRules(DatabaseRig& rig) {
  constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kLeast = std::numeric_limits<std::int64_t>::min();
  // top and bottom start one step inside the 64-bit limits, so adding 5 or -5 would overflow if
  // the sum were not held at the limit.
  Put(rig, "numbers",
      {{"i", 40},
       {"top", kMost - 1},
       {"bottom", kLeast + 1},
       {"d", 1.5},
       {"i2", 3},
       {"word", "seven"},
       {"flag", true}});
  struct Case {
    const char* field;
    FieldValue by;
    FieldValue after;
  };
  const Case cases[] = {
      {"i", 2, 42},                            // integers stay integers
      {"top", 5, kMost},                       // and stop at the 64-bit limits
      {"bottom", -5, kLeast}, {"d", 2, 3.5},   // a double on either side makes a double
      {"i2", 0.25, 3.25},     {"word", 4, 4},  // a field without a number takes the increment
      {"flag", 1.5, 1.5},     {"missing", -3, -3},
  };
  // All the increments travel in a single write with no plain fields and an empty mask, so the
  // rules must hold side by side in one commit.
  DocumentWrite w{At("numbers"), {}, {}, {}, Precondition::Exists()};
  for (const Case& c : cases)
    w.increments.push_back({c.field, c.by});
  auto r = Await(rig, rig.Client("numbers").Commit(w));
  ASSERT_TRUE(r.status.ok()) << Show(r.status);
  const Fields stored = Read(rig, "numbers");
  // The reply's value and the stored one are compared separately, because a database could compute
  // the answer correctly and store something else, or the reverse.
  for (const Case& c : cases) {
    EXPECT_EQ(r.incremented[c.field], c.after)
        << c.field << " answered " << engine::DescribeFieldValue(r.incremented[c.field]);
    auto it = stored.find(c.field);
    ASSERT_NE(it, stored.end()) << c.field;
    EXPECT_EQ(it->second, c.after)
        << c.field << " stored " << engine::DescribeFieldValue(it->second);
  }
}

void IncrementsFromTwoClientsAllCount(DatabaseRig& rig) {
  Put(rig, "counted", {{"hits", 0}, {"name", "kept"}});
  // The same player on two devices: every increment is in flight before any answer is read.
  engine::DocumentDatabase& first = rig.Client("counted");
  engine::DocumentDatabase& second = rig.Client("counted");
  constexpr int kEach = 10;
  // The commits are all started in this loop and awaited only in the next one. Awaiting them here
  // would run them one after another and no longer test overlapping increments.
  std::vector<engine::Task<engine::WriteReply>> tasks;
  for (int i = 0; i < kEach; ++i) {
    for (engine::DocumentDatabase* db : {&first, &second}) {
      tasks.push_back(db->Commit({At("counted"), {}, {}, {{"hits", 1}}, Precondition::Exists()}));
    }
  }
  // Collects the count each commit was answered with. Twenty different integers whose least is 1
  // and greatest is 20 must be exactly 1 to 20; a lost increment would show up as a repeated or
  // missing number.
  std::set<std::int64_t> seen;
  for (const auto& task : tasks) {
    auto r = Await(rig, task);
    ASSERT_TRUE(r.status.ok()) << Show(r.status);
    seen.insert(r.incremented["hits"].asInteger());
  }
  EXPECT_EQ(seen.size(), tasks.size()) << "every increment saw a count of its own";
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 2 * kEach);
  EXPECT_EQ(Read(rig, "counted"), (Fields{{"hits", 2 * kEach}, {"name", "kept"}}));
}

// Players with a level and a score; some lack a field or hold another type.
void PutLadder(DatabaseRig& rig) {
  // The rows are chosen to meet at the edges: a, b and i share level 5, b and i also share a score
  // so that only the id separates them, c puts a double between integers, and h sits on the bound
  // that "below 8" leaves out. The expected lists of three cases rest on these values.
  Put(rig, "a", {{"level", 5}, {"score", 10}});
  Put(rig, "b", {{"level", 5}, {"score", 20.5}});
  Put(rig, "c", {{"level", 5.5}, {"score", 7}});
  Put(rig, "d", {{"level", 7}, {"score", 1}});
  Put(rig, "e", {{"level", "6"}, {"score", 1}});  // text: no number range matches it
  Put(rig, "f", {{"score", 1}});                  // no level
  Put(rig, "g", {{"level", 6}});                  // no score
  Put(rig, "h", {{"level", 8}, {"score", 30}});
  Put(rig, "i", {{"level", 5}, {"score", 20.5}, {"tag", "x"}});
}

struct QueryCase {
  const char* what;
  // Written as collection, filters, order keys and limit. In an order key, true means descending;
  // an empty limit means no limit.
  Query query;
  std::vector<std::string> ids;
};

// Runs the queries as player "a", although they return other players' documents too. A query that
// fails ends the whole table, while a wrong result lets the remaining rows run.
void RunQueries(DatabaseRig& rig, const std::vector<QueryCase>& cases) {
  for (const QueryCase& c : cases) {
    auto r = Await(rig, rig.Client("a").RunQuery(c.query));
    ASSERT_TRUE(r.status.ok()) << c.what << ": " << Show(r.status);
    EXPECT_EQ(Join(Ids(r)), Join(c.ids)) << c.what;
    EXPECT_EQ(r.unreadable, 0) << c.what;
  }
}

void ARangeQueryWithTwoOrderKeysAndALimit(DatabaseRig& rig) {
  PutLadder(rig);
  using Op = Query::Op;
  // Of the ladder, a, b, i, c, g and d fall in this range. h is exactly 8, e holds text and f has
  // no level.
  const std::vector<Query::Filter> fiveToEight = {{"level", Op::GreaterOrEqual, 5},
                                                  {"level", Op::Less, 8}};
  // An order key also drops documents without that field, so g, at level 6 but with no score, is
  // missing wherever score is a key and returns when the range stands alone. In the first row the
  // level 5 players come as i and b with 20.5, then a with 10, and c at 5.5 fills the limit of 4.
  RunQueries(
      rig, {
               {"level in [5, 8), level up, score down, 4 of them",
                {kPlayers, fiveToEight, {{"level", false}, {"score", true}}, 4},
                {"i", "b", "a", "c"}},  // i and b tie: the id decides, in the last key's direction
               {"the same, no limit: g lacks the score, e holds text",
                {kPlayers, fiveToEight, {{"level", false}, {"score", true}}, std::nullopt},
                {"i", "b", "a", "c", "d"}},
               {"the same, level down",
                {kPlayers, fiveToEight, {{"level", true}, {"score", true}}, 3},
                {"d", "c", "i"}},
               {"a double bound against integers: level > 5.0",
                {kPlayers, {{"level", Op::Greater, 5.0}}, {{"level", false}, {"score", false}}, 10},
                {"c", "d", "h"}},
               {"a range alone orders by its field",
                {kPlayers, {{"level", Op::LessOrEqual, 6}}, {}, std::nullopt},
                {"a", "b", "i", "c", "g"}},
               {"an order on another field first, the range field after it",
                {kPlayers, {{"level", Op::Greater, 5}}, {{"score", true}}, 2},
                {"h", "c"}},
           });
}

void SingleKeyOrdersWithALimit(DatabaseRig& rig) {
  PutLadder(rig);
  // d, e and f all score 1, so they come in id order going up and as f, e, d going down. g has no
  // score and f no level, so they are absent from those orders. Text sorts after numbers, which
  // puts e last going up and first going down.
  RunQueries(
      rig,
      {
          {"score down, 3", {kPlayers, {}, {{"score", true}}, 3}, {"h", "i", "b"}},
          {"score up, 4: ties by id", {kPlayers, {}, {{"score", false}}, 4}, {"d", "e", "f", "c"}},
          {"score down, ties by id backwards",
           {kPlayers, {}, {{"score", true}}, std::nullopt},
           {"h", "i", "b", "a", "c", "f", "e", "d"}},
          {"level up: numbers before text",
           {kPlayers, {}, {{"level", false}}, std::nullopt},
           {"a", "b", "i", "c", "g", "d", "h", "e"}},
          {"limit 1", {kPlayers, {}, {{"level", true}}, 1}, {"e"}},
      });
}

void AnEqualityFilter(DatabaseRig& rig) {
  PutLadder(rig);
  using Op = Query::Op;
  // Integer 5 and double 5.0 are the same value to a filter, but the text "6" is not the number 6.
  // Without an order key the results come by id. b also scores 20.5 but has no tag, so the
  // combined filter leaves only i. An empty result is a successful reply, not an error.
  RunQueries(rig, {
                      {"level == 5 (an integer)",
                       {kPlayers, {{"level", Op::Equal, 5}}, {}, std::nullopt},
                       {"a", "b", "i"}},
                      {"level == 5.0 matches the integers",
                       {kPlayers, {{"level", Op::Equal, 5.0}}, {}, 2},
                       {"a", "b"}},
                      {"level == \"6\" matches only text",
                       {kPlayers, {{"level", Op::Equal, "6"}}, {}, {}},
                       {"e"}},
                      {"score == 20.5 and tag == x",
                       {kPlayers, {{"score", Op::Equal, 20.5}, {"tag", Op::Equal, "x"}}, {}, {}},
                       {"i"}},
                      {"equality with an order and a limit",
                       {kPlayers, {{"level", Op::Equal, 5}}, {{"score", false}}, 2},
                       {"a", "b"}},
                      {"nothing matches", {kPlayers, {{"level", Op::Equal, 99}}, {}, 5}, {}},
                  });
}

void ABadCallIsRefusedBeforeItIsSent(DatabaseRig& rig) {
  engine::DocumentDatabase& db = rig.Client("bad");
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* what;
    // Kept as a callable so that a call is made only when the loop reaches its row, and its task
    // is examined straight away.
    std::function<engine::Task<engine::WriteReply>()> call;
  };
  const Case writes[] = {
      {"an id with a slash",
       [&] {
         return db.Create({kPlayers, "a/b"}, {});
       }},
      {"an empty id",
       [&] {
         return db.Create({kPlayers, ""}, {});
       }},
      {"a reserved id",
       [&] {
         return db.Create({kPlayers, "__all__"}, {});
       }},
      {"a bad collection",
       [&] {
         return db.Create({"a.b", "bad"}, {});
       }},
      {"a field name with a dot",
       [&] {
         return db.Create(At("bad"), {{"a.b", 1}});
       }},
      {"NaN",
       [&] {
         return db.Create(At("bad"), {{"x", nan}});
       }},
      {"infinity in an array",
       [&] {
         // The bad number is the second element, so checking only the top-level values or the
         // first element would let it through.
         return db.Create(At("bad"), {{"x", Array{1, inf}}});
       }},
      {"an array in an array",
       [&] {
         return db.Create(At("bad"), {{"x", Array{Array{}}}});
       }},
      {"text that is not UTF-8",
       [&] {
         return db.Create(At("bad"), {{"x", "\xff\xfe"}});
       }},
      {"an update without a mask",
       [&] {
         return db.Update(At("bad"), {{"x", 1}}, {});
       }},
      {"a masked NaN",
       [&] {
         return db.Update(At("bad"), {{"x", -nan}}, {"x"});
       }},
      {"a field named twice",
       [&] {
         // x is both set through the mask and incremented in the same write, which would leave its
         // result ambiguous.
         return db.Commit({At("bad"), {{"x", 1}}, {"x"}, {{"x", 1}}, {}});
       }},
      {"an increment by text",
       [&] {
         return db.Commit({At("bad"), {}, {}, {{"x", "1"}}, {}});
       }},
      {"an increment by infinity",
       [&] {
         return db.Commit({At("bad"), {}, {}, {{"x", -inf}}, {}});
       }},
      {"a commit that writes nothing",
       [&] {
         return db.Commit({At("bad"), {}, {}, {}, {}});
       }},
      {"a precondition time that is no stamp",
       [&] {
         return db.Commit({At("bad"), {}, {}, {{"x", 1}}, Precondition::UpdatedAt("\xff")});
       }},
  };
  for (const Case& c : writes) {
    auto task = c.call();
    // Checked without Await on purpose: a task that is already done when the call returns shows
    // that the refusal came without a round trip. It also guards the reads of result() below.
    ASSERT_TRUE(task.done()) << c.what << ": nothing to wait for";
    EXPECT_EQ(task.result().status.code, Code::InvalidArgument) << c.what;
    EXPECT_FALSE(task.result().status.message.empty()) << c.what;
  }
  // In order: a limit of zero, a comparison with null, a NaN bound, the same order field twice and
  // an empty collection name.
  const Query queries[] = {
      {kPlayers, {}, {}, 0},
      {kPlayers, {{"x", Query::Op::Equal, nullptr}}, {}, {}},
      {kPlayers, {{"x", Query::Op::Less, nan}}, {}, {}},
      {kPlayers, {}, {{"x", false}, {"x", true}}, {}},
      {"", {}, {}, {}},
  };
  for (const Query& q : queries) {
    auto task = db.RunQuery(q);
    ASSERT_TRUE(task.done());
    EXPECT_EQ(task.result().status.code, Code::InvalidArgument) << task.result().status.message;
  }
  auto get = db.Get({kPlayers, "a b"});
  ASSERT_TRUE(get.done());
  EXPECT_EQ(get.result().status.code, Code::InvalidArgument);
  // This id is valid, so the call passes the checks and has to be awaited. NotFound shows that
  // none of the refused writes to "bad" got through.
  EXPECT_EQ(Await(rig, db.Get(At("bad"))).status.code, Code::NotFound) << "nothing was written";
}

}  // namespace

// A case runs only if it has a row here, and the name is typed separately from the function, so a
// rename must change both. The table is built on the first call and lives until the program ends,
// so callers may keep the reference.
const std::vector<DatabaseCase>& SharedDatabaseCases() {
  static const std::vector<DatabaseCase> cases = {
      {"CreateReadsEveryValueTypeBack", CreateReadsEveryValueTypeBack},
      {"ASecondCreateOfTheSameIdIsRefused", ASecondCreateOfTheSameIdIsRefused},
      {"AMissingDocumentIsNotFound", AMissingDocumentIsNotFound},
      {"AnUpdateWritesOnlyItsMaskedFields", AnUpdateWritesOnlyItsMaskedFields},
      {"AnUpdateOfAMissingDocumentIsRefused", AnUpdateOfAMissingDocumentIsRefused},
      {"ACommitHoldsToItsPrecondition", ACommitHoldsToItsPrecondition},
      {"IncrementsFollowTheNumberRules", IncrementsFollowTheNumberRules},
      {"IncrementsFromTwoClientsAllCount", IncrementsFromTwoClientsAllCount},
      {"ARangeQueryWithTwoOrderKeysAndALimit", ARangeQueryWithTwoOrderKeysAndALimit},
      {"SingleKeyOrdersWithALimit", SingleKeyOrdersWithALimit},
      {"AnEqualityFilter", AnEqualityFilter},
      {"ABadCallIsRefusedBeforeItIsSent", ABadCallIsRefusedBeforeItIsSent},
  };
  return cases;
}
