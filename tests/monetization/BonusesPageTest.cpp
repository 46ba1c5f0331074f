/*
 * Plays the bonuses page in the shop, first using tokens that the save already holds and then
 * buying tokens and dig rights with crystals. Each test seeds its save, launches to the shop,
 * opens the page by its button and compares row texts, GameManager counters and saved keys after a
 * tap. A token row offers either its use button or its buy button, depending on whether a token is
 * held. The static counters of the page and of the booster timers tell how many actions really
 * took effect.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "monetization/BonusesExtraPage.h"
#include "progression/PowerUpTimers.h"
#include "scenes/ShopContent.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

const std::string kRows = "BonusesPage/Panel/Rows/";

TEST(BonusesPageTest, TheTokensHeldAreUsedAndCounted) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("Token_2xEarningAdet", 2);
    s.Set("Token_TopluParaAdet", 1);
    // A new shop's hints hide the token button until its first station grows.
    s.Set("EklentiKuruldu0", true);
  };
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(31);  // the 30-second tick shows the new-tokens badge
  engine::Object* badge = engine::Find("TopMiniCanvas/MiniButtons/BonusTokenInfo");
  ASSERT_NE(badge, nullptr);
  EXPECT_TRUE(badge->activeSelf());
  // Fixes the income per second before the page opens, because the lump sum checked further down
  // is worked out from it.
  GM::toplamsaniyelikkazanc = 10;
  ASSERT_TRUE(game.Tap("Buttons/BonusesButton"));
  game.Advance(0.2);
  ASSERT_TRUE(Shown("BonusesPage"));
  EXPECT_FALSE(badge->activeSelf()) << "the badge goes as the page opens";
  EXPECT_EQ(Text("BonusesPage/Panel/Title"), Lang::Get().bonusheadtitle());
  // The count reads as needed/held: one token is needed for a use and two are held. The x5 row
  // shows 1/0, and after one use this row shows 1/1.
  EXPECT_EQ(Text(kRows + "X2/Count"), "<sprite=0>1/2");
  EXPECT_EQ(Text(kRows + "X5/Count"), "<sprite=1>1/0");
  EXPECT_FALSE(Shown(kRows + "X5/UseButton")) << "no x5 token held";
  EXPECT_EQ(Text(kRows + "X2/UseButton/Text"), Lang::Get().kullan());
  EXPECT_FALSE(Shown(kRows + "X2/Timer"));

  ASSERT_TRUE(game.Tap(kRows + "X2/UseButton"));
  game.Advance(0.1);
  EXPECT_EQ(GM::Token_2xEarningAdet, 1);
  EXPECT_EQ(game.save().Load<int>("Token_2xEarningAdet"), 1);
  EXPECT_EQ(GM::BonusToken2x, 2) << "the booster runs";
  EXPECT_TRUE(Shown(kRows + "X2/Timer"));
  // The booster runs for five minutes, and the tenth of a second already played brings the display
  // to 4:59.
  EXPECT_EQ(Text(kRows + "X2/Timer/Text"), "<sprite=4>4:59");
  EXPECT_EQ(Text(kRows + "X2/Count"), "<sprite=0>1/1");

  // The lump sum: 10 per second x 60 x 23 x 10 x 2.5 and 1400 for the first age.
  const double lump = 10 * 34500.0 + 1400;
  EXPECT_DOUBLE_EQ(BonusesExtraPage::dakika20kazanc, lump);
  EXPECT_EQ(Text(kRows + "TopluPara/Subtitle"),
            Lang::Get().bonus_topluparasubtitle() + " <sprite=0>" +
                ShortScaleString::parseDouble(lump, 1, 1000000, false));
  // The balance is read right before the tap and the test advances no time until its checks are
  // done, so that income earned meanwhile does not enter the exact comparison.
  const double money = GM::Para;
  ASSERT_TRUE(game.Tap(kRows + "TopluPara/UseButton"));
  EXPECT_DOUBLE_EQ(GM::Para, money + lump);
  // The money is saved as text. It has to read back as exactly the same double, which is why this
  // is a plain equality.
  EXPECT_EQ(*engine::ParseDouble(game.save().Load<std::string>("Para")), GM::Para);
  EXPECT_EQ(game.save().Load<int>("Token_TopluParaAdet"), 0);
  EXPECT_FALSE(Shown(kRows + "TopluPara/UseButton")) << "none left";
  // TryTap does not demand that the tap lands, as the button is gone by now.
  game.TryTap(kRows + "TopluPara/UseButton");
  EXPECT_DOUBLE_EQ(GM::Para, money + lump) << "a press on the gone button pays nothing";
  // One booster and one lump sum. The press on the gone button must not be counted.
  EXPECT_EQ(PowerUpTimers::boostersStarted + BonusesExtraPage::lumpSumsUsed, 2);

  ASSERT_TRUE(game.Tap("BonusesPage/CloseButton"));
  game.Advance(0.2);
  EXPECT_FALSE(Shown("BonusesPage"));
  // The shared flag for an open page has to be released on closing; as long as it is set, other
  // pages can refuse to open.
  EXPECT_FALSE(GM::PageAcildi);
}

// Each token, and 20 dig rights, is bought for its crystal price from the shop's content: the
// count and the crystals are saved together, and with too few crystals the resources-short
// pop-up shows and nothing changes.
TEST(BonusesPageTest, TokensAndDigRightsAreBoughtWithCrystals) {
  TestGame::Setup setup;
  // The wallet starts empty so that the first purchase must fail. The dig rights start at 3, which
  // shows that a purchase adds to them.
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("CRYSTAL", 0);
    s.Set("LootHakki", 3);
    s.Set("EklentiKuruldu0", true);
  };
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(1);
  ASSERT_TRUE(game.Tap("Buttons/BonusesButton"));
  game.Advance(0.2);
  ASSERT_TRUE(Shown("BonusesPage"));
  PageReferences* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  // The expected prices are taken from the shipped content, not written here, so a change of price
  // there needs no change in this test.
  const auto& prices = ShippedContent()->shop.bonusTokenPrices;
  EXPECT_EQ(Text(kRows + "X2/BuyButton/Price"), "<sprite=1>" + std::to_string(prices[0]));
  EXPECT_EQ(Text(kRows + "Kazi/Title"), "<sprite=8>" + Lang::Get().bonus_kazihakititle());

  ASSERT_TRUE(game.Tap(kRows + "X2/BuyButton"));
  EXPECT_TRUE(pages->KaynakYok->activeSelf()) << "no crystals";
  EXPECT_EQ(GM::Token_2xEarningAdet, 0);
  // Closes the pop-up again; otherwise the loop's check that it stays hidden would fail at the
  // first successful purchase.
  pages->KaynakKapat();

  // Ties a row to its counter in memory and its key in the save file, so that one loop can check
  // both after a purchase.
  struct Case {
    const char* row;
    int* count;
    const char* key;
    int before, after;
  };
  // The order must follow the price list, because the loop uses the same index for both: prices[0]
  // belongs to X2 and prices[4] to the dig rights. A dig purchase adds 20, so 3 becomes 23.
  const Case cases[] = {
      {"X2", &GM::Token_2xEarningAdet, "Token_2xEarningAdet", 0, 1},
      {"X5", &GM::Token_5xEarningAdet, "Token_5xEarningAdet", 0, 1},
      {"Per30", &GM::Token_ProccesAdet, "Token_ProccesAdet", 0, 1},
      {"TopluPara", &GM::Token_TopluParaAdet, "Token_TopluParaAdet", 0, 1},
      {"Kazi", &GM::LootHakki, "LootHakki", 3, 23},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.row);
    // Seven crystals more than the price: a correct purchase leaves exactly 7, whatever the price
    // is.
    GM::Crystal = prices[i] + 7;
    ASSERT_EQ(*c.count, c.before);
    ASSERT_TRUE(game.Tap(kRows + c.row + "/BuyButton"));
    EXPECT_EQ(*c.count, c.after);
    EXPECT_EQ(GM::Crystal, 7);
    EXPECT_EQ(game.save().Load<int>(c.key), c.after);
    EXPECT_EQ(game.save().Load<int>("CRYSTAL"), 7);
    EXPECT_FALSE(pages->KaynakYok->activeSelf());
    // The first four rows are tokens, where the buy button gives way to the use button. The dig
    // rights at index 4 have no such swap and can be bought again, which the step after the loop
    // relies on.
    if (i < 4) {
      EXPECT_FALSE(Shown(kRows + c.row + "/BuyButton")) << "a held token is used, not bought";
      EXPECT_TRUE(Shown(kRows + c.row + "/UseButton"));
    }
  }
  // Seven crystals buy no more dig rights.
  ASSERT_TRUE(game.Tap(kRows + "Kazi/BuyButton"));
  EXPECT_EQ(GM::LootHakki, 23);
  EXPECT_EQ(GM::Crystal, 7);
  EXPECT_TRUE(pages->KaynakYok->activeSelf());
  // One for each row of the table. The two refused attempts, at 0 and at 7 crystals, are not
  // counted.
  EXPECT_EQ(BonusesExtraPage::crystalBuys, 5);
}

}  // namespace
