// Values the shop keeps, seen where they act in a running shop: the parking places and bus
// upgrades a player bought, after the game is started again; and the cards' multipliers, at the
// bus, the cars, the customers and the employees.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Araba.h"
#include "core/Calisan.h"
#include "core/GameManager.h"
#include "core/OpenPageButton.h"
#include "core/Otobus.h"
#include "core/ParkveOtoparkUi.h"
#include "core/ShopFloorFormulas.h"
#include "core/ShortScaleString.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/GameStatics.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
namespace sff = shop_floor_formulas;

constexpr double kFrame = TestGame::kFrame;

// A shop whose first weapon line is built, so that the bus and the cars come, with `more` laid
// over the first-run values.
TestGame::Setup ShopWithALine(const std::function<void(engine::SaveStore&)>& more = {}) {
  TestGame::Setup setup;
  setup.prepareSave = [more](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    if (more) more(s);
  };
  return setup;
}

engine::Object* Zone() {
  return engine::TheWorld().Find("Bolumler")->GetChild(0);
}
engine::Object* TheBus() {
  return engine::TheWorld().FindObjectOfType<Otobus>()->_nav->gameObject();
}

// Seconds from a bus's going out of sight to the next bus setting out.
double BusWait(TestGame& game) {
  engine::Object* bus = TheBus();
  if (!game.RunUntil([&] { return bus->activeSelf(); }, 70, "a bus") ||
      !game.RunUntil([&] { return !bus->activeSelf(); }, 60, "the bus to leave"))
    return 0;
  double waited = 0;
  game.RunUntil(
      [&] {
        if (bus->activeSelf()) return true;
        waited += kFrame;
        return false;
      },
      70, "the next bus");
  return waited;
}

// The parking and bus page, opened as a tap on the car park opens it.
ParkveOtoparkUi& OpenParkingPage(TestGame& game) {
  Zone()->Find("OtoparkAlani")->GetComponent<OpenPageButton>()->Openit();
  game.Advance(0.3);
  ParkveOtoparkUi& page = *engine::TheWorld().FindObjectOfType<ParkveOtoparkUi>(true);
  EXPECT_TRUE(page.gameObject()->activeInHierarchy());
  return page;
}

// What the page shows of the places and the bus.
struct PageShows {
  std::string places, placePrice, interval, busPrice;
  float placeSlider = 0, busSlider = 0;
  bool canBuyPlace = false, canBuyBus = false;
  bool operator==(const PageShows&) const = default;
};

PageShows Shown(const ParkveOtoparkUi& p) {
  return {p._parkkac->text,
          p._parkfiyat->text,
          p._otobuskac->text,
          p._otobusfiyat->text,
          p._parkslider->value(),
          p._otobusslider->value(),
          p._otoparkbtn->interactable,
          p._otobusbtn->interactable};
}

std::ostream& operator<<(std::ostream& os, const PageShows& s) {
  return os << s.places << " at " << s.placePrice << ", bus " << s.interval << " at " << s.busPrice
            << ", sliders " << s.placeSlider << "/" << s.busSlider << ", buttons " << s.canBuyPlace
            << s.canBuyBus;
}

// The sibling indices of the places the cars now in the car park were sent to.
std::set<int> PlacesTaken() {
  std::set<int> taken;
  for (Araba* car : engine::TheWorld().FindObjectsOfType<Araba>()) {
    if (car->gameObject()->activeSelf() && car->_parkyerim)
      taken.insert(car->_parkyerim->parent()->GetSiblingIndex());
  }
  return taken;
}

struct Restart {
  const char* what;
  std::function<void(std::unique_ptr<TestGame>&)> run;
};

void PrintTo(const Restart& r, std::ostream* os) {
  *os << r.what;
}

class SavedArrivalsTest : public ::testing::TestWithParam<Restart> {};

// Three places and two bus upgrades bought on the page come back after a restart: the page
// shows what it showed before (the counts, the interval and the next prices), the cars park at
// the three places and nowhere else, and the bus keeps its shorter interval.
TEST_P(SavedArrivalsTest, BoughtPlacesAndBusUpgradesComeBackAsTheyWere) {
  auto game = std::make_unique<TestGame>(
      ShopWithALine([](engine::SaveStore& s) { s.Set("Para", std::string("3000")); }));
  game->LaunchToShop();
  ParkveOtoparkUi& bought = OpenParkingPage(*game);
  for (int i = 0; i < 3; ++i)
    ASSERT_TRUE(game->Tap("ParkveOtopark/Panel/Park/Button"));
  for (int i = 0; i < 2; ++i)
    ASSERT_TRUE(game->Tap("ParkveOtopark/Panel/Otobus/Button"));
  ASSERT_EQ(GM::ParkYeriSayisi, 3);
  ASSERT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 60.f - 0.2f - 0.2f);
  game->Advance(kFrame);
  const PageShows before = Shown(bought);
  const double left = GM::Para;

  GetParam().run(game);

  EXPECT_EQ(GM::ParkYeriSayisi, 3);
  EXPECT_FLOAT_EQ(GM::OtobusGelmeSaniyesi, 60.f - 0.2f - 0.2f);
  EXPECT_DOUBLE_EQ(GM::Para, left) << "the money the purchases left";
  ParkveOtoparkUi& page = OpenParkingPage(*game);
  game->Advance(kFrame);
  const PageShows after = Shown(page);
  EXPECT_EQ(after, before);
  EXPECT_EQ(after.busPrice, "<sprite=0>" + ShortScaleString::parseDouble(sff::BusUpgradePrice(3), 1,
                                                                         1000000, false))
      << "the third upgrade is the next";
  EXPECT_EQ(after.places, "<sprite=3>3");

  engine::Object* places = Zone()->Find("ParkYerleri");
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(places->GetChild(i)->GetChild(1)->activeSelf(), i < 3) << "place " << i;
  ASSERT_TRUE(game->RunUntil([] { return PlacesTaken().size() == 3; }, 5, "three cars"));
  game->Advance(3);
  EXPECT_EQ(PlacesTaken(), (std::set<int>{0, 1, 2}));
  EXPECT_NEAR(BusWait(*game), 60.f - 0.2f - 0.2f, 2 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, SavedArrivalsTest,
    ::testing::Values(Restart{"TheGameStartedAnew",
                              [](std::unique_ptr<TestGame>& game) {
                                const std::vector<std::uint8_t> bytes = game->save().ReadRaw();
                                game.reset();
                                ResetGameStatics();
                                TestGame::Setup setup;
                                setup.prepareFile = [bytes](const std::filesystem::path& file) {
                                  std::ofstream(file, std::ios::binary)
                                      .write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
                                };
                                game = std::make_unique<TestGame>(setup);
                                game->LaunchToShop();
                              }},
                      Restart{"TheLoadingSceneReloaded",
                              [](std::unique_ptr<TestGame>& game) { game->LaunchToShop(); }}),
    [](const auto& info) { return std::string(info.param.what); });

// A card value other than 1, set in a running shop, seen where the multiplier is used.
struct CardSite {
  const char* what;
  float* card;
  float value;
  std::function<double(TestGame&)> measure;
  double expected;
  double tolerance;
};

// The top speed of the first car sent, of the first customer let out and of the first employee
// to take an order, as their agents have it.
double FirstCarSpeed(TestGame& game) {
  Araba* sent = nullptr;
  game.RunUntil(
      [&] {
        for (Araba* car : engine::TheWorld().FindObjectsOfType<Araba>())
          if (car->gameObject()->activeSelf()) sent = car;
        return sent != nullptr;
      },
      5, "a car");
  return sent ? sent->_nav->speed() : 0;
}
double FirstCustomerSpeed(TestGame& game) {
  insan* out = nullptr;
  game.RunUntil(
      [&] {
        for (insan* c : engine::TheWorld().FindObjectsOfType<insan>())
          if (c->gameObject()->activeSelf() && c->_nav) out = c;  // out and started
        return out != nullptr;
      },
      30, "a customer");
  return out ? out->_nav->speed() : 0;
}
double ServingEmployeeSpeed(TestGame& game) {
  Calisan* serving = nullptr;
  game.RunUntil(
      [&] {
        for (Calisan* c : engine::TheWorld().FindObjectsOfType<Calisan>())
          if (c->hazirliyor) serving = c;
        return serving != nullptr;
      },
      60, "an employee to take an order");
  return serving ? serving->_nav->speed() : 0;
}

TEST(CardSitesTest, EachCardActsWhereItsMultiplierIsUsed) {
  const CardSite sites[] = {
      {"a car's top speed, 10 x the car card", &GM::Kart_AracHizlandirma, 1.5f, FirstCarSpeed, 15,
       1e-5},
      {"a customer's walking speed, 6.2 x the customer card", &GM::Kart_MusteriHiziYuzdesi, 1.25f,
       FirstCustomerSpeed, 6.2 * 1.25, 1e-5},
      {"an employee's run speed once it took an order, 5 x the employee card",
       &GM::Kart_CalisanHiziYuzdesi, 1.2f, ServingEmployeeSpeed, 6, 1e-5},
      {"the bus's wait before it sets out again, 60 s x (2 - the bus card)",
       &GM::Kart_OtobusSuresiArtisi, 1.1f, BusWait, 54, 2 * kFrame},
  };
  TestGame game(ShopWithALine([](engine::SaveStore& s) { s.Set("ParkYeriSayisi", 1); }));
  game.LaunchToShop();
  for (const CardSite& s : sites) {
    ASSERT_EQ(*s.card, 1.f) << "neutral after the load: " << s.what;
    *s.card = s.value;
  }
  for (const CardSite& s : sites)
    EXPECT_NEAR(s.measure(game), s.expected, s.tolerance) << s.what;
}

}  // namespace
