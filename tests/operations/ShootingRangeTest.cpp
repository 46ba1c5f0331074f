#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "engine/Engine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/RectTransform.h"
#include "operations/PoligonOdulBolgesi.h"
#include "progression/PowerUpTimers.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using K = range_formulas::TuruNedir;
using Answer = engine::FakeAdvertService::Answer;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

const std::string kButton = "MiniButtons/PoligonButton";
const std::string kPanel = "Poligon/Panel";
const std::string kLeave = kPanel + "/LeaveButton";
const std::string kCongrats = "Poligon/Congrats";
const std::string kCollect = kCongrats + "/Window/CollectButton";
const std::string kDouble = kCongrats + "/Window/DoubleButton";
const std::string kLose = "Poligon/Lose";
const std::string kRevive = kLose + "/Window/ReviveButton";
const std::string kLoseClose = kLose + "/Window/CloseButton";

// The shop with the range's button shown (its rule is the schedule's and the 30-second tick's)
// and the range ready, as a fresh game has it; targets are tapped through the real hit test.
class ShootingRangeTest : public ::testing::Test {
 protected:
  void Boot(const std::function<void(engine::SaveStore&)>& prepare = {}) {
    TestGame::Setup setup;
    // Past the tutorial and the play counter's gate, so that the tick keeps the button shown.
    setup.prepareSave = [prepare](engine::SaveStore& s) {
      s.Set("GuideDone", true);
      s.Set("OynadigiTumZamanSaniyesi", "8");
      if (prepare) prepare(s);
    };
    game.reset();
    game = std::make_unique<TestGame>(std::move(setup));
    game->LaunchToShop();
    game->Advance(1);
    GM::PoligonAcik = 1;
    engine::TheWorld().FindObjectOfType<GameManager>()->_poligonbtn->SetActive(true);
    range = engine::TheWorld().FindObjectOfType<PoligonOdulBolgesi>(true);
    timers = engine::TheWorld().FindObjectOfType<PowerUpTimers>();
    ASSERT_NE(range, nullptr);
    ASSERT_TRUE(timers->poligonHazir) << "no wait saved: the range is ready at once";
  }
  void Open() {
    ASSERT_TRUE(game->Tap(kButton));
    game->RunUntil([] { return Shown("Poligon"); }, 1, "the range page");
    game->Advance(0.2);
  }
  // The first target of the current stage that hides (or does not hide) a bomb.
  int TargetOf(bool bomb) const {
    const auto& set = range->OdullerSetList[static_cast<std::size_t>(range->poligonsirasi)];
    for (int j = 0; j < range_formulas::kTargets; ++j)
      if ((set.turu[static_cast<std::size_t>(j)] == K::Bomba) == bomb) return j;
    return -1;
  }
  std::string TargetButton(int j) const {
    return kPanel + "/Range/Strip/Stage" + std::to_string(range->poligonsirasi) + "/" +
           std::to_string(j) + "/Button";
  }
  // Shoots target j of the current stage and waits until the range is ready again, or a panel
  // shows.
  void Shoot(int j) {
    ASSERT_TRUE(game->Tap(TargetButton(j)));
    game->RunUntil([this] { return range->ready || Shown(kCongrats) || Shown(kLose); }, 5,
                   "the shot to settle");
  }
  // A run of safe shots from the current stage to stage `until`; returns the bag's money.
  double ShootSafeUntil(int until) {
    double money = 0;
    while (range->poligonsirasi < until) {
      const int s = range->poligonsirasi;
      const int j = TargetOf(false);
      const auto& set = range->OdullerSetList[static_cast<std::size_t>(s)];
      if (set.turu[static_cast<std::size_t>(j)] == K::Para) money += range->Amount(s, j);
      Shoot(j);
      if (range->poligonsirasi == s) break;  // the last stage: no move
    }
    return money;
  }
  double Saved(const std::string& key) { return std::stod(game->save().Load<std::string>(key)); }

  std::unique_ptr<TestGame> game;
  PoligonOdulBolgesi* range = nullptr;
  PowerUpTimers* timers = nullptr;
};

TEST_F(ShootingRangeTest, TenSafeShotsFillTheBagWhichPaysOnceAndTheNextWaitStartsAtTheOpening) {
  Boot();
  const double money = GM::Para;
  const int crystals = GM::Crystal;
  const int rozet = GM::Rozetcoin;
  const int tickets = GM::OperasyonBileti();
  const std::array<int, 4> chests = GM::KartChest;
  Open();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_FALSE(timers->poligonHazir) << "opening starts the next wait";
  const auto wait = engine::DateTime::ParseIso8601(game->save().Load<std::string>("PoligonTime"));
  ASSERT_TRUE(wait);
  EXPECT_LT((engine::UtcNow() - *wait).TotalSeconds(), 1) << "the wait is saved from the opening";
  EXPECT_EQ(Text(kPanel + "/Title"), Lang::Get()._titlepoligon());
  EXPECT_EQ(Text(kLeave + "/Text"), Lang::Get()._mevcutodullerial());
  EXPECT_FALSE(Usable(kLeave));

  // The first shot: its reward goes into the bag, the other three are shown, the strip moves on.
  const int first = TargetOf(false);
  Shoot(first);
  EXPECT_EQ(range->poligonsirasi, 1);
  EXPECT_TRUE(Usable(kLeave));
  for (int j = 0; j < range_formulas::kTargets; ++j) {
    engine::Object* button =
        page_canvas::Element(kPanel + "/Range/Strip/Stage0/" + std::to_string(j) + "/Button");
    EXPECT_EQ(button->GetComponent<engine::Animator>()->currentState(),
              j == first ? "Base Layer.PoligonSniperVur" : "Base Layer.Poligonduzac");
    EXPECT_FALSE(button->Find("Cover")->activeSelf()) << "target " << j << " is uncovered";
  }
  EXPECT_FLOAT_EQ(range->uiPoligonMove->anchoredPosition.x, -1000);
  EXPECT_TRUE(range->TopSlider[1]->activeSelf());
  EXPECT_FALSE(range->TopSlider[2]->activeSelf());

  // On to the tenth stage, whose shot ends the run: no move, the leave button stays unusable.
  double bagMoney = range->Amount(0, first) * (range->OdullerSetList[0].turu[first] == K::Para);
  bagMoney += ShootSafeUntil(range_formulas::kStages);
  ASSERT_TRUE(Shown(kCongrats));
  EXPECT_EQ(range->poligonsirasi, 9);
  EXPECT_FALSE(Usable(kLeave));
  EXPECT_DOUBLE_EQ(range->Cantada_para, bagMoney);
  EXPECT_EQ(Text(kCongrats + "/Window/Items/Money/Chip/Value"),
            ShortScaleString::parseDouble(bagMoney, 1, 1000000, false));
  EXPECT_EQ(Text(kCollect + "/Text"), "x1 " + Lang::Get().eldeet());
  EXPECT_EQ(Text(kDouble + "/Text"), "<sprite=2>x2 " + Lang::Get().eldeet());

  // The double collect's advert answers late; the plain collect pays first, once.
  const int bagCrystals = range->Cantada_crystal, bagRozet = range->Cantada_Rozet,
            bagTickets = range->Cantada_PvpBilet, bagChest0 = range->Cantada_Chest0,
            bagChest2 = range->Cantada_Chest2;
  game->adverts().answer = Answer::Late;
  ASSERT_TRUE(game->Tap(kDouble));
  game->Advance(0.2);
  ASSERT_TRUE(game->Tap(kCollect));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Poligon"));
  EXPECT_FALSE(GM::PageAcildi);
  game->adverts().AnswerLate(true);
  game->Advance(0.2);
  EXPECT_DOUBLE_EQ(GM::Para, money + bagMoney) << "the late advert paid nothing";
  EXPECT_EQ(GM::Crystal, crystals + bagCrystals);
  EXPECT_EQ(GM::Rozetcoin, rozet + bagRozet);
  EXPECT_EQ(GM::OperasyonBileti(), tickets + bagTickets);
  EXPECT_EQ(GM::KartChest[0], chests[0] + bagChest0);
  EXPECT_EQ(GM::KartChest[2], chests[2] + bagChest2);
  EXPECT_DOUBLE_EQ(Saved("Para"), GM::Para);
  EXPECT_EQ(game->save().Load("CRYSTAL", 0), GM::Crystal);
  EXPECT_EQ(game->save().Load("ToplananKristalSayisi", 0), bagCrystals);
  EXPECT_EQ(game->save().Load("Rozetcoin", 0), GM::Rozetcoin);
  EXPECT_EQ(game->save().Load("OperasyonBileti", 0), GM::OperasyonBileti());
  EXPECT_EQ(game->save().Load("KartChest0", 0), GM::KartChest[0]);
  EXPECT_EQ(game->save().Load("KartChest2", 0), GM::KartChest[2]);
  EXPECT_EQ(range->Cantada_crystal, 0) << "the bag is empty after paying";
  EXPECT_EQ(PoligonOdulBolgesi::plays, 1);

  // Within the wait the button only shows its countdown.
  game->Advance(1);
  ASSERT_TRUE(game->Tap(kButton));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Poligon"));
  EXPECT_EQ(range->_animbtntimer->currentState(), "Base Layer.animTimePoligon");
}

TEST_F(ShootingRangeTest, ABombEndsTheRunUnlessTheAdvertRevivesItAtTheSameStage) {
  Boot();
  const int crystals = GM::Crystal;
  Open();
  const int bomb = TargetOf(true);
  Shoot(bomb);
  ASSERT_TRUE(Shown(kLose));
  EXPECT_FALSE(range->ready);
  EXPECT_EQ(Text(kLose + "/Window/Title"), Lang::Get()._losetitle());
  EXPECT_EQ(Text(kRevive + "/Text"), "<sprite=2>" + Lang::Get()._revive());

  // An advert that is not watched to its end revives nothing.
  game->adverts().answer = Answer::Skip;
  ASSERT_TRUE(game->Tap(kRevive));
  game->Advance(0.5);
  EXPECT_TRUE(Shown(kLose));
  game->adverts().answer = Answer::Reward;
  ASSERT_TRUE(game->Tap(kRevive));
  game->RunUntil([] { return !Shown(kLose); }, 1, "the revive");
  EXPECT_EQ(range->poligonsirasi, 0);
  EXPECT_TRUE(range->ready);
  EXPECT_TRUE(Usable(kLeave)) << "the starting crystals may be taken";

  // The bomb cannot be shot again; leaving pays the three starting crystals.
  ASSERT_TRUE(game->Tap(TargetButton(bomb)));
  game->Advance(0.2);
  EXPECT_TRUE(range->ready) << "the target shot last takes no second shot";
  ASSERT_TRUE(game->Tap(kLeave));
  game->Advance(0.2);
  ASSERT_TRUE(Shown(kCongrats));
  ASSERT_TRUE(game->Tap(kCollect));
  game->Advance(0.2);
  EXPECT_EQ(GM::Crystal, crystals + range_formulas::kStartCrystals);
  EXPECT_EQ(PoligonOdulBolgesi::revives, 1);
}

TEST_F(ShootingRangeTest, ClosingOnTheLosePanelPaysNothingAndTheRangeOpensAgainAfterItsWait) {
  Boot();
  const double money = GM::Para;
  const int crystals = GM::Crystal;
  Open();
  Shoot(TargetOf(false));
  Shoot(TargetOf(true));
  ASSERT_TRUE(Shown(kLose));
  ASSERT_TRUE(game->Tap(kLoseClose));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("Poligon"));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_DOUBLE_EQ(GM::Para, money);
  EXPECT_EQ(GM::Crystal, crystals);

  // Twelve minutes after the opening the range is ready; a fresh run starts with a fresh bag.
  game->clock().AdvanceSeconds(12 * 60);
  game->RunUntil([this] { return timers->poligonHazir; }, 2, "the range to be ready again");
  Open();
  EXPECT_EQ(range->poligonsirasi, 0);
  EXPECT_EQ(range->Cantada_crystal, range_formulas::kStartCrystals);
  EXPECT_DOUBLE_EQ(range->uiPoligonMove->anchoredPosition.x, 0);
  EXPECT_FALSE(Shown(kLose));
  EXPECT_EQ(PoligonOdulBolgesi::plays, 2);
}

// The double collect pays twice: through a watched advert, by spending an advert coupon without a
// video, or at once with adverts removed, whose labels carry no icon.
TEST_F(ShootingRangeTest, TheDoubleCollectPaysTheBagTwice) {
  struct Case {
    const char* what;
    int coupons;
    bool noAds;
    const char* prefix;
    int videos;
  };
  const Case cases[] = {
      {"an advert", 0, false, "<sprite=2>", 1},
      {"a coupon", 2, false, "<sprite=7>", 0},
      {"adverts removed", 0, true, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Boot([&c](engine::SaveStore& s) {
      if (c.coupons > 0) s.Set("ReklamKuponu", c.coupons);
      if (c.noAds) s.Set("NoAds", 1);
    });
    const int crystals = GM::Crystal;
    Open();
    EXPECT_EQ(range->_canlandir->text, c.prefix + Lang::Get()._revive());
    Shoot(TargetOf(false));
    const int bag = range->Cantada_crystal;
    ASSERT_TRUE(game->Tap(kLeave));
    game->Advance(0.2);
    EXPECT_EQ(Text(kDouble + "/Text"), c.prefix + std::string("x2 ") + Lang::Get().eldeet());
    const int shown = game->adverts().showCalls;
    ASSERT_TRUE(game->Tap(kDouble));
    game->RunUntil([] { return !Shown("Poligon"); }, 2, "the double collect");
    EXPECT_EQ(GM::Crystal, crystals + 2 * bag);
    EXPECT_EQ(game->adverts().showCalls - shown, c.videos);
    EXPECT_EQ(GM::ReklamKuponu, c.coupons > 0 ? c.coupons - 1 : 0);
  }
}

}  // namespace
