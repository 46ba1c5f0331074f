#include <gtest/gtest.h>

#include <set>

#include "core/CalisanManager.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/insan.h"
#include "engine/nav/NavSurface.h"
#include "tests/support/TestGame.h"

namespace {

bool InsideAny(const std::vector<engine::NavBox>& boxes, engine::Vec3 p) {
  for (const auto& b : boxes) {
    // Every box of the first age's floor stands square, so a test without the yaw will do.
    if (std::abs(p.x - b.center.x) < b.size.x * 0.5f - 0.05f &&
        std::abs(p.z - b.center.z) < b.size.z * 0.5f - 0.05f)
      return true;
  }
  return false;
}

// The first age's shop with its first two weapon lines built: customers released at the
// entrance walk to a waiting spot of the line they chose, look, and join the general queue, and
// none walks through a station, a desk or the office.
TEST(ShopFloorTest, CustomersWalkToTheStationsAndQueue) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    for (int k : {0, 1})
      s.Set("EklentiKuruldu" + std::to_string(k), true);
  };
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(1);
  ASSERT_EQ(MusteriHizmetleri::Urunler.size(), 2u);
  // Nobody serves them: the manager is taken off the free list.
  CalisanManager::MusaitCalisan.clear();
  auto* floor = engine::TheWorld().FindObjectOfType<engine::NavSurface>();
  ASSERT_TRUE(floor && floor->built());

  auto* registry = engine::TheWorld().FindObjectOfType<MusteriHizmetleri>();
  std::vector<insan*> customers;
  for (int i = 0; i < 12; ++i) {
    // Released away from the entrance, as at the bus stop or a parking place.
    registry->OTOBUSBUL({(i % 2 ? 1.f : -1.f) * (4.f + 0.5f * i), 0, -15});
    game.Advance(0.3);
  }
  for (auto* o : engine::TheWorld().FindObjectsOfType<insan>())
    customers.push_back(o);
  ASSERT_EQ(customers.size(), 12u);

  std::set<const insan*> looked;
  bool crossed = false;
  game.RunUntil(
      [&] {
        for (const insan* c : customers) {
          if (c->dusunuyorum) looked.insert(c);
          crossed = crossed || InsideAny(floor->floor.obstacles, c->transform().position());
        }
        return MusteriHizmetleri::GenelSira.size() == customers.size();
      },
      30, "every customer to look at its station and join the queue");
  EXPECT_EQ(looked.size(), customers.size()) << "each stood at a waiting spot and looked";
  EXPECT_FALSE(crossed) << "a customer walked through an obstacle";
  for (const insan* c : customers) {
    ASSERT_TRUE(c->_istedigimUrun);
    EXPECT_TRUE(c->_istedigimUrun->EklentiNumarasi == 0 || c->_istedigimUrun->EklentiNumarasi == 1);
    EXPECT_FALSE(c->dogdum);
  }
  // With nobody to serve them they keep browsing, queued once each.
  game.Advance(10);
  EXPECT_EQ(MusteriHizmetleri::GenelSira.size(), customers.size());
}

}  // namespace
