#include <gtest/gtest.h>

#include "core/CalisanManager.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

// A fresh game whose first weapon line is built: the bus brings customers, the manager serves
// them, the one desk takes their money, and what the wallet gained is the bills of the sales
// plus the tips, all of it in the save file when the game is put away.
TEST(ShopEarnsTest, AFreshShopWithOneStationEarnsOnItsOwn) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("EklentiKuruldu0", true); };
  TestGame game(setup);
  game.LaunchToShop();
  const double start = GM::Para;
  ASSERT_EQ(start, 1000);
  ASSERT_TRUE(game.RunUntil([] { return GM::YapilanToplamSatis >= 5; }, 600,
                            "five customers to pay at the desk"));
  game.Advance(20);
  const int sales = GM::YapilanToplamSatis;
  const int served = CalisanManager::HizmetEdilenMusteriSayisi;
  EXPECT_GE(served, sales) << "every sale was handed over by an employee first";
  // A first-line sale at level 0 is worth 8; each handed-over order also tipped 8/19 to 8/7.
  const double earned = GM::Para - start;
  EXPECT_GE(earned, 8.0 * sales + 8.0 / 19 * served);
  EXPECT_LE(earned, 8.0 * sales + 8.0 / 7 * served + 1e-9);

  game.runtime().SetPaused(true);
  EXPECT_EQ(game.save().Load<std::string>("Para"), engine::FormatDouble(GM::Para));
  EXPECT_EQ(game.save().Load<int>("ToplamSatisSayisi"), sales);
}

}  // namespace
