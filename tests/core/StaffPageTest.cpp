/*
 * Drives the staff page, and the parking and bus page beside it, through a running game with taps
 * and held presses. A test boots the shop from an edited first-run save, opens a page, and
 * compares its texts and buttons with the game's static state and with what reached the save file.
 * Purchases are checked on both sides, since money and the thing bought have to be saved together.
 * Refreshes, closing and the delayed desk save take game time, so the tests advance the clock
 * between acting and checking.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/BasiliTut.h"
#include "core/CalisanManager.h"
#include "core/CalisanlarKasiyerlerUi.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/KasiyerUpgradeUi.h"
#include "core/OpenPageButton.h"
#include "core/PageReferences.h"
#include "core/ParkveOtoparkUi.h"
#include "core/ShortScaleString.h"
#include "core/StaffFormulas.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Ui.h"
#include "monetization/ExtraCashSupport.h"
#include "tests/support/PageFit.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
namespace sf = staff_formulas;

const std::string kPage = "CalisanlarKasiyerler";
const std::string kHireEmployee = kPage + "/Panel/Employee/HireButton";
const std::string kOpenDesk = kPage + "/Panel/Cashier/HireButton";
const std::string kClose = kPage + "/Panel/CloseButton";
const std::string kRows = kPage + "/Panel/Desks/Content";
// Rows are numbered from 0 like the desks, while the titles on screen count from 1.
std::string Row(int desk) {
  return kRows + "/Desk" + std::to_string(desk);
}
std::string Train(int desk) {
  return Row(desk) + "/UpgradeButton";
}

// Expected texts go through the game's own formatter, so these tests check which value is shown
// and leave the rounding to the formatter's tests.
std::string Money(double v) {
  return "<sprite=0>" + ShortScaleString::parseDouble(v, 1, 1000000, false);
}
std::string Seconds(float v) {
  return "<sprite=4>" + ShortScaleString::parseFloat(v, 3, 1000000);
}

using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;
// Gives the desk in the shop, not its row on the page, so a test can compare the two.
KasiyerCalistir& Desk(int i) {
  return *CalisanManager::Kasalar->GetChild(i)->GetComponent<KasiyerCalistir>();
}

class StaffPageTest : public ::testing::Test {
 protected:
  // Starts the game, lets `change` edit the first-run save and opens the shop from it.
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    // The new game is constructed before the assignment destroys an earlier one, so a test that
    // boots repeatedly resets the pointer first.
    game = std::make_unique<TestGame>();
    game->LaunchToShopWith([&](engine::SaveStore& s) {
      if (change) change(s);
    });
    game->Advance(1);
  }
  // Taps the cash desks in the world and waits for the page and its first refresh.
  void Open() {
    // A failed assertion leaves just this helper, and the calling test carries on.
    ASSERT_TRUE(game->TapWorld(*CalisanManager::Kasalar));
    game->RunUntil([] { return Shown(kPage); }, 1, "the staff page");
    game->Advance(0.2);
  }
  // Also finds the page before it has been opened, which the fourth-desk test relies on to set a
  // price first.
  CalisanlarKasiyerlerUi& page() {
    return *engine::TheWorld().FindObjectOfType<CalisanlarKasiyerlerUi>(true);
  }
  engine::SaveStore& save() { return game->save(); }

  // Presses a button and keeps the finger down; Release lifts it.
  void Press(const std::string& id) {
    ASSERT_TRUE(finger_.Press(game->runtime().world(), id)) << id << " is not on screen";
  }
  void Release() {
    // The frame after the lift lets the game see the release before the test checks anything.
    finger_.Lift();
    game->Advance(TestGame::kFrame);
  }

  std::unique_ptr<TestGame> game;

 private:
  // Shared by Press and Release, so the finger stays down across the frames a test runs in
  // between.
  page_canvas::HeldFinger finger_;
};

TEST_F(StaffPageTest, ATapOnTheCashDesksOpensTheFullScreenStaffPage) {
  Boot();
  // The desk has no saved level yet. Showing its row is what writes level 1, as checked further
  // down.
  ASSERT_FALSE(save().Exists("upgKasiyer0"));
  Open();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPage + "/Panel/HeadTitle"), "EMPLOYEES");
  EXPECT_EQ(Text(kPage + "/Panel/Employee/Title"), "Salesman");
  EXPECT_EQ(Text(kHireEmployee + "/Text"), "HIRE");
  EXPECT_EQ(Text(kPage + "/Panel/Cashier/Title"), "Cashier");
  EXPECT_EQ(Text(kPage + "/Panel/Employee/Count"), "1");
  EXPECT_EQ(Text(kPage + "/Panel/Cashier/Count"), "1");
  // One employee, the manager, is already counted, so this is the price for one hired and not the
  // 1,080 for none.
  EXPECT_EQ(Text(kHireEmployee + "/Price"), Money(3421.49));
  // The number of open desks is the index of the next one's price, hence entry 1 with one desk
  // open.
  EXPECT_EQ(Text(kOpenDesk + "/Price"), Money(page().kasiyerFiyatayar[1]));
  EXPECT_EQ(page().kasiyerFiyatayar, game->content().staff.deskPrices);
  EXPECT_FALSE(Usable(kHireEmployee)) << "1,000 buys no employee";

  // One desk open: one row, and the list is one row high.
  EXPECT_TRUE(Shown(Row(0)));
  for (int i = 1; i < 4; ++i)
    EXPECT_FALSE(Shown(Row(i))) << i;
  EXPECT_EQ(Element(kRows)->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vec2(0, 260));
  EXPECT_EQ(Text(Row(0) + "/Title"), "Cashier 1");
  EXPECT_EQ(Text(Row(0) + "/Subtitle"), "Train the cashiers.");
  // Level 1 takes 0.2 s off the 15 s base.
  EXPECT_EQ(Text(Row(0) + "/Time"), Seconds(14.8f));
  EXPECT_EQ(Text(Row(0) + "/Level"), "1");
  EXPECT_EQ(Text(Train(0) + "/Text"), "UPGRADE");
  EXPECT_EQ(Text(Train(0) + "/Price"), Money(46.65));
  EXPECT_EQ(save().Load<int>("upgKasiyer0"), 1) << "the row's first display gives the desk level 1";
  EXPECT_TRUE(Usable(Train(0)));
}

TEST_F(StaffPageTest, ADeskRowLoadsTheSavedLevelIntoItsDesk) {
  // A saved level has to survive the first display, which writes level 1 only where none exists.
  // Level 20 serves in 15 - 20 * 0.2 = 11 s.
  Boot([](engine::SaveStore& s) { s.Set("upgKasiyer0", 20); });
  Open();
  EXPECT_EQ(Desk(0).upgsayisi, 20);
  EXPECT_EQ(Text(Row(0) + "/Level"), "20");
  EXPECT_EQ(Text(Row(0) + "/Time"), Seconds(11));
  EXPECT_EQ(save().Load<int>("upgKasiyer0"), 20);
}

TEST_F(StaffPageTest, HiringAnEmployeeSavesTheHireWithTheMoneyAndShowsTheSlot) {
  Boot();
  Open();
  // Slot 0 is the manager's, so the first hire fills slot 1.
  engine::Object* slot = CalisanManager::CalisanlarStatic->GetChild(1);
  ASSERT_FALSE(slot->activeSelf());
  GM::Para = 10000;
  // The button's state follows the money at a refresh, so the page needs a moment before the tap
  // can land.
  game->Advance(0.2);
  ASSERT_TRUE(game->Tap(kHireEmployee));
  EXPECT_EQ(GM::CalisanManagerSayisi, 2);
  EXPECT_NEAR(GM::Para, 10000 - 3421.49, 0.01);
  EXPECT_EQ(save().Load<int>("CalisanManagerSayisi"), 2);
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para))
      << "saved with the hire it paid for";
  EXPECT_TRUE(slot->activeSelf()) << "the new employee comes to work";
  EXPECT_TRUE(save().Exists("CalisanAcik1"));
  EXPECT_EQ(Text(kHireEmployee + "/Price"), Money(15915.94));
  EXPECT_EQ(Text(kPage + "/Panel/Employee/Count"), "2");

  // 15,915.94 is more than is left: the button goes off and a press buys nothing.
  game->Advance(0.2);
  EXPECT_FALSE(Usable(kHireEmployee));
  const double left = GM::Para;
  // Calling the purchase directly goes around the disabled button and shows that the method checks
  // the price itself.
  page().CalisaniseAl();
  EXPECT_EQ(GM::CalisanManagerSayisi, 2);
  EXPECT_EQ(GM::Para, left);
}

TEST_F(StaffPageTest, WithEverySlotHiredTheEmployeePriceReadsMax) {
  Boot([](engine::SaveStore& s) { s.Set("CalisanManagerSayisi", 8); });
  // The saved count of 8 matches the number of slots, so there is no slot left to sell.
  ASSERT_EQ(CalisanManager::CalisanlarStatic->childCount(), 8);
  // With this much money, the full staff is the one thing that can stop the purchase.
  GM::Para = 1e12;
  Open();
  EXPECT_EQ(Text(kHireEmployee + "/Price"), "MAX");
  EXPECT_FALSE(Usable(kHireEmployee));
  page().CalisaniseAl();
  EXPECT_EQ(GM::CalisanManagerSayisi, 8);
  EXPECT_EQ(GM::Para, 1e12);
}

TEST_F(StaffPageTest, TheFourthDeskCostsItsBasePriceTimesTheAgeAndThenReadsMax) {
  Boot([](engine::SaveStore& s) { s.Set("KasaSayisi", 3); });
  GM::BulunduguBolum = 2;
  GM::Para = 5000;
  // The base price is fixed here so that the expected 500 * 2 = 1000 does not depend on the game's
  // content.
  page().kasiyerFiyatayar[3] = 500;
  Open();
  EXPECT_EQ(Text(kOpenDesk + "/Price"), Money(1000));
  EXPECT_EQ(Text(kPage + "/Panel/Cashier/Count"), "3");
  ASSERT_FALSE(CalisanManager::Kasalar->GetChild(3)->activeSelf());
  ASSERT_FALSE(save().Exists("upgKasiyer3"));
  ASSERT_TRUE(game->Tap(kOpenDesk));
  EXPECT_EQ(GM::KasaSayisi, 4);
  EXPECT_EQ(GM::Para, 4000);
  EXPECT_EQ(save().Load<int>("KasaSayisi"), 4);
  EXPECT_EQ(save().Load<std::string>("Para"), "4000") << "saved with the desk it paid for";
  EXPECT_TRUE(CalisanManager::Kasalar->GetChild(3)->activeSelf()) << "the desk opens";
  // An open desk and its closed counterpart are separate objects, and buying the desk has to swap
  // them.
  EXPECT_FALSE(CalisanManager::KasalarKapaliHal->GetChild(3)->activeSelf());
  EXPECT_TRUE(Shown(Row(3))) << "with its row";
  EXPECT_EQ(Element(kRows)->GetComponent<engine::RectTransform>()->sizeDelta,
            engine::Vec2(0, 4 * 260));
  // The new row fills in its texts and saves the desk's level 1 at its first refresh, not at the
  // tap.
  game->Advance(0.2);
  EXPECT_EQ(Text(Row(3) + "/Title"), "Cashier 4");
  EXPECT_EQ(save().Load<int>("upgKasiyer3"), 1);
  EXPECT_EQ(Text(kOpenDesk + "/Price"), "MAX");
  EXPECT_FALSE(Usable(kOpenDesk));
  // The money would cover another 1,000, so the unchanged balance shows that the desk limit stops
  // the call.
  page().KasiyeriseAl();
  EXPECT_EQ(GM::KasaSayisi, 4);
  EXPECT_EQ(GM::Para, 4000);
}

// The cases sit on both sides of the limit: level 67 with booster 2 serves in (15 - 13.4) / 2 =
// 0.8 s and can still be trained, while level 68 serves in 0.7 s, which is not above the limit.
TEST_F(StaffPageTest, ADeskIsTrainedWhileItsServiceTimeIsAboveSevenTenthsOfASecond) {
  struct Case {
    int level;
    float booster;
    bool max;
  };
  // At level 71 a desk serves in 0.8 s, at 72 in 0.6 s; a booster of 2 halves the time.
  const Case cases[] = {{71, 0, false}, {72, 0, true}, {67, 2, false}, {68, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " with booster " + std::to_string(c.booster));
    Boot([&](engine::SaveStore& s) { s.Set("upgKasiyer0", c.level); });
    // Money is made irrelevant, so a button that is off can only mean the time limit.
    GM::Para = 1e30;
    GM::SpeedBooster = c.booster;
    Open();
    EXPECT_EQ(Text(Train(0) + "/Price") == "MAX", c.max) << Text(Train(0) + "/Price");
    EXPECT_EQ(Usable(Train(0)), !c.max);
    // The button is off in the MAX cases, so the tap is allowed to fail there and the level below
    // decides.
    game->TryTap(Train(0));
    EXPECT_EQ(Desk(0).upgsayisi, c.max ? c.level : c.level + 1);
    if (!c.max) {
      game->Advance(TestGame::kFrame);
      EXPECT_EQ(Text(Train(0) + "/Price"), "MAX") << "the next level is the last";
      EXPECT_FALSE(Usable(Train(0)));
    }
    // Put away before the next Boot, which would otherwise construct a second game while this one
    // is alive.
    game.reset();
  }
}

TEST_F(StaffPageTest, AHoldTrainsADeskUntilTheMoneyRunsOutAndTheDeskSavesASecondAfter) {
  Boot([](engine::SaveStore& s) { s.Set("upgKasiyer0", 5); });
  GM::Para = 5000;
  // Replays the purchases on paper: levels 5, 6 and 7 cost about 642, 1,339 and 2,808, leaving
  // about 211 of the 5,000, so three levels are affordable.
  int affordable = 0;
  for (double money = 5000; money >= sf::DeskLevelPrice(5 + affordable); ++affordable)
    money -= sf::DeskLevelPrice(5 + affordable);
  // With fewer than two levels, a single tap would pass for a hold.
  ASSERT_GE(affordable, 2);
  Open();
  Press(Train(0));
  // Stepping frame by frame records when the latest level was bought, which is the moment the save
  // delay is measured from.
  double t = 0, last = 0;
  int level = Desk(0).upgsayisi;
  while (t < 2) {
    game->Advance(TestGame::kFrame);
    t += TestGame::kFrame;
    if (Desk(0).upgsayisi != level) {
      level = Desk(0).upgsayisi;
      last = t;
    }
    // This narrow window ends just before the delay does, so the save still has to hold the old
    // level.
    if (last > 0 && t > last + 0.9 && t < last + 0.95) {
      EXPECT_EQ(save().Load<int>("upgKasiyer0"), 5) << "not yet a second after the last level";
    }
  }
  EXPECT_EQ(Desk(0).upgsayisi, 5 + affordable) << "it buys while money lasts";
  EXPECT_LT(GM::Para, Element(Row(0))->GetComponent<KasiyerUpgradeUi>()->fiyat());
  // This also means the 2 s loop covers the full second of delay after the last purchase, so the
  // save checked next is due.
  EXPECT_LT(last, 1) << "the levels came one after another";
  EXPECT_EQ(save().Load<int>("upgKasiyer0"), 5 + affordable);
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para))
      << "the levels are saved with the money they cost";
  Release();
}

// Releasing an upgrade button offers extra cash when its price is out of reach and the offer is
// armed; the bus never offers it.
TEST_F(StaffPageTest, DeskLevelsBoughtInTheSaveWaitAreSavedWithTheMoneyOnThe30SecondTick) {
  Boot([](engine::SaveStore& s) { s.Set("upgKasiyer0", 5); });
  GM::Para = 1e6;
  Open();
  ASSERT_TRUE(game->Tap(Train(0)));
  // The tick falls inside the desk's one-second wait.
  engine::TheWorld().FindObjectOfType<GameManager>()->timekazanchesapla = 30;
  // Two frames are far less than the desk's one-second wait, so level 6 can have reached the save
  // only through the tick.
  game->Advance(2 * TestGame::kFrame);
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
  EXPECT_EQ(save().Load<int>("upgKasiyer0"), 6);
}

TEST_F(StaffPageTest, ReleasingAnUnaffordableButtonOffersExtraCashExceptForTheBus) {
  struct Case {
    const char* button;
    bool affordable;
    bool offered;
  };
  const Case cases[] = {
      {"desk", false, true},    {"desk", true, false}, {"parking", false, true},
      {"parking", true, false}, {"bus", false, false},
  };
  // All cases share one game, so each has to close its popup and its page before the next begins.
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + (c.affordable ? " affordable" : ""));
    const bool desk = std::string(c.button) == "desk";
    if (desk) {
      Open();
    } else {
      engine::Object* area = engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("OtoparkAlani");
      area->GetComponent<OpenPageButton>()->Openit();
      game->Advance(0.3);
    }
    // Armed again for every case, so that an earlier offer cannot decide a later one.
    ExtraCashSupport::readytoshow = true;
    // A balance of 1 is below the price of any of the three buttons, and the frame after it lets
    // the page notice.
    GM::Para = c.affordable ? 1e9 : 1;
    game->Advance(TestGame::kFrame);
    const std::string id = desk ? Train(0)
                           : std::string(c.button) == "parking"
                               ? std::string("ParkveOtopark/Panel/Park/Button")
                               : std::string("ParkveOtopark/Panel/Otobus/Button");
    // An unaffordable button may refuse the tap, yet its release is what brings up the offer, so
    // the result of the tap is not asserted.
    game->TryTap(id);
    EXPECT_EQ(engine::Find("PopupCanvas/ExtraCash") != nullptr, c.offered);
    if (engine::Find("PopupCanvas/ExtraCash")) {
      ASSERT_TRUE(game->Tap("ExtraCash/Panel/CloseButton"));
    }
    ASSERT_TRUE(game->Tap(desk ? kClose : "ParkveOtopark/Panel/CloseButton"));
    // The page closes with a delay, and this wait outlasts it before another page is opened.
    game->Advance(0.5);
  }
}

TEST_F(StaffPageTest, HoldingTheParkingAndBusButtonsBuysWhileMoneyLasts) {
  Boot();
  engine::Object* area = engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("OtoparkAlani");
  area->GetComponent<OpenPageButton>()->Openit();
  game->Advance(0.3);
  ParkveOtoparkUi& parking = *engine::TheWorld().FindObjectOfType<ParkveOtoparkUi>();
  // Prices rise with each place, so holding for 2 s stops for lack of money. The balance must then
  // be below the next price.
  GM::Para = 1000;
  Press("ParkveOtopark/Panel/Park/Button");
  game->Advance(2);
  Release();
  EXPECT_GT(GM::ParkYeriSayisi, 3);
  EXPECT_LT(GM::Para, parking.otoparkfiyat());
  EXPECT_EQ(save().Load<int>("ParkYeriSayisi"), GM::ParkYeriSayisi);

  GM::Para = 2000;  // two upgrades: 440 and 650
  Press("ParkveOtopark/Panel/Otobus/Button");
  game->Advance(2);
  Release();
  // The upgrade count starts at 1. After 440 and 650 the remaining 910 does not cover the third
  // upgrade at about 1,017, so the hold ends at 3, and each upgrade took 0.2 s off the bus
  // interval.
  EXPECT_EQ(parking.upgOtobus, 3);
  EXPECT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 60.f - 0.2f - 0.2f);
  EXPECT_EQ(save().Load<int>("OtobusUpgradeSayisi"), 3);
  EXPECT_EQ(save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
}

TEST_F(StaffPageTest, TheCloseHidesThePageAfterATenthOfASecond) {
  Boot();
  Open();
  ASSERT_TRUE(game->Tap(kClose));
  EXPECT_TRUE(Shown(kPage)) << "it closes 0.1 s later";
  EXPECT_LT(CameraHandler::lokasyonclicktimer, 0.1f);
  game->Advance(0.1);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(CameraHandler::BolgeTiklandi);
  // The full-screen flag is checked later than the page itself, 0.3 s after the tap.
  game->Advance(0.2);
  EXPECT_FALSE(PageReferences::tamsayfa) << "the shop is drawn again";
  // The page opens again, with its rows' texts written afresh.
  game->Advance(0.3);
  Open();
  EXPECT_EQ(Text(Row(0) + "/Title"), "Cashier 1");
}

TEST_F(StaffPageTest, ThePageFitsAPhoneScreenWithEveryDeskOpen) {
  Boot([](engine::SaveStore& s) { s.Set("KasaSayisi", 4); });
  Open();
  // Brings the interface up to date before items are looked up and rectangles are read.
  engine::Ui::Refresh(game->runtime().world());
  // A row may be active yet unreachable, so each upgrade button has to be found by the interface
  // as well.
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(engine::Ui::FindItem(Train(i))) << i;
  ExpectButtonsForAFinger(kPage);
  // Every row lies inside the list's view, so none is cut off.
  const engine::Rect view =
      Element(kPage + "/Panel/Desks")->GetComponent<engine::RectTransform>()->rect();
  for (int i = 0; i < 4; ++i) {
    const engine::Rect row = Element(Row(i))->GetComponent<engine::RectTransform>()->rect();
    EXPECT_GE(row.y, view.y) << i;
    EXPECT_LE(row.yMax(), view.yMax()) << i;
  }
}

}  // namespace
