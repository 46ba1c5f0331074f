/*
 * Drives sign-in through a fake game service in a booted test game and checks where the outcome
 * lands: the static player id, the backup flag and the save. Reload boots the shop again within
 * the same process, so what the earlier sign-in left behind decides what the next start does. The
 * last test leaves the game out and checks that the file-backed LocalGameService finds its id
 * again.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "services/GPManager.h"
#include "services/MenuGeneralSettings.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// Reloads "Loading" (as a language change or a restore does) and runs until the shop is back.
void Reload(TestGame& game) {
  engine::Scenes().LoadScene("Loading");
  // Without this wait the next condition could already hold for the old shop, and the caller would
  // check state from before the reload.
  game.RunUntil([] { return engine::Scenes().activeScene() == "Loading"; }, 1, "the reload");
  game.RunUntil(
      [] { return engine::Scenes().activeScene() == "Sahne" && !GM::loading && GM::kasiyerler[0]; },
      10, "the shop to boot again");
}

TEST(GPManagerTest, ASuccessfulSignInPublishesTheIdAndSwitchesTheBackupOn) {
  TestGame game;
  game.LaunchToShop();
  EXPECT_EQ(game.gameService().signInCalls, 0) << "no sign-in at the first start";
  GPManager::Connectagain();
  EXPECT_EQ(game.gameService().initializeCalls, 1);
  EXPECT_EQ(game.gameService().signInCalls, 1);
  EXPECT_EQ(GM::UserUniqueid, "g07734");
  EXPECT_TRUE(MenuGeneralSettings::Cloudacilmistir);
  EXPECT_TRUE(game.save().Load<bool>("Cloudacilmis"));
  EXPECT_EQ(game.save().Load<int>("ilkcloudbilgisi"), 1);

  // The next start of the application: the service has to sign in again, and does by itself.
  game.gameService().signedInNow = false;
  Reload(game);
  // One call came from Connectagain, the second from the reload itself.
  EXPECT_EQ(game.gameService().signInCalls, 2);
  EXPECT_EQ(GM::UserUniqueid, "g07734");
}

TEST(GPManagerTest, AFailedSignInClearsTheIdAndStopsTheSignInAtStart) {
  TestGame game;
  game.gameService().answer = engine::FakeGameService::Answer::Fail;
  game.LaunchToShop();
  // A non-empty id beforehand, so that the empty one below proves the failure cleared it.
  GM::UserUniqueid = "left over";
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  GPManager::Connectagain();
  engine::Log::SetSink({});
  EXPECT_TRUE(GM::UserUniqueid.empty());
  EXPECT_FALSE(MenuGeneralSettings::Cloudacilmistir);
  EXPECT_FALSE(game.save().Exists("Cloudacilmis"));
  EXPECT_EQ(game.save().Load<int>("ilkcloudbilgisi"), 0);
  Reload(game);
  // The count stays at the one call made by Connectagain.
  EXPECT_EQ(game.gameService().signInCalls, 1) << "the next start does not try again";
}

TEST(GPManagerTest, AnAlreadySignedInPlayerGetsTheIdBackAfterEveryReload) {
  TestGame game;
  game.gameService().signedInNow = true;
  game.LaunchToShop();
  EXPECT_EQ(GM::UserUniqueid, "g07734");
  Reload(game);
  EXPECT_EQ(GM::UserUniqueid, "g07734") << "the loading scene cleared it; the service gave it back";
  EXPECT_EQ(game.gameService().signInCalls, 0) << "no new sign-in request";
  EXPECT_EQ(game.save().Load<int>("ilkcloudbilgisi"), 0) << "nothing is written for it";
}

TEST(GameServiceTest, TheDesktopStandInKeepsOneLocalPlayerId) {
  TempDir dir;
  std::string first;
  {
    // The block ends this service before the second one opens the same path, so a matching id must
    // come from the file.
    engine::LocalGameService service(dir.path() / "player-id");
    EXPECT_FALSE(service.signedIn());
    service.SignIn().Then([&](const engine::SignInResult& r) {
      EXPECT_TRUE(r.success);
      first = r.playerId;
    });
    EXPECT_TRUE(service.signedIn());
    EXPECT_EQ(service.playerId(), first);
  }
  EXPECT_EQ(first.size(), 32u);
  engine::LocalGameService again(dir.path() / "player-id");
  again.SignIn().Then([&](const engine::SignInResult& r) { EXPECT_EQ(r.playerId, first); });
}

}  // namespace
