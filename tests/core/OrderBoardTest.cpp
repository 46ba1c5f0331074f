// The bulk-order board played through the real hit test: offers, acceptance, the order employee's
// runs, the truck, collection, cancel, the skips and the advert offers.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/OrderArea.h"
#include "core/OrderCalisan.h"
#include "core/OrderFormulas.h"
#include "core/OrderTekli.h"
#include "core/OrderUi.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using Answer = engine::FakeAdvertService::Answer;

const std::string kBoard = "Orders/Panel/";
std::string Offer(int i) {
  return kBoard + "Offers/Offer" + std::to_string(i);
}

engine::DateTime SavedStart() {
  return {engine::SaveFile().Load<std::int64_t>("OrderCountdownStartTime")};
}

class OrderBoardTest : public ::testing::Test {
 protected:
  // Starts the game with the first station built, lets `change` edit the save and opens the shop.
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    game = std::make_unique<TestGame>();
    game->LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      if (change) change(s);
    });
    game->RunUntil([] { return OrderableProduct(); }, 3, "the first station's waiting spots");
  }
  static bool OrderableProduct() {
    return !MusteriHizmetleri::Urunler.empty() &&
           MusteriHizmetleri::Urunler[0]->BeklemeAlanlari.size() >= 2;
  }
  void OpenBoard() {
    ASSERT_TRUE(game->Tap("BottomBar/OrdersButton"));
    game->RunUntil([] { return Shown("Orders"); }, 1, "the order board");
    game->Advance(0.1);
  }
  void CloseBoard() {
    ASSERT_TRUE(game->Tap(kBoard + "CloseButton"));
    game->Advance(0.5);
  }
  OrderUi& board() { return *engine::TheWorld().FindObjectOfType<OrderUi>(true); }
  OrderArea& area() { return *engine::TheWorld().FindObjectOfType<OrderArea>(true); }
  OrderTekli& card(int i) { return *board()._orders[static_cast<std::size_t>(i)]; }
  OrderCalisan& employee() { return *area()._orderCalisan; }
  engine::Object& truck() { return *area()._animOrderAraba->gameObject(); }
  int StacksShown() {
    int n = 0;
    for (int i = 0; i < area()._orderStacks->childCount(); ++i)
      n += area()._orderStacks->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
  // Accepts the shown offer `i` and lets the employee deliver every unit.
  void AcceptAndDeliver(int i) {
    ASSERT_TRUE(game->Tap(Offer(i) + "/AcceptButton"));
    ASSERT_TRUE(area().basladi);
    const int units = card(i).istenenSayi;
    const OrderArea& a = area();
    ASSERT_TRUE(game->RunUntil([&] { return a.OrderilerlemeSayisi == units; }, 90,
                               "the employee to bring every unit"));
    game->Advance(0.1);
  }

  std::unique_ptr<TestGame> game;
};

TEST_F(OrderBoardTest, AnOrderIsAcceptedFetchedUnitByUnitCollectedAndSavedWithItsMoney) {
  Boot();
  OpenBoard();
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kBoard + "Title"), "ORDERS");
  // Before the tutorial is done every offer asks for 3 units and offer 0 is selected.
  EXPECT_TRUE(Shown(kBoard + "Givers"));
  EXPECT_TRUE(Shown(Offer(0)));
  EXPECT_FALSE(Shown(Offer(1)));
  EXPECT_FALSE(Shown(kBoard + "Countdown"));
  EXPECT_TRUE(Shown(kBoard + "Givers/Giver0/Arrow"));
  EXPECT_FALSE(Shown(kBoard + "Givers/Giver1/Arrow"));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(card(i).istenenSayi, 3) << i;
  EXPECT_EQ(Text(Offer(0) + "/Title"), "3x Gun");
  EXPECT_EQ(Text(Offer(0) + "/RequestedBy"), "Requested by the army :");
  EXPECT_EQ(Text(Offer(0) + "/Money"), MoneyText(card(0).OdulPara));
  EXPECT_EQ(Text(Offer(0) + "/Coins"), "<sprite=5>" + std::to_string(card(0).OdulOzelCoin));
  EXPECT_EQ(Text(Offer(0) + "/AcceptButton/Text"), "Get an Offer");
  // The three givers show three different portraits.
  const auto portrait = [this](int i) { return board().orderHumanicons[i]->sprite; };
  EXPECT_NE(portrait(0), portrait(1));
  EXPECT_NE(portrait(1), portrait(2));
  EXPECT_NE(portrait(0), portrait(2));
  // The giver buttons select their offers.
  ASSERT_TRUE(game->Tap(kBoard + "Givers/Giver1"));
  EXPECT_TRUE(Shown(Offer(1)));
  EXPECT_FALSE(Shown(Offer(0)));
  EXPECT_EQ(board().orderHumanicons[0]->color.r, 0.6901961f);
  ASSERT_TRUE(game->Tap(kBoard + "Givers/Giver2"));
  EXPECT_EQ(Text(Offer(2) + "/AcceptButton/Text"), "<sprite=2>Accept") << "the advert offer";
  ASSERT_TRUE(game->Tap(kBoard + "Givers/Giver0"));

  const double reward = card(0).OdulPara;
  const int coins = card(0).OdulOzelCoin;
  ASSERT_TRUE(game->Tap(Offer(0) + "/AcceptButton"));
  EXPECT_TRUE(area().basladi);
  EXPECT_EQ(area()._istenilenUrun.get(), MusteriHizmetleri::Urunler[0].get());
  EXPECT_FALSE(Shown(Offer(0) + "/AcceptButton"));
  EXPECT_TRUE(Shown(Offer(0) + "/Accepted/CancelButton"));
  EXPECT_FALSE(Shown(kBoard + "Givers/Giver1")) << "only the accepted offer's giver stays";
  EXPECT_TRUE(Shown(kBoard + "Givers/Giver0"));
  CloseBoard();

  // The employee runs to the station's second waiting spot, prepares there and carries each unit
  // to its post; a stack shows for every unit in, and the truck stands ready.
  const engine::Vec3 spot =
      MusteriHizmetleri::Urunler[0]->BeklemeAlanlari[1]->transform().position();
  const engine::Vec3 post = employee().OrderPosition->transform().position();
  const OrderCalisan& walker = employee();
  ASSERT_TRUE(game->RunUntil([&] { return walker.ugradim; }, 20, "the employee at the station"));
  EXPECT_LT((employee().transform().position() - spot).sqrMagnitude(), 0.7f);
  EXPECT_TRUE(truck().activeSelf());
  const OrderArea& a = area();
  for (int unit = 1; unit <= 3; ++unit) {
    ASSERT_TRUE(game->RunUntil([&] { return a.OrderilerlemeSayisi == unit; }, 40,
                               "unit " + std::to_string(unit)));
    EXPECT_LT((employee().transform().position() - post).sqrMagnitude(), 0.7f) << unit;
    EXPECT_EQ(StacksShown(), unit);
  }
  game->Advance(0.2);
  EXPECT_TRUE(area()._itsdoneinfo->activeSelf());
  EXPECT_FALSE(employee().hazirliyor || employee().goturuyor) << "no run after the last unit";

  OpenBoard();
  EXPECT_EQ(Text(Offer(0) + "/Accepted/Count"), "3/3");
  EXPECT_FALSE(Shown(Offer(0) + "/Accepted/CancelButton"));
  ASSERT_TRUE(Shown(Offer(0) + "/Accepted/Collect/CollectButton"));
  const double money = GM::Para;
  const int mcoin = GM::Mcoin, chests = GM::KartChest[0];
  const engine::DateTime now = engine::UtcNow();
  ASSERT_TRUE(game->Tap(Offer(0) + "/Accepted/Collect/CollectButton"));
  EXPECT_DOUBLE_EQ(GM::Para, money + reward);
  EXPECT_EQ(GM::Mcoin, mcoin + coins);
  EXPECT_EQ(GM::KartChest[0], chests) << "an ordinary offer gives no card chest";
  EXPECT_EQ(GM::ToplamOrderSayisi, 1);
  // The money is in the save file with the order count, before any 30-second tick.
  engine::SaveStore& s = engine::SaveFile();
  EXPECT_EQ(engine::ParseDouble(s.Load<std::string>("Para")), GM::Para);
  EXPECT_EQ(s.Load<int>("Mcoin"), GM::Mcoin);
  EXPECT_EQ(s.Load<int>("ToplamOrderSayisi"), 1);
  EXPECT_NEAR((SavedStart() - now).TotalSeconds(), 0, 0.1);
  // The board waits 20 s for new offers; the truck drives off with the stacks.
  EXPECT_TRUE(Shown(kBoard + "Countdown"));
  EXPECT_FALSE(Shown(Offer(0)));
  EXPECT_EQ(Text(kBoard + "Countdown/Timer"), "<sprite=4>00:19");
  EXPECT_FALSE(area().basladi);
  EXPECT_TRUE(area()._animOrderAraba->GetBool("gidiyor"));
  game->Advance(1.1);
  EXPECT_FALSE(truck().activeSelf());
  EXPECT_EQ(StacksShown(), 0);
  // A second press pays nothing.
  card(0).Collectit(1);
  EXPECT_DOUBLE_EQ(GM::Para, money + reward);
  // When the countdown ends on the page, three new offers are there.
  ASSERT_TRUE(game->RunUntil([] { return Shown(kBoard + "Givers"); }, 21, "new offers"));
  EXPECT_TRUE(board().created);
  EXPECT_FALSE(Shown(kBoard + "Countdown"));
}

TEST_F(OrderBoardTest, TheAdvertOfferIsAcceptedAfterAnAdvertAndPaysTwiceWithCardChests) {
  Boot([](engine::SaveStore& s) { s.Set("GuideDone", true); });
  OpenBoard();
  // Once the tutorial is done the board opens at the advert offer.
  ASSERT_TRUE(Shown(Offer(2)));
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(card(i).istenenSayi, 3);
    EXPECT_LE(card(i).istenenSayi, 5);
  }
  EXPECT_TRUE(Shown(Offer(2) + "/Chests"));
  game->adverts().answer = Answer::Skip;
  ASSERT_TRUE(game->Tap(Offer(2) + "/AcceptButton"));
  game->Advance(0.1);
  EXPECT_FALSE(area().basladi) << "an advert not watched to its end accepts nothing";
  game->adverts().answer = Answer::Reward;
  ASSERT_TRUE(game->Tap(Offer(2) + "/AcceptButton"));
  game->Advance(0.1);
  ASSERT_TRUE(area().basladi);
  EXPECT_EQ(area().MaxOrderSayisi, card(2).istenenSayi);

  // Every unit in (the runs are the first test's), the reward is taken twice after an advert.
  area().OrderilerlemeSayisi = area().MaxOrderSayisi;
  game->Advance(0.1);
  ASSERT_TRUE(Shown(Offer(2) + "/Accepted/Collect/Collect2xButton"));
  EXPECT_EQ(Text(Offer(2) + "/Accepted/Collect/Collect2xButton/Text"), "<sprite=2>Collect");
  const double money = GM::Para;
  const int mcoin = GM::Mcoin, chests = GM::KartChest[0];
  const double reward = card(2).OdulPara;
  const int coins = card(2).OdulOzelCoin;
  ASSERT_TRUE(game->Tap(Offer(2) + "/Accepted/Collect/Collect2xButton"));
  game->Advance(0.1);
  EXPECT_DOUBLE_EQ(GM::Para, money + 2 * reward);
  EXPECT_EQ(GM::Mcoin, mcoin + 2 * coins);
  EXPECT_EQ(GM::KartChest[0], chests + 2);
  EXPECT_EQ(engine::SaveFile().Load<int>("KartChest0"), chests + 2);
  EXPECT_EQ(engine::SaveFile().Load<int>("Mcoin"), GM::Mcoin);
  // A late or second advert answer for the collected order pays nothing more.
  card(2).Collectit(2);
  EXPECT_EQ(GM::KartChest[0], chests + 2);
}

TEST_F(OrderBoardTest, ACancelRightAfterAcceptingPutsEverythingBackAndWaitsSixtySeconds) {
  Boot();
  OpenBoard();
  ASSERT_TRUE(game->Tap(Offer(0) + "/AcceptButton"));
  game->Advance(0.3);
  ASSERT_TRUE(employee().hazirliyor);
  ASSERT_TRUE(truck().activeSelf());
  const engine::DateTime now = engine::UtcNow();
  ASSERT_TRUE(game->Tap(Offer(0) + "/Accepted/CancelButton"));
  EXPECT_FALSE(area().basladi);
  EXPECT_FALSE(employee().hazirliyor || employee().goturuyor);
  const engine::Vec3 post = employee().OrderPosition->transform().position();
  EXPECT_LT((employee().transform().position() - post).sqrMagnitude(), 0.05f);
  EXPECT_FALSE(truck().activeSelf());
  EXPECT_EQ(StacksShown(), 0);
  EXPECT_FALSE(area()._orderSlider->gameObject()->activeSelf());
  EXPECT_TRUE(Shown(kBoard + "Countdown"));
  EXPECT_FALSE(Shown(kBoard + "Givers"));
  EXPECT_FALSE(board().created);
  EXPECT_NEAR((SavedStart() - now).TotalSeconds(), 0, 0.1);
  EXPECT_EQ(Text(kBoard + "Countdown/Timer"), "<sprite=4>00:59");
  EXPECT_EQ(GM::ToplamOrderSayisi, 0) << "a cancel completes nothing";
  // The next check counts from the completed orders: with none, 20 s from the cancel.
  board().GetTimingData();
  EXPECT_NEAR(board().countdownDuration, 20, 0.2);
}

TEST_F(OrderBoardTest, TheSkipsTakeTenMinutesOffARunningCountdownOnly) {
  Boot([](engine::SaveStore& s) {
    s.Set("ToplamOrderSayisi", 18);
    s.Set("CRYSTAL", 45);
  });
  OpenBoard();
  // A cancel waits 60 s until the next check counts from the 18 orders: 360 s.
  ASSERT_TRUE(game->Tap(Offer(0) + "/AcceptButton"));
  ASSERT_TRUE(game->Tap(Offer(0) + "/Accepted/CancelButton"));
  board().GetTimingData();
  ASSERT_TRUE(board().isCountingDown);
  const engine::DateTime start = SavedStart();
  EXPECT_NEAR(board().countdownDuration, 360 - (engine::UtcNow() - start).TotalSeconds(), 0.05);

  EXPECT_EQ(Text(kBoard + "Countdown/AdvertSkip/Text"), "<sprite=2>Skip");
  ASSERT_TRUE(game->Tap(kBoard + "Countdown/AdvertSkip"));  // advert kind 6
  game->Advance(0.1);
  EXPECT_EQ((start - SavedStart()).TotalSeconds(), 600);
  EXPECT_EQ(board()._timerTamamlandi->text, "<sprite=4>00:00") << "never below 00:00";
  // The countdown is over: the page draws new offers on its next frame.
  game->Advance(0.1);
  EXPECT_FALSE(board().isCountingDown);
  EXPECT_TRUE(board().created);
  EXPECT_TRUE(Shown(kBoard + "Givers"));
  // No countdown runs: the crystals stay and the start does not move.
  const engine::DateTime over = SavedStart();
  board().CrystalHarca();
  board().SubtractTime();
  EXPECT_EQ(GM::Crystal, 45);
  EXPECT_EQ(SavedStart(), over);

  ASSERT_TRUE(game->Tap(Offer(0) + "/AcceptButton"));
  ASSERT_TRUE(game->Tap(Offer(0) + "/Accepted/CancelButton"));
  const engine::DateTime cancelled = SavedStart();
  ASSERT_TRUE(game->Tap(kBoard + "Countdown/CrystalSkip"));
  EXPECT_EQ(GM::Crystal, 15);
  EXPECT_EQ(engine::SaveFile().Load<int>("CRYSTAL"), 15);
  EXPECT_EQ((cancelled - SavedStart()).TotalSeconds(), 600);
  // Too few crystals: nothing spent, nothing moved.
  game->Advance(0.1);
  ASSERT_TRUE(game->Tap(Offer(0) + "/AcceptButton"));
  ASSERT_TRUE(game->Tap(Offer(0) + "/Accepted/CancelButton"));
  const engine::DateTime again = SavedStart();
  ASSERT_TRUE(game->Tap(kBoard + "Countdown/CrystalSkip"));
  EXPECT_EQ(GM::Crystal, 15);
  EXPECT_EQ(SavedStart(), again);
}

// The countdown start is saved: a wait begun before a restart goes on at the first opening of the
// board, whose first start draws no offers before it ends.
TEST_F(OrderBoardTest, AWaitSavedBeforeARestartHoldsAtTheFirstOpening) {
  Boot([](engine::SaveStore& s) {
    s.Set("OrderCountdownStartTime", (engine::UtcNow() - engine::TimeSpan::FromSeconds(5)).ticks);
  });
  OpenBoard();
  EXPECT_TRUE(Shown(kBoard + "Countdown"));
  EXPECT_FALSE(Shown(kBoard + "Givers"));
  EXPECT_FALSE(board().created);
  EXPECT_FALSE(Shown(Offer(0)));
  const double left = 20 - (engine::UtcNow() - SavedStart()).TotalSeconds();
  ASSERT_GT(left, 1);
  EXPECT_NEAR(board().countdownDuration, left, 0.2);
  ASSERT_TRUE(game->RunUntil([] { return Shown(kBoard + "Givers"); }, left + 1, "new offers"));
  EXPECT_TRUE(board().created);
  EXPECT_TRUE(Shown(Offer(0)));
  EXPECT_FALSE(Shown(kBoard + "Countdown"));
}

// A saved start after now (the clock set back an hour) waits the whole countdown from now, once:
// the checks that follow count on from there.
TEST_F(OrderBoardTest, AStartAfterNowWaitsTheWholeCountdownFromNow) {
  Boot([](engine::SaveStore& s) {
    s.Set("OrderCountdownStartTime", (engine::UtcNow() + engine::TimeSpan::FromHours(1)).ticks);
  });
  const OrderUi& b = board();
  ASSERT_TRUE(game->RunUntil([&b] { return b.isCountingDown; }, 11, "the area's first check"));
  EXPECT_LE(SavedStart(), engine::UtcNow());
  ASSERT_TRUE(game->RunUntil([&b] { return b.created; }, 31, "the area's checks"));
}

TEST_F(OrderBoardTest, TheAreaDrawsOffersBeforeThePageIsShownAndAMissingStartMeansReady) {
  Boot([](engine::SaveStore& s) { s.Delete("OrderCountdownStartTime"); });
  const OrderUi& b = board();
  ASSERT_FALSE(b.created);
  // The area's check, every 10 s while no order runs, reaches the page's cards though the page
  // has never been shown.
  ASSERT_TRUE(game->RunUntil([&b] { return b.created; }, 11, "the area's check"));
  EXPECT_GE(card(0).istenenSayi, 3);
  EXPECT_FALSE(Shown("Orders"));
}

}  // namespace
