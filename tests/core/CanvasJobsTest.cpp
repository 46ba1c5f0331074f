/*
 * Checks what the heads-up display draws from GameManager's static values: currency labels, chest
 * buttons, the bank bar with its balloon, translated captions and the banner after an age move.
 * The display compares the values frame by frame and touches a label only when its value has
 * changed. The tests therefore set a static, run one frame and read the widget.
 */
#include <gtest/gtest.h>

#include "core/CanvasJobs.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "monetization/ShopUi.h"
#include "scenes/Scenes.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

class CanvasJobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.LaunchToShop();
    hud = engine::TheWorld().FindObjectOfType<CanvasJobs>();
    ASSERT_NE(hud, nullptr);
  }
  void Frame() { game.Advance(TestGame::kFrame); }
  TestGame game;
  CanvasJobs* hud = nullptr;
};

TEST_F(CanvasJobsTest, EachValueIsRedrawnOnlyWhenItChanged) {
  // Both values differ from what was last drawn, which is what triggers the redraw. 2345678 is
  // shown in millions with one decimal, 2.3, followed by a coloured unit letter.
  GM::Para = 2345678;
  GM::Crystal = 12;
  Frame();
  EXPECT_EQ(hud->_para->text, "2.3 <color=#22F87B>A</color>");
  EXPECT_EQ(hud->_crystal->text, "12");
  EXPECT_EQ(hud->_crystaliconanim->currentState(), "Base Layer.topiconanim");

  // Scribble over the labels: unchanged values leave them alone.
  for (auto* label : {&hud->_para, &hud->_crystal, &hud->_mcoin, &hud->_rozetcoin,
                      &hud->_reklamkupon, &hud->_piggytext, &hud->_normaladet})
    (*label)->text = "untouched";
  // Moves the icon off its animation, so that a replay without a change in crystals would show up
  // as a different state below.
  hud->_crystaliconanim->Play("Base Layer.idle");
  for (int i = 0; i < 10; ++i)
    Frame();
  for (auto* label : {&hud->_para, &hud->_crystal, &hud->_mcoin, &hud->_rozetcoin,
                      &hud->_reklamkupon, &hud->_piggytext, &hud->_normaladet})
    EXPECT_EQ((*label)->text, "untouched");
  EXPECT_EQ(hud->_crystaliconanim->currentState(), "Base Layer.idle");

  // Below a million the amount is drawn as a whole number with a thousands separator, so 999.94
  // rounds up to 1,000.
  GM::Para = 999.94;
  GM::Mcoin = 40;
  GM::Crystal = 13;
  Frame();
  EXPECT_EQ(hud->_para->text, "1,000");
  EXPECT_EQ(hud->_mcoin->text, "40");
  EXPECT_EQ(hud->_crystal->text, "13");
  EXPECT_EQ(hud->_crystaliconanim->currentState(), "Base Layer.topiconanim");
  // Its value was not changed, so it keeps the scribbled text while its neighbours are redrawn in
  // the same frame.
  EXPECT_EQ(hud->_rozetcoin->text, "untouched");
}

TEST_F(CanvasJobsTest, ChestButtonsShowWhileTheirStockLasts) {
  Frame();
  EXPECT_FALSE(hud->_ChestNormal->activeSelf());
  GM::Chest_Normal = 3;
  // Entry 2 of KartChest is the stock behind the epic card button. The golden chest gets none and
  // has to stay hidden.
  GM::KartChest[2] = 1;
  Frame();
  EXPECT_TRUE(hud->_ChestNormal->activeSelf());
  EXPECT_EQ(hud->_normaladet->text, "3");
  EXPECT_TRUE(hud->_ChestKartEpic->activeSelf());
  EXPECT_FALSE(hud->_ChestGolden->activeSelf());
  GM::Chest_Normal = 0;
  Frame();
  EXPECT_FALSE(hud->_ChestNormal->activeSelf());
}

TEST_F(CanvasJobsTest, TheBankBarIsFullFrom200AndTheBalloonNeedsAdvertRights) {
  struct Case {
    int bank;
    int advertRights;
    bool guideDone;
    float bar;
    bool balloon;
  };
  // The bank differs in each case, so the text has to be redrawn every time. At 250 the bar stops
  // at its maximum of 200 while the text still says 250. The balloon needs both advert rights and
  // a finished tutorial, and the last two cases take away one each.
  const Case cases[] = {
      {50, 3, true, 50, true},
      {250, 3, true, 200, true},
      {60, 0, true, 60, false},
      {70, 3, false, 70, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    GM::BankadaBirikenCrystal = c.bank;
    ShopUi::normalchestreklamhakki = c.advertRights;
    GM::GuideDone = c.guideDone;
    Frame();
    EXPECT_FLOAT_EQ(hud->_piggyslider->maxValue(), 200);
    EXPECT_FLOAT_EQ(hud->_piggyslider->value(), c.bar);
    EXPECT_EQ(hud->_piggytext->text, "<sprite=1>" + std::to_string(c.bank));
    EXPECT_EQ(hud->_balonChestinapp->activeSelf(), c.balloon);
    EXPECT_EQ(hud->_balonChestinappicerisi->activeSelf(), c.balloon);
  }
}

TEST_F(CanvasJobsTest, BottomLabelsComeFromTheLanguageTable) {
  const Lang& lang = Lang::Get();
  // The order matters: entry i is compared with the i-th caption of the bottom bar.
  const std::string expected[] = {lang.OPERASYONBUYUK(), lang.ekipman(), lang.teklif(),
                                  lang.komutan(), lang.market()};
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(hud->_bottombtntexts[i]->text, expected[i]) << i;
  EXPECT_EQ(hud->_kaynakyokminitext->text, lang.kaynakyokmini());
  EXPECT_EQ(hud->_minigorevcollect->text, lang.reklamizle());
  EXPECT_EQ(hud->_income2xsup->text, lang.income());
}

TEST_F(CanvasJobsTest, TheNewShopBannerShowsOnceAfterAnAgeMove) {
  EXPECT_FALSE(hud->_agegectimyukarda->activeSelf());
  // The age move opens the shop directly, with the flag set.
  GM::agegectim = true;
  game.runtime().scenes().LoadScene(kMainScene);
  // The new scene clears the flag once it has used it, which is why the banner shows only once and
  // why the cleared flag marks the moment to look.
  game.RunUntil([] { return !GM::agegectim; }, 2, "the new shop to start");
  // Loading the scene replaces its objects, so the pointer taken in SetUp no longer refers to the
  // display on screen and must be looked up again.
  hud = engine::TheWorld().FindObjectOfType<CanvasJobs>();
  EXPECT_TRUE(hud->_agegectimyukarda->activeSelf());
  EXPECT_EQ(hud->_agetitle->text, Lang::Get().agegectimtitle());
  EXPECT_EQ(hud->_agesubtitle->text, Lang::Get().agegectimsubtitle());
  bool clapped = false;
  // Other sounds may have started as well, so the whole list is searched for the clap instead of
  // only its last entry.
  for (const auto& e : game.audio().starts())
    clapped |= e.clip == "Music/clap";
  EXPECT_TRUE(clapped);
  // Once the loading cover is gone, a tap puts it away.
  game.RunUntil([] { return !GM::loading; }, 5, "the shop to boot");
  ASSERT_TRUE(game.Tap("AgeBanner"));
  EXPECT_FALSE(hud->_agegectimyukarda->activeSelf());
}

}  // namespace
