#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Autoplay.h"
#include "app/Summary.h"
#include "collection/item.h"
#include "collection/itemler.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/inPurchase.h"
#include "services/MenuGeneralSettings.h"
#include "services/RateUsPage.h"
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
  // The shop grows from its own money: no mission is open and the daily gift was claimed just now
  // (their rewards would grow a larger, slower shop in the same half hour).
  game.save().Set("TaskManagerListint", engine::IntList{});
  game.save().Set("GunlukLastRewardDate", engine::UtcNow().ToIso8601());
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
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    // Less than the first station costs, but enough for a parking place.
    s.Set("Para", std::string("400"));
  });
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
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("KasaSayisi", 4);
  });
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

// With copies and coins to spend and pieces to wear, the player levels the cards on the
// commander page (scrolling down its grid for a card of a later age) and, on the equipment
// page, wears the best piece of each slot and burns the slot's other pieces into it.
TEST_F(AutoplayTest, ThePlayerLevelsCardsWearsTheBestPiecesAndBurnsTheRestIntoThem) {
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("Mcoin", 400);
    s.Set("KartSayisi0", 3);   // level 0: 1 copy and 15 coins, then 2 copies and 107 coins
    s.Set("KartSayisi30", 1);  // the last rows of the grid
    // The order board waits its longest, so no order's coins come in.
    s.Set("ToplamOrderSayisi", 18);
    s.Set("OrderCountdownStartTime", engine::UtcNow().ticks);
    for (const auto& [key, level] :
         {std::pair{"Kafa0", 1}, {"Kafa6", 1}, {"Kafa24", 2}, {"El18", 1}}) {
      s.Set(std::string("itemLevel") + key, level);
      s.Set(std::string("itemLevelExp") + key, 0.f);
    }
  });
  lowestMoney = GM::Para;
  Autoplay player = Player();
  player.Play(90);

  auto card = [](std::size_t n) -> const kart& { return *kartlar::Tumkartlar.at(n); };
  EXPECT_EQ(card(0).Level, 2);
  EXPECT_EQ(card(30).Level, 1);
  EXPECT_EQ(GM::Mcoin, 400 - 15 - 107 - card_formulas::McoinCost(card(30).kaliteNum, 0));
  auto* root = engine::Find("itemler");
  const item& legend = *root->GetChild(6)->GetComponent<item>();
  EXPECT_TRUE(legend.giyiliyor) << "the best head piece";
  EXPECT_GT(legend.Level, 1) << "the other head pieces burnt into it";
  EXPECT_EQ(root->GetChild(0)->GetComponent<item>()->Level, 0);
  EXPECT_EQ(root->GetChild(24)->GetComponent<item>()->Level, 0);
  EXPECT_TRUE(root->GetChild(18)->GetComponent<item>()->giyiliyor);
  EXPECT_EQ(game.save().Load<int>("GiyilenKafa"), 6);
  EXPECT_EQ(player.missedTaps(), 0);
  // The pages it opened it closed (the game itself may open its offer meanwhile).
  auto* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  ASSERT_NE(pages, nullptr);
  EXPECT_FALSE(pages->Karts->activeSelf()) << "the commander page was closed";
  EXPECT_FALSE(pages->Kiyafet->activeSelf()) << "the equipment page was closed";
}

// The player accepts the order board's best offer, collects it once the order employee has
// brought every unit, and spends its crystals on the office furniture, the cheapest step first.
TEST_F(AutoplayTest, ThePlayerTakesBulkOrdersAndFurnishesTheOffice) {
  game.LaunchToShopWith([&](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("CRYSTAL", 30);
    // The dig, which can pay crystals, has no shovels, and the shovel is at its highest.
    s.Set("LootHakki", 0);
    s.Set("OperasyonCapaLevel", 4);
    // The daily gift, another source of crystals, was claimed just now.
    s.Set("GunlukLastRewardDate", game.clock().UtcNow().ToIso8601());
    // The permanent upgrades, the other use of crystals, are all at their highest.
    for (const PermanentRow& row : ShippedContent()->progression.permanents) {
      const std::string key = "Permanent" + row.name;
      s.Set(key + "CRYSTALprice", row.startPrice);
      s.Set(key + "level", static_cast<int>(row.maxPercent / row.percentPerLevel));
      s.Set(key + "yuzde", static_cast<float>(row.maxPercent));
    }
  });
  lowestMoney = GM::Para;
  Autoplay player = Player(1.0 / 20);
  player.Play(150);
  EXPECT_GE(GM::ToplamOrderSayisi, 1);
  EXPECT_EQ(game.save().Load<int>("ToplamOrderSayisi"), GM::ToplamOrderSayisi);
  // A piece's first level costs what its buy did: 30 crystals buy pieces 0, 1 and 2 and their
  // first levels (3, 3, 5, 5, 7 and 7 crystals).
  EXPECT_EQ(GM::Crystal, 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(game.save().Load("EsyaLevel" + std::to_string(i), 0), 1) << i;
  EXPECT_FALSE(game.save().Exists("EsyaAlinmis3"));
  const auto summary = nlohmann::json::parse(GameStateSummary());
  EXPECT_EQ(summary["orders"], GM::ToplamOrderSayisi);
  EXPECT_EQ(summary["office"], 6);
  EXPECT_EQ(player.missedTaps(), 0);
  auto* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  EXPECT_FALSE(pages->Orders->activeSelf()) << "the order board was closed";
  EXPECT_FALSE(pages->OfisAlan->activeSelf()) << "the office page was closed";
}

// Chests of every kind are opened from the head-up display, and the summary line counts them;
// the card chests tap by tap, or all at once where the page offers it.
class AutoplayChestTest : public AutoplayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AutoplayChestTest, ThePlayerOpensEveryChestItHolds) {
  const bool openAll = GetParam();
  game.Launch();
  game.RunUntil([] { return engine::SaveFile().Exists("ilkgiris"); }, 2, "first-run defaults");
  engine::SaveStore& s = game.save();
  s.Set("EklentiKuruldu0", true);
  if (openAll) {
    s.Set("GuideDone", true);
    s.Set("KartSayisi0", 0);
    s.Set("kartLevel0", 1);  // the tutorial's card is owned
  }
  s.Set("KartChest0", 2);
  s.Set("KartChest3", 1);
  s.Set("ChestNormal", 2);
  s.Set("ChestGolden", 1);
  // The daily gift, which holds an equipment chest, was claimed just now.
  s.Set("GunlukLastRewardDate", game.clock().UtcNow().ToIso8601());
  // The player starts as the shop boots, as the headless runner does: the chests held from the
  // start wait until their buttons can be tapped.
  game.Launch();
  Autoplay player = Player();
  player.Play(45);
  EXPECT_EQ(GM::KartChest, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(GM::Chest_Normal, 0);
  EXPECT_EQ(GM::Chest_Golden, 0);
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_EQ(game.save().Load<int>("AcilmisToplamKutu"), 6);
  const auto j = nlohmann::json::parse(GameStateSummary());
  EXPECT_EQ(j["chestsOpened"], 6);
  EXPECT_FALSE(engine::Find("PageCanvas/ChestKart")) << "the card-chest page was closed";
  EXPECT_FALSE(engine::Find("PageCanvas/ChestArea")) << "the equipment-chest page was closed";
}

INSTANTIATE_TEST_SUITE_P(CardChests, AutoplayChestTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OpenAll" : "TapByTap"; });

// A fresh player: the privacy notice is accepted first, and once the first station stands the
// player looks through the settings, switching each switch off and on again.
TEST(AutoplayPromptsTest, AFreshPlayerAcceptsThePrivacyNoticeAndLooksThroughTheSettings) {
  TestGame::Setup setup;
  setup.privacyAccepted = false;
  TestGame game(setup);
  game.LaunchToShop();
  // The order board waits its longest, the mission board has no mission open and the daily gift
  // was claimed just now: the player's money and crystals are the shop's own.
  GM::ToplamOrderSayisi = 18;
  game.save().Set("OrderCountdownStartTime", engine::UtcNow().ticks);
  game.save().Set("TaskManagerListint", engine::IntList{});
  game.save().Set("GunlukLastRewardDate", engine::UtcNow().ToIso8601());
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(90);
  EXPECT_TRUE(game.save().Load<bool>("PrivacyPolicyAccepted"));
  EXPECT_FALSE(player.purchases().empty()) << "the notice out of the way, the player buys";
  EXPECT_EQ(player.missedTaps(), 0);
  for (const char* key : {"TitresimOnOf", "EfektOnOf", "MuzikOnOf", "BildirimOnOf"})
    EXPECT_FALSE(game.save().Load<bool>(key)) << key << " is back on";
  EXPECT_FALSE(MenuGeneralSettings::BildirimOnOf);
  EXPECT_TRUE(game.notifications().scheduled.empty())
      << "notifications were switched off (which cancels the reminders) and on again";
  EXPECT_FALSE(GM::PageAcildi);
}

// Once the tutorial is over the starter offer opens by itself over the shop; a player who does
// not buy in the market closes it and goes on growing the shop.
TEST_F(AutoplayTest, TheStarterOfferThatOpensByItselfIsClosedAndTheShopGrowsOn) {
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("EklentiKuruldu0", true);
    s.Set("Para", std::string("1000000"));
  });
  GM::GuideDone = true;
  // As the shop's half-minute tick opens it once the tutorial is over.
  OneTimeOffer* offer = game.runtime().world().FindObjectOfType<OneTimeOffer>(true);
  ASSERT_NE(offer, nullptr);
  offer->OpenOffer();
  game.Advance(1);
  ASSERT_TRUE(autoplay::OnScreen("StarterOffer/Panel/CloseButton"));
  lowestMoney = GM::Para;
  Autoplay player = Player(1.0 / 20);
  player.Play(15);
  EXPECT_FALSE(autoplay::OnScreen("StarterOffer/Panel/CloseButton"));
  const std::size_t bought = player.purchases().size();
  player.Play(15);
  EXPECT_FALSE(autoplay::OnScreen("StarterOffer/Panel/CloseButton"));
  EXPECT_FALSE(game.save().Exists("StarterPack"));
  EXPECT_GT(player.purchases().size(), bought) << "the player bought on after the offer";
  EXPECT_EQ(player.missedTaps(), 0);
  EXPECT_GE(lowestMoney, 0);
}

// The rating page: the player rates; where that opens nothing, it closes the page once it can.
TEST(AutoplayPromptsTest, TheRatingPageIsAnsweredAndClosedWhenRatingOpensNothing) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("BulundugumBolum", 2);  // the second age's start arms the rating prompt
    s.Set("Para", "0");           // nothing to buy: no station page is left open at the end
  };
  TestGame game(setup);
  game.LaunchToShop();
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  player.Play(50);
  EXPECT_EQ(game.review().calls, (std::vector<std::string>{"request", "request"}))
      << "asked when the page opened and again on the rate button";
  auto* page = engine::TheWorld().FindObjectOfType<RateUsPage>(true);
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->gameObject()->activeSelf());
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_EQ(game.save().Load<int>("Feedlendi"), 0);
  EXPECT_EQ(player.missedTaps(), 0);
}
// A player past the tutorial with a shop that sells, on the platform's stand-ins: the player
// watches the offers' adverts to their end and, when the market accepts, removes adverts once and
// buys the starter offer.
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
  EXPECT_EQ(inPurchase::purchasesGranted, accepts ? 2 : 0);
  EXPECT_EQ(game.save().Exists("NoAds"), accepts);
  EXPECT_EQ(game.save().Exists("StarterPack"), accepts) << "the starter offer from its button";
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
