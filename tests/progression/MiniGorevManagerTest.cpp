/*
 * Follows the mini quest banner through its chain: when it shows, what its count and reward icon
 * say, what a collect pays and how the chain ends. Each test prepares a save that places the
 * player at a chosen step and waits until the banner is ready. Progress is then made by writing
 * the game's static state directly, so the banner has to be refreshed before its labels can be
 * checked. Payments are checked in GameManager and in the save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/GameManager.h"
#include "core/KasiyerCalistir.h"
#include "core/Lang.h"
#include "engine/ui/Label.h"
#include "progression/MiniGorevManager.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;

const std::string kBanner = "MiniQuest/Banner";

// Ids are relative to TopCanvas, and the two helpers below build on this lookup.
engine::Object* Hud(const std::string& id) {
  return engine::Find("TopCanvas/" + id);
}
bool HudShown(const std::string& id) {
  engine::Object* o = Hud(id);
  return o && o->activeInHierarchy();
}
// A missing label gives a text that names its id, so the failed comparison says which path was
// wrong instead of crashing.
std::string HudText(const std::string& id) {
  engine::Object* o = Hud(id);
  auto* l = o ? o->GetComponent<engine::Label>() : nullptr;
  return l ? l->text : "<no label " + id + ">";
}

// The first zone's shipped chain: step 0 upgrades the pistol line (target 5), step 1 builds
// parking (target 2, money), step 2 upgrades the first cash desk (target 3, crystals).
class MiniGorevManagerTest : public ::testing::Test {
 protected:
  void Start(std::function<void(engine::SaveStore&)> prepare) {
    TestGame::StartAnewToShop(game, std::move(prepare));
    // The banner sets its step two seconds after the shop starts.
    ASSERT_TRUE(game->RunUntil([] { return Banner().ready; }, 5, "the banner's first step"));
  }
  // The result is dereferenced without a check, so call this only once a game with the banner has
  // been started.
  static MiniGorevManager& Banner() {
    return *engine::TheWorld().FindObjectOfType<MiniGorevManager>(true);
  }
  std::unique_ptr<TestGame> game;
};

TEST_F(MiniGorevManagerTest, TheBannerShowsOnlyOnceTheTutorialIsDone) {
  // Each pass starts a new game. The target is 5 in both, so the step is set even while the banner
  // is hidden.
  for (const bool done : {false, true}) {
    SCOPED_TRACE(done ? "tutorial done" : "in the tutorial");
    Start([done](engine::SaveStore& s) { s.Set("GuideDone", done); });
    game->Advance(0.1);
    EXPECT_EQ(HudShown(kBanner), done);
    EXPECT_EQ(Banner().hedefkac, 5);
  }
}

TEST_F(MiniGorevManagerTest, ACompleteStepPaysAndTheNextStepFollows) {
  // Step 1 asks for two parking places and one is already built, hence the "1/2" below.
  Start([](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("MiniGorevSiraKac", 1);
    s.Set("ParkYeriSayisi", 1);
  });
  ASSERT_TRUE(HudShown(kBanner));
  EXPECT_EQ(HudText(kBanner + "/Title"), Lang::Get().parkyerikur());
  EXPECT_EQ(HudText(kBanner + "/Count"), "1/2");
  EXPECT_TRUE(HudShown(kBanner + "/RewardIcons/Money"));
  EXPECT_FALSE(HudShown(kBanner + "/CollectButton"));

  // A tap on the unfinished step opens the parking page; its close refreshes the banner.
  ASSERT_TRUE(game->Tap(kBanner));
  game->Advance(0.5);
  ASSERT_TRUE(page_canvas::Shown("ParkveOtopark"));
  // Raises the count without a purchase, so the "2/2" below can come only from a fresh reading of
  // it.
  GM::ParkYeriSayisi = 2;
  ASSERT_TRUE(game->Tap("ParkveOtopark/Panel/CloseButton"));
  game->Advance(0.5);
  EXPECT_EQ(HudText(kBanner + "/Count"), "2/2");
  ASSERT_TRUE(HudShown(kBanner + "/CollectButton"));

  // Once the step is complete a tap on the banner only puts the guide arrow away.
  Banner()._guideArrow->SetActive(true);
  game->Advance(1);
  ASSERT_TRUE(game->Tap(kBanner));
  game->Advance(0.5);
  EXPECT_FALSE(page_canvas::Shown("ParkveOtopark"));
  EXPECT_FALSE(HudShown(kBanner + "/GuideArrow"));

  // Income and balance are read right before the tap, with no Advance before the check, so that
  // income earned meanwhile does not blur the sum.
  const double income = GM::toplamsaniyelikkazanc;
  const double before = GM::Para;
  ASSERT_TRUE(game->Tap(kBanner + "/CollectButton"));
  EXPECT_DOUBLE_EQ(GM::Para, before + income * 10 + 100) << "zone 1: income x 10 + 100";
  EXPECT_EQ(game->save().Load<int>("MiniGorevSiraKac"), 2);
  // Money is saved as text and has to be parsed before it can be compared.
  EXPECT_DOUBLE_EQ(std::stod(game->save().Load<std::string>("Para")), GM::Para);
  EXPECT_EQ(HudText(kBanner + "/Title"), Lang::Get().upgradekasiyer() + ": 1");
  EXPECT_EQ(HudText(kBanner + "/Count"), "1/3");
  EXPECT_TRUE(HudShown(kBanner + "/RewardIcons/Crystal"));
  EXPECT_FALSE(HudShown(kBanner + "/CollectButton"));

  // The crystal step, completed: 3 crystals that count for the crystal mission.
  const int crystals = GM::Crystal;
  const int collected = game->save().Load("ToplananKristalSayisi", 0);
  GM::kasiyerler[0]->upgsayisi = 3;
  // The desk's level was changed behind the banner's back. GetData makes it read 3 of 3, without
  // which there would be nothing to collect.
  Banner().GetData();
  game->Advance(0.2);
  ASSERT_TRUE(game->Tap(kBanner + "/CollectButton"));
  EXPECT_EQ(GM::Crystal, crystals + 3);
  EXPECT_EQ(game->save().Load<int>("CRYSTAL"), crystals + 3);
  EXPECT_EQ(game->save().Load<int>("ToplananKristalSayisi"), collected + 3);
}

TEST_F(MiniGorevManagerTest, TheBannerGoesAwayAfterTheLastStepOfTheChain) {
  const int steps = static_cast<int>(ShippedContent()->missions.miniQuests[0].size());
  // Steps count from 0, so steps - 1 is the last one. Three hires are already saved, which makes
  // it complete at launch. After the collect the saved index equals steps, one past the end.
  Start([steps](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("MiniGorevSiraKac", steps - 1);
    s.Set("CalisanManagerSayisi", 3);
  });
  ASSERT_TRUE(HudShown(kBanner + "/CollectButton")) << "the last step hires 3";
  ASSERT_TRUE(game->Tap(kBanner + "/CollectButton"));
  // The parent of the banner goes away, not just the banner.
  EXPECT_FALSE(HudShown("MiniQuest"));
  EXPECT_EQ(game->save().Load<int>("MiniGorevSiraKac"), steps);
}

}  // namespace
