/*
 * Runs the list receiver, the leaderboard and the record sender in a launched game against a local
 * web server whose replies each test scripts. A test builds its server first and hands it to
 * Start, which puts the address and key into the settings before launch. Values shared with the
 * server's handler are atomics or sit behind a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "operations/DataReceiver.h"
#include "operations/OperasyonLeaderboardUI.h"
#include "operations/OperationSQL.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/TestGame.h"

namespace {

constexpr const char* kKey = "script-key-for-tests";

// Record i carries the symbol s<i>, the name P<i> and the reputation 10 * i, so a row can be
// traced to its record: record 1 gives s1, P1 and 10. Zero records give "[]", a valid empty list.
std::string Records(int n) {
  std::string list = "[";
  for (int i = 0; i < n; ++i) {
    if (i > 0) list += ",";
    list += R"({"Symbol":"s)" + std::to_string(i) + R"(","Name":"P)" + std::to_string(i) +
            R"(","Reputation":)" + std::to_string(10 * i) +
            R"(,"Commanders":"1,2,3,4","Weapon_1_Data":"a","Weapon_2_Data":"b",)"
            R"("Weapon_3_Data":"c","Weapon_4_Data":"d","Level":3})";
  }
  return list + "]";
}

// The web prototype's three components in a running game, talking to a local script.
class WebPrototypeTest : public ::testing::Test {
 protected:
  // The server must outlive the game's requests, so tests declare it before calling this. Leaving
  // out the key still sets the host, which makes the key the only difference.
  void Start(const LocalWebServer& server, bool withKey = true) {
    TestGame::Setup setup;
    setup.settings.Set("webproto.host", server.Url("/players.php"));
    if (withKey) setup.settings.Set("webproto.privateKey", kKey);
    game = std::make_unique<TestGame>(setup);
    game->Launch();
    game->Advance(0.1);
    engine::Object* root = engine::NewObject("WebPrototype");
    list = root->AddComponent<OperasyonLeaderboardUI>();
    list->contentPanel = engine::NewObject("Content", root);
  }
  // A receiver that fetches when it starts, with `before` as its earlier list.
  DataReceiver& Fetch(std::vector<webproto::PlayerData> before = {}) {
    auto* r = engine::NewObject("Receiver")->AddComponent<DataReceiver>();
    // The earlier list has to be in place before the game advances, since the fetch begins when
    // the component starts. The answer count also rises for failed replies, or the wait would not
    // end in the failure test.
    r->playerDataList = std::move(before);
    RunUntilAnswered(
        *game, [r] { return r->answers > 0; }, "the script's list");
    return *r;
  }
  std::unique_ptr<TestGame> game;
  OperasyonLeaderboardUI* list = nullptr;
};

TEST_F(WebPrototypeTest, TheListGetsOneRowPerRecord) {
  std::atomic<int> count{0};
  LocalWebServer server([&](const LocalWebServer::Request&) {
    return LocalWebServer::Reply{200, Records(count), "application/json"};
  });
  Start(server);
  // The same list is filled three times. Expecting n children, and not the running total of 3 at
  // the end, shows that old rows are replaced.
  for (const int n : {0, 1, 2}) {
    count = n;
    DataReceiver& r = Fetch();
    ASSERT_EQ(r.playerDataList.size(), static_cast<std::size_t>(n));
    list->PopulateLeaderboard(r.playerDataList);
    game->Advance(0.1);
    ASSERT_EQ(list->contentPanel->childCount(), n);
    if (n == 2) {
      const auto* row = list->contentPanel->GetChild(1)->GetComponent<engine::Label>();
      EXPECT_EQ(row->text, "Symbol: s1, Name: P1, Reputation: 10");
      // With rich text off, tags inside a received name appear as plain characters.
      EXPECT_FALSE(row->richText);
    }
  }
}

TEST_F(WebPrototypeTest, AFailedOrUnreadableReplyChangesNothing) {
  std::atomic<int> kind{0};
  LocalWebServer server([&](const LocalWebServer::Request&) {
    // The replies fail in different ways: a server error, a number where a name belongs, an object
    // with a repeated key in place of a list, and a good list with a stray character after it.
    switch (kind.load()) {
      case 0:
        return LocalWebServer::Reply{500, "down"};
      case 1:
        return LocalWebServer::Reply{200, "[{\"Name\": 5}]"};
      case 2:
        return LocalWebServer::Reply{200, "{\"a\":1,\"a\":2}"};
      default:
        return LocalWebServer::Reply{200, Records(1) + "x"};
    }
  });
  Start(server);
  for (int k = 0; k < 4; ++k) {
    kind = k;
    webproto::PlayerData earlier;
    earlier.Name = "Earlier";
    DataReceiver& r = Fetch({earlier});
    ASSERT_EQ(r.playerDataList.size(), 1u) << k;
    // The size alone proves nothing for the last reply, which also holds one record. Only the name
    // tells the earlier entry from P0.
    EXPECT_EQ(r.playerDataList[0].Name, "Earlier") << k;
  }
}

TEST_F(WebPrototypeTest, TheSenderPostsTheRecordWithTheKey) {
  // The mutex and the list come before the server, so they are destroyed after it and its handler
  // never refers to dead objects.
  std::mutex m;
  std::vector<LocalWebServer::Request> got;
  LocalWebServer server([&](const LocalWebServer::Request& r) {
    std::lock_guard lock(m);
    got.push_back(r);
    return LocalWebServer::Reply{200, "ok"};
  });
  Start(server);
  auto* sender = engine::NewObject("Sender")->AddComponent<OperationSQL>();
  sender->playerData.Name = "Ayla";
  sender->playerData.Reputation = 42;
  sender->SendData();
  RunUntilAnswered(
      *game,
      [&] {
        std::lock_guard lock(m);
        return !got.empty();
      },
      "the post");
  // The extra time lets a second post show up, which the exact count would catch. It passes before
  // the lock is taken, as the handler needs the same mutex.
  game->Advance(0.1);
  std::lock_guard lock(m);
  ASSERT_EQ(got.size(), 1u);
  const auto form = ParseForm(got[0]);
  ASSERT_EQ(form.size(), 2u);
  EXPECT_EQ(form[0].name, "private_key");
  EXPECT_EQ(form[0].value, kKey);
  EXPECT_EQ(form[1].name, "player_data");
  EXPECT_NE(form[1].value.find("\"Name\":\"Ayla\""), std::string::npos) << form[1].value;
  EXPECT_NE(form[1].value.find("\"Reputation\":42"), std::string::npos);
}

TEST_F(WebPrototypeTest, WithoutAKeySettingNothingIsSent) {
  std::atomic<int> posts{0};
  LocalWebServer server([&](const LocalWebServer::Request&) {
    ++posts;
    return LocalWebServer::Reply{200, "ok"};
  });
  Start(server, false);
  engine::NewObject("Sender")->AddComponent<OperationSQL>()->SendData();
  // No request can be waited for here, so a fixed stretch of time has to do.
  game->Advance(0.5);
  EXPECT_EQ(posts.load(), 0);
}

}  // namespace
