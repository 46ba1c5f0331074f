/*
 * Plays the conquest page in a launched game: stages claimed for medals, medals spent in the shop
 * and on the exclusive card, a pack window that follows the clock, and the reset for a new run.
 * The fixture overwrites the page's tables after the launch and before the page opens, so the
 * expected numbers can be worked out from this file. Progress is held in static fields of
 * ConquestEvent and in the save; tests set the medals directly where earning them is not the
 * point.
 */
#include "events/ConquestEvent.h"

#include <gtest/gtest.h>

#include <string>

#include "collection/kart.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/ui/RectTransform.h"
#include "events/EventTimers.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using C = ConquestEvent;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kPage = "ConquestEventPage/";
const std::string kMap = kPage + "Panel/Map/Stage";
const std::string kShop = kPage + "Panel/Shop/";

// The real game with the conquest page set up with a small table of our own: stages needing 5,
// 10 and 20 wins (then 30 to 70), shop items costing 10 x their place + 10 medals.
class ConquestEventTest : public ::testing::Test {
 protected:
  void Launch(std::function<void(engine::SaveStore&)> save = {}) {
    TestGame::Setup setup;
    // The test's own values are written after the info flag, so a test can override it.
    setup.prepareSave = [save](engine::SaveStore& s) {
      s.Set("conquestinfo", 1);  // the info panel was shown in an earlier session
      if (save) save(s);
    };
    game = std::make_unique<TestGame>(setup);
    game->LaunchToShop();
    page = engine::TheWorld().FindObjectOfType<C>(true);
    ASSERT_NE(page, nullptr);
    // Each pair is the wins needed and the medals paid: {10, 200} is stage 1, which opens at 10
    // wins and pays 200.
    page->istenenVeOdul = {
        {{5, 100}, {10, 200}, {20, 300}, {30, 1}, {40, 1}, {50, 1}, {60, 1}, {70, 1}}};
    // Item 0 costs 10, item 3 costs 40 and item 8 costs 90. The price texts and medal sums
    // expected below rest on this.
    for (std::size_t i = 0; i < C::kItems; ++i)
      page->_itemfiyat[i] = 10 * static_cast<int>(i) + 10;
  }
  void Open() {
    page->OpenitEventten(nullptr);
    game->Advance(0.2);
    ASSERT_TRUE(Shown("ConquestEventPage"));
  }
  void Close() {
    page->Closeit();
    game->Advance(0.3);
  }
  static float Scale(int stage) {
    return Element(kMap + std::to_string(stage))->transform().localScale().x;
  }
  engine::SaveStore& save() { return game->save(); }

  std::unique_ptr<TestGame> game;
  C* page = nullptr;
};

TEST_F(ConquestEventTest, StagesAreClaimedInOrderWhileTheWinsReachTheirGoals) {
  Launch([](engine::SaveStore& s) { s.Set("ConquestKazanilanSavas", 12); });
  Open();
  EXPECT_EQ(Text(kPage + "Panel/Wins/Value"), "12");
  EXPECT_EQ(Text(kMap + "1/ClaimButton/Reward"), "<sprite=0>200");
  EXPECT_EQ(Text(kMap + "2/Goal/Wins"), "20");
  EXPECT_EQ(Text(kPage + "Panel/Strip/Track/Marker0/Reward"), "100");
  struct Row {
    int claimed;
    std::array<float, 3> scales;
    std::array<bool, 3> usable;
  };
  // A claimed stage stands at scale 0.65, the next one to claim at 0.85 and those after it at 0.5.
  // Only the next stage can be usable, and only when its goal is met: with two claimed, stage 2 is
  // enlarged but unusable, as 12 wins are short of 20.
  const Row rows[] = {{0, {0.85f, 0.5f, 0.5f}, {true, false, false}},
                      {1, {0.65f, 0.85f, 0.5f}, {false, true, false}},
                      {2, {0.65f, 0.65f, 0.85f}, {false, false, false}}};
  for (const Row& r : rows) {
    SCOPED_TRACE("claimed " + std::to_string(r.claimed));
    EXPECT_EQ(C::TamamlananConquest, r.claimed);
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(Scale(i), r.scales[i]) << "stage " << i;
      EXPECT_EQ(Usable(kMap + std::to_string(i) + "/ClaimButton"), r.usable[i]) << "stage " << i;
      EXPECT_EQ(Shown(kMap + std::to_string(i) + "/Goal/Done"), i < r.claimed) << "stage " << i;
    }
    EXPECT_EQ(Shown(kMap + std::to_string(r.claimed) + "/ClaimButton/Ready"), r.claimed < 2);
    // The claim at the end of a pass brings the page to the state that the next row describes. The
    // last pass claims nothing, since no reachable stage is left.
    if (r.claimed < 2) ASSERT_TRUE(game->Tap(kMap + std::to_string(r.claimed) + "/ClaimButton"));
  }
  // Stages 0 and 1 paid 100 + 200. Both were claimed out of the same 12 wins.
  EXPECT_EQ(C::ConquestMedal, 300) << "wins are running totals, never spent";
  EXPECT_EQ(save().Load("ConquestMedal", 0), 300);
  EXPECT_EQ(save().Load("TamamlananConquest", 0), 2);
  EXPECT_EQ(Text(kPage + "Panel/Medals/Value"), "300");
  EXPECT_FLOAT_EQ(Element(kPage + "Panel/Strip/Track")
                      ->GetComponent<engine::RectTransform>()
                      ->anchoredPosition.x,
                  -260);
  // A claim of a stage whose goal is beyond the wins does nothing.
  page->OdulAl(Element(kMap + "2/ClaimButton"));
  // OdulAl was called directly because the button is unusable here, so this checks the handler's
  // own refusal.
  EXPECT_EQ(C::TamamlananConquest, 2);
  EXPECT_EQ(C::ConquestMedal, 300);
}

TEST_F(ConquestEventTest, TheMedalShopPaysEachItemUpToItsLimitAndShowsMaxAfterAReload) {
  Launch([](engine::SaveStore& s) {
    // The two saved counts below are purchases made, not purchases left: Chest4 at 1 has one left
    // of two, and Badge at 10 has reached its limit. That is why Badge is missing from the table
    // of items to buy.
    s.Set("ConquestMedal", 1000);
    s.Set("_chest4kacadetkaldi", 1);
    s.Set("_rozetkacadetkaldi", 10);
  });
  Open();
  EXPECT_EQ(Text(kShop + "Badge/Price"), "MAX") << "bought up in an earlier session";
  EXPECT_FALSE(Usable(kShop + "Badge"));
  EXPECT_EQ(Text(kShop + "Chest4/Left"), "1");
  struct Item {
    const char* id;
    int* field;
    const char* key;
    int amount;
  };
  // The order matters: an entry's place gives the price taken off below, so it must match the
  // page's own order of items.
  const Item items[] = {{"Chest1", &GM::KartChest[0], "KartChest0", 1},
                        {"Chest2", &GM::KartChest[1], "KartChest1", 1},
                        {"Chest3", &GM::KartChest[2], "KartChest2", 1},
                        {"Chest4", &GM::KartChest[3], "KartChest3", 1},
                        {"Equipment1", &GM::Chest_Normal, "ChestNormal", 1},
                        {"Equipment2", &GM::Chest_Golden, "ChestGolden", 1},
                        {"Crystal", &GM::Crystal, "CRYSTAL", 30},
                        {"Mcoin", &GM::Mcoin, "Mcoin", 50},
                        {"Dig", &GM::LootHakki, "LootHakki", 10}};
  // The nine purchases cost 10 + 20 + ... + 90 = 450, so 550 of the 1000 medals are left after the
  // loop.
  int medals = 1000;
  for (std::size_t i = 0; i < std::size(items); ++i) {
    const Item& it = items[i];
    SCOPED_TRACE(it.id);
    const int before = *it.field;
    ASSERT_TRUE(game->Tap(kShop + it.id));
    medals -= 10 * static_cast<int>(i) + 10;
    EXPECT_EQ(*it.field, before + it.amount);
    EXPECT_EQ(save().Load(it.key, 0), before + it.amount);
    EXPECT_EQ(C::ConquestMedal, medals);
    EXPECT_EQ(save().Load("ConquestMedal", 0), medals);
  }
  EXPECT_EQ(save().Load("_chest4kacadetkaldi", 0), 2);
  EXPECT_EQ(Text(kShop + "Chest4/Price"), "MAX");
  EXPECT_EQ(Text(kShop + "Chest4/Left"), "0");
  EXPECT_FALSE(Usable(kShop + "Chest4"));
  // Bought once in the loop with two still left, Chest3 has a limit of three and keeps showing its
  // price.
  EXPECT_EQ(Text(kShop + "Chest3/Price"), "<sprite=0>30");
  EXPECT_EQ(Text(kShop + "Chest3/Left"), "2");
  EXPECT_TRUE(Usable(kShop + "Chest3"));

  // Medals short: the notice, nothing else.
  C::ConquestMedal = 5;
  const int chests = GM::KartChest[0];
  ASSERT_TRUE(game->Tap(kShop + "Chest1"));
  EXPECT_TRUE(Shown(kPage + "NoMedals"));
  EXPECT_EQ(GM::KartChest[0], chests);
  // Still 1, from the purchase in the loop: the refused one is not counted.
  EXPECT_EQ(save().Load("_chest1kacadetkaldi", 0), 1);
}

TEST_F(ConquestEventTest, TheExclusiveCardIsSoldOnceForFiveThousandMedals) {
  // Two copies owed by a pack bought before the page had ever started.
  Launch([](engine::SaveStore& s) {
    // One medal short of the card's price, so the first try to buy it must fail.
    s.Set("ConquestMedal", 4999);
    s.Set("ConquestPaketKartBekleyen", 2);
  });
  kart* card = page->EventKart();
  ASSERT_NE(card, nullptr);
  // Read before Open(), because the two owed copies are paid when the page starts.
  const int owed = card->KartSayisi;
  Open();
  EXPECT_EQ(C::EventKartNumarasi, card->kartNum);
  EXPECT_EQ(card->KartSayisi, owed + 2) << "the page names the card and pays the owed copies";
  EXPECT_EQ(C::BekleyenPaketKarti, 0);
  EXPECT_FALSE(save().Exists("ConquestPaketKartBekleyen"));
  const int copies = card->KartSayisi;
  ASSERT_TRUE(game->Tap(kPage + "Panel/Card/BuyButton"));
  EXPECT_TRUE(Shown(kPage + "NoMedals"));
  EXPECT_EQ(card->KartSayisi, copies);
  ASSERT_TRUE(game->Tap(kPage + "NoMedals"));

  C::ConquestMedal = 5000;
  ASSERT_TRUE(game->Tap(kPage + "Panel/Card/BuyButton"));
  EXPECT_EQ(C::ConquestMedal, 0);
  // The default of -1 tells a saved balance of 0 from a key that was never written.
  EXPECT_EQ(save().Load("ConquestMedal", -1), 0);
  EXPECT_EQ(card->KartSayisi, copies + 1);
  EXPECT_EQ(save().Load("samurayalindi", 0), 1);
  EXPECT_FALSE(Usable(kPage + "Panel/Card/BuyButton"));
  // The card is remembered under its own key, so buying it must leave the purchase counts of the
  // shop items at 0.
  for (std::size_t i = 0; i < C::kItems; ++i)
    EXPECT_EQ(save().Load(C::BoughtKey(static_cast<C::Item>(i)), 0), 0) << "no shop item counts";

  // Bought once: with medals again, the card is refused.
  C::ConquestMedal = 6000;
  // The handler is called directly, since the button can no longer be used after the purchase.
  page->SamurayAl();
  EXPECT_EQ(card->KartSayisi, copies + 1);
  EXPECT_EQ(C::ConquestMedal, 6000);
}

TEST_F(ConquestEventTest, AFirstVisitShowsTheInfoAndThePackWindowGivesTwoPacksInTwentyHours) {
  Launch();
  // Launch() marks the info panel as seen; deleting the mark before the page first opens turns
  // this into a first visit.
  save().Delete("conquestinfo");
  const engine::DateTime start = engine::UtcNow();
  Open();
  EXPECT_TRUE(Shown(kPage + "InfoArea")) << "a first visit with no win shows the info panel";
  EXPECT_TRUE(save().Exists("conquestinfo"));
  ASSERT_TRUE(game->Tap(kPage + "InfoArea/Panel/CloseButton"));
  EXPECT_FALSE(Shown(kPage + "InfoArea"));
  // A first visit: the window was "40 hours ago", so a new one starts at once.
  EXPECT_EQ(C::adetinapp, 2);
  // The start of the window is saved as ISO 8601 text and must lie less than a second after
  // `start`.
  EXPECT_LT((*engine::DateTime::ParseIso8601(save().Load<std::string>("ConquestPaketTime")) - start)
                .TotalSeconds(),
            1);
  EXPECT_EQ(save().Load("ConquestAlimHakki", 0), 2);
  EXPECT_EQ(Text(kPage + "Panel/Pack/Count"), "2/2");
  EXPECT_TRUE(Usable(kPage + "Panel/Pack/BuyButton"));
  Close();

  // Both packs bought 19.5 hours into the window.
  save().Set("ConquestAlimHakki", 0);
  game->clock().AdvanceSeconds(19.5 * 3600);
  Open();
  EXPECT_EQ(C::adetinapp, 0);
  // Half an hour of the 20 is left, and the text shows 1 hour, not 0.
  EXPECT_EQ(Text(kPage + "Panel/Pack/BuyButton/Price"), "<sprite=4>1 " + Lang::Get().saatsaat());
  EXPECT_EQ(Text(kPage + "Panel/Pack/Count"), "0/2");
  EXPECT_FALSE(Usable(kPage + "Panel/Pack/BuyButton"));
  // Goes past the unusable button to check that the purchase call itself refuses when no pack is
  // left.
  page->BuyEventPack();
  game->Advance(0.2);
  EXPECT_TRUE(game->market().purchases.empty()) << "no pack left, no purchase";

  // Half an hour later the window has run out: a focus change starts a new one.
  game->clock().AdvanceSeconds(0.5 * 3600);
  // 19.5 + 0.5 hours reach the end of the window exactly, and that already counts as run out.
  // Losing the focus is enough to trigger the renewal; the page is not opened again.
  engine::TheWorld().SendApplicationFocus(false);
  EXPECT_EQ(C::adetinapp, 2);
  EXPECT_EQ(save().Load("ConquestAlimHakki", 0), 2);
  EXPECT_EQ(Text(kPage + "Panel/Pack/Count"), "2/2");
  // The count and its text are right straight after the focus change; the button is checked once
  // the game has run on a little.
  game->Advance(0.1);
  EXPECT_TRUE(Usable(kPage + "Panel/Pack/BuyButton"));
}

TEST_F(ConquestEventTest, ANewRunResetsTheCountsThePageShowsWhenItOpensAgain) {
  Launch([](engine::SaveStore& s) {
    s.Set("ConquestMedal", 500);
    s.Set("ConquestKazanilanSavas", 6);
  });
  Open();
  // Two purchases at 40 medals each bring Chest4 to its limit, so there is a "MAX" for the reset
  // to undo.
  ASSERT_TRUE(game->Tap(kShop + "Chest4"));
  ASSERT_TRUE(game->Tap(kShop + "Chest4"));
  ASSERT_TRUE(game->Tap(kMap + "0/ClaimButton"));
  C::ConquestMedal = 5000;
  ASSERT_TRUE(game->Tap(kPage + "Panel/Card/BuyButton"));
  EXPECT_EQ(Text(kShop + "Chest4/Price"), "MAX");
  // The reset happens while the page is closed, so the checks after the second Open() show that
  // opening brings the texts, scales and buttons up to date.
  Close();
  EventTimers::ConquestResetle();  // the schedule brought a new conquest end date
  Open();
  EXPECT_EQ(Text(kShop + "Chest4/Left"), "2");
  EXPECT_EQ(Text(kShop + "Chest4/Price"), "<sprite=0>40");
  EXPECT_TRUE(Usable(kShop + "Chest4")) << "sold again in the new run";
  EXPECT_TRUE(Usable(kPage + "Panel/Card/BuyButton"));
  // The 6 wins of the old run would have met stage 0's goal of 5. With the wins back at 0 the
  // button is shown, but it is neither ready nor usable.
  EXPECT_TRUE(Shown(kMap + "0/ClaimButton")) << "the claimed stage is open again";
  EXPECT_FALSE(Shown(kMap + "0/Goal/Done"));
  EXPECT_FALSE(Shown(kMap + "0/ClaimButton/Ready"));
  EXPECT_EQ(Text(kPage + "Panel/Medals/Value"), "0");
  EXPECT_EQ(Text(kPage + "Panel/Wins/Value"), "0");
  EXPECT_FLOAT_EQ(Scale(0), 0.85f);
  EXPECT_FALSE(Usable(kMap + "0/ClaimButton")) << "no win in the new run";
}

}  // namespace
