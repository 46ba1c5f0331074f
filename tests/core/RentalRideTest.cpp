// A rental ride in a running shop: the first weapon line and the tank rental are built and
// customers come. One of them takes the tank; the employee hands it over and the rental
// is paid at once; the renter boards, rides for the station's preparation time, is brought back
// and then leaves, or first pays at a desk what it still owes.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Araba.h"
#include "core/AracKiralama.h"
#include "core/AracKiralamaController.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Slider.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using Arac = AracKiralamaController;

constexpr int kRental = 7;  // the tank rental of the first age
constexpr double kFrame = TestGame::kFrame;

Eklenti& Station(int number) {
  engine::Object* zone = engine::TheWorld().Find("Bolumler")->GetChild(0);
  return *zone->Find("Eklentiler")->GetChild(number)->GetComponent<Eklenti>();
}

// The customer in the shop who has taken `vehicle`, if any.
insan* RenterOf(const AracKiralama* vehicle) {
  for (insan* c : engine::TheWorld().FindObjectsOfType<insan>()) {
    if (c->gameObject()->activeSelf() && c->_kiraladigimArac.get() == vehicle) return c;
  }
  return nullptr;
}

float SqrDistance(const engine::Object& a, const engine::Object& b) {
  return (a.transform().position() - b.transform().position()).sqrMagnitude();
}

bool Free(const AracKiralama* vehicle) {
  return std::find(Arac::araclar.begin(), Arac::araclar.end(), vehicle) != Arac::araclar.end();
}

// A renter comes by bus when no parking place is bought, else by car. It owes nothing when it
// takes a rental; a row that has it owe `owed` when the ride ends stands for a renter with a bill
// still to pay.
struct Ride {
  const char* what;
  int parkingPlaces;
  double owed;
};

void PrintTo(const Ride& r, std::ostream* os) {
  *os << r.what;
}

class RentalRideTest : public ::testing::TestWithParam<Ride> {};

TEST_P(RentalRideTest, TheRenterRidesForThePreparationTimeAndThenLeavesOrPaysAtADesk) {
  const Ride& r = GetParam();
  TestGame::Setup setup;
  setup.prepareSave = [&r](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("EklentiKuruldu" + std::to_string(kRental), true);
    s.Set("ParkYeriSayisi", r.parkingPlaces);
  };
  TestGame game(setup);
  game.LaunchToShop();
  ASSERT_EQ(Arac::araclar.size(), 1u) << "the tank of the rental's first counter waits";
  AracKiralama* tank = Arac::araclar[0].get();
  Eklenti& rental = Station(kRental);

  insan* renter = nullptr;
  ASSERT_TRUE(game.RunUntil([&] { return (renter = RenterOf(tank)) != nullptr; }, 120,
                            "a customer to take the tank"));
  EXPECT_FALSE(Free(tank)) << "taken off the free list";
  EXPECT_EQ(renter->_istedigimUrun.get(), &rental);
  auto* car = renter->myCar ? renter->myCar->GetComponent<Araba>() : nullptr;
  ASSERT_EQ(car != nullptr, r.parkingPlaces > 0) << "came by car, else by bus";

  // The hand-over: the rental's value at once, no tip, no sale, nothing on the bill.
  double wallet = GM::Para;
  int sales = GM::YapilanToplamSatis;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        if (renter->kiraladim) return true;
        wallet = GM::Para;
        sales = GM::YapilanToplamSatis;
        return false;
      },
      120, "the employee to hand the tank over"));
  EXPECT_DOUBLE_EQ(GM::Para - wallet, rental.KazandirdigiPara(true));
  EXPECT_EQ(GM::YapilanToplamSatis, sales) << "a rental is not counted as a sale";
  EXPECT_EQ(renter->Kacparaborcumvar, 0);
  EXPECT_FALSE(renter->kasagenelgidiyorum) << "not sent to the desks";
  EXPECT_TRUE(tank->dolu);
  EXPECT_EQ(tank->_kiralayan.get(), renter);
  renter->Kacparaborcumvar = r.owed;  // a bill the row has it still owe

  ASSERT_TRUE(game.RunUntil([&] { return tank->bindi; }, 30, "the renter to board"));
  EXPECT_LT(SqrDistance(*renter->gameObject(), *tank->gameObject()), 2.f);
  EXPECT_FALSE(renter->gameObject()->GetChild(0)->activeSelf()) << "the renter is inside";
  EXPECT_TRUE(renter->_nav->isStopped());
  EXPECT_TRUE(tank->_slider->gameObject()->activeInHierarchy()) << "the ride's bar shows";
  EXPECT_EQ(tank->_nav->destination(), Arac::_cikis->transform().position());

  double ride = 0;
  ASSERT_TRUE(game.RunUntil(
      [&] {
        if (tank->donuyor) return true;
        ride += kFrame;
        return false;
      },
      120, "the ride to end"));
  EXPECT_FLOAT_EQ(rental.Cooldown(false, 0), 60.f) << "speed level 0, nothing speeds it up";
  EXPECT_NEAR(ride, 60, 2 * kFrame) << "the station's preparation time";
  EXPECT_FLOAT_EQ(tank->_slider->maxValue(), 60.f);
  EXPECT_EQ(tank->_nav->destination(), tank->_myparkarea->transform().position()) << "driving back";

  ASSERT_TRUE(game.RunUntil([&] { return !tank->dolu; }, 60, "the tank back at its place"));
  EXPECT_LT(SqrDistance(*tank->gameObject(), *tank->_myparkarea), 1.f);
  EXPECT_TRUE(Free(tank)) << "free for the next renter";
  EXPECT_FALSE(tank->bindi);
  EXPECT_FALSE(tank->_slider->gameObject()->activeInHierarchy());
  EXPECT_FALSE(renter->kiraladim);
  EXPECT_TRUE(renter->gameObject()->GetChild(0)->activeSelf()) << "the renter is out";
  EXPECT_FALSE(renter->_nav->isStopped());

  if (r.owed > 0) {
    EXPECT_TRUE(renter->kasayagidiyorum) << "off to a desk";
    EXPECT_FALSE(renter->kasadaisimbitti);
    ASSERT_TRUE(renter->_benimkasam);
    bool queued = false;
    ASSERT_TRUE(game.RunUntil(
        [&] {
          queued |= renter->kasayageldim;
          if (renter->kasadaisimbitti) return true;
          wallet = GM::Para;
          sales = GM::YapilanToplamSatis;
          return false;
        },
        120, "the renter to pay at its desk"));
    EXPECT_TRUE(queued) << "served at the desk, not turned away";
    EXPECT_GE(GM::Para - wallet, r.owed) << "the bill is paid";
    EXPECT_GT(GM::YapilanToplamSatis, sales);
  } else {
    EXPECT_TRUE(renter->kasadaisimbitti) << "off to the exit";
    EXPECT_FALSE(renter->kasayagidiyorum);
  }
  EXPECT_EQ(renter->Kacparaborcumvar, 0);
  ASSERT_TRUE(game.RunUntil([&] { return !renter->gameObject()->activeSelf(); }, 60,
                            "the renter to walk back to its car or the bus"));
  EXPECT_NE(std::find(MusteriHizmetleri::insanlarPool.begin(),
                      MusteriHizmetleri::insanlarPool.end(), renter->gameObject()),
            MusteriHizmetleri::insanlarPool.end())
      << "back in the pool";
  if (car) {
    EXPECT_TRUE(car->donuyorum) << "its car drives off";
  }
}

INSTANTIATE_TEST_SUITE_P(Rides, RentalRideTest,
                         ::testing::Values(Ride{"ByBusNothingOwedLeaves", 0, 0},
                                           Ride{"ByCarABillStillOwedIsPaidAtADesk", 2, 8}),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
