/*
 * Tests the database client that speaks HTTP. The shared cases and the access rules run against an
 * emulator through RestRig, while the form of a request and the handling of odd answers are tested
 * against StandIn, a local server whose reply is set before the call. Calls that must be refused
 * before anything is sent use a fake web client that records requests. The task of a sent request
 * completes while the web client is polled, so tests wait through Await or AwaitWeb, which poll
 * until the task is done or a deadline passes.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <memory>
#include <mutex>
#include <thread>

#include "engine/content/JsonText.h"
#include "engine/docdb/RestDocumentDatabase.h"
#include "engine/net/CurlWebClient.h"
#include "engine/net/FakeWebClient.h"
#include "tests/engine/docdb/DatabaseCases.h"
#include "tests/support/FirestoreEmulator.h"
#include "tests/support/LocalWebServer.h"

namespace {

using engine::DbStatus;
using engine::DocumentPath;
using engine::RestDocumentDatabase;
using Code = DbStatus::Code;

const DocumentPath kAlice{"players", "alice"};

// Clients of the real database API, one web client for all of them. Each rig works in a project
// of its own, so cases that share one emulator never see each other's documents.
class RestRig : public DatabaseRig {
 public:
  // The process id keeps test processes running at once apart, and the counter keeps the rigs
  // within one process apart: process 4711 names its first two projects docdb-4711-1 and
  // docdb-4711-2.
  explicit RestRig(std::string host)
      : host_(std::move(host)),
        project_("docdb-" + std::to_string(getpid()) + "-" + std::to_string(++projects_)) {}

  engine::DocumentDatabase& Client(const std::string& playerId) override {
    // Clients are kept for the rig's whole life, since their tasks may still be open when the next
    // one is made. Holding them by pointer keeps earlier references valid when the vector grows.
    clients_.push_back(std::make_unique<RestDocumentDatabase>(web_, host_, project_, playerId));
    return *clients_.back();
  }
  void Pump() override {
    web_.Poll();
    // Await calls this in a loop, and the short sleep keeps that loop from taking a whole
    // processor core.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

 private:
  inline static int projects_ = 0;
  std::string host_;
  std::string project_;
  engine::CurlWebClient web_;
  std::vector<std::unique_ptr<RestDocumentDatabase>> clients_;  // before the web client goes
};

// One emulator for all the cases of a suite: it takes seconds to start.
template <class Base>
class WithEmulator : public Base {
 protected:
  // GoogleTest makes a new fixture object for each test, so the emulator has to live in a static
  // that is set up and torn down once per suite.
  static void SetUpTestSuite() {
    emulator_ = new FirestoreEmulator(std::string(BRELLIK_TEST_FIXTURES) + "/docdb/test.rules");
  }
  static void TearDownTestSuite() {
    delete emulator_;
    emulator_ = nullptr;
  }
  // A fatal failure here makes GoogleTest skip the test's body, so a missing emulator is reported
  // with its own error and not as a row of timeouts.
  void SetUp() override { ASSERT_TRUE(emulator_->running()) << emulator_->error(); }
  static std::string Host() { return emulator_->Host(); }

 private:
  // As a static of a template, this exists once per Base, so the parameterised suite and the rules
  // suite each have an emulator of their own.
  inline static FirestoreEmulator* emulator_ = nullptr;
};

class EmulatorDatabaseTest : public WithEmulator<::testing::TestWithParam<DatabaseCase>> {};

TEST_P(EmulatorDatabaseTest, KeepsTheDatabasesSemantics) {
  RestRig rig(Host());
  GetParam().run(rig);
}

INSTANTIATE_TEST_SUITE_P(Shared, EmulatorDatabaseTest, ::testing::ValuesIn(SharedDatabaseCases()),
                         CaseName);

class EmulatorRulesTest : public WithEmulator<::testing::Test> {};

TEST_F(EmulatorRulesTest, AnotherPlayersWriteIsRefusedByTheRules) {
  RestRig rig(Host());
  ASSERT_TRUE(
      Await(rig, rig.Client("alice").Create(kAlice, {{"hits", 0}, {"name", "Alice"}})).status.ok());
  engine::DocumentDatabase& bob = rig.Client("bob");
  struct Case {
    const char* what;
    engine::Task<engine::WriteReply> task;
  };
  // All four writes are started while this table is built, before the first is awaited. The one to
  // a missing document must also end as PermissionDenied and not as NotFound: the rules answer
  // first.
  const Case refused[] = {
      {"a create of another's id", bob.Create({"players", "carol"}, {{"hits", 1}})},
      {"an update of another's document", bob.Update(kAlice, {{"name", "Bob"}}, {"name"})},
      {"an increment of another's document",
       bob.Commit({kAlice, {}, {}, {{"hits", 1}}, engine::Precondition::Exists()})},
      {"an update of another's missing document",
       bob.Update({"players", "dave"}, {{"name", "Bob"}}, {"name"})},
  };
  for (const Case& c : refused) {
    auto r = Await(rig, c.task);
    EXPECT_EQ(r.status.code, Code::PermissionDenied) << c.what << ": " << Show(r.status);
    EXPECT_NE(r.status.message.find("PERMISSION_DENIED"), std::string::npos) << r.status.message;
  }

  auto own = Await(rig, bob.Create({"players", "bob"}, {{"hits", 0}}));
  EXPECT_TRUE(own.status.ok()) << Show(own.status);
  auto read = Await(rig, bob.Get(kAlice));
  ASSERT_TRUE(read.status.ok()) << "everyone signed in may read: " << Show(read.status);
  EXPECT_EQ(read.document.fields, (engine::Fields{{"hits", 0}, {"name", "Alice"}}));
  // Both documents have 0 hits, so ordering by hits leaves a tie, and alice comes before bob by
  // id. Had the refused increment gone through, alice would have 1.
  auto all = Await(rig, bob.RunQuery({"players", {}, {{"hits", false}}, {}}));
  ASSERT_TRUE(all.status.ok()) << Show(all.status);
  ASSERT_EQ(all.documents.size(), 2u);
  EXPECT_EQ(all.documents[0].id, "alice");
  EXPECT_EQ(all.documents[1].id, "bob");
}

// A local server in the database's place, answering every request with `reply` and keeping
// what it was sent.
struct StandIn {
  std::mutex mutex;
  std::vector<LocalWebServer::Request> seen;
  LocalWebServer::Reply reply;
  // The server is declared last so that it starts after the members its handler uses and stops
  // before they are destroyed. The handler runs apart from the test's own thread, hence the lock
  // around `seen`.
  LocalWebServer server{[this](const LocalWebServer::Request& r) {
    std::lock_guard lock(mutex);
    seen.push_back(r);
    return reply;
  }};
};

// Does for a bare web client what Await does for a rig. A timeout is recorded as a failure but
// doesn't end the test: the caller goes on with a default reply.
template <class T>
T AwaitWeb(engine::WebClient& web, const engine::Task<T>& task) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!task.done() && std::chrono::steady_clock::now() < until) {
    web.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!task.done()) {
    ADD_FAILURE() << "no answer within 10 s";
    return T{};
  }
  return task.result();
}

// Turns the URL alphabet back into the plain one and restores the padding that tokens leave out,
// as the decoder takes only whole groups of four. A part of 22 characters gets two '=', decodes to
// 18 bytes, and loses the two trailing zeros to give 16. Stripping zeros suits JSON text, which
// doesn't end in them.
std::string Base64UrlDecoded(std::string part) {
  for (char& c : part) {
    if (c == '-') c = '+';
    if (c == '_') c = '/';
  }
  while (part.size() % 4)
    part += '=';
  std::string out(part.size(), '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(part.data()),
                          static_cast<int>(part.size()));
  if (n < 0) return "";
  out.resize(static_cast<std::size_t>(n));
  while (!out.empty() && out.back() == '\0')
    out.pop_back();  // the decoder counts the padding as bytes
  return out;
}

TEST(RestDocumentDatabaseTest, EveryRequestCarriesThePlayersUnsignedToken) {
  StandIn s;
  s.reply.body = R"({"name": "projects/my-game/databases/(default)/documents/players/p7",
                     "updateTime": "2026-01-01T00:00:00Z"})";
  engine::CurlWebClient web;
  RestDocumentDatabase db(web, s.server.Url("/"), "my-game", "p7");
  const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch())
                          .count();
  auto r = AwaitWeb(web, db.Get({"players", "p7"}));
  ASSERT_TRUE(r.status.ok()) << Show(r.status);
  EXPECT_EQ(r.document.id, "p7");
  ASSERT_EQ(s.seen.size(), 1u);
  EXPECT_EQ(s.seen[0].path, "/v1/projects/my-game/databases/(default)/documents/players/p7");

  const std::string auth = s.seen[0].headers["authorization"];
  ASSERT_TRUE(auth.starts_with("Bearer ")) << auth;
  const std::string token = auth.substr(7);
  // In "aaa.bbb." the dots are at 3 and 7, and 7 is the last index, so the third part is empty.
  // Without a first dot, dot1 + 1 wraps round to 0 and the second search fails as well, so one
  // check of dot2 covers both.
  const std::size_t dot1 = token.find('.'), dot2 = token.find('.', dot1 + 1);
  ASSERT_NE(dot2, std::string::npos) << token;
  EXPECT_EQ(dot2, token.size() - 1) << "the signature part is empty";
  auto header = engine::ParseJsonText(Base64UrlDecoded(token.substr(0, dot1)), nullptr);
  auto claims =
      engine::ParseJsonText(Base64UrlDecoded(token.substr(dot1 + 1, dot2 - dot1 - 1)), nullptr);
  ASSERT_TRUE(header && claims) << token;
  EXPECT_EQ((*header)["alg"], "none");
  EXPECT_EQ((*claims)["sub"], "p7");
  EXPECT_EQ((*claims)["user_id"], "p7");
  EXPECT_EQ((*claims)["aud"], "my-game");
  EXPECT_EQ((*claims)["iss"], "https://securetoken.google.com/my-game");
  const std::int64_t iat = (*claims)["iat"];
  EXPECT_GE(iat, before);
  EXPECT_LE(iat, before + 60);
  EXPECT_EQ((*claims)["exp"].get<std::int64_t>(), iat + 3600);
}

TEST(RestDocumentDatabaseTest, AnAnswerCompletesItsTaskOnlyInThePollOfTheWebClient) {
  StandIn s;
  s.reply.status = 404;
  engine::CurlWebClient web;
  RestDocumentDatabase db(web, s.server.Url("/"), "my-game", "p7");
  auto task = db.Get({"players", "p7"});
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Waits for the request to reach the server without polling the web client. The lock is released
  // on each turn, or the handler could never add the request. The pause after the loop gives the
  // answer time to arrive, so that an early completion would show.
  while (std::chrono::steady_clock::now() < until) {
    std::lock_guard lock(s.mutex);
    if (!s.seen.empty()) break;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(task.done()) << "answers wait for the main thread";
  EXPECT_EQ(AwaitWeb(web, task).status.code, Code::NotFound);
}

TEST(RestDocumentDatabaseTest, AnAnswerThatIsNoSuccessBecomesItsStatus) {
  struct Case {
    int status;
    const char* body;
    Code code;
    const char* message;  // a part of the status's message
  };
  // The error's own status decides where there is one: two rows share HTTP 400 or 401 style errors
  // but get their code from the body, while an empty 404 falls back on the number. The newline
  // that opens the 403 message is gone from the expected text. The last three rows show that HTTP
  // 200 alone is no success.
  const Case cases[] = {
      {403,
       R"({"error":{"code":403,"message":"\nfalse for 'update' @ L6","status":"PERMISSION_DENIED"}})",
       Code::PermissionDenied, "HTTP 403 PERMISSION_DENIED: false for 'update' @ L6"},
      {409, R"({"error":{"code":409,"message":"exists","status":"ALREADY_EXISTS"}})",
       Code::AlreadyExists, "exists"},
      {400, R"({"error":{"code":400,"message":"old","status":"FAILED_PRECONDITION"}})",
       Code::FailedPrecondition, "old"},
      {401, R"({"error":{"code":401,"message":"who?","status":"UNAUTHENTICATED"}})",
       Code::Unauthenticated, "who?"},
      {404, "", Code::NotFound, "HTTP 404"},
      {500, "database down", Code::Failed, "HTTP 500: database down"},
      {503, "<html>busy</html>", Code::Unavailable, "busy"},
      {200, "not json", Code::BadReply, "not JSON"},
      {200, R"({"name": "x/players/p7", "fields": {"m": {"mapValue": {}}}})", Code::BadReply,
       "mapValue"},
      {200, R"({"fields": {}})", Code::BadReply, "without a name"},
  };
  for (const Case& c : cases) {
    StandIn s;
    s.reply.status = c.status;
    s.reply.body = c.body;
    engine::CurlWebClient web;
    RestDocumentDatabase db(web, s.server.Url("/"), "my-game", "p7");
    auto r = AwaitWeb(web, db.Get({"players", "p7"}));
    EXPECT_EQ(r.status.code, c.code) << c.status << " " << c.body << ": " << Show(r.status);
    EXPECT_NE(r.status.message.find(c.message), std::string::npos) << r.status.message;
  }

  int port;
  {
    // The server is gone at the end of this block, so the request below goes to a port where it no
    // longer listens.
    StandIn gone;
    port = gone.server.port();
  }
  engine::CurlWebClient web;
  RestDocumentDatabase db(web, "http://127.0.0.1:" + std::to_string(port), "my-game", "p7");
  auto r = AwaitWeb(web, db.Get({"players", "p7"}));
  EXPECT_EQ(r.status.code, Code::Unavailable) << Show(r.status);
}

TEST(RestDocumentDatabaseTest, AQueryKeepsItsReadableResultsAndCountsTheOthers) {
  StandIn s;
  // Of the four elements, a and c are readable, b holds a type the reader refuses and is counted,
  // and the last has no document and counts as neither. One bad document therefore doesn't fail
  // the query.
  s.reply.body = R"([
    {"document": {"name": "p/players/a", "fields": {"n": {"integerValue": "1"}}}, "readTime": "t"},
    {"document": {"name": "p/players/b", "fields": {"n": {"timestampValue": "2026-01-01T00:00:00Z"}}}},
    {"document": {"name": "p/players/c", "fields": {"n": {"integerValue": "3"}}}},
    {"readTime": "t", "done": true}
  ])";
  engine::CurlWebClient web;
  RestDocumentDatabase db(web, s.server.Url("/"), "my-game", "p7");
  auto r = AwaitWeb(web, db.RunQuery({"players", {}, {{"n", false}}, 5}));
  ASSERT_TRUE(r.status.ok()) << Show(r.status);
  ASSERT_EQ(r.documents.size(), 2u);
  EXPECT_EQ(r.documents[0].id, "a");
  EXPECT_EQ(r.documents[1].id, "c");
  EXPECT_EQ(r.unreadable, 1);

  // A query's error comes inside an array, unlike the bare object a Get receives, and must still
  // become the status.
  s.reply.body =
      R"([{"error": {"code": 400, "message": "bad index", "status": "FAILED_PRECONDITION"}}])";
  auto failed = AwaitWeb(web, db.RunQuery({"players", {}, {}, {}}));
  EXPECT_EQ(failed.status.code, Code::FailedPrecondition) << Show(failed.status);
  EXPECT_TRUE(failed.documents.empty());
}

TEST(RestDocumentDatabaseTest, NothingIsSentWithoutAPlayerToAnotherHostOrForABadProject) {
  struct Case {
    const char* host;
    const char* project;
    const char* player;
    Code code;
  };
  // Each row spoils one thing only: no player, a slash in the project, a slash in the player, or a
  // host that is not this machine. A slash in the project would add a part to the request's path.
  const Case cases[] = {
      {"http://127.0.0.1:9", "my-game", "", Code::Unauthenticated},
      {"http://127.0.0.1:9", "my/game", "p7", Code::InvalidArgument},
      {"http://127.0.0.1:9", "my-game", "p/7", Code::InvalidArgument},
      {"http://example.com", "my-game", "p7", Code::Unavailable},
  };
  for (const Case& c : cases) {
    engine::FakeWebClient web;
    RestDocumentDatabase db(web, c.host, c.project, c.player);
    auto get = db.Get({"players", "p7"});
    auto write = db.Create({"players", "p7"}, {});
    auto query = db.RunQuery({"players", {}, {}, {}});
    // Nothing polls the web client here, so the refusals must be complete when the calls return.
    ASSERT_TRUE(get.done() && write.done() && query.done()) << "nothing to wait for";
    for (const DbStatus& s : {get.result().status, write.result().status, query.result().status}) {
      EXPECT_EQ(s.code, c.code) << c.host << " " << c.project << " " << c.player << ": " << Show(s);
      EXPECT_FALSE(s.message.empty());
    }
    EXPECT_TRUE(web.sent.empty());
  }
}

}  // namespace
