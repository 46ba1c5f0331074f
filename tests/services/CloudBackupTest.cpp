#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "services/GPManager.h"
#include "services/MenuGeneralSettings.h"
#include "services/RateEnabler.h"
#include "services/TavkCloud.h"
#include "services/VornikCloud.h"
#include "tests/support/CloudScriptServer.h"
#include "tests/support/RealTimeWait.h"
#include "tests/support/SaveBytes.h"

namespace {

using GM = GameManager;

TestGame::Setup ConfiguredFor(const CloudScriptServer& server) {
  TestGame::Setup setup;
  setup.settings.Set("cloud.host", server.Host());
  setup.settings.Set("cloud.apiKey", CloudScriptServer::kApiKey);
  return setup;
}

bool Shown(const engine::Handle<engine::Object>& o) {
  return o && o->activeInHierarchy();
}

// The real game with the cloud backup configured against the local script server: the shop is
// open, and the player signs in from the cloud switch.
class CloudBackupTest : public ::testing::Test {
 protected:
  void SignedInShop() {
    game.LaunchToShop();
    GPManager::Connectagain();
    ASSERT_EQ(GM::UserUniqueid, "g07734");
    ASSERT_TRUE(MenuGeneralSettings::Cloudacilmistir);
  }
  std::string User() const { return VornikCloud::UserField("User", "g07734"); }

  // Brings the periodic check forward and waits until it has ended.
  void Check() {
    TavkCloud::timer = 249.9f;
    RunUntilAnswered(
        game, [] { return TavkCloud::timer < 249 && !TavkCloud::CheckRunning(); },
        "the cloud check to end");
  }

  // The settings page's cloud part, as its page builder lays it out.
  MenuGeneralSettings& Page() {
    if (page_) return *page_;
    engine::Object* root = engine::NewObject("SettingsPage");
    auto* m = root->AddComponent<MenuGeneralSettings>();
    m->_cloudacik = engine::NewObject("CloudOn", root);
    m->_cloudkapali = engine::NewObject("CloudOff", root);
    engine::Object* icon = engine::NewObject("UploadIcon", root);
    engine::NewObject("Spinner", icon);
    engine::NewObject("Text", icon)->SetActive(false);
    icon->SetActive(false);
    m->_dataloadingicon = icon;
    engine::Object* panel = engine::NewObject("DataRecovery", root);
    panel->SetActive(false);
    m->_veriKurtarmaPage = panel;
    m->_verilerYazilari = engine::NewObject("Texts", panel);
    m->_veriKurtarmaLoading = engine::NewObject("Loading", panel);
    m->_kurtarilacakVeriYok = engine::NewObject("UpToDate", panel);
    m->_baglantiHatasi = engine::NewObject("ConnectionError", panel)->AddComponent<engine::Label>();
    m->_rateEnabler = engine::NewObject("RateGate", root)->AddComponent<RateEnabler>();
    page_ = m;
    game.Advance(TestGame::kFrame);  // Start
    return *m;
  }
  bool ConnectionErrorShown() {
    return page_ && page_->_baglantiHatasi &&
           page_->_baglantiHatasi->gameObject()->activeInHierarchy();
  }

  CloudScriptServer server;
  TestGame game{ConfiguredFor(server)};

 private:
  engine::Handle<MenuGeneralSettings> page_;
};

TEST_F(CloudBackupTest, EqualCountersNeitherUploadNorRestore) {
  SignedInShop();
  server.Store(User(), "1", "the same play time");
  Check();
  EXPECT_EQ(server.CountOf("getTimestamp"), 1);
  EXPECT_EQ(server.CountOf("putFile"), 0);

  MenuGeneralSettings& page = Page();
  page.OpenCloudPage();
  page.DownloadMyData();
  RunUntilAnswered(
      game, [&] { return Shown(page._kurtarilacakVeriYok); }, "the up-to-date message");
  EXPECT_FALSE(Shown(page._veriKurtarmaLoading));
  EXPECT_FALSE(Shown(page._verilerYazilari));
  EXPECT_EQ(server.CountOf("getFile"), 0);
  EXPECT_EQ(engine::Scenes().activeScene(), "Sahne");
}

TEST_F(CloudBackupTest, ALowerServerCounterUploadsTheSaveFileAsAMultipartForm) {
  SignedInShop();
  server.Store(User(), "11", "an older backup");
  VornikCloud::OynadigiTumZamanSaniyesi = 12;
  Check();
  auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Kind(), "getTimestamp");
  ASSERT_EQ(seen[1].Kind(), "putFile");
  EXPECT_EQ(game.save().Load<std::string>("OynadigiTumZamanSaniyesi"), "12")
      << "the counter is saved before the check";

  const std::string type = seen[1].raw.contentType;
  ASSERT_TRUE(type.starts_with("multipart/form-data; boundary=")) << type;
  const std::string b = "--" + type.substr(type.find('=') + 1);
  auto field = [&](const std::string& name, const std::string& value) {
    return b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  };
  const std::string file = AsText(game.save().ReadRaw());
  const std::string expected =
      field("apiKey", CloudScriptServer::kApiKey) + field("putFile", "tavkpac.vornik") +
      field("timestamp", "12") + field("user", User()) + b +
      "\r\nContent-Disposition: form-data; name=\"data\"; filename=\"data.dat\"\r\n"
      "Content-Type: multipart/form-data\r\n\r\n" +
      file + "\r\n" + b + "--\r\n";
  EXPECT_EQ(seen[1].raw.body, expected);
  EXPECT_EQ(User().size(), 40u);
  EXPECT_EQ(server.CounterOf(User()), "12");
  EXPECT_EQ(server.FileOf(User()), file);

  Check();
  EXPECT_EQ(server.CountOf("putFile"), 1) << "the server is level now";
}

TEST_F(CloudBackupTest, CounterRepliesDecideTheUpload) {
  SignedInShop();
  struct Case {
    std::string reply;
    std::int64_t local;
    bool uploads;
  };
  for (const Case& c : {Case{"12.7", 12, false}, Case{"12.7", 13, true}, Case{"", 1, true},
                        Case{"abc", 50, false}}) {
    SCOPED_TRACE("\"" + c.reply + "\" against " + std::to_string(c.local));
    CloudScriptServer::Faults faults;
    faults.counterReply = c.reply;
    server.SetFaults(faults);
    VornikCloud::OynadigiTumZamanSaniyesi = c.local;
    const int before = server.CountOf("putFile");
    Check();
    EXPECT_EQ(server.CountOf("putFile") - before, c.uploads ? 1 : 0);
  }
}

TEST_F(CloudBackupTest, AFailedCounterRequestEndsTheCheckWithoutAnUpload) {
  SignedInShop();
  for (const char* body : {"database down", ""}) {
    SCOPED_TRACE(body);
    CloudScriptServer::Faults faults;
    faults.status = 500;
    faults.errorBody = body;
    server.SetFaults(faults);
    std::vector<std::string> errors;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    Check();
    engine::Log::SetSink({});
    EXPECT_EQ(server.CountOf("putFile"), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], std::string("cloud check: ") +
                             (*body ? body : "Server returned 500 error with no message"));
  }
}

TEST_F(CloudBackupTest, AHigherServerCounterRestoresTheBackupAndRestartsTheGame) {
  SignedInShop();
  engine::Handle<GameManager> oldManager = engine::TheWorld().FindObjectOfType<GameManager>();
  const auto backup = EditedSave(game.save().ReadRaw(), [](engine::SaveStore& s) {
    s.Set("Para", "777777");
    s.Set("CRYSTAL", 55);
    s.Set("OynadigiTumZamanSaniyesi", "40");
  });
  server.Store(User(), "40", AsText(backup));

  bool downloaded = false;
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
    downloaded = downloaded || line.find("passed its check") != std::string_view::npos;
  });
  MenuGeneralSettings& page = Page();
  page.OpenCloudPage();
  page.DownloadMyData();
  RunUntilAnswered(
      game, [&] { return downloaded; }, "the backup to download");
  engine::Log::SetSink({});
  EXPECT_TRUE(Shown(page._veriKurtarmaLoading));

  // Between the download and the reload the old game still saves what it holds, and a check
  // falls due: none of it may reach the restored file.
  ASSERT_TRUE(oldManager);
  oldManager->timekazanchesapla = 30.5f;
  GM::Para = 1234;
  game.runtime().SetPaused(true);
  game.runtime().SetPaused(false);
  TavkCloud::timer = 250.5f;

  game.RunUntil([] { return engine::Scenes().activeScene() == "Loading"; }, 2, "the reload");
  EXPECT_FALSE(oldManager) << "the old scene is gone";
  game.RunUntil([] { return engine::Scenes().activeScene() == "Sahne"; }, 5, "the main scene");
  EXPECT_EQ(server.CountOf("getTimestamp"), 1) << "no check ran during the restore";
  EXPECT_EQ(server.CountOf("getFile"), 1);
  EXPECT_EQ(GM::Para, 777777);
  EXPECT_EQ(GM::Crystal, 55);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 40);
  EXPECT_EQ(game.save().Load<std::string>("Para"), "777777");
  EXPECT_EQ(GM::UserUniqueid, "g07734") << "the signed-in player's id is back after the reload";
  EXPECT_EQ(game.gameService().signInCalls, 1) << "without a new sign-in request";

  RunUntilAnswered(
      game, [&] { return server.CountOf("getTimestamp") == 2 && !TavkCloud::CheckRunning(); },
      "the check that was held back");
  EXPECT_EQ(server.CountOf("putFile"), 0) << "the restored counter equals the server's";
  EXPECT_FALSE(TavkCloud::Paused());
}

TEST_F(CloudBackupTest, AFailedRestoreSaysConnectionErrorAndKeepsTheGameAsItIs) {
  SignedInShop();
  engine::Handle<GameManager> manager = engine::TheWorld().FindObjectOfType<GameManager>();
  const auto local = game.save().ReadRaw();
  const auto otherPlayers = EditedSave(local, [](engine::SaveStore& s) {
    s.Set("OynadigiTumZamanSaniyesi", "3");
    s.Set("Para", "5");
  });
  const std::string html = "<!DOCTYPE html><html><body>Please sign in to the Wi-Fi</body></html>";
  struct Case {
    const char* what;
    int status;
    std::string counter;
    std::string file;
  };
  for (const Case& c : {
           Case{"the counter request fails", 500, "40", AsText(local)},
           Case{"the counter is not a number", 200, "abc", AsText(local)},
           Case{"an empty download", 200, "40", ""},
           Case{"an HTML page", 200, "40", html},
           Case{"a truncated database", 200, "40", AsText(local).substr(0, local.size() / 2)},
           Case{"someone else's file", 200, "40", AsText(otherPlayers)},
       }) {
    SCOPED_TRACE(c.what);
    CloudScriptServer::Faults faults;
    faults.status = c.status;
    faults.counterReply = c.counter;
    faults.fileReply = c.file;
    server.SetFaults(faults);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    MenuGeneralSettings& page = Page();
    page.OpenCloudPage();
    page.DownloadMyData();
    RunUntilAnswered(
        game, [&] { return ConnectionErrorShown(); }, "the connection error");
    game.Advance(2);
    engine::Log::SetSink({});
    EXPECT_EQ(page._baglantiHatasi->text, "Connection error");
    EXPECT_FALSE(Shown(page._veriKurtarmaLoading));
    EXPECT_FALSE(Shown(page._kurtarilacakVeriYok));
    EXPECT_TRUE(manager) << "the game was not reloaded";
    EXPECT_EQ(engine::Scenes().activeScene(), "Sahne");
    EXPECT_EQ(game.save().Load<std::string>("OynadigiTumZamanSaniyesi"), "1");
    EXPECT_EQ(game.save().Load<int>("CRYSTAL"), 0);
    EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 1);
    EXPECT_FALSE(TavkCloud::Paused());
    page.CloseCloudPage();
    EXPECT_FALSE(ConnectionErrorShown());
  }
  EXPECT_EQ(server.CountOf("putFile"), 0);
}

TEST_F(CloudBackupTest, TheUploadButtonChecksAboutASecondLater) {
  SignedInShop();
  MenuGeneralSettings& page = Page();
  page.UploaddMyData();
  EXPECT_EQ(TavkCloud::timer, 249);
  EXPECT_TRUE(Shown(page._dataloadingicon));
  EXPECT_TRUE(page._dataloadingicon->GetChild(1)->activeSelf());
  RunUntilAnswered(
      game, [&] { return server.CountOf("putFile") == 1 && !TavkCloud::CheckRunning(); },
      "the upload");
  game.Advance(TestGame::kFrame);
  EXPECT_FALSE(Shown(page._dataloadingicon)) << "hidden once its check has run";
  EXPECT_EQ(server.CounterOf(User()), "1") << "an empty server copy counts 0";
}

TEST_F(CloudBackupTest, TheCloudSwitchSignsInAndSwitchesTheBackupOn) {
  game.LaunchToShop();
  MenuGeneralSettings& page = Page();
  EXPECT_TRUE(Shown(page._cloudkapali));
  EXPECT_FALSE(Shown(page._cloudacik));
  page.Cloudacilsin();
  EXPECT_EQ(game.gameService().signInCalls, 1);
  EXPECT_EQ(GM::UserUniqueid, "g07734");
  EXPECT_EQ(TavkCloud::timer, 245);
  EXPECT_TRUE(Shown(page._cloudacik));
  EXPECT_FALSE(Shown(page._cloudkapali));
  EXPECT_TRUE(game.save().Load<bool>("Cloudacilmis"));
  EXPECT_FALSE(RateEnabler::bugunactik) << "the rating prompt waits for 30 periods of play";
  RunUntilAnswered(
      game, [&] { return server.CountOf("putFile") == 1 && !TavkCloud::CheckRunning(); },
      "the first backup");
}

TEST_F(CloudBackupTest, TheCloudSwitchWithoutASignInOnlyAsksForOne) {
  game.gameService().answer = engine::FakeGameService::Answer::Fail;
  game.LaunchToShop();
  VornikCloud::OynadigiTumZamanSaniyesi = 31;
  MenuGeneralSettings& page = Page();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  page.Cloudacilsin();
  engine::Log::SetSink({});
  EXPECT_EQ(game.gameService().signInCalls, 1);
  EXPECT_TRUE(GM::UserUniqueid.empty());
  EXPECT_NE(TavkCloud::timer, 245);
  EXPECT_TRUE(Shown(page._cloudkapali));
  EXPECT_FALSE(game.save().Exists("Cloudacilmis"));
  EXPECT_EQ(game.save().Load<int>("ilkcloudbilgisi"), 0);
  EXPECT_TRUE(RateEnabler::bugunactik) << "past 30 periods the switch arms the rating prompt";
}

TEST_F(CloudBackupTest, WithoutASignInTheTimerStillTurnsAndNothingIsSent) {
  game.LaunchToShop();
  MenuGeneralSettings::Cloudacilmistir = true;
  TavkCloud::timer = 249;
  game.Advance(2);
  EXPECT_LT(TavkCloud::timer, 2);
  game.Advance(250);
  EXPECT_LT(TavkCloud::timer, 2);
  game.Advance(5);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CloudBackupTest, APausedCheckWaitsAndARunningOneDoesNotUpload) {
  SignedInShop();
  {
    TavkCloud::Pause pause;
    TavkCloud::timer = 251;
    game.Advance(3);
    EXPECT_EQ(TavkCloud::timer, 251) << "the timer stands still";
    EXPECT_EQ(server.RequestCount(), 0u);
  }
  CloudScriptServer::Faults slow;
  slow.delaySeconds = 0.3;
  server.SetFaults(slow);
  game.Advance(TestGame::kFrame);
  ASSERT_TRUE(TavkCloud::CheckRunning());
  {
    TavkCloud::Pause pause;
    RunUntilAnswered(
        game, [] { return !TavkCloud::CheckRunning(); }, "the running check");
  }
  EXPECT_EQ(server.CountOf("getTimestamp"), 1);
  EXPECT_EQ(server.CountOf("putFile"), 0) << "no upload while the save file is being replaced";
}

TEST(CloudBackupOffTest, WithoutAHostTheBackupStaysOffAndTheGamePlaysOn) {
  TestGame game;
  game.LaunchToShop();
  GPManager::Connectagain();
  ASSERT_FALSE(GM::UserUniqueid.empty());
  TavkCloud::timer = 249;
  game.Advance(2);
  EXPECT_LT(TavkCloud::timer, 2);
  EXPECT_FALSE(TavkCloud::CheckRunning());

  engine::Object* root = engine::NewObject("SettingsPage");
  auto* page = root->AddComponent<MenuGeneralSettings>();
  page->_veriKurtarmaLoading = engine::NewObject("Loading", root);
  page->_baglantiHatasi = engine::NewObject("ConnectionError", root)->AddComponent<engine::Label>();
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  page->DownloadMyData();
  engine::Log::SetSink({});
  EXPECT_TRUE(page->_baglantiHatasi->gameObject()->activeSelf());
  EXPECT_EQ(page->_baglantiHatasi->text, "Connection error");
  game.Advance(31);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 2) << "the shop ticks on";
}

}  // namespace
