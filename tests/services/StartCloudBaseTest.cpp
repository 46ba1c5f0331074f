/*
 * Checks what the cloud start-up leaves behind for each result of the dependency check. The
 * fixture builds a game with a chosen status, collects its log and launches the shop; the tests
 * then read the static db and app handles and the backend's subscription. The last test asks the
 * desktop backend directly, with no game around it.
 */
#include <gtest/gtest.h>

#include "scenes/GameStatics.h"
#include "services/StartCloudBase.h"
#include "tests/support/TestGame.h"

namespace {

using engine::DependencyStatus;
using engine::LogLevel;

struct Line {
  LogLevel level;
  // An owned copy, because the sink receives a view that need not outlive the call.
  std::string text;
};

class StartCloudBaseTest : public ::testing::Test {
 protected:
  void Start(DependencyStatus status) {
    TestGame::Setup setup;
    setup.backend = status;
    game = std::make_unique<TestGame>(setup);
    // Installed before the launch, since the dependency result is logged while the shop starts and
    // would be missed otherwise.
    engine::Log::SetSink([this](LogLevel level, std::string_view text) {
      lines.push_back({level, std::string(text)});
    });
    game->LaunchToShop();
  }
  // The level must match exactly but the text only in part, so a message logged at the wrong level
  // counts as not logged.
  bool Logged(LogLevel level, std::string_view part) const {
    for (const Line& l : lines)
      if (l.level == level && l.text.find(part) != std::string::npos) return true;
    return false;
  }

  std::unique_ptr<TestGame> game;
  std::vector<Line> lines;
};

TEST_F(StartCloudBaseTest, APassedCheckHoldsTheDatabaseAndLogsPushEventsWithoutTheToken) {
  Start(DependencyStatus::Available);
  EXPECT_EQ(game->backend().checks, 1);
  ASSERT_TRUE(StartCloudBase::db);
  EXPECT_EQ(StartCloudBase::db->host, "http://127.0.0.1:8080");
  EXPECT_EQ(StartCloudBase::db->project, "brellik-test");
  ASSERT_TRUE(StartCloudBase::app);
  EXPECT_EQ(StartCloudBase::app->project, "brellik-test");
  ASSERT_TRUE(game->backend().subscribed());

  game->backend().DeliverToken("fcm-secret-token-4711");
  game->backend().DeliverMessage({"sender-205"});
  EXPECT_TRUE(Logged(LogLevel::Info, "received a registration token"));
  EXPECT_TRUE(Logged(LogLevel::Info, "Received a new message from: sender-205"));
  // Searches every collected line at every level: the arrival of a token may be logged, its value
  // may not.
  for (const Line& l : lines)
    EXPECT_EQ(l.text.find("fcm-secret-token-4711"), std::string::npos) << l.text;
}

TEST_F(StartCloudBaseTest, AFailedCheckLeavesTheDatabaseEmptyAndNamesTheStatus) {
  struct Case {
    DependencyStatus status;
    LogLevel level;
    const char* name;
  };
  for (const Case& c : {Case{DependencyStatus::Unavailable, LogLevel::Error, "Unavailable"},
                        Case{DependencyStatus::NotConfigured, LogLevel::Info, "NotConfigured"}}) {
    SCOPED_TRACE(c.name);
    // Old lines are dropped and the old game destroyed before the statics are reset, so neither
    // log nor handles from the first status can satisfy the second.
    lines.clear();
    game.reset();
    ResetGameStatics();
    Start(c.status);
    EXPECT_FALSE(StartCloudBase::db);
    EXPECT_FALSE(StartCloudBase::app);
    EXPECT_FALSE(game->backend().subscribed());
    EXPECT_TRUE(Logged(c.level, std::string("dependencies: ") + c.name)) << c.name;
  }
}

TEST(LocalBackendTest, TheDesktopCheckPassesWhenTheSettingsNameTheDatabase) {
  const auto answer = [](std::string host, std::string project) {
    engine::LocalBackend backend(std::move(host), std::move(project));
    return backend.CheckAndFixDependencies().result();
  };
  // A host without a project is not enough; with either test pair that lacks one the answer is
  // NotConfigured, not an error.
  EXPECT_EQ(answer("https://docs.example", "brellik"), DependencyStatus::Available);
  EXPECT_EQ(answer("https://docs.example", ""), DependencyStatus::NotConfigured);
  EXPECT_EQ(answer("", ""), DependencyStatus::NotConfigured);
  engine::LocalBackend backend("https://docs.example", "brellik");
  EXPECT_EQ(backend.DefaultDatabase().host, "https://docs.example");
  EXPECT_EQ(backend.DefaultDatabase().project, "brellik");
}

}  // namespace
