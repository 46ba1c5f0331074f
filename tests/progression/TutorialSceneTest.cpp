#include <gtest/gtest.h>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "engine/scene/ActiveGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Ui.h"
#include "progression/GuideEventButtons.h"
#include "progression/GuideManagerNew.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using G = GuideManagerNew;
using H = GuideHand;

engine::Object* Station(int i) {
  return engine::TheWorld().Find("Bolumler")->GetChild(0)->Find("Eklentiler")->GetChild(i);
}

G* Tutorial() {
  return engine::TheWorld().FindObjectOfType<G>(true);
}

// The hand's copies over its targets that show now.
int HandsShown(H hand) {
  const auto* group = Tutorial()->Hand(hand)->GetComponent<engine::ActiveGroup>();
  int shown = 0;
  for (const auto& member : group->members)
    if (member && member->activeInHierarchy()) ++shown;
  return shown;
}

// A new player's shop begins the tutorial 2 s in: the welcome with its continue button, the
// bottom bar and the other stations shut. The speech box, the hands and the relays sit on the
// real pages and objects: the first steps are played through the hit test, and a relay pressed
// out of turn (the station's tap, before it is built) moves nothing.
TEST(TutorialSceneTest, ANewShopLeadsThePlayerToBuildTheFirstStationThroughThePages) {
  TestGame::Setup setup;
  setup.tutorial = true;
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(G::kStartDelaySeconds + 0.2);
  G* guide = Tutorial();
  ASSERT_TRUE(guide && guide->gameObject()->activeSelf());
  EXPECT_TRUE(engine::Find("GuideCanvas/Speech")->activeSelf());
  EXPECT_EQ(engine::Find("GuideCanvas/Speech/Text")->GetComponent<engine::Label>()->text,
            Lang::Get().guidetext0());
  EXPECT_TRUE(engine::Find("GuideCanvas/Speech/Continue0")->activeSelf());
  for (const auto& bottom : guide->bottombtns)
    EXPECT_FALSE(bottom->interactable) << bottom->gameObject()->path();
  EXPECT_TRUE(Station(1)->GetComponent<Eklenti>()->tiklanmayiKitle);
  EXPECT_FALSE(guide->_gunlukhediyebtn->activeSelf());
  ASSERT_FALSE(game.analytics().events.empty());
  EXPECT_EQ(game.analytics().events.back().name, "tutorial_begin");

  ASSERT_TRUE(game.Tap("Speech/Continue0"));
  EXPECT_FALSE(guide->_GuideYaziBolum->activeSelf());
  EXPECT_TRUE(guide->Hand(H::_GuideHandilkUrunSatinAlindi)->activeSelf());
  EXPECT_TRUE(Station(0)->Find("GuideHand")->activeInHierarchy()) << "the hand over the station";

  game.Advance(1);  // the camera flies to the station
  ASSERT_TRUE(game.TapWorld(*Station(0)));
  game.Advance(0.5);
  EXPECT_EQ(guide->GuideNum, 0) << "the station's own relay (tapped once built) out of turn";
  EXPECT_EQ(HandsShown(H::_GuideHandilkUrunSatinAlindi), 2) << "over the build button as well";
  ASSERT_TRUE(game.Tap("EklentiUpgPage/Build/BuildButton"));
  game.Advance(0.5);
  EXPECT_EQ(guide->GuideNum, 1);
  EXPECT_TRUE(game.save().Load("GuideDone", false));
  EXPECT_FALSE(GM::GuideDone);
  EXPECT_TRUE(guide->Hand(H::_GuideHandBolgeTiklat)->activeSelf());
  EXPECT_FALSE(guide->Hand(H::_GuideHandilkUrunSatinAlindi)->activeSelf());
  EXPECT_EQ(HandsShown(H::_GuideHandilkUrunSatinAlindi), 0);
  EXPECT_TRUE(guide->Lockers[1]->activeSelf());
}

// A player who finished the tutorial gets none of it: the tutorial switches itself off, its
// relays stay off, and the head-up display is whole.
TEST(TutorialSceneTest, AFinishedTutorialLeavesTheShopAsItIs) {
  TestGame::Setup setup;
  setup.tutorial = true;
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("GuideDone", true);
    s.Set("ilkgorevodulbuyuk", 1);
  };
  TestGame game(setup);
  game.LaunchToShop();
  game.Advance(G::kStartDelaySeconds + 0.2);
  EXPECT_FALSE(Tutorial()->gameObject()->activeSelf());
  EXPECT_FALSE(G::butonkontrol);
  EXPECT_FALSE(Tutorial()->_GuideYaziBolum->activeSelf());
  // The relays that have started (those on pages not opened yet start when they open).
  for (auto* relay : engine::TheWorld().FindObjectsOfType<GuideEventButtons>())
    EXPECT_FALSE(relay->enabled()) << relay->DebugName();
  EXPECT_TRUE(Tutorial()->bottombtns[0]->interactable);
  EXPECT_TRUE(Tutorial()->_gunlukhediyebtn->activeSelf());
}

}  // namespace
