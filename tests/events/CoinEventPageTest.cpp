/*
 * Plays the ladder and police event pages in a launched game, then the coins in the shop that feed
 * them. Most tests put values in the save before the launch, open a page and tap its buttons by
 * path. The results are compared in three places: the static counters of the managers, the save
 * file and the texts on screen. The two managers are separate classes with the same kind of state,
 * so the helpers are templates over the page class.
 */
#include <gtest/gtest.h>

#include <string>

#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "events/EventCoinSpawner.h"
#include "events/EventCoinTekil.h"
#include "events/MerdivenEventManager.h"
#include "events/PoliceEventManager.h"
#include "monetization/inPurchase.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using L = MerdivenEventManager;
using Po = PoliceEventManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kLadder = "LadderEventPage/";
const std::string kPolice = "PoliceEventPage/";

// The result is dereferenced at once, so the page must already be in the world: call this only
// after the launch.
template <class Page>
Page& Find() {
  return *engine::TheWorld().FindObjectOfType<Page>(true);
}

// The collect or buy button of row n (1-based) of a page.
std::string RowButton(const std::string& page, int n) {
  // Row objects are named from 0 while the tests count from 1: row 5 of the ladder is
  // "LadderEventPage/Panel/Rewards/Content/Row4/Open/CollectButton".
  return page + "Panel/Rewards/Content/Row" + std::to_string(n - 1) + "/Open/CollectButton";
}

// A hidden message gives an empty string, whatever text it still holds, so a stale message cannot
// satisfy a check.
std::string Message(const std::string& page) {
  return Shown(page + "Message") ? Text(page + "Message/Text") : "";
}

template <class Page>
void Open(TestGame& game) {
  Find<Page>().OpenitEventten(nullptr);
  game.Advance(0.2);
}

// Gives -1 for a card that is not in the list, which keeps "no such card" apart from "no copies".
int Copies(int card) {
  for (const auto& c : kartlar::Tumkartlar)
    if (c->kartNum == card) return c->KartSayisi;
  return -1;
}

// The shipped ladder: rows 1 to 4 free (20 crystals, 30 Mcoin, a 2x token, a normal chest), row 5
// paid row 1.
TEST(CoinEventPageTest, RowsAreCollectedOnlyInOrderAndEachGrantIsSaved) {
  TestGame game;
  // Level 3 unlocks rows 1 to 3 and leaves row 4 locked, so one save covers the refusal by order,
  // the grants and the refusal by level.
  game.LaunchToShopWith([](engine::SaveStore& s) { s.Set("MerdivenSeviyesi", 3); });
  // Read after the launch, so the checks below compare gains and do not depend on what a new game
  // starts with.
  const int crystals = GM::Crystal, mcoin = GM::Mcoin, tokens = GM::Token_2xEarningAdet;
  Open<L>(game);
  ASSERT_TRUE(Shown("LadderEventPage"));
  EXPECT_EQ(Text(kLadder + "Panel/Title"), Lang::Get().merdiventitle());

  ASSERT_TRUE(game.Tap(RowButton(kLadder, 2)));
  EXPECT_EQ(Message(kLadder), Lang::Get().merdiven_kaynakyok3()) << "out of order";
  EXPECT_EQ(L::OdulKacaKadarToplandi, 0);
  // A tap on the message puts it away before the next row is pressed.
  ASSERT_TRUE(game.Tap(kLadder + "Message"));

  ASSERT_TRUE(game.Tap(RowButton(kLadder, 1)));
  EXPECT_EQ(L::OdulKacaKadarToplandi, 1);
  EXPECT_EQ(game.save().Load("MerdivenEventKacta", 0), 1);
  EXPECT_EQ(GM::Crystal, crystals + 20);
  EXPECT_EQ(game.save().Load("CRYSTAL", 0), GM::Crystal);
  EXPECT_TRUE(Shown(kLadder + "Panel/Rewards/Content/Row0/Collected"));
  ASSERT_TRUE(game.Tap(RowButton(kLadder, 2)));
  ASSERT_TRUE(game.Tap(RowButton(kLadder, 3)));
  EXPECT_EQ(GM::Mcoin, mcoin + 30);
  EXPECT_EQ(GM::Token_2xEarningAdet, tokens + 1);
  EXPECT_EQ(L::OdulKacaKadarToplandi, 3);

  // Row 3 is collected by now, so the order is satisfied and only the level refuses. The text must
  // differ from the out-of-order one above.
  ASSERT_TRUE(game.Tap(RowButton(kLadder, 4)));
  EXPECT_EQ(Message(kLadder), Lang::Get().merdiven_kaynakyok2()) << "locked at level 3";
  EXPECT_EQ(L::OdulKacaKadarToplandi, 3);
  EXPECT_EQ(L::MerdivenEventTamamlandi, 0);
}

// A bought row waits in the save file until its page grants it: only uncollected, only after
// the row before it, once; a delivery for a row already collected grants nothing.
TEST(CoinEventPageTest, APaidRowIsGrantedOnceInOrderAndNeverMovesTheListBack) {
  // Paid row 1 is row 5 of the list and needs 4 rows collected; paid row 4 is row 20 and needs 19.
  // With 3 collected the purchase stays in the save for later. With 7 collected row 5 is long
  // past, so the key is dropped, no crystals are paid and the count stays at 7 instead of falling
  // back to 5.
  const struct {
    const char* what;
    int level, collected;
    const char* pending;
    int collectedAfter, crystals;
    bool stillPending, complete;
  } cases[] = {
      {"paid row 1 after row 4", 6, 4, "MerdivenSatinAlim1", 5, 150, false, false},
      {"paid row 1 before row 4", 6, 3, "MerdivenSatinAlim1", 3, 0, true, false},
      {"paid row 1 again after row 7", 8, 7, "MerdivenSatinAlim1", 7, 0, false, false},
      {"paid row 4, the last row", 20, 19, "MerdivenSatinAlim4", 20, 800, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TestGame game;
    // The pending key is written before the launch, as if the purchase had come through in an
    // earlier session.
    game.LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("MerdivenSeviyesi", c.level);
      s.Set("MerdivenEventKacta", c.collected);
      s.Set(c.pending, 1);
    });
    const int crystals = GM::Crystal;
    Open<L>(game);
    game.Advance(0.1);
    EXPECT_EQ(L::OdulKacaKadarToplandi, c.collectedAfter);
    EXPECT_EQ(game.save().Load("MerdivenEventKacta", 0), c.collectedAfter);
    EXPECT_EQ(GM::Crystal, crystals + c.crystals);
    EXPECT_EQ(game.save().Exists(c.pending), c.stillPending);
    EXPECT_EQ(L::MerdivenEventTamamlandi, c.complete ? 1 : 0);
    EXPECT_EQ(game.save().Load("MerdivenEventTamamlandi", 0), c.complete ? 1 : 0);
  }
}

TEST(CoinEventPageTest, APaidRowIsBoughtInTheMarketAndGrantedByTheOpenPage) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("MerdivenSeviyesi", 6);
    s.Set("MerdivenEventKacta", 4);
  });
  // The purchase below needs a market that has finished its set-up, so the test waits for that
  // before it opens the page.
  game.RunUntil([] { return inPurchase::IsInitialized(); }, 5, "the market's set-up");
  const int crystals = GM::Crystal, chests = GM::KartChest[1];
  Open<L>(game);
  ASSERT_TRUE(game.Tap(RowButton(kLadder, 5)));
  // The delivery raises the count, not the tap itself, so the game runs until the count reaches 5.
  // Only then are the reward and the removed pending key worth checking.
  ASSERT_TRUE(game.RunUntil([] { return L::OdulKacaKadarToplandi == 5; }, 2, "the paid row"));
  EXPECT_EQ(GM::Crystal, crystals + 150);
  EXPECT_EQ(GM::KartChest[1], chests + 2);
  EXPECT_FALSE(game.save().Exists("MerdivenSatinAlim1"));
  EXPECT_EQ(game.market().purchases.size(), 1u);
  EXPECT_FALSE(Usable(RowButton(kLadder, 5))) << "a collected row is not sold again";
}

// From level 0 ten units make level 1; level and experience are saved at the level-up, the
// material once, 0.22 s after the last spend, and the page cannot close before.
TEST(CoinEventPageTest, SpendingRaisesTheLevelAndTheBurstIsSavedOnce) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) { s.Set("MerdivenMateryali", 11); });
  Open<L>(game);
  const std::string spend = kLadder + "Panel/SpendButton";
  // Level 0 needs 10 units, so the tenth tap makes level 1 with no experience left over and 11 -
  // 10 = 1 unit in hand. The next level needs 13, hence "0/13" on the bar.
  for (int i = 0; i < 10; ++i)
    ASSERT_TRUE(game.Tap(spend));
  EXPECT_EQ(L::MerdivenSeviyesi, 1);
  EXPECT_EQ(L::upgsayisi, 0);
  EXPECT_EQ(game.save().Load("MerdivenSeviyesi", 0), 1);
  EXPECT_EQ(game.save().Load("MerdivenMateryali", 0), 11) << "not yet";
  EXPECT_FALSE(Usable(kLadder + "CloseButton"));
  EXPECT_EQ(Text(kLadder + "Panel/Bar/Progress"), "0/13");
  EXPECT_EQ(Text(kLadder + "Panel/Material/Value"), "<sprite=0>1");
  // Steps past the 0.22 s, after which the remaining unit is saved and the close button works
  // again.
  game.Advance(0.25);
  EXPECT_EQ(game.save().Load("MerdivenMateryali", 0), 1);
  EXPECT_TRUE(Usable(kLadder + "CloseButton"));

  // The first tap spends the last unit and brings the experience to 1; the second finds nothing to
  // spend and only shows the notice.
  ASSERT_TRUE(game.Tap(spend));
  ASSERT_TRUE(game.Tap(spend));
  EXPECT_EQ(L::MerdivenMateryali, 0);
  EXPECT_EQ(L::upgsayisi, 1);
  EXPECT_EQ(Message(kLadder), Lang::Get()._kaynakyokrozet());
}

// Held, the spend button spends after its first delay and then ever faster; lifted it stops,
// and its release spends nothing more. A plain tap spends one unit.
TEST(CoinEventPageTest, HoldingTheSpendButtonRepeatsFasterAndFaster) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) {
    s.Set("MerdivenMateryali", 500);
    s.Set("MerdivenSeviyesi", 0);
  });
  Open<L>(game);
  const std::string spend = kLadder + "Panel/SpendButton";
  page_canvas::HeldFinger finger;
  ASSERT_TRUE(finger.Press(engine::TheWorld(), spend));
  game.Advance(0.14);
  EXPECT_EQ(L::MerdivenMateryali, 500) << "within the first delay";
  // 0.14 s and 0.86 s make up the first full second. `first` and `second` then cover equal spans,
  // so more units in the second one means shorter gaps between the repeats.
  game.Advance(0.86);
  const int first = 500 - L::MerdivenMateryali;
  game.Advance(1.0);
  const int second = 500 - L::MerdivenMateryali - first;
  EXPECT_GE(first, 5);
  EXPECT_GT(second, first) << "the repeats come sooner";
  finger.Lift();
  // Half a second with the finger up shows two things at once: the repeats have ended, and lifting
  // after a hold is not taken for a tap.
  game.Advance(0.5);
  const int held = L::MerdivenMateryali;
  EXPECT_EQ(held, 500 - first - second) << "the release spends nothing";
  ASSERT_TRUE(game.Tap(spend));
  EXPECT_EQ(L::MerdivenMateryali, held - 1);
}

// The police rows hand out PvP tickets and copies of the page's cards (rows 3 and 4 shipped).
TEST(CoinEventPageTest, PoliceRowsGrantTicketsAndCardCopies) {
  TestGame game;
  game.LaunchToShopWith([](engine::SaveStore& s) {
    // Level 4 with two rows collected makes row 3 the next in order and leaves neither row 3 nor
    // row 4 locked.
    s.Set("PoliceSeviyesi", 4);
    s.Set("PoliceEventKacta", 2);
  });
  // The card number comes from the game's content, so the test follows the shipped table instead
  // of repeating the number.
  const int card = game.content().events.police.kartNumbers[0];
  const int copies = Copies(card), tickets = GM::OperasyonBileti();
  Open<Po>(game);
  ASSERT_TRUE(Shown("PoliceEventPage"));
  EXPECT_EQ(Text(kPolice + "Panel/Rewards/Content/Row3/Slot0/Amount"), "x2");
  EXPECT_TRUE(Shown(kPolice + "Panel/Rewards/Content/Row3/Slot0/Card"));
  EXPECT_FALSE(Shown(kPolice + "Panel/Rewards/Content/Row3/Slot1")) << "an empty slot";
  ASSERT_TRUE(game.Tap(RowButton(kPolice, 3)));
  ASSERT_TRUE(game.Tap(RowButton(kPolice, 4)));
  EXPECT_EQ(GM::OperasyonBileti(), tickets + 2);
  EXPECT_EQ(game.save().Load("OperasyonBileti", 0), tickets + 2);
  EXPECT_EQ(Copies(card), copies + 2);
  EXPECT_EQ(Po::OdulKacaKadarToplandi, 4);
  EXPECT_EQ(L::OdulKacaKadarToplandi, 0) << "the twins keep apart";
}

// Every coin standing in the shop is taken by a tap on it, through the hit test; a second coin
// tapped within 0.05 s of the first, or any coin while a page is open, is not.
TEST(CoinEventPageTest, CoinsInTheShopAreTakenByATap) {
  // Pointers to the static state of each event let one loop run the same steps on both, with the
  // save key beside the field it belongs to.
  const struct {
    const char* pool;
    bool* live;
    int* material;
    const char* key;
  } events[] = {
      {"EventCoinlerPool", &GM::MerdivenEventAktif, &L::MerdivenMateryali, "MerdivenMateryali"},
      {"EventCoinlerPoolPolice", &GM::PoliceEventAktif, &Po::PoliceMateryali, "PoliceMateryali"},
  };
  TestGame game;
  game.LaunchToShop();
  for (const auto& e : events) {
    SCOPED_TRACE(e.pool);
    *e.live = true;
    engine::Object* pool = engine::TheWorld().Find(e.pool);
    ASSERT_NE(pool, nullptr);
    ASSERT_GE(pool->childCount(), 2);
    for (int i = 0; i < pool->childCount(); ++i) {
      engine::Object* coin = pool->GetChild(i);
      coin->SetActive(true);
      // Longer than the 0.05 s in which another coin is refused, so each tap in this loop counts
      // and the material grows by kMaterial per coin.
      game.Advance(0.1);
      ASSERT_TRUE(game.TapWorld(*coin)) << coin->name();
      EXPECT_FALSE(coin->activeSelf());
      EXPECT_EQ(*e.material, (i + 1) * EventCoinTekil::kMaterial);
      EXPECT_EQ(game.save().Load(e.key, 0), *e.material);
    }
    const int before = *e.material;
    engine::Object* first = pool->GetChild(0);
    engine::Object* second = pool->GetChild(1);
    first->SetActive(true);
    second->SetActive(true);
    game.Advance(0.1);
    // Nothing is advanced between these two taps, so the second falls within the 0.05 s and its
    // coin stays standing.
    ASSERT_TRUE(game.TapWorld(*first));
    ASSERT_TRUE(game.TapWorld(*second));
    EXPECT_EQ(*e.material, before + EventCoinTekil::kMaterial) << "too soon after the first";
    EXPECT_TRUE(second->activeSelf());
    game.Advance(0.1);
    GM::PageAcildi = true;
    // Called directly instead of through a tap, so the refusal has to come from the coin's own
    // handler and not from the hit test. The 0.1 s above rules out the short lock as the reason.
    second->GetComponent<EventCoinTekil>()->Clicked1();
    EXPECT_TRUE(second->activeSelf()) << "a page is open";
    // The flag is static: left true, it would have the next event's coins refused as well.
    GM::PageAcildi = false;
    second->SetActive(false);
  }
}

// Ticks show a coin while the event is live; the spawner stops at its 11th idle tick, or
// after the tick that finds the event complete.
TEST(CoinEventPageTest, TheSpawnerShowsACoinPerTickAndStops) {
  TestGame game;
  game.LaunchToShop();
  // Lets the bind delay run out before the ticks are called by hand.
  game.Advance(EventCoinSpawner::kBindDelay + 0.1);
  engine::Object* pool = engine::TheWorld().Find("EventCoinlerPool");
  auto* spawner =
      engine::TheWorld().Find("EventCoinlerPoolSpawner")->GetComponent<EventCoinSpawner>();
  auto shown = [pool] {
    int n = 0;
    for (int i = 0; i < pool->childCount(); ++i)
      n += pool->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  };
  GM::MerdivenEventAktif = true;
  spawner->Tick();
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(spawner->enabled());
  L::MerdivenEventTamamlandi = 1;
  spawner->Tick();
  EXPECT_FALSE(spawner->enabled()) << "the event is complete";

  auto* police =
      engine::TheWorld().Find("EventCoinlerPoolPoliceSpawner")->GetComponent<EventCoinSpawner>();
  // This test does not switch the police event on, so its ticks are idle. The spawner is still
  // enabled after kIdleTicks of them, and the next one switches it off.
  for (int i = 0; i < EventCoinSpawner::kIdleTicks; ++i)
    police->Tick();
  EXPECT_TRUE(police->enabled());
  police->Tick();
  EXPECT_FALSE(police->enabled()) << "the 11th idle tick";
}

}  // namespace
