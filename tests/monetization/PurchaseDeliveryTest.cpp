/*
 * Checks what happens between a purchase and its goods: a receipt is verified, granted, saved with
 * its order and only then confirmed to the market. The tests deliver receipts through the market
 * rig or start purchases through the game's buy functions, then compare the wallet, the save file,
 * the confirmed orders and the log. Forged, repeated, unknown and already owned products are
 * confirmed too but grant nothing. Further tests restart the game on one save folder, hand it
 * orders pending from earlier, and follow the set-up and the price texts. The confirmation list is
 * the signal that a delivery has been dealt with.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "engine/core/Log.h"
#include "events/MerdivenEventManager.h"
#include "monetization/PendingPacks.h"
#include "monetization/inPurchase.h"
#include "scenes/GameStatics.h"
#include "services/TavkCloud.h"
#include "tests/monetization/MarketRig.h"
#include "tests/support/TempDir.h"

namespace {

using GM = GameManager;
using P = inPurchase;
using market_rig::Deliver;
using market_rig::LaunchToMarket;

// Log lines that say `text`.
struct LogLines {
  // Collects messages from its construction on, so each test creates it before the steps whose
  // messages it looks for.
  LogLines() {
    engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
  }
  // Looks for a part of a line, which lets the callers leave out whatever the game writes around
  // the text.
  bool Said(std::string_view text) const {
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
  std::vector<std::string> lines;
};

TEST(PurchaseDeliveryTest, TheGrantAndItsOrderAreSavedBeforeTheMarketHearsComplete) {
  TestGame game;
  LaunchToMarket(game);
  const int start = GM::Mcoin;
  bool savedFirst = false;
  // The save is read inside the confirmation callback. After Deliver returns, both keys would be
  // there in either order, so only a look at this very moment proves that saving came first.
  game.market().onConfirm = [&](const std::string& order) {
    // Two things must already be on file: the wallet with the pack's 2500 added, and the mark of
    // the order, which keeps a repeated delivery from paying again.
    savedFirst = engine::SaveFile().Load("Mcoin", 0) == start + 2500 &&
                 engine::SaveFile().Exists("SatinAlimSiparis" + order);
  };
  Deliver(game, game.market().Signed(P::MCOiN));
  EXPECT_TRUE(savedFirst);
}

TEST(PurchaseDeliveryTest, AForgedReceiptAReplayedOrderAndARepeatGrantNothingAndStillComplete) {
  TestGame game;
  LaunchToMarket(game);
  LogLines log;
  const int start = GM::Rozetcoin;

  const engine::Receipt forged = engine::FakeMarket::Forged(P::ROZETCOiN);
  // The forged receipt is confirmed as well; Deliver waits for that. Left unconfirmed, it would
  // stay pending with the market.
  Deliver(game, forged);
  EXPECT_EQ(GM::Rozetcoin, start);
  EXPECT_TRUE(log.Said("does not carry the market's signature"));

  // The signature is genuine but was made for the small pack. Changing the product afterwards has
  // to break it, so the signature must cover the product's name.
  engine::Receipt tampered = game.market().Signed(P::ROZETCOiN);
  tampered.productId = P::ROZETCOiN_BiG;  // the bigger pack, on the small one's signature
  Deliver(game, tampered);
  EXPECT_EQ(GM::Rozetcoin, start);

  const engine::Receipt bought = game.market().Signed(P::ROZETCOiN);
  Deliver(game, bought);
  EXPECT_EQ(GM::Rozetcoin, start + 2000);
  // Deliver waits until the order appears in this list. With the first confirmation still in it,
  // the wait would end at once, before the repeat had been handled.
  game.market().confirmed.clear();
  Deliver(game, bought);  // the market repeats the delivery
  EXPECT_EQ(GM::Rozetcoin, start + 2000);
  EXPECT_TRUE(log.Said("was granted before"));

  // A delivery the market makes twice in a row.
  game.market().answer = engine::FakeMarket::Answer::DeliverTwice;
  // This time the purchase starts in the game, and the market answers with two copies of one
  // receipt. One grant of 2000 takes the total from start + 2000 to start + 4000.
  P::BuyRozetcoin();
  game.Advance(0.5);
  EXPECT_EQ(GM::Rozetcoin, start + 4000);
  // The list was cleared before the repeat, so it holds that one confirmation and the two of this
  // purchase.
  EXPECT_EQ(game.market().confirmed.size(), 3u) << "both answers of the twice-delivered order";
}

TEST(PurchaseDeliveryTest, AnOwnedOneOffProductOrAPassHeldIsNotGrantedAgain) {
  TestGame::Setup setup;
  // Level 3 is the golden pass, loaded from the save before any receipt arrives.
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("OperasyonPremium", 3); };
  TestGame game(setup);
  LaunchToMarket(game);
  Deliver(game, game.market().Signed(P::GELiRYONETiCi_2));
  const float income = GM::vippackkazanc;
  // Signed is called anew, so this is a second receipt for the same product. The grant has to be
  // stopped because the product is owned, not because one receipt came twice.
  Deliver(game, game.market().Signed(P::GELiRYONETiCi_2));
  EXPECT_FLOAT_EQ(GM::vippackkazanc, income) << "the second copy adds nothing";
  // A silver pass stands for level 2. Writing that level without a comparison would take the
  // golden pass away, so both the value in memory and the saved one are checked.
  Deliver(game, game.market().Signed(P::OPERASYONPASS_Silver));
  EXPECT_EQ(GM::OperasyonPremium, 3) << "a silver pass never lowers the golden one";
  EXPECT_EQ(engine::SaveFile().Load<int>("OperasyonPremium"), 3);
}

TEST(PurchaseDeliveryTest, AnUnknownProductIsLoggedCompletedAndBringsTheBackupForward) {
  TestGame game;
  LaunchToMarket(game);
  LogLines log;
  const engine::Receipt r = game.market().Signed("gold9999quilmet");
  // Starts at zero, so that the jump to 240 can only come from the purchase. The small tolerance
  // below allows for the time that runs on during the delivery.
  TavkCloud::timer = 0;
  Deliver(game, r);
  EXPECT_TRUE(log.Said("ProcessPurchase: FAIL. Unrecognized product: 'gold9999quilmet'"));
  EXPECT_NEAR(TavkCloud::timer, 240, 0.05);
  // The order is confirmed like any other, yet it does not count as granted.
  EXPECT_EQ(P::purchasesGranted, 0);
}

// A pack of an event whose page is not open waits in the save file: a stop of the game loses
// nothing, and the next start holds it for the page again until the page pays it.
TEST(PurchaseDeliveryTest, AnEventPackBoughtWithItsPageClosedIsPaidAfterTheNextStart) {
  // Declared outside the blocks so that the folder outlives each game; all three starts read and
  // write the same save file.
  TempDir dir;
  TestGame::Setup setup;
  setup.dataDir = dir.path();
  {
    TestGame game(setup);
    LaunchToMarket(game);
    P::BuyMerdiven_2();
    game.Advance(0.1);
    // The market is told complete although the page has not paid yet. From here on only the game's
    // own save remembers the pack.
    ASSERT_EQ(game.market().confirmed.size(), 1u);
    EXPECT_TRUE(MerdivenEventManager::SatinAlim2Tamamlandi);
  }
  // Stands in for the end of the process. The check that follows shows the flag is gone from
  // memory, so finding it set after the next launch proves it came from the file.
  ResetGameStatics();
  EXPECT_FALSE(MerdivenEventManager::SatinAlim2Tamamlandi);
  {
    TestGame game(setup);
    game.LaunchToShop();
    EXPECT_TRUE(MerdivenEventManager::SatinAlim2Tamamlandi) << "loaded with the save file";
    // The ladder page pays it.
    pending_packs::Paid(&MerdivenEventManager::SatinAlim2Tamamlandi);
    // With the key gone, a later start has nothing to hold for the page, as the third launch
    // confirms.
    EXPECT_FALSE(engine::SaveFile().Exists("MerdivenSatinAlim2"));
  }
  ResetGameStatics();
  TestGame game(setup);
  game.LaunchToShop();
  EXPECT_FALSE(MerdivenEventManager::SatinAlim2Tamamlandi) << "paid once";
}

// Pending from an earlier run: delivered after the next set-up, granted once; one already
// granted (the game stopped before it confirmed) is only confirmed.
TEST(PurchaseDeliveryTest, DeliveriesPendingAtStartUpAreGrantedOnceAfterTheLoad) {
  // A separate market signs these receipts before the game exists, and the game's own market later
  // holds them as pending.
  engine::FakeMarket earlier;
  const engine::Receipt fresh = earlier.Signed(P::MCOiN_BiG);
  const engine::Receipt granted = earlier.Signed(P::ROZETCOiN_BiG);
  TestGame::Setup setup;
  // The seeded save is that of a returning player, without first-run defaults. It carries the
  // order mark of one receipt, so that pack counts as already in the 20100.
  setup.prepareSave = [&](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("Mcoin", 100);
    s.Set("Rozetcoin", 20100);
    s.Set("SatinAlimSiparis" + granted.orderId, 1);
  };
  setup.prepareMarket = [&](engine::FakeMarket& m) { m.pending = {fresh, granted}; };
  TestGame game(setup);
  LaunchToMarket(game);
  // Both orders have to be confirmed before the wallets are read. The granted one must be
  // confirmed too, or the market would go on offering it.
  game.RunUntil(
      [&] {
        return market_rig::Confirmed(game, fresh.orderId) &&
               market_rig::Confirmed(game, granted.orderId);
      },
      2, "both pending orders confirmed");
  // 100 from the save plus 25000. A grant made before the load would be overwritten by the saved
  // 100.
  EXPECT_EQ(GM::Mcoin, 25100) << "added to the loaded wallet";
  EXPECT_EQ(GM::Rozetcoin, 20100);
  EXPECT_EQ(engine::SaveFile().Load<int>("Mcoin"), 25100);
}

TEST(PurchaseDeliveryTest, TheGuardsOfTheOneOffProductsAndThePasses) {
  // `state` prepares the game, `buy` is the function under test, and `starts` tells whether a
  // purchase may reach the market.
  struct Case {
    const char* what;
    void (*buy)();
    std::function<void()> state;
    bool starts;
  };
  // The pass levels decide three ways: silver can be bought only below level 2, golden below level
  // 3, and the upgrade only at exactly level 2. The last row is a consumable, which no ownership
  // mark blocks.
  const Case cases[] = {
      {"VIP, adverts not removed", &P::BuyVip, [] {}, true},
      {"VIP, adverts removed", &P::BuyVip, [] { engine::SaveFile().Set("NoAds", 1); }, false},
      {"offline pack owned", &P::BuyOfflinePack, [] { engine::SaveFile().Set("OfflinePack", 1); },
       false},
      {"starter pack owned", &P::BuyStarterPack, [] { engine::SaveFile().Set("StarterPack", 1); },
       false},
      {"income manager 1 owned", &P::BuyGelirYonetici_1Pack,
       [] { engine::SaveFile().Set("GelirYonetici1Pack", 1); }, false},
      {"offline manager 3 owned", &P::BuyOfflineYonetici_3Pack,
       [] { engine::SaveFile().Set("OfflineYonetici3Pack", 1); }, false},
      {"silver at level 1", &P::BuyOperasyonSilver, [] { GM::OperasyonPremium = 1; }, true},
      {"silver at level 2", &P::BuyOperasyonSilver, [] { GM::OperasyonPremium = 2; }, false},
      {"silver at level 3", &P::BuyOperasyonSilver, [] { GM::OperasyonPremium = 3; }, false},
      {"golden at level 2", &P::BuyOperasyonGolden, [] { GM::OperasyonPremium = 2; }, true},
      {"golden at level 3", &P::BuyOperasyonGolden, [] { GM::OperasyonPremium = 3; }, false},
      {"upgrade at level 1", &P::BuyOperasyonSilvertoGolden, [] { GM::OperasyonPremium = 1; },
       false},
      {"upgrade at level 2", &P::BuyOperasyonSilvertoGolden, [] { GM::OperasyonPremium = 2; },
       true},
      {"a consumable", &P::BuyCRYSTAL_5000, [] { engine::SaveFile().Set("NoAds", 1); }, true},
  };
  // In this order on one game: each case's state holds for the ones after it.
  TestGame game;
  LaunchToMarket(game);
  // Cancelled purchases grant nothing, so a case that starts one does not change the ownership or
  // pass level that the next case builds on.
  game.market().answer = engine::FakeMarket::Answer::Cancel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.market().purchases.clear();
    c.state();
    // Counted anew for each case, because the sounds played add up over the whole game. A purchase
    // that starts plays one click; a refused one stays silent.
    const int clicks = market_rig::Clicks(game);
    c.buy();
    game.Advance(0.1);
    EXPECT_EQ(game.market().purchases.size(), c.starts ? 1u : 0u);
    EXPECT_EQ(market_rig::Clicks(game), clicks + (c.starts ? 1 : 0));
  }
  // The upgrade buys the product whose price the pass page shows on its button.
  game.market().purchases.clear();
  // Set again, because the market's product name is checked here and not just the number of
  // purchases.
  GM::OperasyonPremium = 2;
  P::BuyOperasyonSilvertoGolden();
  ASSERT_EQ(game.market().purchases.size(), 1u);
  EXPECT_EQ(game.market().purchases[0], "operasyonpassgoldenquilmet2");
}

TEST(PurchaseDeliveryTest, APurchaseWaitsForItsAnswerAndAFailureChangesNothing) {
  TestGame game;
  LaunchToMarket(game);
  LogLines log;
  // The market will decline the purchase, but not before the game advances, which leaves room to
  // see it pending first.
  game.market().answer = engine::FakeMarket::Answer::Fail;
  P::BuyReklamkupon();
  // Pending from the moment of the call until the answer. A failure has to end it too, or the
  // product would seem to be waiting forever.
  EXPECT_TRUE(P::PurchasePending(P::REKLAMKUPON));
  game.Advance(0.1);
  EXPECT_FALSE(P::PurchasePending(P::REKLAMKUPON));
  EXPECT_EQ(GM::ReklamKuponu, 0);
  EXPECT_TRUE(
      log.Said("OnPurchaseFailed: FAIL. Product: 'reklamkuponquilmet', "
               "PurchaseFailureReason: PaymentDeclined"));
}

TEST(PurchaseDeliveryTest, AFailedSetUpIsTriedAgainAtTheNextRefreshRequest) {
  TestGame::Setup setup;
  setup.prepareMarket = [](engine::FakeMarket& m) { m.initializeFails = true; };
  TestGame game(setup);
  // Created before the launch, since the failing set-up writes its message during it.
  LogLines log;
  // Stops at the shop. The rig's launch would wait for a finished set-up, which cannot come here.
  game.LaunchToShop();
  game.Advance(1);
  EXPECT_TRUE(log.Said("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable"));
  EXPECT_FALSE(P::IsInitialized());
  game.market().initializeFails = false;
  // The request for fresh prices is also what starts the second attempt; repairing the market
  // alone does not bring one.
  P::getforUi = true;  // a page opens
  game.RunUntil([] { return P::IsInitialized(); }, 1, "the second set-up");
  EXPECT_EQ(game.market().initializeCalls, 2);
}

// The price texts through the market's set-up: nothing yet, no network, the market not set up,
// the market's prices; the owned one-off products say so in every state.
TEST(PurchaseDeliveryTest, ThePriceTextsFollowTheNetworkAndTheMarket) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("OfflinePack", 1); };
  setup.prepareMarket = [](engine::FakeMarket& m) {
    // The market takes the set-up call and stays silent, which keeps the game between asked and
    // answered. Only the starter pack is listed, with a price in another currency and number
    // format.
    m.initializeAnswers = false;
    m.products = {
        {P::STARTPACK, engine::ProductType::NonConsumable, "4,99 €", 4.99, "EUR", "de_DE", true}};
  };
  TestGame game(setup);
  game.systemInfo().network = false;
  // These are the texts before the launch: some fields start empty, others with a plain word.
  EXPECT_EQ(P::_crystalfiyat1, "");
  EXPECT_EQ(P::_merdivenfiyats[3], "Buy");
  LogLines log;
  game.LaunchToShop();
  // A purchase before the set-up is refused with a log line and does not wait for the market to
  // become ready.
  P::BuyCRYSTAL_100();
  EXPECT_TRUE(log.Said("BuyProductID FAIL. Not initialized."));
  // Each refresh needs its own request, so the flag is set again before every change of text
  // expected below.
  P::getforUi = true;
  game.Advance(0.2);
  EXPECT_EQ(P::_crystalfiyat1, "..") << "no network seen";
  EXPECT_EQ(P::_polisfiyats[0], "..");
  EXPECT_EQ(P::_chestpack2fiyat, "..");
  // Ownership comes from the save file, so it is shown without network or market, ahead of the
  // placeholder for either.
  EXPECT_EQ(P::_offlinepackfiyat, "Purchased");
  EXPECT_EQ(P::_vippackfiyat, "..");

  game.systemInfo().network = true;
  P::getforUi = true;
  game.Advance(0.2);
  // With the network back, the placeholder changes from .. to ?, which tells the two causes apart.
  EXPECT_EQ(P::_crystalfiyat1, "?") << "the market has not answered its set-up";
  EXPECT_DOUBLE_EQ(P::_starterpackfiyatPriceJust, 0);
  // The refresh requests have not started a second set-up while the first still waits for its
  // answer.
  EXPECT_EQ(game.market().initializeCalls, 1) << "one set-up at a time";

  game.market().initializeAnswers = true;
  // The test makes the late answer itself: it repeats the set-up call with the products the game
  // registered and the game as the listener.
  game.market().Initialize(game.market().registered, P::instance.get());
  game.Advance(0.1);
  P::getforUi = true;
  game.Advance(0.2);
  EXPECT_EQ(P::_crystalfiyat1, "$1.99");
  EXPECT_EQ(P::_starterpackfiyat, "4,99 €");
  // The number is kept beside the text and matches it, although the text writes its decimals with
  // a comma.
  EXPECT_DOUBLE_EQ(P::_starterpackfiyatPriceJust, 4.99);
  EXPECT_EQ(P::_merdivenfiyats[3], "$1.99");
  EXPECT_EQ(P::_offlinepackfiyat, "Purchased");
  // The game registers its whole catalogue, however few products the market has listed. Adding or
  // removing one changes this count and may shift the index checked next.
  EXPECT_EQ(game.market().registered.size(), 37u);
  EXPECT_EQ(game.market().registered[31].id, "operasyonpassgoldenquilmet2");
}

}  // namespace
