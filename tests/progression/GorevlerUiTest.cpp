/*
 * Plays the mission board inside the real game: taps its buttons and compares the rows on screen,
 * GameManager's statics and the keys in the save file. A test lays down a save through Start, then
 * calls OpenBoard, since the board has not started before it first opens. Collecting a mission
 * pays money, shortens the saved list of open missions and raises the collected count, which in
 * turn fills the big reward.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/UpgradeUi.h"
#include "progression/GorevTekli.h"
#include "progression/GorevlerUi.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

// The paths name row objects, not places: a collected row moves to the bottom but is still called
// Row0, while Board().Row(0) is then whichever row has moved up to the top.
const std::string kRows = "GorevlerUi/Panel/Rows/";
const std::string kBig = "GorevlerUi/Panel/BigReward/";

// Looks at the whole chain of parents, so a badge that is switched on under a hidden bar counts as
// not shown. A missing object gives false too.
bool ShineShown() {
  engine::Object* o = engine::Find("TopMiniCanvas/MiniButtons/GorevlerButton/Shine");
  return o && o->activeInHierarchy();
}

// The mission board opened from its head-up display button, with the shipped table (mission 0
// sells 50, mission 1 takes the pistol line to level 10, mission 4 the first cash desk to 5,
// mission 18 digs 5 times), from a save the fixture lays down.
class GorevlerUiTest : public ::testing::Test {
 protected:
  void Start(std::function<void(engine::SaveStore&)> prepare) {
    // Hands over the fixture's own pointer, so a test can call Start again and go on with the new
    // game.
    TestGame::StartAnewToShop(game, std::move(prepare));
  }
  void OpenBoard() {
    ASSERT_TRUE(game->Tap("MiniButtons/GorevlerButton"));
    game->Advance(0.2);
    ASSERT_TRUE(Shown("GorevlerUi"));
  }
  void CloseBoard() {
    ASSERT_TRUE(game->Tap("GorevlerUi/CloseButton"));
    game->Advance(0.5);
    ASSERT_FALSE(Shown("GorevlerUi"));
  }
  GorevlerUi& Board() { return *engine::TheWorld().FindObjectOfType<GorevlerUi>(true); }
  std::unique_ptr<TestGame> game;
};

TEST_F(GorevlerUiTest, ACollectedMissionPaysAndTheNextOpenOneFillsTheBottomRow) {
  // Sixty sales against a target of 50: the row shows 60/50, not held at the target as the big
  // reward's count is.
  Start([](engine::SaveStore& s) { s.Set("ToplamSatisSayisi", 60); });
  EXPECT_FALSE(ShineShown()) << "the board has not started before it first opens";
  OpenBoard();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_EQ(Text("GorevlerUi/Panel/Title"), Lang::Get().gorevtitle());
  EXPECT_EQ(Text(kRows + "Row0/Title"), Lang::Ozel_GorevTitleGirSatis(50));
  EXPECT_EQ(Text(kRows + "Row0/Count"), "60/50");
  EXPECT_EQ(Text(kRows + "Row0/CollectButton/Text"), Lang::Get().topla());
  EXPECT_TRUE(Usable(kRows + "Row0/CollectButton"));
  EXPECT_FALSE(Usable(kRows + "Row1/CollectButton")) << "the pistol line is not at level 10";
  for (const char* row : {"Row0", "Row1", "Row2", "Row3"})
    EXPECT_FALSE(Shown(kRows + row + "/GoButton")) << row << ": no GO before a first collect";
  EXPECT_EQ(Text(kBig + "Count"), "0/4");

  // Read before the tap, because collecting gives this row object the next mission and moves it
  // down.
  const double reward = Board().Row(0)->odulpara;
  // With nothing spent and no income the formula gives (0 + 2400 + 0) x 3 = 7200, so that is the
  // lowest possible reward.
  EXPECT_GE(reward, 7200) << "(spend x 2 + 2400 + income x 10) x 3";
  const double before = GM::Para;
  ASSERT_TRUE(game->Tap(kRows + "Row0/CollectButton"));
  EXPECT_DOUBLE_EQ(GM::Para, before + reward);
  engine::SaveStore& save = game->save();
  EXPECT_DOUBLE_EQ(std::stod(save.Load<std::string>("Para")), GM::Para);
  EXPECT_EQ(save.Load<int>("GorevTaskManagerUpg"), 1);
  const engine::IntList open = save.Load<engine::IntList>("TaskManagerListint");
  ASSERT_FALSE(open.empty());
  EXPECT_EQ(open.front(), 1) << "mission 0 left the list";
  EXPECT_EQ(open.size(), ShippedContent()->missions.startList.size() - 1);

  // The collected row went to the bottom and shows the fifth mission; the others moved up.
  engine::Object* rows = Board()._Gorevler.get();
  // The order of the children is the order on the board, so child 3 is the bottom of the four
  // rows.
  EXPECT_EQ(rows->GetChild(3)->name(), "Row0");
  EXPECT_EQ(Text(kRows + "Row0/Title"), Lang::Ozel_GorevTitleGirKasiyer(5, 1));
  EXPECT_EQ(Text(kRows + "Row1/Title"),
            Lang::Ozel_GorevTitleGirUpgrade(10, Board().Row(0)->connectEklenti->_langname));
  EXPECT_EQ(Text(kBig + "Count"), "1/4");
  EXPECT_FALSE(Usable(kRows + "Row0/CollectButton"));
  game->TryTap(kRows + "Row0/CollectButton");
  // The tap above tries the switched-off button; this call goes past it, so Collect itself must
  // turn down the unfinished mission. Row(3) is the bottom row, the cash desk mission.
  Board().Row(3)->Collect();
  EXPECT_EQ(save.Load<int>("GorevTaskManagerUpg"), 1) << "an incomplete mission collects nothing";

  // Reopened, the rows offer GO where their kind has somewhere to go.
  CloseBoard();
  OpenBoard();
  EXPECT_TRUE(Shown(kRows + "Row1/GoButton")) << "a station upgrade always has GO";
  EXPECT_EQ(Text(kRows + "Row1/GoButton/Text"), Lang::Get().git());
  ASSERT_TRUE(game->Tap(kRows + "Row1/GoButton"));
  game->Advance(0.3);
  EXPECT_FALSE(Shown("GorevlerUi")) << "the board makes way for the station page";
  EXPECT_NE(engine::TheWorld().FindObjectOfType<UpgradeUi>(), nullptr);
}

TEST_F(GorevlerUiTest, BigRewardsAlternateACardChestAndEightCrystals) {
  Start([](engine::SaveStore& s) {
    // Six collected against a first threshold of 4 shows as 4/4. Claiming moves the threshold to 8
    // and leaves 6 - 4 = 2, so the count reads 2/4.
    s.Set("GorevTaskManagerUpg", 6);
    // Starts at 5 so that the eight crystals of the second reward bring it to 13; the chest adds
    // none.
    s.Set("ToplananKristalSayisi", 5);
  });
  OpenBoard();
  EXPECT_EQ(Text(kBig + "Count"), "4/4") << "six collected before claiming: held at 4";
  ASSERT_TRUE(Usable(kBig + "RewardButton"));
  const int chests = GM::KartChest[0];
  const int crystals = GM::Crystal;
  ASSERT_TRUE(game->Tap(kBig + "RewardButton"));
  EXPECT_EQ(GM::KartChest[0], chests + 1);
  EXPECT_EQ(game->save().Load<int>("KartChest0"), chests + 1);
  EXPECT_EQ(GM::Crystal, crystals);
  EXPECT_EQ(Text(kBig + "Count"), "2/4") << "the two beyond carry over";
  EXPECT_FALSE(Shown(kBig + "RewardButton"));
  EXPECT_EQ(game->save().Load<int>("TaskManagerMilestone"), 1);
  EXPECT_EQ(game->save().Load<int>("GorevManagerSiradakiMilestoneUpg"), 8);

  // Raises the board's count from 6 to the next threshold of 8 without collecting two more
  // missions; DataUpdate then brings the reward button back.
  Board().odulupgkacta = 8;
  Board().DataUpdate();
  ASSERT_TRUE(game->Tap(kBig + "RewardButton"));
  EXPECT_EQ(GM::KartChest[0], chests + 1);
  EXPECT_EQ(GM::Crystal, crystals + 8);
  EXPECT_EQ(game->save().Load<int>("CRYSTAL"), crystals + 8);
  EXPECT_EQ(game->save().Load<int>("ToplananKristalSayisi"), 13) << "counted for kind 3";
  EXPECT_EQ(game->save().Load<int>("TaskManagerMilestone"), 2);
}

TEST_F(GorevlerUiTest, DigAndOperationMissionsOfferGoOnlyWithACardAndTheBadgeShowsWhatIsDone) {
  for (const bool card : {false, true}) {
    SCOPED_TRACE(card ? "one card owned" : "no card");
    Start([card](engine::SaveStore& s) {
      // The rows follow the order of this list, so the dig mission comes first and the sales
      // mission second.
      s.Set("TaskManagerListint", engine::IntList{18, 0});
      // One mission already collected, since before a first collect no row offers GO and the card
      // would make no difference.
      s.Set("GorevTaskManagerUpg", 1);
      // Completes the sales mission, which is what lights the badge once the board is closed.
      s.Set("ToplamSatisSayisi", 60);
      if (card) {
        s.Set("kartLevel1", 1);
        s.Set("KartSayisi1", 1);
      }
    });
    OpenBoard();
    EXPECT_EQ(Text(kRows + "Row0/Title"), Lang::Ozel_GorevTitleGirKazi(5));
    EXPECT_EQ(Shown(kRows + "Row0/GoButton"), card);
    EXPECT_FALSE(Shown(kRows + "Row1/GoButton")) << "a sales mission never has GO";
    EXPECT_FALSE(Shown(kRows + "Row2")) << "two open missions fill two rows";
    EXPECT_FALSE(ShineShown()) << "opening the board puts the badge out";
    CloseBoard();
    EXPECT_TRUE(ShineShown()) << "the bottom bar comes back with a complete mission shown";
  }
}

}  // namespace
