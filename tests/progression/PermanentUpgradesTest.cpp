/*
 * Plays the permanent-upgrades page through its buttons and compares three places after a
 * purchase: the texts on the rows, the GameManager statics and the save. Each test writes
 * crystals, and where needed the state of a row, into the save before the game starts, because the
 * rows pick up their price, level and percentage from there. A purchase moves all three together,
 * and a refused one must leave them as they were.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "progression/PermanentUpgrades.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kRows = "Permanents/Panel/Rows/";

// The permanent-upgrades page opened from its head-up display button, with the shipped rows
// (content/progression.json: the bank row starts at 10 crystals and adds 5 % a level), in a shop
// whose first station stands (a new shop's hints hide the button until the station grows).
class PermanentUpgradesTest : public ::testing::Test {
 protected:
  // The station flag is written first, so a test's own prepareSave runs after it and can override
  // it. That function is moved into the capture before the new one takes its place, and an empty
  // one is skipped. A failed ASSERT in here leaves Open() only, not the test that called it.
  void Open(TestGame::Setup setup = {}) {
    setup.prepareSave = [prepare = std::move(setup.prepareSave)](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      if (prepare) prepare(s);
    };
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    ASSERT_TRUE(game->Tap("Buttons/PermanentsButton"));
    game->Advance(0.2);
    ASSERT_TRUE(Shown("Permanents"));
  }
  std::unique_ptr<TestGame> game;
};

TEST_F(PermanentUpgradesTest, ALevelCostsItsPriceInCrystalsAndFeedsItsPercentage) {
  TestGame::Setup setup;
  // 26 crystals pay for exactly two levels, 10 + 16, which leaves 0 against a third price of 22.
  setup.prepareSave = [](engine::SaveStore& s) { s.Set("CRYSTAL", 26); };
  Open(setup);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text("Permanents/Panel/Title"), Lang::Get().Permanenttitle());
  EXPECT_EQ(Text(kRows + "Banka/Subtitle"), Lang::Get().PermanentBanka());
  EXPECT_EQ(Text(kRows + "Banka/Percent"),
            "<color=#DB2977>0% </color>>> <color=#3DA41E>5%</color>");
  EXPECT_EQ(Text(kRows + "Banka/Button/Price"), "<sprite=1>10");
  EXPECT_EQ(game->save().Load<int>("PermanentBankaCRYSTALprice"), 10) << "a new row is saved";

  ASSERT_TRUE(game->Tap(kRows + "Banka/Button"));
  EXPECT_EQ(GM::Crystal, 16);
  EXPECT_EQ(GM::Permanent_BankaYuzdesi, 5);
  EXPECT_EQ(Text(kRows + "Banka/Button/Price"), "<sprite=1>16");
  ASSERT_TRUE(game->Tap(kRows + "Banka/Button"));
  EXPECT_EQ(GM::Crystal, 0) << "exactly the price: bought without the pop-up";
  EXPECT_EQ(GM::Permanent_BankaYuzdesi, 10);
  engine::SaveStore& save = game->save();
  EXPECT_EQ(save.Load<int>("CRYSTAL"), 0);
  EXPECT_EQ(save.Load<int>("PermanentBankaCRYSTALprice"), 22);
  EXPECT_EQ(save.Load<int>("PermanentBankalevel"), 2);
  EXPECT_EQ(save.Load<float>("PermanentBankayuzde"), 10.f);

  ASSERT_TRUE(game->Tap(kRows + "Banka/Button"));
  EXPECT_NE(engine::Find("PopupCanvas/KaynakYok"), nullptr)
      << "too few crystals: the resources-short pop-up";
  EXPECT_EQ(save.Load<int>("PermanentBankalevel"), 2) << "nothing changed";
  EXPECT_EQ(GM::Permanent_BankaYuzdesi, 10);
}

TEST_F(PermanentUpgradesTest, ASavedRowAddsToItsSavedPercentageAndStopsAtItsMaximum) {
  TestGame::Setup setup;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("CRYSTAL", 500);
    // The bank row at level 3 whose saved percentage is not 3 x 5.
    s.Set("PermanentBankaCRYSTALprice", 28);
    s.Set("PermanentBankalevel", 3);
    // The purchase must build on this 12 and give 17; a percentage worked out from the new level
    // would be 4 x 5 = 20.
    s.Set("PermanentBankayuzde", 12.f);
    // The tip-taking row (2 % a level up to 50 %) at its maximum.
    s.Set("PermanentTipAlmaCRYSTALprice", 160);
    // 25 x 2 = 50 reaches the maximum exactly, so the button must show MAX in place of the saved
    // price of 160.
    s.Set("PermanentTipAlmalevel", 25);
    s.Set("PermanentTipAlmayuzde", 50.f);
  };
  Open(setup);
  EXPECT_EQ(Text(kRows + "Banka/Button/Price"), "<sprite=1>28");
  ASSERT_TRUE(game->Tap(kRows + "Banka/Button"));
  EXPECT_EQ(GM::Permanent_BankaYuzdesi, 17) << "the saved 12 % and 5";
  EXPECT_EQ(GM::Crystal, 472);
  EXPECT_EQ(Text(kRows + "Banka/Button/Price"), "<sprite=1>34");

  EXPECT_EQ(Text(kRows + "TipAlma/Button/Price"), "MAX");
  EXPECT_FALSE(Usable(kRows + "TipAlma/Button"));
  // The tap's result is ignored, as the button is not usable; what counts is that level and
  // crystals stay put.
  game->TryTap(kRows + "TipAlma/Button");
  EXPECT_EQ(game->save().Load<int>("PermanentTipAlmalevel"), 25);
  EXPECT_EQ(GM::Crystal, 472);

  ASSERT_TRUE(game->Tap("Permanents/CloseButton"));
  EXPECT_FALSE(Shown("Permanents"));
  EXPECT_FALSE(GM::PageAcildi);
}

}  // namespace
