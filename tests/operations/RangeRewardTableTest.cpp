#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/ShortScaleString.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "operations/PoligonOdulBolgesi.h"
#include "scenes/PageBindings.h"
#include "scenes/RangePageBindings.h"
#include "tests/support/BareRuntime.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using K = range_formulas::TuruNedir;

// The range's page as the game builds and binds it, alone in a bare world with scripted draws:
// the shuffles of its showings and the targets' amounts and icons.
class RangeRewardTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime = MakeBareRuntime(dir.path());
    const GameContent& content = *ShippedContent();
    const engine::PageFile& file = content.pages.Page("Poligon");
    page = engine::BuildPage(runtime->world(), file, nullptr);
    range = page->AddComponent<PoligonOdulBolgesi>();
    PageTargets t;
    t.range = range;
    t.rangeContent = &content.range;
    PageBinder b(file, page);
    range_pages::Poligon(b, t);
    engine::Random::SetSource(&draws);
  }
  void TearDown() override { engine::Random::SetSource(nullptr); }

  // Every draw of a showing: 0 for each target of each row except those given for row 0.
  void QueueShuffle(const std::vector<int>& firstRow) {
    for (int s = 0; s < range_formulas::kStages; ++s)
      for (int j = 0; j < range_formulas::kTargets; ++j)
        draws.PushInt(s == 0 ? firstRow[static_cast<std::size_t>(j)] : 0);
  }
  void Show() {
    page->SetActive(true);
    EXPECT_EQ(draws.remaining(), 0u) << "one draw per target at each showing";
  }
  engine::Object* Row(int s) { return range->PoligonListesi->GetChild(s); }
  // The targets' names in the row's order.
  std::string Order(int s) {
    std::string names;
    for (int i = 0; i < Row(s)->childCount(); ++i)
      names += Row(s)->GetChild(i)->name();
    return names;
  }
  engine::Object* Button(int s, int j) { return Row(s)->Find(std::to_string(j) + "/Button"); }
  std::string AmountText(int s, int j) {
    return Button(s, j)->Find("Amount")->GetComponent<engine::Label>()->text;
  }
  std::vector<int> ShownIcons(int s, int j) {
    std::vector<int> shown;
    engine::Object* icons = Button(s, j)->Find("Icons");
    for (int k = 0; k < icons->childCount(); ++k)
      if (icons->GetChild(k)->activeSelf()) shown.push_back(k);
    return shown;
  }

  TempDir dir;
  std::unique_ptr<engine::Runtime> runtime;
  engine::ScriptedRandom draws;
  engine::Object* page = nullptr;
  PoligonOdulBolgesi* range = nullptr;
};

TEST_F(RangeRewardTableTest, EachShowingShufflesTheRowsAndTheTargetsShowTheirRewards) {
  GM::toplamsaniyelikkazanc = 10;
  GM::BulunduguBolum = 3;
  // Each target at position j in turn moves to the drawn position: all zeros reverse a row.
  QueueShuffle({0, 0, 0, 0});
  Show();
  EXPECT_EQ(Order(0), "3210");
  EXPECT_EQ(Order(9), "3210");
  for (int s = 0; s < range_formulas::kStages; ++s) {
    for (int j = 0; j < range_formulas::kTargets; ++j) {
      SCOPED_TRACE("stage " + std::to_string(s) + ", target " + std::to_string(j));
      const K kind = range->OdullerSetList[static_cast<std::size_t>(s)].turu[j];
      const int hedef = range->OdullerSetList[static_cast<std::size_t>(s)].hedef[j];
      const double amount = kind == K::Para ? 10 * 50 * hedef + 9 + 200 : hedef;
      EXPECT_EQ(AmountText(s, j), ShortScaleString::parseDouble(amount, 1, 1000000, false));
      EXPECT_EQ(ShownIcons(s, j), std::vector<int>{static_cast<int>(kind)});
    }
  }
  EXPECT_EQ(AmountText(0, 0), "709") << "stage 0, target 0: money of multiple 1";

  // The next showing shuffles again from the order it left, and keeps the amounts written at
  // the first showing, whatever the income has become.
  page->SetActive(false);
  GM::toplamsaniyelikkazanc = 20;
  QueueShuffle({3, 3, 3, 3});
  Show();
  EXPECT_EQ(Order(0), "2013");
  EXPECT_EQ(Order(1), "0123") << "reversed twice";
  EXPECT_EQ(AmountText(0, 0), "709");
  EXPECT_DOUBLE_EQ(range->Amount(0, 0), 20 * 50 + 9 + 200) << "a shot pays today's income";
}

TEST_F(RangeRewardTableTest, AFreshPageHasTheStartingBagAndOnlyItsFirstStageAhead) {
  QueueShuffle({0, 1, 2, 3});
  Show();
  EXPECT_EQ(range->poligonsirasi, 0);
  EXPECT_EQ(range->sontiklanan, -1);
  EXPECT_TRUE(range->ready);
  EXPECT_FALSE(range->_mevcutlarialbtn->interactable) << "nothing shot yet";
  EXPECT_FALSE(range->offered());
  auto entry = [this](int i) {
    return range->cantadakiler[static_cast<std::size_t>(i)]->gameObject()->parent()->parent();
  };
  EXPECT_EQ(range->cantadakiler[1]->text, "x3");
  EXPECT_EQ(range->cantadakiler2[1]->text, "x3");
  EXPECT_TRUE(entry(1)->activeSelf()) << "the three starting crystals";
  for (int i : {0, 2, 3, 4, 5})
    EXPECT_FALSE(entry(i)->activeSelf()) << "bag entry " << i << " is empty";
  EXPECT_TRUE(range->TopSlider[0]->activeSelf());
  EXPECT_FALSE(range->TopSlider[1]->activeSelf());
  EXPECT_FALSE(range->_tebrikler->activeSelf());
  EXPECT_FALSE(range->_youlose->activeSelf());

  // Taps on another stage's target, or while a shot is under way, do nothing.
  range->PoligonaVur(Button(1, 0));
  EXPECT_TRUE(range->ready);
  range->PoligonaVur(Button(0, 1));
  EXPECT_FALSE(range->ready);
  EXPECT_EQ(range->sontiklanan, 1);
  range->PoligonaVur(Button(0, 2));
  EXPECT_EQ(range->sontiklanan, 1) << "the second tap came while the shot was under way";
  EXPECT_EQ(Button(0, 1)->GetComponent<engine::Animator>()->currentState(),
            "Base Layer.PoligonSniperVur");
}

}  // namespace
