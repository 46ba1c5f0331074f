#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/Araba.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/Otobus.h"
#include "core/ParkyeriController.h"
#include "core/insan.h"
#include "engine/nav/NavAgent.h"
#include "engine/ui/Animator.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

class ArrivalsTest : public ::testing::Test {
 protected:
  // Boots the first age's shop from first-run defaults that `change` edits.
  void Boot(const std::function<void(engine::SaveStore&)>& change) {
    game.LaunchToShopWith([&](engine::SaveStore& s) { change(s); });
    bus = engine::TheWorld().FindObjectOfType<Otobus>();
    ASSERT_NE(bus, nullptr);
  }
  engine::Object* Bus() const { return bus->_nav->gameObject(); }
  int ActiveCars() const {
    int n = 0;
    for (Araba* a : engine::TheWorld().FindObjectsOfType<Araba>())
      n += a->gameObject()->activeSelf();
    return n;
  }

  TestGame game;
  Otobus* bus = nullptr;
};

TEST_F(ArrivalsTest, TheBusBringsNineCustomersEightTenthsApartAndLeavesSevenPointTwoSecondsLater) {
  Boot([](engine::SaveStore& s) { s.Set("EklentiKuruldu0", true); });
  ASSERT_TRUE(game.RunUntil([&] { return bus->geliyor; }, 70, "the first bus"));
  std::vector<double> released;
  double t = 0, departed = -1;
  std::size_t pool = MusteriHizmetleri::insanlarPool.size();
  game.RunUntil(
      [&] {
        t += TestGame::kFrame;
        // The stop releases its first customer in the frame the bus arrives.
        if (MusteriHizmetleri::insanlarPool.size() < pool) released.push_back(t);
        pool = MusteriHizmetleri::insanlarPool.size();
        if (bus->bekledi && departed < 0) departed = t;
        return departed >= 0;
      },
      40, "the bus to stop and leave");
  ASSERT_EQ(released.size(), 9u) << "nine customers";
  for (std::size_t i = 1; i < released.size(); ++i)
    EXPECT_NEAR(released[i] - released[i - 1], 0.8, 2 * TestGame::kFrame) << i;
  // Each wait ends in the frame that passes its 0.8 s, and the bus sets out in the frame after
  // the last: the nine waits may add a frame each.
  EXPECT_NEAR(departed - released.back(), 0.8, 3 * TestGame::kFrame) << "0.8 s after the ninth";
  EXPECT_NEAR(departed - released.front(), 7.2, 11 * TestGame::kFrame)
      << "7.2 s after it stopped, past the 4 s it waits at least";
  ASSERT_TRUE(game.RunUntil([&] { return !Bus()->activeSelf(); }, 30, "the bus out of sight"));
  EXPECT_FALSE(bus->cikiyor);
  game.Advance(50);
  EXPECT_FALSE(Bus()->activeSelf()) << "not back before the interval";
  EXPECT_TRUE(game.RunUntil([&] { return Bus()->activeSelf(); }, 15, "the next bus"));
}

TEST_F(ArrivalsTest, NoBusAndNoCarComeWhileNoProductIsBuilt) {
  Boot([](engine::SaveStore& s) { s.Set("ParkYeriSayisi", 3); });
  game.Advance(130);
  EXPECT_FALSE(Bus()->activeSelf());
  EXPECT_GT(bus->timerOtobus, 120) << "the bus's timer goes on";
  EXPECT_EQ(ActiveCars(), 0);
  EXPECT_EQ(ParkyeriController::parkyeri.size(), 3u) << "three free places wait";
  auto* first = engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("Eklentiler")->GetChild(0);
  first->GetComponent<Eklenti>()->BuyThisEklenti();
  game.Advance(TestGame::kFrame);
  EXPECT_TRUE(Bus()->activeSelf()) << "the bus sets out as soon as a product is on sale";
  EXPECT_TRUE(game.RunUntil([&] { return ActiveCars() == 1; }, 1.1, "the first car"));
}

// Cars take the free places in order, one a second; a parked car lets one customer out and
// waits; the car at the first place in the garage hides inside; when its customer is back the
// place is free again and the car drives off to the pool.
TEST_F(ArrivalsTest, CarsParkLetTheirCustomersOutAndFreeThePlaceWhenTheyBoard) {
  const int places = Araba::kLastOpenAirPlace + 2;  // one place inside the garage
  Boot([places](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("ParkYeriSayisi", places);
  });
  ASSERT_EQ(ParkyeriController::parkyeri.size(), static_cast<std::size_t>(places));
  engine::Object* placesParent =
      engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("ParkYerleri");
  ASSERT_NE(placesParent, nullptr);
  EXPECT_FALSE(placesParent->GetChild(0)->GetChild(0)->activeSelf()) << "a bought place";
  EXPECT_TRUE(placesParent->GetChild(0)->GetChild(1)->activeSelf());
  EXPECT_TRUE(placesParent->GetChild(places)->GetChild(0)->activeSelf()) << "not bought";
  EXPECT_FALSE(placesParent->GetChild(places)->GetChild(1)->activeSelf());

  Araba* first = nullptr;
  insan* customer = nullptr;
  auto carAt = [](int place) -> Araba* {
    for (Araba* a : engine::TheWorld().FindObjectsOfType<Araba>()) {
      if (a->_parkyerim && a->_parkyerim->parent()->GetSiblingIndex() == place) return a;
    }
    return nullptr;
  };
  ASSERT_TRUE(game.RunUntil([&] { return (first = carAt(0)) != nullptr; }, 2, "the first car"));
  ASSERT_TRUE(game.RunUntil([&] { return first->parkettim; }, 30, "the first car parked"));
  for (insan* c : engine::TheWorld().FindObjectsOfType<insan>()) {
    if (c->myCar.get() == first->gameObject()) customer = c;
  }
  ASSERT_NE(customer, nullptr) << "its customer came out";

  // From here on, what happens to the first car and to the car at the garage's first place.
  Araba* garage = nullptr;
  bool garageParkedHidden = false, boarded = false, placeFreed = false, gone = false;
  game.RunUntil(
      [&] {
        if (!garage) garage = carAt(places - 1);
        if (garage && garage->parkettim && !garage->_anim->gameObject()->activeSelf())
          garageParkedHidden = true;
        if (!boarded && first->donuyorum) {
          boarded = true;
          placeFreed =
              std::find(ParkyeriController::parkyeri.begin(), ParkyeriController::parkyeri.end(),
                        placesParent->GetChild(0)->GetChild(1)) !=
              ParkyeriController::parkyeri.end();
          EXPECT_FALSE(customer->gameObject()->activeSelf()) << "the customer is back in the pool";
        }
        if (boarded && !first->gameObject()->activeSelf()) gone = true;
        return garageParkedHidden && gone;
      },
      400, "the garage's car hidden and the first car gone");
  EXPECT_TRUE(garageParkedHidden) << "a car parked inside the garage hides its body";
  EXPECT_TRUE(boarded);
  EXPECT_TRUE(placeFreed) << "the place is free again when its customer boards";
  EXPECT_TRUE(gone) << "the car drives off and leaves";
  EXPECT_FALSE(first->donuyorum);
  EXPECT_NE(std::find(ParkyeriController::carPool.begin(), ParkyeriController::carPool.end(),
                      first->gameObject()),
            ParkyeriController::carPool.end())
      << "back in the pool";
}

}  // namespace
