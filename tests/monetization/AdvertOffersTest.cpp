/*
 * Drives the advert offers from end to end in a running test game: the icons that appear on
 * timers, the panel they open, and what each offer pays. The fixture launches the shop, puts the
 * player in a state where offers may show and keeps a pointer to the panel. The tests then advance
 * the game clock, tap through the UI or the world, and compare labels, static game state and the
 * save. Much of that state is static, so a test must launch its game before it sets or reads it.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/insan.h"
#include "engine/ui/Label.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/KristalReklami.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/ReklamAdam.h"
#include "monetization/Reklaminsanlar.h"
#include "monetization/Reklamlar.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/TopluParaReklami.h"
#include "progression/GuideManagerNew.h"
#include "progression/PowerUpTimers.h"
#include "services/VornikCloud.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// An element by its path from its scene root, shown; its label's text.
bool Shown(const std::string& path) {
  return engine::Find(path) != nullptr;
}
// Reads labels on hidden pages too, by starting from the shown root and searching below it. A
// failed lookup gives a text that contains the path, so a comparison fails with the path in its
// message and no null pointer is followed.
std::string Text(const std::string& path) {
  engine::Object* o = engine::TheWorld().Find(path);
  if (!o) {  // a hidden element: found through its shown root
    const std::size_t slash = path.find('/');
    engine::Object* root = engine::Find(path.substr(0, slash));
    o = root ? root->Find(path.substr(slash + 1)) : nullptr;
  }
  auto* label = o ? o->GetComponent<engine::Label>() : nullptr;
  return label ? label->text : "<no label " + path + ">";
}
bool IconShown(const char* offer) {
  return Shown(std::string("AdvertIconsCanvas/Icons/") + offer);
}
const std::string kPanel = "PopupCanvas/AdvertOffers/Panel/";

// A shop that sells, a player past the tutorial and five plays of 30 s: the offers may show.
class AdvertOffersTest : public ::testing::Test {
 protected:
  // Wraps the caller's save preparation instead of replacing it. The caller's function runs
  // second, so its values win over the default set here, and an empty one is skipped. The ASSERT
  // at the end leaves only this helper, not the test that called it.
  void Launch(TestGame::Setup setup = {}, bool veteran = true) {
    auto built = setup.prepareSave;
    setup.prepareSave = [built](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      if (built) built(s);
    };
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    if (veteran) Veteran();
    panel = engine::TheWorld().FindObjectOfType<Reklamlar>(true);
    ASSERT_NE(panel, nullptr);
  }
  // The starter offer was shown earlier in this run: it does not cover the shop.
  void Veteran() {
    // These are statics, set once the game is up. A test that passes veteran as false can first
    // check the state before them and call this later.
    GM::GuideDone = true;
    VornikCloud::OynadigiTumZamanSaniyesi = 6;
    OneTimeOffer::BuGunStarterAcildi = true;
  }
  // Opens the panel at an offer as its icon does, and lets it settle.
  void Open(int offer) {
    // The offers by number, as the tests below use them: 0 cash, 1 earnings, 2 speed, 3 crystals,
    // 4 bus. The 0.4 s wait also outlasts the first 0.3 s, in which the decline button takes no
    // press.
    panel->Reklamminicontiklandi(offer);
    game->Advance(0.4);
  }

  std::unique_ptr<TestGame> game;
  Reklamlar* panel = nullptr;
};

// Follows the icons through one timeline, so the order of the steps matters: each wait starts from
// where the one before it ended.
TEST_F(AdvertOffersTest, TheIconsComeOutOnTheirTimersOnlyWhileTheShopRuns) {
  Launch({}, false);
  game->Advance(150);
  for (const char* icon : {"Cash", "Earnings", "Speed", "Crystals", "Bus"})
    EXPECT_FALSE(IconShown(icon)) << icon << ": not before the tutorial is done";
  Veteran();
  double waited = 0;
  // Builds a condition that adds one frame to the shared count each time it is asked. The count is
  // the time since the player became a veteran, and it runs on from the speed icon's wait into the
  // cash icon's.
  const auto after = [&](const char* icon) {
    return [&waited, icon] {
      waited += TestGame::kFrame;
      return IconShown(icon);
    };
  };
  game->RunUntil(after("Speed"), 20, "the speed icon");
  // Seven steps of 2 s take 14 s, but the first may fall early in its period, so only the six full
  // periods, 12 s, are certain. The 34 s for the cash icon comes from 18 steps in the same way.
  EXPECT_GT(waited, 12) << "7 steps of 2 s: 67 + 14 passes 80";
  EXPECT_TRUE(IconShown("Earnings")) << "out while no advert earnings booster runs";
  EXPECT_EQ(Text("AdvertIconsCanvas/Icons/Earnings/Label"), "<sprite=0>x2");
  game->RunUntil(after("Cash"), 30, "the cash icon");
  EXPECT_GT(waited, 34) << "18 steps of 2 s: 45 + 36 passes 80";
  EXPECT_FALSE(IconShown("Bus")) << "not while the speed icon is out";
  // The expected amount is computed from the game's current estimates, with no permanent bonus (0)
  // and a card factor of 1, so the label is checked without a fixed sum.
  const double cash = advert_offers::Cash(0, 1, GM::AdKazancDegisken, GM::toplamsaniyelikkazanc,
                                          GM::toplamsaniyelikupgharcamasi);
  EXPECT_EQ(Text("AdvertIconsCanvas/Icons/Cash/Label"),
            "<sprite=0>" + ShortScaleString::parseDouble(cash, 1, 1000000, false));
  EXPECT_EQ(Text("AdvertIconsCanvas/Icons/Crystals/Label"), "<sprite=1>35");
  // Left alone for 30 s, the speed icon goes; then the bus may come out, and the crystals after it.
  game->RunUntil([] { return IconShown("Bus"); }, 12, "the bus icon");
  // The speed icon came out about 14 s in and leaves 30 s later, at about 44 s. The cash icon came
  // at about 36 s, so a 12 s wait reaches that moment.
  EXPECT_FALSE(IconShown("Speed"));
  EXPECT_FALSE(IconShown("Crystals")) << "not while the bus icon is out";
  // 31 s outlasts the 30 s an untouched icon stays, for the cash icon and for the bus that came
  // after it.
  game->Advance(31);
  EXPECT_FALSE(IconShown("Cash"));
  EXPECT_FALSE(IconShown("Bus"));
  game->RunUntil([] { return IconShown("Crystals"); }, 10, "the crystal icon");
  // While an advert earnings booster runs, its icon stays in.
  engine::TheWorld().FindObjectOfType<PowerUpTimers>()->x2Reklamiizlendi();
  // Just over one 2 s step, enough for the icons to take notice of the booster.
  game->Advance(2.1);
  EXPECT_FALSE(IconShown("Earnings"));
}

// The tutorial holds the icons' timers while it keeps the offers back.
TEST_F(AdvertOffersTest, TheTutorialHoldsTheIconTimers) {
  Launch();
  GuideManagerNew::reklamlarigosterme = true;
  game->Advance(16);
  EXPECT_FALSE(IconShown("Speed")) << "held past the 14 s it takes";
  GuideManagerNew::reklamlarigosterme = false;
  // The 20 s limit covers the full 14 s, counted from the release.
  game->RunUntil([] { return IconShown("Speed"); }, 20, "the speed icon");
}

// Takes two offers in a row in one game, to show that the panel closes after one and stays open
// after the other.
TEST_F(AdvertOffersTest, TheSpeedOfferStartsItsBoosterAndTheEarningsOfferLeavesThePanelOpen) {
  Launch();
  Open(2);
  EXPECT_EQ(Text(kPanel + "Cards/Speed/Value"), "<sprite=4>x2 " + Lang::Get().magazahizi());
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  game->Advance(0.1);
  EXPECT_EQ(GM::SpeedBooster, 2);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the speed offer closes the panel";
  EXPECT_FALSE(GM::PageAcildi);
  Open(1);
  EXPECT_EQ(Text(kPanel + "Cards/Earnings/Value"), "x3 " + Lang::Get().magazakazanci());
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  game->Advance(0.1);
  EXPECT_EQ(GM::KazancBooster, 3);
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the earnings booster leaves it open";
  // One grant from each offer. The count is static, so it has to start this game at zero.
  EXPECT_EQ(RewardAdsManager::rewardsGranted, 2);
}

// Goes the player's whole way: icon, panel, advert, payment, save.
TEST_F(AdvertOffersTest, TheCashOfferIsWatchedAndPaidThroughThePanel) {
  Launch();
  game->RunUntil([] { return IconShown("Cash"); }, 40, "the cash icon");
  ASSERT_TRUE(game->Tap("Icons/Cash"));
  game->Advance(0.4);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(IconShown("Cash")) << "its icon goes as the panel opens";
  EXPECT_TRUE(Shown(kPanel + "Cards/Cash"));
  EXPECT_FALSE(Shown(kPanel + "Cards/Bus"));
  const Lang& lang = Lang::Get();
  EXPECT_EQ(Text(kPanel + "WatchButton/Text"), "<sprite=2>" + lang.eldeet());
  EXPECT_EQ(Text(kPanel + "DeclineButton/Text"), lang.hayirtesekkurler());
  const double offered = advert_offers::Cash(0, 1, GM::AdKazancDegisken, GM::toplamsaniyelikkazanc,
                                             GM::toplamsaniyelikupgharcamasi);
  // The panel must hold the same amount that the formula gives now, because this is the sum paid
  // out below.
  EXPECT_DOUBLE_EQ(panel->paratoplu, offered);
  EXPECT_EQ(Text(kPanel + "Cards/Cash/Value"),
            "<sprite=0>" + ShortScaleString::parseDouble(offered, 1, 1000000, false));
  EXPECT_EQ(Text(kPanel + "Cards/Crystals/Value"), "<sprite=1>35 " + lang.kristal());
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  game->Advance(0.1);
  // The tolerance is far below one unit of money, so nothing but the offer may change the balance
  // between the two readings.
  EXPECT_NEAR(GM::Para, money + offered, 1e-6);
  // Money is saved as a string, and it must parse back to exactly the value in memory.
  EXPECT_EQ(engine::ParseDouble(engine::SaveFile().Load<std::string>("Para")), GM::Para);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_EQ(game->adverts().showCalls, 1);
}

// With the NoAds entry set in the save, the button's text has no advert sprite and a reward needs
// no advert.
TEST_F(AdvertOffersTest, TheDeclineTakesNoPressInItsFirstMomentAndAdvertsRemovedShowNoIcon) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("NoAds", 1); };
  Launch(setup);
  panel->Reklamminicontiklandi(3);
  game->Advance(TestGame::kFrame);
  // The tap itself must land; it is the panel that ignores it, one frame after opening.
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/DeclineButton"));
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "within 0.3 s of opening";
  EXPECT_EQ(Text(kPanel + "WatchButton/Text"), Lang::Get().eldeet());
  EXPECT_FALSE(Shown(kPanel + "NoAds"));
  // With the frame already passed, this takes the panel just over its 0.3 s.
  game->Advance(0.3);
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/DeclineButton"));
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  // Adverts removed: the crystals are granted at once.
  Open(3);
  const int crystals = GM::Crystal;
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  // Checked with no time advanced after the tap, unlike the offers that show an advert. The saved
  // total below is 35 because this save had collected none before.
  EXPECT_EQ(GM::Crystal, crystals + 35);
  EXPECT_EQ(engine::SaveFile().Load<int>("ToplananKristalSayisi"), 35);
  EXPECT_EQ(game->adverts().showCalls, 0);
  // The application loses its focus: the panel closes.
  Open(4);
  // Losing focus must also clear PageAcildi, as a press on the decline button does.
  game->runtime().SetFocus(false);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(AdvertOffersTest, TheCashBoxComesOutWithItsIconAndATapOpensTheCashOffer) {
  Launch();
  auto* box = engine::TheWorld().FindObjectOfType<TopluParaReklami>(true);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->gameObject()->activeSelf());
  game->RunUntil([] { return IconShown("Cash"); }, 40, "the cash icon");
  EXPECT_TRUE(box->gameObject()->activeSelf());
  // The box is tapped only once its ready flag is set, which its entry animation has to reach
  // first.
  game->RunUntil([box] { return box->ready; }, 1, "the box's entry animation");
  ASSERT_TRUE(game->TapWorld(*box->gameObject()));
  game->Advance(0.1);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(kPanel + "Cards/Cash"));
  EXPECT_FALSE(box->gameObject()->activeSelf());
  EXPECT_TRUE(box->clicked);
}

TEST_F(AdvertOffersTest, TheAdvertBusLetsFifteenCustomersOffAndLeaves) {
  Launch();
  auto* bus = engine::TheWorld().FindObjectOfType<Reklaminsanlar>(true);
  ASSERT_NE(bus, nullptr);
  game->Advance(2.5);  // the bus has found its stop
  const engine::Vec3 stop = engine::TheWorld().Find("OtobusParkPos")->transform().position();
  Open(4);
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  // A customer is seen in many frames but counted once, since the set holds each pointer a single
  // time.
  std::set<insan*> passengers;
  auto look = [&] {
    for (insan* c : engine::TheWorld().FindObjectsOfType<insan>()) {
      // The squared distance 0.01 means within 0.1 units. Together with the flag, it picks out
      // customers who came by bus and belong to this stop.
      if (c->otobustengeldim && (c->otobusdurakpos - stop).sqrMagnitude() < 0.01f)
        passengers.insert(c);
    }
    return false;
  };
  // Samples before every one of the 600 frames, so that a passenger who is there only briefly is
  // still counted.
  for (int i = 0; i < 10 * 60; ++i) {
    look();
    game->Advance(TestGame::kFrame);
  }
  EXPECT_EQ(passengers.size(), 15u);
  EXPECT_FALSE(bus->boxpos->activeSelf()) << "gone 2 s after the last";
}

TEST_F(AdvertOffersTest, TheCrystalWalkerSetsOutOnlyFromTheThirdAge) {
  for (int age : {1, 2}) {
    SCOPED_TRACE(age);
    TestGame::Setup setup;
    setup.prepareSave = [age](engine::SaveStore& s) {
      s.Set("ilkgiris", 1);
      s.Set("BulundugumBolum", age);
    };
    // Ends the previous game before the next begins. Without this, Launch would build the second
    // game while the first still existed, because the assignment destroys the old one last.
    game.reset();
    Launch(setup);
    // 10 s more than the 140 s after which the walker comes in the third age.
    game->Advance(150);
    EXPECT_FALSE(KristalReklami::gitti);
    EXPECT_FALSE(engine::TheWorld().Find("KristalAdam"));
  }
}

TEST_F(AdvertOffersTest, TheCrystalWalkerComesEvery140SecondsAndItsPagePays) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("BulundugumBolum", 3);
    s.Set("CRYSTAL", 10);
    s.Set("Feedlendi", 1);  // rated already: the third age's start asks for no rating
  };
  Launch(setup);
  auto* walker = engine::TheWorld().FindObjectOfType<ReklamAdam>(true);
  ASSERT_NE(walker, nullptr);
  // 140 s from the main scene's start, which the launch took a moment of.
  game->Advance(135);
  EXPECT_FALSE(walker->gameObject()->activeSelf());
  // 135 s plus at most 6 s brackets the 140 s mark and leaves room for the time the launch used.
  game->RunUntil([walker] { return walker->gameObject()->activeSelf(); }, 6, "the walker out");
  // The page is still hidden here, so this label is found through its canvas.
  EXPECT_EQ(Text("PopupCanvas/KristalReklami/Page/Panel/Crystals"), "<sprite=1>20");
  game->RunUntil([] { return ReklamAdam::vardim; }, 20, "the walker at its spot");
  EXPECT_TRUE(walker->_kristalicon->activeSelf());
  ASSERT_TRUE(game->TapWorld(*walker->gameObject()));
  game->Advance(0.2);
  EXPECT_TRUE(Shown("PopupCanvas/KristalReklami/Page"));
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(walker->gameObject()->activeSelf());
  ASSERT_TRUE(game->Tap("KristalReklami/Page/Panel/ClaimButton"));
  // 10 from the save and 20 from the walker. The collected total below counts only the 20.
  EXPECT_EQ(GM::Crystal, 30);
  EXPECT_EQ(engine::SaveFile().Load<int>("CRYSTAL"), 30);
  EXPECT_EQ(engine::SaveFile().Load("ToplananKristalSayisi", 0), 20);
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(KristalReklami::gitti);
  // Stops half a second short of 140 s, and the next wait allows one second more, so the timer
  // must restart at the claim and not when the walker set out.
  game->Advance(139.5);
  EXPECT_FALSE(walker->gameObject()->activeSelf()) << "140 s from the claim";
  game->RunUntil([walker] { return walker->gameObject()->activeSelf(); }, 1, "out again");
}

// The stand-in video through the hit test: closed early it pays nothing, watched to its end
// it pays.
TEST_F(AdvertOffersTest, TheStandInVideoPaysOnlyWhenWatchedToItsEnd) {
  TestGame::Setup setup;
  setup.standInAdverts = true;
  Launch(setup);
  Open(0);
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  game->Advance(1);
  // One second of the video has gone and 4 remain, so it lasts 5 s; the 5.1 s wait further down
  // sees it through to its end.
  EXPECT_EQ(Text("StandInAdvert/Video/Countdown"), "4");
  ASSERT_TRUE(game->Tap("Video/CloseButton"));
  game->Advance(0.1);
  EXPECT_FALSE(engine::TheWorld().Find("StandInAdvert"));
  // An exact comparison: closing the video early must leave the balance untouched.
  EXPECT_EQ(GM::Para, money);
  EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the panel waits as it was";
  ASSERT_TRUE(game->Tap("AdvertOffers/Panel/WatchButton"));
  // TryTap reports whether the press reached its target. Here it must not, or the same offer could
  // be started twice.
  EXPECT_FALSE(game->TryTap("AdvertOffers/Panel/WatchButton").delivered)
      << "the video covers the game";
  game->Advance(5.1);
  EXPECT_FALSE(engine::TheWorld().Find("StandInAdvert"));
  EXPECT_GT(GM::Para, money);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
