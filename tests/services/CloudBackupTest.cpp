/*
 * Runs the real game against a local script server to test the cloud backup from button tap to
 * restored save. A timer starts a check at about 250; the check asks for the server's play counter
 * and uploads the save if the local one is higher. The recovery panel goes the other way: it
 * downloads a backup with a higher counter, has it checked, swaps the save and reloads the game.
 * Timer, counters and sign-in state are static and shared with the game, so tests set them only
 * after launching. Network replies take real time, hence RunUntilAnswered instead of a plain
 * advance.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GameManager.h"
#include "core/Lang.h"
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
  // The address is read while the settings are built, so the server must exist before the game
  // that uses it.
  setup.settings.Set("cloud.host", server.Host());
  setup.settings.Set("cloud.apiKey", CloudScriptServer::kApiKey);
  return setup;
}

bool Shown(const engine::Handle<engine::Object>& o) {
  // False for an empty handle and for one whose object is gone; an active object under an inactive
  // parent does not count as shown either.
  return o && o->activeInHierarchy();
}

bool Shown(const engine::Handle<engine::Label>& label) {
  return label && label->gameObject()->activeInHierarchy();
}

// The settings menu's cloud buttons and its data-recovery panel, by the ids a finger taps.
constexpr const char* kMenuButton = "TopButtons/MenuButton";
constexpr const char* kCloseMenu = "Menu/CloseButton";
constexpr const char* kCloudSwitch = "Menu/Cloud/CloudSwitch";
constexpr const char* kUpload = "Menu/Cloud/UploadButton";
constexpr const char* kRecovery = "Menu/Cloud/RecoveryButton";
constexpr const char* kDownload = "Menu/DataRecovery/Window/Texts/DownloadButton";
constexpr const char* kClosePanel = "Menu/DataRecovery/Window/CloseButton";

// Opens the settings menu from the head-up display, as the player does, and returns its
// component.
MenuGeneralSettings& OpenMenu(TestGame& game) {
  EXPECT_TRUE(game.Tap(kMenuButton));
  game.Advance(0.15);  // the page canvas is drawn from its next check on
  auto* menu = engine::TheWorld().FindObjectOfType<MenuGeneralSettings>();
  // A function that returns a reference cannot use ASSERT, so a missing menu is thrown and
  // GoogleTest reports it as the test's failure.
  if (!menu) throw std::runtime_error("the open menu carries no MenuGeneralSettings");
  return *menu;
}

// The real game with the cloud backup configured against the local script server: the shop is
// open and, where a test needs it, the player is signed in to the game service.
class CloudBackupTest : public ::testing::Test {
 protected:
  void SignedInShop() {
    game.LaunchToShop();
    // Signs in through the fake game service. The two assertions pin what the other tests rely on:
    // a known player id, and a backup that is switched on.
    GPManager::Connectagain();
    ASSERT_EQ(GM::UserUniqueid, "g07734");
    ASSERT_TRUE(MenuGeneralSettings::Cloudacilmistir);
  }
  std::string User() const { return VornikCloud::UserField("User", "g07734"); }

  // Brings the periodic check forward and waits until it has ended.
  void Check() {
    // Leaves about a tenth of a second until the check falls due at 250.
    TavkCloud::timer = 249.9f;
    RunUntilAnswered(
        game, [] { return TavkCloud::timer < 249 && !TavkCloud::CheckRunning(); },
        "the cloud check to end");
  }

  // Declared before `game`, whose construction reads the server's address; members are destroyed
  // in reverse, so the server also outlives the game.
  CloudScriptServer server;
  TestGame game{ConfiguredFor(server)};
};

TEST_F(CloudBackupTest, EqualCountersNeitherUploadNorRestore) {
  SignedInShop();
  // A fresh shop has a play counter of 1, so this makes the two sides equal.
  server.Store(User(), "1", "the same play time");
  Check();
  EXPECT_EQ(server.CountOf("getTimestamp"), 1);
  EXPECT_EQ(server.CountOf("putFile"), 0);

  MenuGeneralSettings& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap(kRecovery));
  EXPECT_TRUE(Shown(menu._veriKurtarmaPage));
  ASSERT_TRUE(game.Tap(kDownload));
  RunUntilAnswered(
      game, [&] { return Shown(menu._kurtarilacakVeriYok); }, "the up-to-date message");
  EXPECT_FALSE(Shown(menu._veriKurtarmaLoading));
  EXPECT_FALSE(Shown(menu._verilerYazilari));
  EXPECT_FALSE(Shown(menu._baglantiHatasi));
  // The download button asks for the counter first; with equal counters the file itself is never
  // requested.
  EXPECT_EQ(server.CountOf("getFile"), 0);
  EXPECT_EQ(engine::Scenes().activeScene(), "Sahne");
}

TEST_F(CloudBackupTest, ALowerServerCounterUploadsTheSaveFileAsAMultipartForm) {
  SignedInShop();
  server.Store(User(), "11", "an older backup");
  // One more than the server's 11, which is enough to call for an upload.
  VornikCloud::OynadigiTumZamanSaniyesi = 12;
  Check();
  auto seen = server.Requests();
  // The order is part of the contract: the counter is asked for first, and the file is sent only
  // after the answer.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Kind(), "getTimestamp");
  ASSERT_EQ(seen[1].Kind(), "putFile");
  EXPECT_EQ(game.save().Load<std::string>("OynadigiTumZamanSaniyesi"), "12")
      << "the counter is saved before the check";

  const std::string type = seen[1].raw.contentType;
  ASSERT_TRUE(type.starts_with("multipart/form-data; boundary=")) << type;
  // The client chooses the boundary, so it is taken from the header; in the body each part starts
  // with it after two extra dashes.
  const std::string b = "--" + type.substr(type.find('=') + 1);
  auto field = [&](const std::string& name, const std::string& value) {
    return b + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
  };
  const std::string file = AsText(game.save().ReadRaw());
  // The body is compared byte for byte, so the order of the fields, each line ending and the two
  // dashes after the last boundary all matter.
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

  // The server now holds 12 like the game, so this second check asks for the counter and sends
  // nothing.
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
  // A reply of 12.7 is not below 12 but is below 13. An empty reply counts as 0, so a local 1
  // uploads, while text that is no number blocks the upload even at 50.
  for (const Case& c : {Case{"12.7", 12, false}, Case{"12.7", 13, true}, Case{"", 1, true},
                        Case{"abc", 50, false}}) {
    SCOPED_TRACE("\"" + c.reply + "\" against " + std::to_string(c.local));
    CloudScriptServer::Faults faults;
    faults.counterReply = c.reply;
    server.SetFaults(faults);
    VornikCloud::OynadigiTumZamanSaniyesi = c.local;
    // The server is shared by all cases, so only the difference in its count belongs to this one.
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
    // The sink writes to `errors`, which ends with this round of the loop, so it is removed before
    // anything else can log.
    engine::Log::SetSink({});
    EXPECT_EQ(server.CountOf("putFile"), 0);
    ASSERT_EQ(errors.size(), 1u);
    // An empty body leaves the log with nothing to quote, so a fixed sentence takes its place.
    EXPECT_EQ(errors[0], std::string("cloud check: ") +
                             (*body ? body : "Server returned 500 error with no message"));
  }
}

TEST_F(CloudBackupTest, AHigherServerCounterRestoresTheBackupAndRestartsTheGame) {
  SignedInShop();
  // A handle turns empty when its object is destroyed, which is how the test later sees that the
  // old scene is gone.
  engine::Handle<GameManager> oldManager = engine::TheWorld().FindObjectOfType<GameManager>();
  // Built from the current save so that it passes the backup check; its values differ from the
  // running game's, so it is clear later which of the two was loaded.
  const auto backup = EditedSave(game.save().ReadRaw(), [](engine::SaveStore& s) {
    s.Set("Para", "777777");
    s.Set("CRYSTAL", 55);
    s.Set("OynadigiTumZamanSaniyesi", "40");
  });
  server.Store(User(), "40", AsText(backup));

  bool downloaded = false;
  // The restore goes on by itself after the download, so the log line is used to stop at the
  // moment between the check and the reload.
  engine::Log::SetSink([&](engine::LogLevel, std::string_view line) {
    downloaded = downloaded || line.find("passed its check") != std::string_view::npos;
  });
  engine::Handle<MenuGeneralSettings> menu = &OpenMenu(game);
  ASSERT_TRUE(game.Tap(kRecovery));
  ASSERT_TRUE(game.Tap(kDownload));
  RunUntilAnswered(
      game, [&] { return downloaded; }, "the backup to download");
  engine::Log::SetSink({});
  ASSERT_TRUE(menu);
  EXPECT_TRUE(Shown(menu->_veriKurtarmaLoading));
  EXPECT_FALSE(Shown(menu->_verilerYazilari));

  // Between the download and the reload the old game still saves what it holds, and a check
  // falls due: none of it may reach the restored file.
  ASSERT_TRUE(oldManager);
  oldManager->timekazanchesapla = 30.5f;
  // A save by the old game would now write 1234, so finding 777777 after the reload proves that
  // none got through.
  GM::Para = 1234;
  // Pausing and resuming drives the old game through its saving while the restore is under way.
  game.runtime().SetPaused(true);
  game.runtime().SetPaused(false);
  // Already past 250, so a check would start on the next frame if nothing held it back.
  TavkCloud::timer = 250.5f;

  game.RunUntil([] { return engine::Scenes().activeScene() == "Loading"; }, 2, "the reload");
  EXPECT_FALSE(oldManager) << "the old scene is gone";
  EXPECT_FALSE(menu) << "and its menu with it";
  game.RunUntil([] { return engine::Scenes().activeScene() == "Sahne"; }, 5, "the main scene");
  // The one counter request is the one the download button made.
  EXPECT_EQ(server.CountOf("getTimestamp"), 1) << "no check ran during the restore";
  EXPECT_EQ(server.CountOf("getFile"), 1);
  EXPECT_EQ(GM::Para, 777777);
  EXPECT_EQ(GM::Crystal, 55);
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 40);
  // The value is read from the save as well as from the running game, so a late write that changed
  // only the file would be noticed.
  EXPECT_EQ(game.save().Load<std::string>("Para"), "777777");
  EXPECT_EQ(GM::UserUniqueid, "g07734") << "the signed-in player's id is back after the reload";
  EXPECT_EQ(game.gameService().signInCalls, 1) << "without a new sign-in request";

  // The overdue check runs once the restore is finished: it is the second counter request, and 40
  // against 40 uploads nothing.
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
  // A valid save in every respect except that its counter of 3 is below the 40 the server
  // announces.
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
  MenuGeneralSettings& menu = OpenMenu(game);
  // Each case spoils one thing and keeps the others good, so the failure comes from the step it
  // names. All share one open menu, so each must leave the panel usable for the next.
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
    // The failures are expected, so their log lines are swallowed until the case is over.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ASSERT_TRUE(game.Tap(kRecovery));
    EXPECT_FALSE(Shown(menu._baglantiHatasi)) << "the panel opens without the last error";
    ASSERT_TRUE(game.Tap(kDownload));
    RunUntilAnswered(
        game, [&] { return Shown(menu._baglantiHatasi); }, "the connection error");
    // Leaves time for a reload that was wrongly started to show itself before the state is
    // examined.
    game.Advance(2);
    engine::Log::SetSink({});
    EXPECT_EQ(menu._baglantiHatasi->text, "Connection error");
    EXPECT_FALSE(Shown(menu._veriKurtarmaLoading));
    EXPECT_FALSE(Shown(menu._kurtarilacakVeriYok));
    EXPECT_TRUE(manager) << "the game was not reloaded";
    EXPECT_EQ(engine::Scenes().activeScene(), "Sahne");
    // A counter of 1 and no crystals are the values of the fresh shop, so nothing from the offered
    // file has reached the save.
    EXPECT_EQ(game.save().Load<std::string>("OynadigiTumZamanSaniyesi"), "1");
    EXPECT_EQ(game.save().Load<int>("CRYSTAL"), 0);
    EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 1);
    EXPECT_FALSE(TavkCloud::Paused());
    ASSERT_TRUE(game.Tap(kClosePanel));
    EXPECT_FALSE(Shown(menu._veriKurtarmaPage));
    EXPECT_FALSE(Shown(menu._baglantiHatasi));
    EXPECT_TRUE(menu._verilerYazilari->activeSelf()) << "ready for the next try";
  }
  EXPECT_EQ(server.CountOf("putFile"), 0);
}

TEST_F(CloudBackupTest, TheUploadButtonChecksAboutASecondLater) {
  SignedInShop();
  MenuGeneralSettings& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap(kUpload));
  // The button starts no request itself: it moves the timer to 249, and the ordinary check follows
  // when it reaches 250.
  EXPECT_NEAR(TavkCloud::timer, 249, 0.05);
  EXPECT_TRUE(Shown(menu._dataloadingicon));
  EXPECT_TRUE(menu._dataloadingicon->GetChild(1)->activeSelf());
  RunUntilAnswered(
      game, [&] { return server.CountOf("putFile") == 1 && !TavkCloud::CheckRunning(); },
      "the upload");
  // The check may end in the middle of a frame; the menu needs one more to notice it and hide its
  // indicator.
  game.Advance(TestGame::kFrame);
  EXPECT_FALSE(Shown(menu._dataloadingicon)) << "hidden once its check has run";
  // Nothing was stored beforehand, so the local counter of 1 is above the server's 0 and the save
  // is sent.
  EXPECT_EQ(server.CounterOf(User()), "1") << "an empty server copy counts 0";
}

TEST_F(CloudBackupTest, AMenuClosedBeforeTheCheckOpensAgainWithoutTheUploadIndicator) {
  SignedInShop();
  MenuGeneralSettings& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap(kUpload));
  ASSERT_TRUE(Shown(menu._dataloadingicon));
  ASSERT_TRUE(game.Tap(kCloseMenu));
  // The check belongs to the game, not to the menu, so it has to finish with the menu closed.
  RunUntilAnswered(
      game, [&] { return server.CountOf("putFile") == 1 && !TavkCloud::CheckRunning(); },
      "the upload");
  game.Advance(0.3);
  // `menu` is read again afterwards, so this relies on closing only hiding the menu and not
  // destroying it.
  OpenMenu(game);
  EXPECT_FALSE(Shown(menu._dataloadingicon));
}

TEST_F(CloudBackupTest, WithoutASignInTheUploadAndRecoveryButtonsOnlyAskForOne) {
  game.gameService().answer = engine::FakeGameService::Answer::Fail;
  game.LaunchToShop();
  MenuGeneralSettings& menu = OpenMenu(game);
  // Remembered so that the loop can tell normal running from a jump: the buttons must neither set
  // it back nor push it forward.
  const float timer = TavkCloud::timer;
  int calls = 0;
  for (const char* button : {kUpload, kRecovery}) {
    SCOPED_TRACE(button);
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ASSERT_TRUE(game.Tap(button));
    engine::Log::SetSink({});
    // One request for each tap, counted up across both buttons.
    EXPECT_EQ(game.gameService().signInCalls, ++calls);
    EXPECT_TRUE(GM::UserUniqueid.empty());
    EXPECT_GE(TavkCloud::timer, timer) << "no check brought forward";
    EXPECT_LT(TavkCloud::timer, 245);
    EXPECT_FALSE(Shown(menu._dataloadingicon));
    EXPECT_FALSE(Shown(menu._veriKurtarmaPage));
  }
  game.gameService().answer = engine::FakeGameService::Answer::Succeed;
  ASSERT_TRUE(game.Tap(kRecovery));
  EXPECT_EQ(GM::UserUniqueid, "g07734");
  EXPECT_FALSE(Shown(menu._veriKurtarmaPage)) << "a successful sign-in still takes a second tap";
  ASSERT_TRUE(game.Tap(kRecovery));
  EXPECT_TRUE(Shown(menu._veriKurtarmaPage));
  // Signing in and opening the panel send nothing; a request needs the download button or a due
  // check.
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CloudBackupTest, TheCloudSwitchSignsInAndSwitchesTheBackupOn) {
  game.LaunchToShop();
  MenuGeneralSettings& menu = OpenMenu(game);
  EXPECT_TRUE(Shown(menu._cloudkapali));
  EXPECT_FALSE(Shown(menu._cloudacik));
  ASSERT_TRUE(game.Tap(kCloudSwitch));
  EXPECT_EQ(game.gameService().signInCalls, 1);
  EXPECT_EQ(GM::UserUniqueid, "g07734");
  // Switching on sets the timer to 245, so the first backup follows about five seconds later
  // instead of after a full round.
  EXPECT_NEAR(TavkCloud::timer, 245, 0.05);
  EXPECT_TRUE(Shown(menu._cloudacik));
  EXPECT_FALSE(Shown(menu._cloudkapali));
  EXPECT_TRUE(game.save().Load<bool>("Cloudacilmis"));
  EXPECT_FALSE(RateEnabler::bugunactik) << "the rating prompt waits for 30 periods of play";
  RunUntilAnswered(
      game, [&] { return server.CountOf("putFile") == 1 && !TavkCloud::CheckRunning(); },
      "the first backup");
}

TEST_F(CloudBackupTest, TheCloudSwitchWithoutASignInOnlyAsksForOne) {
  game.gameService().answer = engine::FakeGameService::Answer::Fail;
  game.LaunchToShop();
  // Just above the 30 periods that the rating prompt waits for; the previous test, with a fresh
  // counter, shows the other side.
  VornikCloud::OynadigiTumZamanSaniyesi = 31;
  MenuGeneralSettings& menu = OpenMenu(game);
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  ASSERT_TRUE(game.Tap(kCloudSwitch));
  engine::Log::SetSink({});
  EXPECT_EQ(game.gameService().signInCalls, 1);
  EXPECT_TRUE(GM::UserUniqueid.empty());
  EXPECT_LT(TavkCloud::timer, 245);
  EXPECT_TRUE(Shown(menu._cloudkapali));
  // The key must be absent, not merely false: a failed sign-in leaves the saved switch untouched.
  EXPECT_FALSE(game.save().Exists("Cloudacilmis"));
  EXPECT_EQ(game.save().Load<int>("ilkcloudbilgisi"), 0);
  EXPECT_TRUE(RateEnabler::bugunactik) << "past 30 periods the switch arms the rating prompt";
  ASSERT_TRUE(menu._rateEnabler);
  EXPECT_TRUE(menu._rateEnabler->ready);
  EXPECT_TRUE(menu._rateEnabler->gameObject()->activeSelf());
}

TEST_F(CloudBackupTest, WithoutASignInTheTimerStillTurnsAndNothingIsSent) {
  game.LaunchToShop();
  // Switched on by hand so that the missing sign-in is the only thing that can hold the requests
  // back.
  MenuGeneralSettings::Cloudacilmistir = true;
  TavkCloud::timer = 249;
  game.Advance(2);
  // 249 plus 2 seconds passes 250, where the timer starts again, so it ends near 1. The 250
  // seconds that follow take it round once more.
  EXPECT_LT(TavkCloud::timer, 2);
  game.Advance(250);
  EXPECT_LT(TavkCloud::timer, 2);
  game.Advance(5);
  EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(CloudBackupTest, APausedCheckWaitsAndARunningOneDoesNotUpload) {
  SignedInShop();
  {
    // The pause lasts as long as this object lives, so the closing brace lets the checks run
    // again.
    TavkCloud::Pause pause;
    TavkCloud::timer = 251;
    game.Advance(3);
    // An exact comparison is right here, since a timer that is not advanced keeps its value to the
    // last bit.
    EXPECT_EQ(TavkCloud::timer, 251) << "the timer stands still";
    EXPECT_EQ(server.RequestCount(), 0u);
  }
  CloudScriptServer::Faults slow;
  // The delayed answer leaves the request open long enough for the second pause to begin while the
  // check is running.
  slow.delaySeconds = 0.3;
  server.SetFaults(slow);
  // The timer is still at 251, so one frame after the pause ends is enough to start the check.
  game.Advance(TestGame::kFrame);
  ASSERT_TRUE(TavkCloud::CheckRunning());
  {
    TavkCloud::Pause pause;
    RunUntilAnswered(
        game, [] { return !TavkCloud::CheckRunning(); }, "the running check");
  }
  EXPECT_EQ(server.CountOf("getTimestamp"), 1);
  // The server holds no backup, so this check would have uploaded; the pause taken before the
  // answer arrived is what stopped it.
  EXPECT_EQ(server.CountOf("putFile"), 0) << "no upload while the save file is being replaced";
}

// The menu as a player sees it: its texts in the player's language, the cloud switch as the
// save file has it, and the recovery panel over the menu until the panel is closed.
TEST(CloudMenuTest, TheMenuShowsItsTextsTheSwitchAsSavedAndThePanelOverIt) {
  TestGame::Setup setup;
  setup.language = engine::SystemLanguage::German;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("Cloudacilmis", true); };
  TestGame game(setup);
  game.LaunchToShop();
  ASSERT_EQ(GM::Language, 5);
  GPManager::Connectagain();
  MenuGeneralSettings& menu = OpenMenu(game);
  const Lang& lang = Lang::Get();
  struct Text {
    engine::Handle<engine::Label> label;
    std::string expected;
  };
  for (const Text& t : {
           Text{menu._title, lang.Menutitle()},
           Text{menu._Ayarlartitle, lang.ayarlarbulut()},
           Text{menu._cloudyukle, lang.bulutakaydet()},
           Text{menu._veriKurtarmaAc, lang.verititle()},
           Text{menu._veriTitle, lang.verititle()},
           Text{menu._veriSubtitle, lang.verisubtitle()},
           Text{menu._veriSubtitle2, lang.verisubtitle2()},
           Text{menu._veriIndir, lang.veriyiindir()},
           Text{menu._veriGuncelTitle, lang.verigunceltitle()},
           Text{menu._veriGuncelSubtitle, lang.veriguncelsubtitle()},
       }) {
    ASSERT_TRUE(t.label);
    SCOPED_TRACE(t.label->gameObject()->path());
    // Without this a missing translation would pass, because an empty label equals an empty
    // expected text.
    EXPECT_FALSE(t.expected.empty());
    EXPECT_EQ(t.label->text, t.expected);
  }
  // One text is spelled out, since comparing labels with the language table alone would not show
  // that the table is in German.
  EXPECT_EQ(menu._Ayarlartitle->text, "Einstellungen & Cloud");
  EXPECT_TRUE(Shown(menu._cloudacik));
  EXPECT_FALSE(Shown(menu._cloudkapali));

  ASSERT_TRUE(game.Tap(kRecovery));
  // TryTap reports whether the tap arrived instead of failing the test, which suits a tap that is
  // meant to be blocked.
  auto covered = game.TryTap(kCloseMenu);
  EXPECT_FALSE(covered.delivered) << "the panel covers the menu";
  EXPECT_TRUE(GM::PageAcildi);
  ASSERT_TRUE(game.Tap(kClosePanel));
  ASSERT_TRUE(game.Tap(kCloseMenu));
  EXPECT_FALSE(GM::PageAcildi);
}

TEST(CloudBackupOffTest, WithoutAHostTheBackupStaysOffAndTheGamePlaysOn) {
  TestGame game;
  game.LaunchToShop();
  GPManager::Connectagain();
  ASSERT_FALSE(GM::UserUniqueid.empty());
  TavkCloud::timer = 249;
  game.Advance(2);
  // The timer still starts again after 250 without a host; only the request is left out.
  EXPECT_LT(TavkCloud::timer, 2);
  EXPECT_FALSE(TavkCloud::CheckRunning());

  MenuGeneralSettings& menu = OpenMenu(game);
  ASSERT_TRUE(game.Tap(kRecovery));
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  ASSERT_TRUE(game.Tap(kDownload));
  engine::Log::SetSink({});
  // Checked straight after the tap: with no host there is no answer to wait for, so the error must
  // appear at once.
  EXPECT_TRUE(Shown(menu._baglantiHatasi));
  EXPECT_EQ(menu._baglantiHatasi->text, "Connection error");
  EXPECT_FALSE(Shown(menu._veriKurtarmaLoading));
  ASSERT_TRUE(game.Tap(kClosePanel));
  ASSERT_TRUE(game.Tap(kCloseMenu));
  game.Advance(31);
  // The counter starts at 1 and rises by one in about 30 seconds of play, so 31 seconds bring it
  // to 2.
  EXPECT_EQ(VornikCloud::OynadigiTumZamanSaniyesi, 2) << "the shop ticks on";
}

}  // namespace
