/*
 * Tests the page that sells parking places and bus upgrades, through its labels, its buttons, the
 * game's money and the save. The first fixture boots a whole shop, with an optional change to the
 * save before launch, and opens the page through the car park's button component or a tap on the
 * car park. The second builds a bare world of three places, to show that the zone's own number of
 * places caps the sale. A purchase has to change the live values and the save together.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/OpenPageButton.h"
#include "core/ParkSelf.h"
#include "core/ParkveOtoparkUi.h"
#include "core/ParkyeriController.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/core/ShopFloorRig.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

constexpr const char* kParkButton = "ParkveOtopark/Panel/Park/Button";
constexpr const char* kBusButton = "ParkveOtopark/Panel/Otobus/Button";

// Uses the game's own number formatter, so the price checks turn on the amount and not on how it
// is shortened.
std::string Money(double v) {
  return "<sprite=0>" + ShortScaleString::parseDouble(v, 1, 1000000, false);
}

class ParkingPageTest : public ::testing::Test {
 protected:
  // `change` edits the save before the shop launches with it. The check for an empty one is needed
  // because calling an empty std::function throws.
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    game.LaunchToShopWith([&](engine::SaveStore& s) {
      if (change) change(s);
    });
    game.Advance(1);
    area = engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("OtoparkAlani");
    ASSERT_NE(area, nullptr);
  }
  // Looked up anew at each call, with inactive objects included, since the tests still ask for the
  // page once it is closed.
  ParkveOtoparkUi& Page() { return *engine::TheWorld().FindObjectOfType<ParkveOtoparkUi>(true); }
  void Open() {
    area->GetComponent<OpenPageButton>()->Openit();
    game.Advance(0.3);
    // A fatal check here ends only Open, not the test that called it.
    ASSERT_TRUE(Page().gameObject()->activeInHierarchy());
  }
  std::string Text(const engine::Handle<engine::Label>& l) { return l->text; }

  TestGame game;
  engine::Object* area = nullptr;
};

TEST_F(ParkingPageTest, ATapOnTheCarParkOpensThePageWithItsPrices) {
  Boot();
  game.Advance(1);
  // The car park lies beside the shop: the player pans there first.
  engine::Transform& view = engine::Camera::main()->transform();
  view.set_position(view.position() + engine::Vec3{8, 0, -8});
  game.Advance(0.3);
  ASSERT_TRUE(game.TapWorld(*area));
  game.Advance(0.3);
  ParkveOtoparkUi& page = Page();
  ASSERT_TRUE(page.gameObject()->activeInHierarchy());
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text(page._title), "CUSTOMERS");
  EXPECT_EQ(Text(page._titlepark), "Car Parking lot");
  EXPECT_EQ(Text(page._parkupgradetext), "UPGRADE");
  EXPECT_EQ(Text(page._parkfiyat), Money(20));
  EXPECT_EQ(Text(page._otobusfiyat), Money(440));
  EXPECT_EQ(Text(page._parkkac), "<sprite=3>0");
  EXPECT_EQ(Text(page._otobuskac), "<sprite=4>" + ShortScaleString::parseFloat(60, 3, 1000000));
  EXPECT_EQ(page._parkslider->maxValue(), 120);
  EXPECT_EQ(page._otobusslider->maxValue(), 59);
  EXPECT_FLOAT_EQ(page._otobusslider->value(), 0.2f);
  // The count is 1 before anything is bought, so the first purchase saves 2.
  EXPECT_EQ(game.save().Load<int>("OtobusUpgradeSayisi"), 1);
}

TEST_F(ParkingPageTest, BuyingAPlaceAndABusUpgradeSavesThemWithTheMoney) {
  Boot();
  Open();
  ParkveOtoparkUi& page = Page();
  ASSERT_EQ(GM::Para, 1000);
  ASSERT_TRUE(game.Tap(kParkButton));
  EXPECT_EQ(GM::ParkYeriSayisi, 1);
  EXPECT_DOUBLE_EQ(GM::Para, 980);
  EXPECT_EQ(game.save().Load<int>("ParkYeriSayisi"), 1);
  EXPECT_EQ(game.save().Load<std::string>("Para"), "980") << "saved with the place it paid for";
  // 1.27f is widened to double before it is multiplied, so its single-precision rounding is kept
  // in the expected price of about 52.26.
  EXPECT_EQ(Text(page._parkfiyat), Money((static_cast<double>(1.27f) * 1.27f + 1) * 20));
  EXPECT_EQ(ParkyeriController::parkyeri.size(), 1u) << "the place is open for cars";

  ASSERT_TRUE(game.Tap(kBusButton));
  EXPECT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 59.8f);
  EXPECT_DOUBLE_EQ(GM::Para, 540);
  EXPECT_FLOAT_EQ(game.save().Load<float>("OtobusGelmeSaniyesi"), 59.8f);
  EXPECT_EQ(game.save().Load<int>("OtobusUpgradeSayisi"), 2);
  EXPECT_EQ(game.save().Load<std::string>("Para"), "540");
  // The price fits (1.75^n + 1) × 160, with n the saved upgrade count: 440 at 1, and 650 at 2,
  // which the remaining 540 cannot pay.
  EXPECT_EQ(Text(page._otobusfiyat), Money((1.75 * 1.75 + 1) * 160));

  // 840 is more than is left: the button is off and the tap changes nothing.
  game.Advance(TestGame::kFrame);
  EXPECT_FALSE(page._otobusbtn->interactable);
  game.TryTap(kBusButton);
  EXPECT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 59.8f);
  EXPECT_DOUBLE_EQ(GM::Para, 540);
}

TEST_F(ParkingPageTest, AtTheLimitsThePricesReadMaxAndNothingIsSold) {
  Boot([](engine::SaveStore& s) {
    s.Set("ParkYeriSayisi", 120);
    s.Set("OtobusGelmeSaniyesi", 10.f);
    s.Set("Para", std::string("1000000"));
  });
  Open();
  ParkveOtoparkUi& page = Page();
  EXPECT_EQ(Text(page._parkfiyat), "MAX");
  EXPECT_EQ(Text(page._otobusfiyat), "MAX");
  EXPECT_FALSE(page._otoparkbtn->interactable);
  EXPECT_FALSE(page._otobusbtn->interactable);
  // Called directly, past the switched-off buttons, so the methods themselves must refuse at the
  // limits. The million set in the save rules out a lack of money as the reason.
  page.OtoparkUpgrade();
  page.OtobusUpgrade();
  EXPECT_EQ(GM::ParkYeriSayisi, 120);
  EXPECT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 10);
  EXPECT_DOUBLE_EQ(GM::Para, 1000000);
}

TEST_F(ParkingPageTest, TheCloseButtonClosesAfterATenthAndTheOutsideOnlyOnceTheTutorialIsDone) {
  Boot();
  Open();
  ASSERT_TRUE(game.Tap("ParkveOtopark/Outside"));
  game.Advance(0.3);
  EXPECT_TRUE(Page().gameObject()->activeSelf()) << "the tutorial is not done";
  ASSERT_TRUE(game.Tap("ParkveOtopark/Panel/CloseButton"));
  // The tap only starts the close: the flag is still up until the delay has run out.
  EXPECT_TRUE(GM::PageAcildi);
  game.Advance(0.15);
  EXPECT_FALSE(Page().gameObject()->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  GM::GuideDone = true;
  game.Advance(0.5);
  Open();
  ASSERT_TRUE(game.Tap("ParkveOtopark/Outside"));
  game.Advance(0.15);
  EXPECT_FALSE(Page().gameObject()->activeSelf());
}

// A zone with fewer places than the page's 120 sells only the places it has.
class ParkingLimitTest : public ShopFloorRig {};

TEST_F(ParkingLimitTest, ParkingIsSoldOnlyUpToThePlacesTheZoneHas) {
  auto* spawner = world().CreateObject("GameManager")->AddComponent<ParkyeriController>();
  engine::Object* places = world().CreateObject("ParkYerleri");
  for (int i = 0; i < 3; ++i) {
    engine::Object* place = world().CreateObject("ParkYeri", places);
    // The order matters, since the lines below reach Alindi as child 1.
    for (const char* child : {"Satilik", "Alindi", "Kaldirim", "Nokta"})
      world().CreateObject(child, place);
    place->GetChild(1)->SetActive(false);
    place->GetChild(1)->AddComponent<ParkSelf>();
  }
  spawner->ParkYerleriParent = places;
  engine::Object* o = world().CreateObject("ParkveOtopark");
  // Kept inactive until the fields are wired, so that the page does not come alive with these
  // references unset.
  o->SetActive(false);
  auto* page = o->AddComponent<ParkveOtoparkUi>();
  page->_parkcontroller = spawner;
  page->_parkfiyat = world().CreateObject("Fiyat", o)->AddComponent<engine::Label>();
  page->_otoparkbtn = world().CreateObject("Buton", o)->AddComponent<engine::Button>();
  o->SetActive(true);
  GM::Para = 1e9;
  // Five calls against three places, with far more money than they cost, so the zone's count is
  // what stops the last two.
  for (int i = 0; i < 5; ++i)
    page->OtoparkUpgrade();
  EXPECT_EQ(GM::ParkYeriSayisi, 3);
  EXPECT_EQ(engine::SaveFile().Load<int>("ParkYeriSayisi"), 3);
  Frames(1);
  EXPECT_EQ(page->_parkfiyat->text, "MAX");
  EXPECT_FALSE(page->_otoparkbtn->interactable);
  EXPECT_EQ(ParkyeriController::parkyeri.size(), 3u) << "every place open for cars";
}

}  // namespace
