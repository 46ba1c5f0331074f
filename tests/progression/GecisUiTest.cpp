/*
 * Boots the whole game on a save laid down by the test and checks when the age page lets the
 * player move, what a move resets or keeps, and how the last zone refuses it. Boot has to run
 * first, because OpenPage and page() work on the game it creates. The tests then write
 * GameManager's static counters directly instead of making the sales, and compare the page, the
 * active scene, the statics and the save file.
 */
#include "progression/GecisUi.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/GameManager.h"
#include "core/Lang.h"
#include "engine/Engine.h"
#include "events/ChallangeEventManager.h"
#include "progression/AgeGecis.h"
#include "scenes/Scenes.h"
#include "services/TavkCloud.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;

constexpr const char* kMove = "Gecis/Panel/MoveButton";

// The real game booted in an age with its first station built and the tutorial done, with this
// many sales made; the age page opened from the head-up display.
class GecisUiTest : public ::testing::Test {
 protected:
  void Boot(int sales, int age = 1) {
    game = std::make_unique<TestGame>();
    game->LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      s.Set("GuideDone", true);
      s.Set("ToplamSatisSayisi", sales);
      s.Set("BulundugumBolum", age);
      // Money is kept as text in the save. The last-zone test recognises 77777 as untouched, and
      // the move test sees it replaced by 1000.
      s.Set("Para", "77777");
    });
    game->Advance(1);
  }
  void OpenPage() {
    ASSERT_TRUE(game->Tap("TopButtons/AgeButton"));
    game->RunUntil([] { return Shown("Gecis/Panel"); }, 1, "the age page");
    game->Advance(0.2);
  }
  GecisUi* page() { return game->runtime().world().FindObjectOfType<GecisUi>(true); }

  std::unique_ptr<TestGame> game;
};

TEST_F(GecisUiTest, OneSaleShortTheButtonIsOffAndAPressDoesNothing) {
  Boot(0);
  // One below the threshold: with a maximum of 50 the label would read 49/50.
  GM::YapilanToplamSatis = GM::MaxSatisSayisi - 1;
  OpenPage();
  EXPECT_FALSE(page_canvas::Usable(kMove));
  EXPECT_EQ(Text("Gecis/Panel/MoveText"), Lang::Get().tasinmakicinsatisyapmalisin());
  EXPECT_EQ(Text("Gecis/Panel/Count"),
            std::to_string(GM::MaxSatisSayisi - 1) + "/" + std::to_string(GM::MaxSatisSayisi));
  EXPECT_EQ(Text("Gecis/Panel/Zone/Title"), GM::Bolumismi + " " + Lang::Get().bolgesi());
  EXPECT_EQ(Text("Gecis/Panel/Zone/Profit"), Lang::Get().kazanc() + " <sprite=0>2x");
  // Called directly, past the switched-off button, so the refusal has to come from BuyAge itself.
  page()->BuyAge();
  game->Advance(2);
  EXPECT_EQ(game->runtime().scenes().activeScene(), kMainScene);
  EXPECT_EQ(GM::BulunduguBolum, 1);

  // The page stays open here, so the button and its text must follow the counter without a
  // reopening.
  GM::YapilanToplamSatis = GM::MaxSatisSayisi;
  game->Advance(0.1);
  EXPECT_TRUE(page_canvas::Usable(kMove));
  EXPECT_EQ(Text("Gecis/Panel/MoveText"), Lang::Get().agebtnustu1());
}

// The move through the page: one radar count even with a second press during the wait, the
// cloud check paused with its timer at 230 once the new file is written, and the new age's shop.
TEST_F(GecisUiTest, TheMoveOpensTheNextAgesShopThroughTheTransition) {
  Boot(0);
  GM::YapilanToplamSatis = GM::MaxSatisSayisi;
  GM::RadarEventAktif = true;
  const int radar = ChallangeEventManager::Event_YeniBolumeGec;
  const int crystals = GM::Crystal;
  OpenPage();
  ASSERT_TRUE(game->Tap(kMove));
  EXPECT_TRUE(Shown("Gecis/LoadingCover"));
  game->Advance(0.5);
  // A second press half a second into the wait: the radar count of one more and the single move
  // below show that it added nothing.
  page()->BuyAge();
  game->RunUntil([] { return AgeGecis::adim == 1; }, 2, "the transition scene");
  EXPECT_EQ(ChallangeEventManager::Event_YeniBolumeGec, radar + 1);
  EXPECT_TRUE(TavkCloud::Paused());
  game->RunUntil([] { return AgeGecis::adim == 3; }, 2, "the new file");
  EXPECT_EQ(TavkCloud::timer, 230);
  EXPECT_TRUE(GM::agegectim);
  // Boot laid this key down, so its absence shows the old age's station did not pass into the new
  // file.
  EXPECT_FALSE(engine::SaveFile().Exists("EklentiKuruldu0"));
  game->RunUntil(
      [this] {
        // The active scene alone is not enough: the values below are read only once no load is
        // pending and the first cashier exists.
        return game->runtime().scenes().activeScene() == kMainScene &&
               !game->runtime().scenes().loadPending() && GM::kasiyerler[0];
      },
      5, "the new shop");
  EXPECT_FALSE(TavkCloud::Paused());
  EXPECT_EQ(GM::BulunduguBolum, 2);
  EXPECT_EQ(GM::Para, 1000);
  EXPECT_EQ(GM::Crystal, crystals + 50);
  EXPECT_EQ(GM::YapilanToplamSatis, 0);
  EXPECT_EQ(ChallangeEventManager::Event_YeniBolumeGec, radar + 1);
  EXPECT_EQ(engine::SaveFile().Load<int>("Event_YeniBolumeGec"), radar + 1);
  EXPECT_EQ(AgeGecis::moves, 1);
}

TEST_F(GecisUiTest, AtTheLastZoneTheNoticeShowsAndNothingChanges) {
  Boot(0, 14);
  // With the sales reached, the zone is what stops the move, not the counter.
  GM::YapilanToplamSatis = GM::MaxSatisSayisi;
  page()->gameObject()->SetActive(true);
  game->Advance(0.1);
  page()->BuyAge();
  EXPECT_TRUE(Shown("Gecis/NoNewZone"));
  game->Advance(2);
  EXPECT_EQ(game->runtime().scenes().activeScene(), kMainScene);
  EXPECT_EQ(GM::BulunduguBolum, 14);
  EXPECT_EQ(GM::Para, 77777);
  EXPECT_EQ(AgeGecis::moves, 0);
}

}  // namespace
