#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "services/VornikCloud.h"
#include "tests/support/CommandOutput.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

int Stations() {
  return static_cast<int>(MusteriHizmetleri::Urunler.size() +
                          MusteriHizmetleri::KiralikAraclar.size());
}

// Levels and speed levels of every station, as the station pages show them.
int Levels() {
  int levels = 0;
  for (const auto& s : MusteriHizmetleri::OyundakiTumUrunler)
    if (s) levels += s->upgradeSayisi + s->CooldownUpgradeSayisi;
  return levels;
}

// The game and a player on it; every frame the test notes the lowest money seen.
class AutoplayTest : public ::testing::Test {
 protected:
  // Frames of `frame` seconds (the game's own 1/60 s unless a test says otherwise).
  Autoplay Player(double frame = TestGame::kFrame) {
    return Autoplay(game.runtime().world(), frame, [this, frame] {
      game.clock().AdvanceSeconds(frame);
      game.runtime().Frame(frame);
      lowestMoney = std::min(lowestMoney, GM::Para);
    });
  }

  TestGame game;
  double lowestMoney = 0;
};

TEST_F(AutoplayTest, HalfAnHourOfPlayGrowsTheShopAndNeverSpendsMoneyItHasNot) {
  game.LaunchToShop();
  const double money = GM::Para;
  const int parking = GM::ParkYeriSayisi;
  const int employees = GM::CalisanManagerSayisi;
  const int desks = GM::KasaSayisi;
  const float bus = GM::OtobusGelmeSaniyesi;
  ASSERT_EQ(Stations(), 0);
  ASSERT_EQ(Levels(), 0);
  lowestMoney = money;

  // Half an hour at 1/60 s frames takes over six minutes under the sanitizers; at 1/20 s the
  // shop plays alike and the test takes about two.
  Autoplay player = Player(1.0 / 20);
  player.Play(30 * 60);

  EXPECT_GT(Stations(), 1) << "the first station, and more bought from what it earned";
  EXPECT_GT(Levels(), 0);
  EXPECT_GT(GM::CalisanManagerSayisi, employees);
  EXPECT_GT(GM::KasaSayisi, desks);
  EXPECT_GT(GM::ParkYeriSayisi, parking);
  EXPECT_LT(GM::OtobusGelmeSaniyesi, bus);
  EXPECT_GT(GM::Para, money);
  EXPECT_GE(lowestMoney, 0);
  EXPECT_EQ(player.missedTaps(), 0) << "every tap reached its button or object";
  ASSERT_FALSE(player.purchases().empty());
  EXPECT_EQ(player.purchases().front().what, "station 0 build");
  for (const Autoplay::Purchase& p : player.purchases())
    EXPECT_LE(p.price, p.moneyBefore) << p.what;
  // What the player bought went through the pages, which save it.
  EXPECT_TRUE(game.save().Exists("EklentiKuruldu0"));
  EXPECT_EQ(game.save().Load<int>("ParkYeriSayisi"), GM::ParkYeriSayisi);
  EXPECT_EQ(game.save().Load<int>("CalisanManagerSayisi"), GM::CalisanManagerSayisi);
}

TEST_F(AutoplayTest, APlayerWhoCannotAffordTheFirstStationBuysNothing) {
  game.Launch();
  game.RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "first-run defaults");
  // Less than the first station costs, but enough for a parking place.
  game.save().Set("Para", std::string("400"));
  game.LaunchToShop();
  ASSERT_EQ(GM::Para, 400);
  lowestMoney = GM::Para;
  Autoplay player = Player();
  player.Play(60);
  EXPECT_TRUE(player.purchases().empty());
  EXPECT_EQ(GM::Para, 400);
  EXPECT_EQ(Stations(), 0);
  EXPECT_EQ(GM::ParkYeriSayisi, 0) << "nothing before the first station";
}

TEST_F(AutoplayTest, WhatAPageShowsAsMaxIsLeftAndThePlayerBuysOn) {
  game.Launch();
  game.RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "first-run defaults");
  game.save().Set("EklentiKuruldu0", true);
  game.save().Set("KasaSayisi", 4);
  game.LaunchToShop();
  lowestMoney = GM::Para;
  Autoplay player = Player();
  // With every desk open the next desk's price is 0, the cheapest of all, until the staff page
  // shows it as "MAX".
  player.Play(40);
  EXPECT_EQ(GM::KasaSayisi, 4);
  EXPECT_EQ(player.missedTaps(), 0);
  ASSERT_FALSE(player.purchases().empty());
  for (const Autoplay::Purchase& p : player.purchases())
    EXPECT_NE(p.what, "cash desk 4");
  EXPECT_GE(lowestMoney, 0);
}

TEST_F(AutoplayTest, APageOverTheShopKeepsThePlayerFromTheWorld) {
  game.LaunchToShop();
  game.Advance(1);
  ASSERT_TRUE(game.Tap("TopButtons/MenuButton"));
  game.Advance(0.5);
  Autoplay player = Player();
  player.Play(20);
  EXPECT_TRUE(player.purchases().empty()) << "the settings page covers the stations";
  EXPECT_EQ(Stations(), 0);
  EXPECT_EQ(GM::Para, 1000);
}

// A player past the tutorial with a shop that sells, on the platform's stand-ins: the player
// watches the offers' adverts to their end and, when the market accepts, removes adverts once.
class AutoplayAdvertTest : public ::testing::TestWithParam<bool> {};

TEST_P(AutoplayAdvertTest, ThePlayerWatchesTheAdvertsThatPayAndBuysOnlyWhenTheMarketAccepts) {
  const bool accepts = GetParam();
  TestGame::Setup setup;
  setup.standInAdverts = true;
  setup.sandboxMarket =
      accepts ? engine::SandboxMarket::Answer::Accept : engine::SandboxMarket::Answer::Cancel;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("EklentiKuruldu0", true); };
  TestGame game(setup);
  game.LaunchToShop();
  GM::GuideDone = true;
  VornikCloud::OynadigiTumZamanSaniyesi = 6;
  OneTimeOffer::BuGunStarterAcildi = true;
  const double frame = 1.0 / 20;
  Autoplay player(game.runtime().world(), frame, [&game, frame] {
    game.clock().AdvanceSeconds(frame);
    game.runtime().Frame(frame);
  });
  player.set_marketPurchases(true);
  player.Play(4 * 60);
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_GE(player.advertsTaken(), 2);
  EXPECT_EQ(RewardAdsManager::rewardsGranted, player.advertsTaken()) << "each watched to its end";
  EXPECT_EQ(inPurchase::purchasesGranted, accepts ? 1 : 0);
  EXPECT_EQ(game.save().Exists("NoAds"), accepts);
}

INSTANTIATE_TEST_SUITE_P(Market, AutoplayAdvertTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Accepts" : "Cancels"; });

TEST(AutoplayRunTest, TheHeadlessRunnerPlaysAndEndsWithTheSummaryLine) {
  TempDir dir;
  const std::string command = std::string(BRELLIK_BINARY) +
                              " --headless --autoplay --seconds 20 --data-dir '" +
                              dir.path().string() + "' 2>/dev/null";
  const auto j = nlohmann::json::parse(LastLine(command), nullptr, false);
  ASSERT_TRUE(j.is_object()) << command;
  EXPECT_EQ(j["stations"], 1) << "the first station is built";
  EXPECT_LT(j["money"], 1000);
}

}  // namespace
