/*
 * Opens equipment chests in a booted game and checks that the rewards are settled at the first
 * tap, while later taps only reveal them. Each granted piece raises one level by 1, so the tests
 * count rewards by comparing the sum of levels before and after. Draws are not scripted here, and
 * the checks hold for whichever pieces come out. The last test runs two games in turn over one
 * data directory, to show that a chest left half revealed is neither lost nor given again.
 */
#include <string>
#include <vector>

#include "collection/Chest.h"
#include "collection/ChestModel.h"
#include "collection/ChesttenCikanitemOzel.h"
#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/ChallangeEventManager.h"
#include "scenes/GameStatics.h"
#include "tests/collection/CollectionPageRig.h"
#include "tests/support/TempDir.h"

namespace {

using GM = GameManager;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;

const std::string kPage = "ChestArea";
const std::string kPanel = kPage + "/Panel";
const std::string kReveal = kPanel + "/Reveal";

// Also used while the page is closed, so the search has to find the component then as well.
Chest& Page() {
  return *engine::TheWorld().FindObjectOfType<Chest>(true);
}
// Every piece's level, in the collection's order.
std::vector<int> Levels() {
  // Follows the order of the children under the collection's root; the reveal check below indexes
  // this list by itemNum and relies on the two agreeing.
  std::vector<int> levels;
  engine::Object* root = engine::Find("itemler");
  for (int i = 0; i < root->childCount(); ++i)
    levels.push_back(root->GetChild(i)->GetComponent<item>()->Level);
  return levels;
}
int Sum(const std::vector<int>& v) {
  int n = 0;
  for (int x : v)
    n += x;
  return n;
}
std::string Card(int i) {
  return kReveal + "/Card" + std::to_string(i);
}

class EquipmentChestPageTest : public CollectionPageRig {
 protected:
  // Goes in by the chest buttons of the main screen and not the bottom bar, so Open cannot serve
  // here. It waits for the page and then lets it settle before the first tap.
  void OpenFromHud(const char* button) {
    ASSERT_TRUE(game->Tap(std::string("Chests/") + button));
    game->RunUntil([] { return Shown(kPage); }, 1, "the equipment-chest page");
    game->Advance(0.2);
  }
};

TEST_F(EquipmentChestPageTest, ANormalChestShowsThreePiecesItGrantedAtItsFirstTap) {
  Boot([](engine::SaveStore& s) {
    s.Set("ChestNormal", 2);
    // One piece is owned beforehand, so the levels do not start at zero and the sums below are
    // compared as differences.
    s.Set("itemLevelKafa0", 3);
    s.Set("itemLevelExpKafa0", 1.5f);
  });
  GM::RadarEventAktif = true;
  OpenFromHud("ChestNormal");
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPanel + "/Title"), "INFANTRY CHEST");
  EXPECT_EQ(Text(kPanel + "/Counter"), "3/3");
  EXPECT_TRUE(Shown(kPanel + "/Normal"));
  EXPECT_FALSE(Shown(kPanel + "/Golden"));
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  // Must be taken before the first tap, which already raises the levels.
  const std::vector<int> before = Levels();

  ASSERT_TRUE(Tap(kPanel + "/Normal"));
  // The chest is used up and counted at the first tap, in memory and in the save, before its
  // second and third pieces have been shown.
  EXPECT_EQ(GM::Chest_Normal, 1);
  EXPECT_EQ(save().Load<int>("ChestNormal"), 1);
  EXPECT_EQ(ChallangeEventManager::Event_ChestAcilimi, 1);
  EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), 1);
  const std::vector<int> granted = Levels();
  EXPECT_EQ(Sum(granted), Sum(before) + 3) << "all three pieces at the first tap";
  const Chest& page = Page();
  ASSERT_EQ(page.cikanlar.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const item& piece = *page.cikanlar[i].piece;
    EXPECT_NE(piece.kalite, item::Kalite::legendery) << "never from a normal chest";
    EXPECT_FALSE(piece.scrollitem);
    // The key joins the slot name and the piece number, as in itemLevelKafa0 for the fixture
    // above.
    EXPECT_EQ(save().Load<int>("itemLevel" + std::string(item::SlotName(piece.Slot())) +
                               std::to_string(piece.itemNum)),
              piece.Level);
  }
  EXPECT_EQ(Text(kPanel + "/Counter"), "2/3");
  EXPECT_TRUE(Shown(Card(0)));
  EXPECT_FALSE(Shown(Card(1)));
  // The way out is closed from the first tap until the next chest is ready.
  EXPECT_FALSE(Shown(kPanel + "/CloseButton"));
  EXPECT_EQ(Element(Card(0))->GetComponent<engine::Animator>()->currentState(),
            "Base Layer.findChest1");

  ASSERT_TRUE(Tap(kPanel + "/Normal"));
  EXPECT_EQ(Text(kPanel + "/Counter"), "1/3");
  ASSERT_TRUE(Tap(kPanel + "/Normal"));
  EXPECT_EQ(Levels(), granted) << "the taps only show";
  EXPECT_FALSE(Shown(kPanel + "/Counter"));
  EXPECT_TRUE(Shown(kPanel + "/ConfirmNormal"));
  EXPECT_EQ(Text(kPanel + "/ConfirmNormal/Button/Text"), "CONFIRM");
  EXPECT_EQ(Element(kPanel + "/Normal")->GetComponent<engine::Animator>()->currentState(),
            ChestModel::kConfirm);
  // Each reveal tile shows its piece, "New" for one the player did not have ("+1" again when a
  // chest gives it twice).
  std::vector<int> levels = before;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const item* piece = page.cikanlar[static_cast<std::size_t>(i)].piece.get();
    const auto* tile = Element(Card(i) + "/Tile")->GetComponent<itemUi>();
    EXPECT_EQ(tile->_itemim.get(), piece);
    // A reference into the running copy of the old levels, so that the increment at the end of the
    // turn is seen by a later tile. A piece at level 0 drawn twice shows New on its first tile
    // and, now at 1, PlusOne on its second.
    int& level = levels[static_cast<std::size_t>(piece->itemNum)];
    EXPECT_EQ(Shown(Card(i) + "/Tile/New"), level == 0);
    EXPECT_EQ(Shown(Card(i) + "/Tile/PlusOne"), level > 0);
    EXPECT_EQ(Text(Card(i) + "/Tile/Quality"), piece->_kaliteLang);
    ++level;
  }
  // The revealed cards go to their own places.
  game->Advance(3);
  // After the flight each card must rest within one unit of its own target.
  for (int i = 0; i < 3; ++i) {
    const auto* flight = Element(Card(i))->GetComponent<ChesttenCikanitemOzel>();
    const engine::Vec2 at =
        Element(Card(i))->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(at.x, flight->targetpos.x, 1) << i;
    EXPECT_NEAR(at.y, flight->targetpos.y, 1) << i;
  }

  // The next chest; the last one closes the page a moment after its confirm.
  ASSERT_TRUE(Tap(kPanel + "/ConfirmNormal/Button"));
  game->Advance(0.4);
  EXPECT_TRUE(Shown(kPage));
  EXPECT_FALSE(Shown(Card(0)));
  EXPECT_TRUE(Shown(kPanel + "/CloseButton"));
  // The second chest grants three more pieces, six in all over the starting sum.
  for (int tap = 0; tap < 3; ++tap)
    ASSERT_TRUE(Tap(kPanel + "/Normal"));
  EXPECT_EQ(Sum(Levels()), Sum(before) + 6);
  // Taps through the game directly, because the fixture's own Tap also advances 0.1 s and would
  // run into the closing delay that the next check looks inside.
  ASSERT_TRUE(game->Tap(kPanel + "/ConfirmNormal/Button"));
  EXPECT_TRUE(GM::PageAcildi) << "0.1 s before it closes";
  game->Advance(0.2);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_EQ(save().Load<int>("AcilmisToplamKutu"), 2);
}

TEST_F(EquipmentChestPageTest, AGoldenChestTakesSixTapsAndItsSixthShowsTheConfirm) {
  Boot([](engine::SaveStore& s) { s.Set("ChestGolden", 1); });
  OpenFromHud("ChestGolden");
  EXPECT_EQ(Text(kPanel + "/Title"), "ARTILLERY CHEST");
  EXPECT_EQ(Text(kPanel + "/Counter"), "6/6");
  EXPECT_TRUE(Shown(kPanel + "/Golden"));
  EXPECT_FALSE(Shown(kPanel + "/Normal"));
  for (int tap = 1; tap <= 6; ++tap) {
    SCOPED_TRACE(tap);
    EXPECT_FALSE(Shown(kPanel + "/ConfirmGolden"));
    ASSERT_TRUE(Tap(kPanel + "/Golden"));
    // Read from the label itself and not by its path, since the counter is hidden once the last
    // piece is out; after tap 6 it still holds 0/6.
    EXPECT_EQ(Page()._kackaldi->text, std::to_string(6 - tap) + "/6");
  }
  EXPECT_TRUE(Shown(kPanel + "/ConfirmGolden"));
  // No piece is owned in this fixture, so the sum is the number granted.
  EXPECT_EQ(Sum(Levels()), 6);
  EXPECT_EQ(GM::Chest_Golden, 0);
  // TryTap because the tap may find nothing to press; only its lack of effect matters, so its
  // result is not checked.
  game->TryTap(kPanel + "/Golden");
  game->Advance(0.1);
  EXPECT_EQ(Page().chesthakki, 6) << "a finished chest takes no tap";
  EXPECT_EQ(Sum(Levels()), 6);
  ASSERT_TRUE(Tap(kPanel + "/ConfirmGolden/Button"));
  game->Advance(0.2);
  EXPECT_FALSE(Shown(kPage));
}

TEST_F(EquipmentChestPageTest, NothingOpensWithoutAChestOfTheKindOrOverAnotherPage) {
  Boot([](engine::SaveStore& s) { s.Set("ChestNormal", 1); });
  // Asks for a golden chest when only a normal one is owned. The call goes straight to the page,
  // so its own check is tested and not the state of a button.
  Page().OpenChest_icon(1);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
  Open("EquipmentButton", "Kiyafet");
  // Now the kind is in stock, but the equipment page is open; the chest must stay unspent.
  Page().OpenChest_icon(0);
  EXPECT_FALSE(Shown(kPage));
  EXPECT_EQ(GM::Chest_Normal, 1);
}

// Stands outside the fixture because it needs two games, one after the other, on the same
// directory.
TEST(EquipmentChestStopTest, AChestTakenIsOwnedWholeAfterTheGameStopsBeforeItsLastTap) {
  TempDir dir;
  TestGame::Setup setup;
  setup.dataDir = dir.path();
  setup.prepareSave = [](engine::SaveStore& s) {
    s.Set("ilkgiris", 1);
    s.Set("EklentiKuruldu0", true);
    s.Set("ChestGolden", 2);
  };
  std::vector<int> granted;
  {
    // The inner block destroys the first game after a single tap, before the second one starts on
    // its files.
    TestGame game(setup);
    game.LaunchToShop();
    game.Advance(1);
    ASSERT_TRUE(game.Tap("Chests/ChestGolden"));
    game.Advance(0.3);
    ASSERT_TRUE(game.Tap(kPanel + "/Golden"));
    game.Advance(0.1);
    granted = Levels();
    EXPECT_EQ(Sum(granted), 6);
  }
  // Statics outlive the game object within one process; without this reset the second run could
  // pass on values left in memory and prove nothing about the save.
  ResetGameStatics();
  // With the fixture left in place, the second launch would write ChestGolden back to 2 and hide
  // whether the opened chest had been stored as spent.
  setup.prepareSave = {};
  TestGame game(setup);
  game.LaunchToShop();
  EXPECT_EQ(Levels(), granted);
  EXPECT_EQ(GM::Chest_Golden, 1);
  EXPECT_EQ(game.save().Load<int>("AcilmisToplamKutu"), 1);
}

}  // namespace
