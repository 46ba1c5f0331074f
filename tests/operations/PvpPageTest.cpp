/*
 * Plays the PvP area through its screens, by tapping elements and reading their texts: the
 * conditions for opening the page, the name entry, tickets and their adverts, fights and the prize
 * wheel. The fight tests share one path: boot with a published opponent, open the page, let its
 * first check fetch that opponent into row 0, choose the row and press the fight button. What
 * happens next is compared on screen, in the save and in the fake database. The opponent's attack
 * and health decide the outcome, so a win or a loss needs no luck.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/input/Input.h"
#include "engine/platform/ScreenKeyboard.h"
#include "engine/render/Shape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "monetization/ShopUi.h"
#include "monetization/inPurchase.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/KomutanKontrol.h"
#include "operations/OperationPvp.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PvpOdulAcilimi.h"
#include "tests/operations/PvpRig.h"

namespace {

using engine::FieldValue;
using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

constexpr const char* kOwn = "ownPlayer001";
constexpr const char* kPeer = "peerPlayer01";

// An ASSERT that fails inside these helpers ends only the helper, and the calling test runs on, so
// the first failure reported is the one to read.
class PvpPageTest : public PvpRig {
 protected:
  // Boots with an own record published and one opponent of `attack` and `health` per seat in
  // the first row.
  void BootWithOpponent(float attack, float health,
                        const std::function<void(engine::SaveStore&)>& change = {}) {
    BootPvp([&](engine::SaveStore& s) {
      s.Set("PlayerOperasyonUniqueid", std::string(kOwn));
      if (change) change(s);
    });
    // The own record is put in as well, at the same level as the opponent. It has to be skipped
    // for the opponent to land in row 0.
    PutPeer(kOwn, 1, GM::Reputation());
    // All four seats get the same five numbers, attack first and health second. The zeros leave
    // the other three values out of the fight.
    PutPeer(kPeer, 1, 70, [&](engine::Fields& f) {
      for (const char* seat : {"komutan1stats", "komutan2stats", "komutan3stats", "komutan4stats"})
        f[seat] = FieldValue::Array{double(attack), double(health), 0.0, 0.0, 0.0};
    });
    ASSERT_TRUE(Tap("Operations/Buttons/PvpButton"));
    ASSERT_TRUE(Shown("Pvp/Page"));
    // The first check fetches the opponents (no stamp yet).
    game->Advance(1.2);
    ASSERT_EQ(Records().DusmanlarListe[0].uniqueId, kPeer);
  }
  void Choose() {
    ASSERT_TRUE(Tap("Pvp/Page/Opponents/Row0/FightButton"));
    ASSERT_TRUE(Shown("Pvp/Page/Detail"));
  }
};

// Exactly one of the four views may show in each case. The network flag matters only for the
// wording when PvP is off, and a null text means that the wording is not checked.
TEST_F(PvpPageTest, ThePageOpensOnlyWithFourCommandersPvpOnlineAndAName) {
  const struct {
    const char* what;
    std::function<void(engine::SaveStore&)> change;
    bool pvpOn, network;
    const char* shown;
    const char* text;  // the shown notice's text
  } cases[] = {
      {"three commanders", [](auto& s) { s.Delete("kartOperasyonSeat3"); }, true, true, "Pvp/Squad",
       "There must be 4 commanders in the car to enter the Pvp zone."},
      {"PvP off, no network ever",
       {},
       false,
       false,
       "Pvp/Maintenance",
       "Check your internet connection!"},
      {"PvP off", {}, false, true, "Pvp/Maintenance", "PvP is under maintenance"},
      {"no name", [](auto& s) { s.Delete("Playername"); }, true, true, "Pvp/Name", nullptr},
      {"everything", {}, true, true, "Pvp/Page", nullptr},
  };
  for (const auto& c : cases) {
    BootPvp(c.change);
    // Set after the boot and before the page opens, because the opening is where these conditions
    // are judged.
    GM::PvPEnabled = c.pvpOn;
    inPurchase::internetconnected = c.network;
    Page().OpenPvpPage();
    game->Advance(0.1);
    for (const char* page : {"Pvp/Squad", "Pvp/Maintenance", "Pvp/Name", "Pvp/Page"})
      EXPECT_EQ(Shown(page), std::string(page) == c.shown) << c.what << ": " << page;
    if (c.text) EXPECT_EQ(Text(std::string(c.shown) + "/Window/Text"), c.text) << c.what;
  }
  // These checks read the game left by the last case, so the one that opens the page must stay
  // last in the table.
  EXPECT_TRUE(Shown("Pvp/Page/Opponents"));
  EXPECT_FALSE(Shown("Pvp/Page/Leaders"));
  EXPECT_EQ(Text("Pvp/Page/Header/Reputation"), "100");
}

TEST_F(PvpPageTest, WithoutADatabaseThePageSaysPvpIsUnavailable) {
  BootPvp();
  PlayerDataFetcher::connector = {};
  // With the network reported as present, the missing connector is left as the reason for the
  // notice.
  inPurchase::internetconnected = true;
  Page().OpenPvpPage();
  game->Advance(0.1);
  EXPECT_TRUE(Shown("Pvp/Maintenance"));
  EXPECT_FALSE(Shown("Pvp/Page"));
}

TEST_F(PvpPageTest, TheNamePageSavesANameOfFourOrMoreAndPublishes) {
  BootPvp([](auto& s) { s.Delete("Playername"); });
  Page().OpenPvpPage();
  game->Advance(0.1);
  ASSERT_TRUE(Shown("Pvp/Name"));
  // A tap on the field, then the name from the keyboard; only letters and digits stay.
  ASSERT_TRUE(Tap("Pvp/Name/Window/Entry"));
  // The space is dropped, which leaves "ali", one character short of the four a name needs.
  engine::Input::FeedText("al i");
  game->Advance(TestGame::kFrame * 2);
  EXPECT_EQ(Text("Pvp/Name/Window/Entry"), "ali");
  EXPECT_FALSE(page_canvas::Usable("Pvp/Name/Window/SaveButton")) << "three characters";
  // A phone's screen keyboard hands in the whole text.
  engine::ScreenKeyboard::Deliver("ali5");
  // The delivered text replaces the entry instead of being added to it; appended, the name would
  // read "aliali5".
  game->Advance(0.1);
  ASSERT_TRUE(Tap("Pvp/Name/Window/SaveButton"));
  EXPECT_EQ(GM::Playername, "ali5");
  EXPECT_EQ(save().Load("Playername", std::string()), "ali5");
  EXPECT_FALSE(Shown("Pvp/Name"));
  // Saving the name also publishes, and since there was no id before, this creates the record read
  // on the next line.
  ASSERT_FALSE(GM::PlayerOperasyonUniqueid.empty());
  EXPECT_EQ(Stored(GM::PlayerOperasyonUniqueid)["myname"], FieldValue("ali5"));
  EXPECT_TRUE(Shown("Pvp/Page")) << "the first publication opens the PvP page";
}

TEST_F(PvpPageTest, TheNoTicketPopUpsMarketButtonOpensTheShopWhereTicketsAreSold) {
  BootWithOpponent(1, 1, [](auto& s) { s.Set("OperasyonBileti", 0); });
  Choose();
  ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
  ASSERT_TRUE(Tap("Pvp/Page/NoTickets/Window/MarketButton"));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Pvp/Page"));
  const ShopUi& shop = *engine::TheWorld().FindObjectOfType<ShopUi>(true);
  ASSERT_TRUE(Shown("Shop"));
  // The list must be scrolled to the position with index 8. at() throws when there are fewer than
  // nine positions, where [] would read past the end.
  EXPECT_EQ(shop._contentrect->offset().y, shop.paketlerContentYleri.at(8));
  EXPECT_TRUE(Tap("Shop/Panel/List/Content/Extras/Rows/OperasyonBilet/Button"))
      << "the ticket row is on screen";
}

TEST_F(PvpPageTest, AFightNeedsATicketAndSpendsOne) {
  BootWithOpponent(1, 1, [](auto& s) { s.Set("OperasyonBileti", 0); });
  Choose();
  EXPECT_EQ(Text("Pvp/Page/Detail/Window/Name"), "Peer peerPlayer01");
  // The reward shown is the gain for a win, the same 5 that takes 100 to 105 in the test of a won
  // fight.
  EXPECT_EQ(Text("Pvp/Page/Detail/Window/Reward"), "+5");
  ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
  EXPECT_TRUE(Shown("Pvp/Page/NoTickets"));
  // The refusal must come before the battle starts, so the flag is still unset.
  EXPECT_FALSE(PageReferences::OperasyonBolgesindeSavastayim);

  GM::OperasyonBileti(1);
  // The detail view stays open behind the notice, so the fight can be started again without
  // choosing the opponent a second time.
  ASSERT_TRUE(Tap("Pvp/Page/NoTickets/Window/CloseButton"));
  ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
  EXPECT_TRUE(PageReferences::OperasyonBolgesindeSavastayim);
  EXPECT_EQ(GM::OperasyonBileti(), 0);
  // The default of -1 keeps a missing key from passing as zero tickets.
  EXPECT_EQ(save().Load("OperasyonBileti", -1), 0);
  EXPECT_FALSE(Shown("Pvp/Page"));
}

TEST_F(PvpPageTest, AWonFightRaisesTheReputationMarksTheOpponentPublishesAndShowsTheWheel) {
  // An attack of 0 cannot hurt the player's units and a health of 1 falls quickly, so the fight is
  // won.
  BootWithOpponent(0, 1);
  Choose();
  ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
  // The opponent's units carry exactly the published values.
  const FishingScene& battle = Battle();
  ASSERT_EQ(battle.aktifDusmanListesi.size(), 4u);
  RunBattleToItsEnd();
  EXPECT_EQ(GM::Reputation(), 105);
  EXPECT_EQ(save().Load("Reputation", -1), 105);
  // A win is kept as 1 and a loss as -1, in the opponent's row.
  EXPECT_EQ(Records().DusmanlarListe[0].kazandinKaybettin, 1);
  EXPECT_EQ(Stored(kOwn)["reputation"], FieldValue(105));
  engine::Fields peer = Stored(kPeer);
  // The mark goes into the first free slot with the winner's id and adds one penalty, which the
  // opponent pays when its own game next checks.
  EXPECT_EQ(peer["SonSavasilanids"].asArray()[0], FieldValue(kOwn));
  EXPECT_EQ(peer["reputationguncelleme"], FieldValue(1));
  EXPECT_TRUE(Shown("Pvp/Wheel"));
  EXPECT_TRUE(Shown("Pvp/Page"));
  EXPECT_EQ(Text("Pvp/Page/Opponents/Row0/Result/Text"), "You Won!");
  const auto saved = save().TryLoad<engine::Records>("enemyDataNormal");
  ASSERT_TRUE(saved.has_value());
  // The result is saved with the cached opponents. std::get throws if the value was stored as
  // another type than a 64-bit integer.
  EXPECT_EQ(std::get<std::int64_t>((*saved)[0].at("kazandinKaybettin")), 1);
}

TEST_F(PvpPageTest, APvpBattleShowsBothSidesTheIntroTheResultAndRedOpponentsOnTheirLayer) {
  BootWithOpponent(0, 1);
  Choose();
  ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
  const std::string b = "Operations/Battle";
  EXPECT_TRUE(Shown(b + "/Intro"));
  EXPECT_TRUE(Shown(b + "/PvpTop"));
  EXPECT_TRUE(Shown(b + "/PvpBottom"));
  // The first entry spells out std::pair because the element type of the list is deduced from it;
  // the bare braces after it cannot supply one.
  for (const auto& [path, text] : {std::pair{"/Intro/Player/Name", "Tester"},
                                   {"/Intro/Enemy/Name", "Peer peerPlayer01"},
                                   {"/PvpTop/PlayerName", "Tester"},
                                   {"/PvpTop/PlayerReputation", "100"},
                                   {"/PvpTop/EnemyName", "Peer peerPlayer01"},
                                   {"/PvpTop/EnemyReputation", "70"},
                                   {"/PvpBottom/EnemyName", "Peer peerPlayer01"}})
    EXPECT_EQ(Text(b + path), text) << path;
  const FishingScene& battle = Battle();
  for (const auto& copy : battle._pvpCopies) {
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->layer(), FishingScene::kOpponentLayer);
    // The unit is found as the copy's third child, so a change in the order of the children breaks
    // this lookup.
    const auto* unit = copy->GetChild(2)->GetComponent<KomutanKontrol>();
    for (const engine::Shape* shape :
         unit->_bottomColor->GetComponentsInChildren<engine::Shape>(true))
      EXPECT_EQ(shape->color, (engine::Color{1, 0, 0, 1}));
  }
  // The intro gives way to the battle after three seconds.
  game->Advance(3.3);
  EXPECT_FALSE(Shown(b + "/Intro"));

  // Stops as soon as the result shows, because RunBattleToItsEnd would run on until the view is
  // put away.
  game->RunUntil([&] { return Shown(b + "/Result"); }, 120, "the PvP result view");
  EXPECT_EQ(Text(b + "/Result/Text"), "You Won");
  // The view already shows the reputation after the win, 100 + 5, and not the one the fight began
  // with.
  EXPECT_EQ(Text(b + "/Result/Player/Reputation"), "105");
  EXPECT_EQ(Text(b + "/Result/Enemy/Name"), "Peer peerPlayer01");
  EXPECT_EQ(Text(b + "/Result/Change"), "+5 Reputation");
  // There is one mark, placed under the loser's side, so its parent tells who lost.
  EXPECT_EQ(battle._carpiPvpSonrasi->parent()->name(), "Enemy") << "the loser is marked";
  RunBattleToItsEnd();
  EXPECT_FALSE(Shown(b + "/Result"));
}

TEST_F(PvpPageTest, ALostFightCostsFiveReputationOnlyAboveFive) {
  for (const int reputation : {100, 5}) {
    // Ten million in attack and health makes the loss certain. The two cases lie on both sides of
    // the limit: 100 drops to 95, while 5 stays 5.
    BootWithOpponent(1e7f, 1e7f, [&](auto& s) { s.Set("Reputation", reputation); });
    Choose();
    ASSERT_TRUE(Tap("Pvp/Page/Detail/Window/FightButton"));
    RunBattleToItsEnd();
    EXPECT_EQ(GM::Reputation(), reputation > 5 ? reputation - 5 : reputation);
    EXPECT_EQ(Records().DusmanlarListe[0].kazandinKaybettin, -1);
    EXPECT_EQ(Stored(kPeer)["reputationguncelleme"], FieldValue(0)) << "a loss marks nobody";
    EXPECT_FALSE(Shown("Pvp/Wheel"));
    db.fake.Delete({pvp::kCollection, kOwn});
    db.fake.Delete({pvp::kCollection, kPeer});
  }
}

TEST_F(PvpPageTest, TicketAdvertsGiveTwoTicketsThreeTimesIn20Hours) {
  BootPvp([](auto& s) {
    // Two of the three adverts are left and only 19 hours have passed, so the allowance must stay
    // at 2. Two adverts at two tickets each give 4.
    s.Set("OperasyonBileti", 0);
    s.Set("PvpReklamPvpBiletiTime",
          (engine::UtcNow() - engine::TimeSpan::FromHours(19)).ToIso8601());
    s.Set("PvpReklamPvpBiletiHakki", 2);
  });
  Page().OpenPvpPage();
  game->Advance(0.1);
  EXPECT_EQ(Text("Pvp/Page/Advert/Count"), "2/3");
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Tap("Pvp/Page/Advert/Button"));
    game->Advance(0.5);
  }
  EXPECT_EQ(GM::OperasyonBileti(), 4);
  EXPECT_EQ(save().Load("OperasyonBileti", -1), 4);
  EXPECT_EQ(save().Load("PvpReklamPvpBiletiHakki", -1), 0);
  EXPECT_FALSE(Shown("Pvp/Page/Advert")) << "no fourth advert within 20 hours";

  // At the first opening after a start 20 hours on, the allowance is whole again.
  BootPvp([](auto& s) {
    // The stamp lies at the limit of 20 hours, and an allowance of 0 must come back as 3.
    s.Set("PvpReklamPvpBiletiTime",
          (engine::UtcNow() - engine::TimeSpan::FromHours(20)).ToIso8601());
    s.Set("PvpReklamPvpBiletiHakki", 0);
  });
  Page().OpenPvpPage();
  game->Advance(0.1);
  EXPECT_EQ(Text("Pvp/Page/Advert/Count"), "3/3");
  EXPECT_TRUE(Shown("Pvp/Page/Advert"));
}

TEST_F(PvpPageTest, TheWheelSpinsOnceAndPaysItsPrizeOnceOrTwice) {
  BootPvp();
  // The number in a prize's name is not the amount paid: kazi10 taken twice gives 14, so 7 each
  // time, and kristal100 gives 20 each time. An unknown name pays nothing but still closes the
  // wheel.
  const struct {
    const char* prize;
    int times;
    std::function<int()> counter;
    int gain;
  } cases[] = {
      {"kazi10", 2, [] { return GM::LootHakki; }, 14},
      {"chesttype3_2", 1, [] { return GM::KartChest[0]; }, 2},
      {"kristal100", 2, [] { return GM::Crystal; }, 40},
      {"ekipmanyesil", 1, [] { return GM::Chest_Golden; }, 1},
      {"nosuchprize", 2, [] { return GM::Crystal; }, 0},
      {"char2", 2, [this] { return kartlar::Tumkartlar[Wheel()._odulKarts[1]]->KartSayisi; }, 2},
  };
  for (const auto& c : cases) {
    Battle()._pvpOdulu->SetActive(true);
    game->Advance(0.1);
    // Read only after the wheel is shown. The counters are functions so that the card of char2 is
    // looked up at this moment and not when the table is built.
    const int before = c.counter();
    Wheel().OduluAl(c.prize, c.times);
    // The second call must add nothing; only showing the wheel again lets it pay once more.
    Wheel().OduluAl(c.prize, c.times);
    EXPECT_EQ(c.counter() - before, c.gain) << c.prize << " is paid once";
    EXPECT_FALSE(Shown("Pvp/Wheel")) << c.prize;
  }

  // A whole spin: ready after the shuffle, five seconds of spinning, the prize a second later.
  Battle()._pvpOdulu->SetActive(true);
  // Time for the shuffle to finish; the order and the positions of the cells are compared only
  // after it.
  game->Advance(0.6);
  engine::Object& reel = *Wheel().movingPrize;
  const auto y = [](const engine::Object* o) {
    return o->GetComponent<engine::RectTransform>()->anchoredPosition.y;
  };
  for (int i = 0; i < reel.childCount(); ++i)
    ASSERT_FLOAT_EQ(y(reel.GetChild(i)), -200.f * static_cast<float>(i)) << "laid out in order";
  ASSERT_TRUE(Tap("Pvp/Wheel/Window"));
  EXPECT_TRUE(Wheel().isSpinning);
  game->Advance(5.2);
  EXPECT_TRUE(Wheel().durduk);
  // The prize is the cell in the middle of the window, and the cells still follow each other.
  const float middle = y(Wheel().selectedPrize.get()) + y(&reel) - 95;
  EXPECT_LE(std::abs(middle + 300), 100) << "the window is 600 tall";
  // Each child still lies 200 below the one before it after the spin, so the order of the children
  // has to follow their positions.
  for (int i = 1; i < reel.childCount(); ++i)
    EXPECT_FLOAT_EQ(y(reel.GetChild(i - 1)) - y(reel.GetChild(i)), 200.f);
  game->Advance(1.1);
  ASSERT_TRUE(Shown("Pvp/Wheel/Window/Prize"));
  // The draw is not scripted, so the prize differs from run to run. Its name is read from the
  // reel, and the copy is compared with that cell instead of with fixed values.
  const std::string prize = Wheel().selectedPrize->name();
  EXPECT_FALSE(prize.empty());
  // The prize view holds a copy of the prize's cell in its middle, drawn as the reel drew it,
  // and the copy takes no taps from the buttons.
  const std::string cell = "Pvp/Wheel/Window/Viewport/Reel/" + prize;
  const std::string copy = "Pvp/Wheel/Window/Prize/" + prize;
  ASSERT_TRUE(Shown(copy));
  EXPECT_EQ(Text(copy + "/Text"), Text(cell + "/Text"));
  const auto sprite = [](const std::string& id) {
    return page_canvas::Element(id)->GetComponent<engine::Image>()->sprite;
  };
  EXPECT_EQ(sprite(copy + "/Icon"), sprite(cell + "/Icon"));
  const auto centre = [](const std::string& id) {
    return page_canvas::Element(id)->GetComponent<engine::RectTransform>()->rect().center();
  };
  EXPECT_NEAR(centre(copy).x, centre("Pvp/Wheel/Window/Prize").x, 0.5f);
  EXPECT_NEAR(centre(copy).y, centre("Pvp/Wheel/Window/Prize").y, 0.5f);
  EXPECT_EQ(page_canvas::Element(copy)->GetComponent<engine::Button>(), nullptr);
  ASSERT_TRUE(Tap("Pvp/Wheel/Window/Prize/GetButton"));
  EXPECT_FALSE(Shown("Pvp/Wheel"));
  // The next showing starts without the last prize.
  Battle()._pvpOdulu->SetActive(true);
  game->Advance(0.1);
  // A copy left from the last showing would be a third child.
  EXPECT_EQ(Wheel()._OdulGoster->childCount(), 2) << "its two buttons";
}

TEST_F(PvpPageTest, WithoutAdvertsTheWheelPaysDoubleThroughItsSecondButtonOnly) {
  BootPvp([](auto& s) { s.Set("NoAds", true); });
  Battle()._pvpOdulu->SetActive(true);
  game->Advance(0.6);
  EXPECT_FALSE(page_canvas::Usable("Pvp/Wheel/Window/Prize/GetButton"));
  // The spin is skipped: the prize and the stopped state are set by hand, which is what the
  // payment needs to find.
  Wheel().selectedPrize = Wheel().movingPrize->Find("kazi30");
  Wheel().durduk = true;
  const int before = GM::LootHakki;
  Wheel().Odulu2xAl();
  game->Advance(0.1);
  // kazi30 is worth 15 at a single payment, so 30 shows that it was doubled without an advert.
  EXPECT_EQ(GM::LootHakki - before, 30);
}

}  // namespace
