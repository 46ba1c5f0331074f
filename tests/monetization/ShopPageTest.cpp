/*
 * Plays the shop page as a user would: launches with a prepared save, opens the page from the
 * bottom bar, scrolls to a section, taps a button and compares goods, crystals, save and labels.
 * The page refreshes its buttons on a one-second tick, so tests advance the game by more than a
 * second before they read a button's state. Where a button would be disabled, they call the ShopUi
 * method directly to reach its own checks. Prices, advert rights and timers are read from the live
 * page and its statics.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "monetization/ShopUi.h"
#include "monetization/inPurchase.h"
#include "progression/PowerUpTimers.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/PageQueries.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

// Start of the path to anything in the scrolling list; the tests append section, row and element.
const std::string kList = "Shop/Panel/List/Content/";

// The shop with the tutorial done and the first station built (a new shop's hints hide the
// bottom bar until it grows), opened from the bottom bar.
class ShopPageTest : public ::testing::Test {
 protected:
  // The caller's preparation runs after the common keys, so it can override them. It is captured
  // by copy because the setup is handed on to the game.
  void Launch(std::function<void(engine::SaveStore&)> prepare = {}) {
    TestGame::Setup setup;
    setup.prepareSave = [prepare](engine::SaveStore& s) {
      s.Set("GuideDone", true);
      s.Set("EklentiKuruldu0", true);
      if (prepare) prepare(s);
    };
    game = std::make_unique<TestGame>(setup);
    market_rig::LaunchToMarket(*game);
    shop = engine::TheWorld().FindObjectOfType<ShopUi>(true);
    ASSERT_NE(shop, nullptr);
  }
  // Needs Launch first. Without the wait for the tick, the buttons could still show their state
  // from before the page opened.
  void Open() {
    ASSERT_TRUE(game->Tap("BottomBar/MarketButton"));
    game->Advance(1.2);  // the first one-second tick
    ASSERT_TRUE(Shown("Shop"));
  }
  // Scrolls the list to a section and lets the next tick set the buttons.
  void Go(int section) {
    shop->GoPack(section);
    game->Advance(1.2);
  }

  std::unique_ptr<TestGame> game;
  // Belongs to the game's world and lives no longer than the game.
  ShopUi* shop = nullptr;
};

// The infantry chest is sold for adverts as long as rights remain, so they are set to 0 here to
// make its button take crystals.
TEST_F(ShopPageTest, EachCrystalPurchaseAddsItsGoodsSavesThemAndTakesItsPrice) {
  Launch([](engine::SaveStore& s) { s.Set("normalchestreklamhakki", 0); });
  struct Case {
    const char* button;
    int section;
    // A pointer to member, so the price comes from the live shop and the test survives a change of
    // prices.
    int ShopUi::*price;
    std::function<int()> goods;
    const char* key;
    int more;
  };
  const Case cases[] = {
      {"CardChests/Rows/Chest1/Button", 4, &ShopUi::kartchest1fiyat,
       [] { return GM::KartChest[0]; }, "KartChest0", 1},
      {"CardChests/Rows/Chest4/Button", 4, &ShopUi::kartchest4fiyat,
       [] { return GM::KartChest[3]; }, "KartChest3", 1},
      {"EquipmentChests/Rows/Chest1/Button", 5, &ShopUi::ekipmanchest1fiyat,
       [] { return GM::Chest_Normal; }, "ChestNormal", 1},
      {"EquipmentChests/Rows/Chest2/Button", 5, &ShopUi::ekipmanchest2fiyat,
       [] { return GM::Chest_Golden; }, "ChestGolden", 1},
      {"Bonuses/Rows/Dig/Button", 7, &ShopUi::loothakkifiyat, [] { return GM::LootHakki; },
       "LootHakki", 20},
  };
  Open();
  ShopUi::KutuTimerS = engine::UtcNow().ToIso8601();  // no advert rights come back meanwhile
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Leaves exactly 7 after the purchase, which tells a correct price from a balance that was
    // merely emptied.
    GM::Crystal = shop->*c.price + 7;
    // Comes after the crystals are set, since the tick inside Go decides from them whether the
    // button is enabled.
    Go(c.section);
    const int before = c.goods();
    ASSERT_TRUE(Usable(kList + c.button));
    ASSERT_TRUE(game->Tap(kList + c.button));
    EXPECT_EQ(c.goods(), before + c.more);
    EXPECT_EQ(game->save().Load<int>(c.key), before + c.more);
    EXPECT_EQ(GM::Crystal, 7);
    EXPECT_EQ(game->save().Load<int>("CRYSTAL"), 7);
    // Both rectangles are in screen space, so they can be compared although the two elements have
    // different parents. The centre of the confetti must lie strictly inside the button.
    const engine::Rect pressed =
        page_canvas::Element(kList + c.button)->GetComponent<engine::RectTransform>()->screenRect();
    const engine::Rect confetti =
        shop->_particlepatla->gameObject()->GetComponent<engine::RectTransform>()->screenRect();
    const float x = confetti.x + confetti.width / 2, y = confetti.y + confetti.height / 2;
    EXPECT_TRUE(x > pressed.x && x < pressed.x + pressed.width && y > pressed.y &&
                y < pressed.y + pressed.height)
        << "the confetti plays under the finger, on the pressed button";
    // The button is disabled by the next tick, not by the purchase itself.
    game->Advance(1.1);
    EXPECT_FALSE(Usable(kList + c.button)) << "7 crystals buy nothing";
  }
  // One purchase per case, which also shows that no tap bought twice.
  EXPECT_EQ(ShopUi::crystalBuys, 5);
  EXPECT_EQ(Text(kList + "CardChests/Rows/Chest1/Button/Price"),
            "<sprite=1>" + std::to_string(shop->kartchest1fiyat));
}

TEST_F(ShopPageTest, ShortCrystalsShowTheShortagePopUpExceptForCommanderChestsAndDigRights) {
  Launch([](engine::SaveStore& s) { s.Set("normalchestreklamhakki", 0); });
  Open();
  ShopUi::KutuTimerS = engine::UtcNow().ToIso8601();
  GM::Crystal = 0;
  PageReferences* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  struct Case {
    // Holds the purchase method itself: with no crystals the buttons are disabled, and a tap
    // wouldn't reach the shortage check.
    std::function<void(ShopUi&)> buy;
    bool popup;
  };
  const Case cases[] = {{&ShopUi::NormalChest, true},
                        {&ShopUi::GoldenChest, true},
                        {&ShopUi::BuyHoursPack, true},
                        {&ShopUi::BuyCookie, true},
                        {&ShopUi::BuyLootHakki, false}};
  for (const Case& c : cases) {
    // Closes the pop-up of the previous case; otherwise a case that expects none would find it
    // still open.
    pages->KaynakKapat();
    const double money = GM::Para;
    c.buy(*shop);
    EXPECT_EQ(pages->KaynakYok->activeSelf(), c.popup);
    // Matters for BuyHoursPack, which pays cash: the shortage must stop it before anything is
    // paid.
    EXPECT_EQ(GM::Para, money);
  }
  pages->KaynakKapat();
  // Kept out of the table because it takes the index of the chest. It is the second purchase that
  // fails without a pop-up.
  shop->GetKartChest(0);
  EXPECT_FALSE(pages->KaynakYok->activeSelf());
  EXPECT_EQ(GM::KartChest[0], 0);
  EXPECT_EQ(ShopUi::crystalBuys, 0);
}

TEST_F(ShopPageTest, TheInfantryChestGoesForAdvertsThreeTimesAndTheRightsReturnAfterHalfAnHour) {
  Launch();
  // Coupons avoid the video, so a tap gives its chest without waiting for an answer. Ten are more
  // than the three rights can use.
  GM::ReklamKuponu = 10;  // each advert is granted at once
  Open();
  Go(5);
  // With no crystals the button can be enabled by its rights alone, and is disabled once they are
  // gone.
  GM::Crystal = 0;
  const std::string button = kList + "EquipmentChests/Rows/Chest1/Button";
  ASSERT_EQ(ShopUi::normalchestreklamhakki, 3);
  EXPECT_EQ(Text(button + "/Price"), "<sprite=2>1");
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Usable(button)) << "enabled by its rights, whatever the crystals";
    ASSERT_TRUE(game->Tap(button));
    game->Advance(0.1);
  }
  EXPECT_EQ(GM::Chest_Normal, 3);
  EXPECT_EQ(ShopUi::normalchestreklamhakki, 0);
  EXPECT_EQ(game->save().Load<int>("normalchestreklamhakki"), 0);
  // The same label changes from an advert price to the crystal price when the last right is used.
  EXPECT_EQ(Text(button + "/Price"), "<sprite=1>" + std::to_string(shop->ekipmanchest1fiyat));
  EXPECT_FALSE(Usable(button)) << "no rights and no crystals";

  // 29 minutes are 1740 s, short of the half hour of 1800 s; the 61 s added below make 1801 s and
  // pass it. The tick after each step lets the page notice the new time.
  game->clock().AdvanceSeconds(29 * 60);
  game->Advance(1.1);
  EXPECT_EQ(ShopUi::normalchestreklamhakki, 0);
  game->clock().AdvanceSeconds(61);
  game->Advance(1.1);
  // The rights return all together, not one by one.
  EXPECT_EQ(ShopUi::normalchestreklamhakki, 3);
  EXPECT_EQ(game->save().Load<int>("normalchestreklamhakki"), 3);
  EXPECT_TRUE(Usable(button)) << "enabled again at the next tick";
}

TEST_F(ShopPageTest, TheBoughtBoosterRunsFiveMinutesAtFiveTimesAndIsNotSoldWhileItRuns) {
  Launch();
  Open();
  // Enough for two, so that the refusal at the end can't be put down to a lack of crystals.
  GM::Crystal = shop->minute5xfiyat * 2;
  Go(7);
  const std::string button = kList + "Bonuses/Rows/Cookie/Button";
  ASSERT_TRUE(game->Tap(button));
  EXPECT_EQ(GM::CookieKazanc, 5);
  // In seconds: five minutes.
  EXPECT_EQ(PowerUpTimers::cokie_EarnKacDakikaMax, 300);
  EXPECT_EQ(game->save().Load<int>("CokieEarnerLastOdulint"), 5);
  // Stored as a float, while the last reward above is stored as an int; each has to be loaded by
  // its own type.
  EXPECT_EQ(game->save().Load<float>("CookieKazanc"), 5.f);
  EXPECT_EQ(game->save().Load<std::string>("CokieEarnTimerPUS"), PowerUpTimers::cokie_EarnTimerPus);
  EXPECT_EQ(GM::Crystal, shop->minute5xfiyat);
  game->Advance(1.1);
  EXPECT_FALSE(Usable(button));
  EXPECT_TRUE(Shown(kList + "Bonuses/Rows/Cookie/Timer"));
  // rfind with position 0 tests for a prefix. The rest of the text isn't compared, since the
  // remaining time moves on.
  EXPECT_EQ(Text(kList + "Bonuses/Rows/Cookie/Timer/Text").rfind("<sprite=2>", 0), 0u);
  // Goes past the disabled button, so the method's own guard is what must refuse.
  shop->BuyCookie();
  EXPECT_EQ(GM::Crystal, shop->minute5xfiyat) << "nothing taken while it runs";
}

TEST_F(ShopPageTest, TheLumpSumIsWorkedOutAsThePageOpensAndPaidAtOnce) {
  Launch();
  GM::Crystal = 1000;
  Open();
  // Repeats the page's sum independently. With an income of 5 a second and BulunduguBolum at 1, it
  // is 5 * 27600 + 600 = 138600.
  const double expected = GM::toplamsaniyelikkazanc * 60 * 23 * 10 * 2 + 600.0 * GM::BulunduguBolum;
  EXPECT_DOUBLE_EQ(shop->saatlikkazanc, expected);
  // Keeps the comparison from passing with 0 on both sides, and proves that the payment below is a
  // real one.
  EXPECT_GT(shop->saatlikkazanc, 0);
  Go(7);
  const double money = GM::Para;
  ASSERT_TRUE(game->Tap(kList + "Bonuses/Rows/HoursPack/Button"));
  EXPECT_DOUBLE_EQ(GM::Para, money + expected);
  // Cash is saved as text. The exact comparison demands that it parse back to the same double,
  // with no digits lost.
  EXPECT_EQ(*engine::ParseDouble(game->save().Load<std::string>("Para")), GM::Para);
  EXPECT_EQ(GM::Crystal, 1000 - shop->topluparafiyat);
}

// The offers end with a second card of the VIP bundle, which sells the same bundle.
TEST_F(ShopPageTest, TheSecondVipCardPresentsTheBundleAndBuysIt) {
  Launch();
  Open();
  const Lang& lang = Lang::Get();
  const std::string card = kList + "Offers/Rows/Vip2/";
  EXPECT_EQ(Text(card + "Title"), lang._vippakettitle());
  EXPECT_EQ(Text(card + "Subtitle"), lang._noadssubtitle());
  // Compared with the first card rather than with a language text, so the two cards can't drift
  // apart.
  EXPECT_EQ(Text(card + "Bonus1"), Text(kList + "Offers/Rows/Vip/Bonus1"));
  EXPECT_EQ(Text(card + "Bonus2"), lang._vipbonus2());
  ASSERT_TRUE(game->Tap(card + "Button"));
  // Asserted first, because reading element 0 of an empty list would be undefined.
  ASSERT_EQ(game->market().purchases.size(), 1u);
  EXPECT_EQ(game->market().purchases[0], inPurchase::ViPPACK);
}

TEST_F(ShopPageTest, MarketButtonsStartTheirPurchaseShowTheirPricesAndOwnedOnesDoNothing) {
  // The VIP bundle's own key: a save that holds it shows the bundle as bought from the start.
  Launch([](engine::SaveStore& s) { s.Set("NoAds", 1); });
  Open();
  EXPECT_EQ(Text(kList + "Offers/Rows/Vip/Button/Price"), Lang::Get().satinalindi());
  EXPECT_EQ(Text(kList + "Offers/Rows/Vip/Button/Text"), Lang::Get().joined());
  EXPECT_EQ(Text(kList + "Offers/Rows/Starter/Button/Price"), inPurchase::_starterpackfiyat);
  EXPECT_EQ(shop->_vipOdulsTexts[6]->text, Lang::Get().unlimited());
  // This save has no "kristalpromoted" key, so the crystal section still offers the doubled first
  // pack.
  EXPECT_TRUE(Shown(kList + "Crystals/Promo")) << "the doubled view before a first crystal pack";
  EXPECT_FALSE(Shown(kList + "Crystals/Regular"));
  EXPECT_EQ(Text(kList + "Crystals/Promo/Pack1/Button/Price"), inPurchase::_crystalfiyat1);

  // The taps succeed, so the buttons respond; it is the purchase that must not start, and no
  // loading panel may appear for it.
  ASSERT_TRUE(game->Tap(kList + "Offers/Rows/Vip/Button"));
  ASSERT_TRUE(game->Tap(kList + "Offers/Rows/Vip2/Button"));
  EXPECT_TRUE(game->market().purchases.empty()) << "the VIP bundle is owned";
  EXPECT_FALSE(Shown("Shop/Panel/Loading"));
  ASSERT_TRUE(game->Tap(kList + "Offers/Rows/Starter/Button"));
  ASSERT_EQ(game->market().purchases.size(), 1u);
  EXPECT_EQ(game->market().purchases[0], inPurchase::STARTPACK);
  EXPECT_TRUE(Shown("Shop/Panel/Loading"));
  // Waits up to 3 s for the key the delivery writes, as the purchase isn't finished when the tap
  // returns.
  game->RunUntil([] { return engine::SaveFile().Exists("StarterPack"); }, 3, "the delivery");
  ShopUi* page = shop;
  // Called by hand to stand for the player's return to the app; the loading panel is expected to
  // be gone right after it.
  page->OnApplicationFocus(true);
  EXPECT_FALSE(Shown("Shop/Panel/Loading")) << "the focus change ends the wait";
  EXPECT_TRUE(Shown("Shop/Panel/Thanks")) << "the delivery shows the thanks panel";
  EXPECT_EQ(Text("Shop/Panel/Thanks/Window/Text"), Lang::Get().inappthanks());
  // The rating flag and the card's new label are read after another tick.
  game->Advance(1.1);
  EXPECT_TRUE(shop->rateverdik) << "the thanks panel arms the rating prompt";
  EXPECT_EQ(Text(kList + "Offers/Rows/Starter/Button/Price"), Lang::Get().satinalindi());
}

TEST_F(ShopPageTest, TheOpeningsPlaceTheListAtTheirSectionAndTheGuardedOnesWaitForTheGuard) {
  Launch();
  struct Case {
    std::function<void(ShopUi&)> open;
    int section;  // -1: the top
    bool guarded;
  };
  // Guarded openings refuse while PageAcildi is set. The two NORULES openings ignore it and show
  // the shop over the other page.
  const Case cases[] = {{&ShopUi::OpeninappRegular, -1, true},
                        {&ShopUi::Openinappcrystals, 6, true},
                        {&ShopUi::Openinappbonuses, 7, true},
                        {&ShopUi::OpeninappbonusesNORULES, 7, false},
                        {&ShopUi::OpeninappbonusesNORULESNOADS, -1, false}};
  engine::ScrollView* list = shop->_contentrect.get();
  ASSERT_NE(list, nullptr);
  for (const Case& c : cases) {
    GM::PageAcildi = true;  // another page is open
    c.open(*shop);
    EXPECT_EQ(shop->gameObject()->activeSelf(), !c.guarded);
    // Undoes an unguarded opening, so that the second call starts from a hidden shop in every
    // case.
    shop->gameObject()->SetActive(false);
    GM::PageAcildi = false;
    game->Advance(0.3);
    c.open(*shop);
    ASSERT_TRUE(shop->gameObject()->activeSelf());
    // Positions come from the shop's own table of section offsets, so a new layout doesn't break
    // the test; -1 expects the top, 0.
    EXPECT_EQ(list->offset().y, c.section < 0 ? 0.f : shop->paketlerContentYleri[c.section]);
    shop->Close();
    game->Advance(0.3);
    EXPECT_FALSE(shop->gameObject()->activeSelf());
    // Closing has to release the guard, or no guarded opening would work afterwards.
    EXPECT_FALSE(GM::PageAcildi);
  }
  // The crystal section's first pack is then under the finger.
  game->Advance(0.3);
  // Opened once more because the loop left the shop closed. A correct offset alone doesn't prove
  // that the button can be reached, so this checks the button itself.
  shop->Openinappcrystals();
  game->Advance(0.2);
  EXPECT_TRUE(Usable(kList + "Crystals/Promo/Pack1/Button"));
}

}  // namespace
