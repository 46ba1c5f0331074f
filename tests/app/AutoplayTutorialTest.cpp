#include <gtest/gtest.h>

#include <algorithm>

#include "app/Autoplay.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/PageReferences.h"
#include "engine/ui/Ui.h"
#include "operations/BalikTut.h"
#include "progression/GuideManagerNew.h"
#include "tests/support/TestGame.h"

namespace {

using G = GuideManagerNew;

// The longest the headless player may take over the whole tutorial from a new game.
constexpr double kTutorialBound = 15 * 60;

// A new player in the first shop, played by the headless player alone: it follows the speech box
// and the hands through the shop, the mission reward and the commanders to the tutorial's end,
// within a bounded game time and without a tap that reaches nothing.
TEST(AutoplayTutorialTest, AFreshPlayerFollowsTheHandsToTheTutorialsEnd) {
  TestGame::Setup setup;
  setup.tutorial = true;
  TestGame game(setup);
  game.LaunchToShop();
  Autoplay player(game.runtime().world(), TestGame::kFrame, [&game] {
    game.clock().AdvanceSeconds(TestGame::kFrame);
    game.runtime().Frame(TestGame::kFrame);
  });
  const G* guide = engine::TheWorld().FindObjectOfType<G>(true);
  ASSERT_TRUE(guide);
  double played = 0;
  for (; played < kTutorialBound && guide->gameObject()->activeSelf(); played += 60)
    player.Play(60);
  std::string onScreen;
  for (const auto& item : engine::Ui::interactiveItems())
    onScreen += item.id + " ";
  EXPECT_FALSE(guide->gameObject()->activeSelf())
      << "still at step " << guide->GuideNum << " with " << onScreen << " shovels "
      << GameManager::LootHakki << " page " << GameManager::PageAcildi << " in base "
      << PageReferences::OperasyonBolgesindeyim << " area " << CameraHandler::BolgeTiklandi
      << " fighting " << engine::TheWorld().FindObjectOfType<BalikTut>(true)->isSavasClicked;
  EXPECT_EQ(guide->GuideNum, 118);
  EXPECT_FALSE(G::butonkontrol);
  EXPECT_TRUE(GameManager::GuideDone);
  EXPECT_EQ(game.save().Load<int>("ilkgorevodulbuyuk"), 1);
  const auto& events = game.analytics().events;
  for (int part : {1, 2})
    EXPECT_TRUE(std::any_of(
        events.begin(), events.end(),
        [part](const auto& e) { return e.name == "tutorial_complete" && e.value == part; }))
        << "tutorial_complete " << part;
  EXPECT_EQ(player.missedTaps(), 0);
  // Then it plays on: it buys again in the shop.
  const std::size_t bought = player.purchases().size();
  player.Play(120);
  EXPECT_GT(player.purchases().size(), bought) << "the player buys on after the tutorial";
  RecordProperty("tutorialSeconds", static_cast<int>(played));
}

}  // namespace
