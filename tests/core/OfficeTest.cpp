// The office through the real hit test: the tap on the office, the page's rows and button, buys
// and upgrades saved with their crystals, the bonus totals, and the resources-short pop-up.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/OfisAlani.h"
#include "core/OfisEsya.h"
#include "core/OfisUi.h"
#include "core/PageReferences.h"
#include "tests/support/PageQueries.h"
#include "tests/support/TestGame.h"

namespace {

using GM = GameManager;
using page_canvas::Shown;
using page_canvas::Text;
using K = OfisEsya::Ozellik;

// The trailing slash is part of the prefix: paths are built by appending a widget name directly,
// as in "OfisAlan/Panel/Title".
const std::string kPage = "OfisAlan/Panel/";
const std::string kButton = kPage + "Detail/UpgradeButton";
std::string Row(int i) {
  return kPage + "Rows/Row" + std::to_string(i);
}

// The office total of a kind.
float Total(K kind) {
  // The totals are static members, so they can be read without a piece or the office object, but
  // they mean something only after Boot has let the office sum its pieces.
  switch (kind) {
    case K::str:
      return GM::Ofis_Strbonus;
    case K::hp:
      return GM::Ofis_Hpbonus;
    case K::stun:
      return GM::Ofis_Stunbonus;
    case K::combo:
      return GM::Ofis_Combobonus;
    case K::regen:
      return GM::Ofis_Regenbonus;
    case K::kazanc:
      return GM::Ofis_Kazancbonus;
  }
  // Reached only for a value outside the six kinds. The tests expect totals of 0 or more, so -1
  // fails their comparison instead of passing as an empty total.
  return -1;
}

// Each test gets a new fixture and must call Boot first: the other helpers use the running game or
// its world. Open then has to come before any tap on a row or the button.
class OfficeTest : public ::testing::Test {
 protected:
  // `change` runs after the station key is set, so a test can add to the save or override that key
  // before the shop opens.
  void Boot(const std::function<void(engine::SaveStore&)>& change = {}) {
    game = std::make_unique<TestGame>();
    game->LaunchToShopWith([&](engine::SaveStore& s) {
      s.Set("EklentiKuruldu0", true);
      if (change) change(s);
    });
    game->Advance(1.5);  // the office has summed its pieces
  }
  OfisAlani& office() { return *engine::TheWorld().FindObjectOfType<OfisAlani>(true); }
  OfisEsya& piece(int i) { return *office().esyalar->GetChild(i)->GetComponent<OfisEsya>(); }
  K KindOf(int i) { return game->content().office.pieces[static_cast<std::size_t>(i)].kind; }
  // A failed ASSERT here leaves only this helper; the calling test carries on with its next line.
  void Open() {
    ASSERT_TRUE(game->TapWorld(*office().gameObject()));
    ASSERT_TRUE(game->RunUntil([] { return Shown("OfisAlan"); }, 1, "the office page"));
    game->Advance(0.1);
  }
  // The tapped row stays selected afterwards, so further taps on the button upgrade the same
  // piece.
  void Buy(int i) {
    ASSERT_TRUE(game->Tap(Row(i)));
    ASSERT_TRUE(game->Tap(kButton));
  }
  // The piece's one stage shown.
  int StageShown(int i) {
    // -1 means that no stage is active and -2 that several are, so neither result can be mistaken
    // for a child index.
    int shown = -1;
    for (int k = 0; k < piece(i).gameObject()->childCount(); ++k)
      if (piece(i).gameObject()->GetChild(k)->activeSelf()) shown = shown == -1 ? k : -2;
    return shown;
  }

  std::unique_ptr<TestGame> game;
};

// The save holds exactly the price of piece 5, 2·5 + 3 = 13, so the buy must succeed at the
// boundary and leave 0.
TEST_F(OfficeTest, ATapOnTheOfficeOpensItsPageAndPieceFiveBuysForThirteenCrystals) {
  Boot([](engine::SaveStore& s) { s.Set("CRYSTAL", 13); });
  Open();
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(CameraHandler::BolgeTiklandi);
  const engine::Vec3 focus =
      office().gameObject()->GetChild(0)->GetChild(0)->transform().position();
  EXPECT_EQ(CameraHandler::_OdakNoktasi, focus);
  EXPECT_EQ(Text(kPage + "Title"), "OFFICE SPACE");
  // Piece 0 is selected when the page shows.
  EXPECT_EQ(Text(kPage + "Detail/Name"), "Big Sofa");
  EXPECT_EQ(Text(kButton + "/Text"), "Buy");
  EXPECT_EQ(Text(kButton + "/Price"), "<sprite=1>3");
  // A piece not yet bought gives nothing, although level 0 is worth 5% once it is bought.
  EXPECT_EQ(Text(kPage + "Detail/Bonus"), "0%");
  EXPECT_EQ(Text(kPage + "Detail/PerLevel"), "+5%");

  ASSERT_TRUE(game->Tap(Row(5)));
  EXPECT_EQ(Text(kPage + "Detail/Name"), "Plant");
  EXPECT_EQ(Text(kButton + "/Price"), "<sprite=1>13");
  EXPECT_TRUE(Shown(Row(5) + "/CanUpgrade"));
  EXPECT_FALSE(Shown(Row(5) + "/Level"));
  EXPECT_EQ(StageShown(5), 0);
  // The total is compared as a difference, because pieces of the same kind share it.
  const float before = Total(KindOf(5));
  ASSERT_TRUE(game->Tap(kButton));
  EXPECT_EQ(GM::Crystal, 0);
  EXPECT_TRUE(piece(5).esyaacik);
  EXPECT_EQ(piece(5).Levelesya, 0);
  // The crystals and the buy are in the save file together.
  EXPECT_EQ(engine::SaveFile().Load<int>("CRYSTAL"), 0);
  EXPECT_TRUE(engine::SaveFile().Load<bool>("EsyaAlinmis5"));
  // Buying writes only the bought key; the level key appears with an upgrade.
  EXPECT_FALSE(engine::SaveFile().Exists("EsyaLevel5"));
  EXPECT_EQ(Total(KindOf(5)), before + 5);
  EXPECT_EQ(Text(kPage + "Detail/Bonus"), "5%");
  EXPECT_EQ(Text(kButton + "/Text"), "Upgrade");
  EXPECT_TRUE(Shown(Row(5) + "/Level"));
  EXPECT_EQ(Text(Row(5) + "/Level/Text"), "0");
  EXPECT_EQ(StageShown(5), 1);

  ASSERT_TRUE(game->Tap(kPage + "CloseButton"));
  game->Advance(0.2);
  EXPECT_FALSE(Shown("OfisAlan"));
  EXPECT_FALSE(GM::PageAcildi);
  EXPECT_FALSE(CameraHandler::BolgeTiklandi);
}

TEST_F(OfficeTest, TwoPiecesOfOneKindAddUpAndAPieceStopsAtItsHighestLevel) {
  Boot([](engine::SaveStore& s) { s.Set("CRYSTAL", 100000); });
  // Pieces 3 and 7 give attack, pieces 1 and 5 regeneration.
  ASSERT_EQ(KindOf(3), KindOf(7));
  ASSERT_EQ(KindOf(1), KindOf(5));
  Open();
  Buy(3);
  Buy(7);
  EXPECT_EQ(GM::Ofis_Strbonus, 10);
  // Piece 1 (highest level 4): bought and upgraded four times gives 25 %, and shows its last
  // stage from level 3 on.
  ASSERT_EQ(piece(1).maxLevel, 4);
  Buy(1);
  // The stage is level + 1, held at the highest level of 4: levels 1 to 4 give 2, 3, 4 and 4, and
  // stage 0 is the unbought piece.
  const int stages[] = {2, 3, 4, 4};
  for (int level = 1; level <= 4; ++level) {
    // Crystals and price are read before the tap, since the upgrade changes both.
    const int crystals = GM::Crystal;
    const int price = piece(1).CrystalFiyat();
    ASSERT_TRUE(game->Tap(kButton)) << level;
    EXPECT_EQ(piece(1).Levelesya, level);
    EXPECT_EQ(GM::Crystal, crystals - price);
    EXPECT_EQ(engine::SaveFile().Load<int>("EsyaLevel1"), level);
    EXPECT_EQ(StageShown(1), stages[level - 1]) << level;
  }
  EXPECT_EQ(GM::Ofis_Regenbonus, 25);
  EXPECT_EQ(Text(kPage + "Detail/Bonus"), "25%");
  EXPECT_FALSE(Shown(kButton)) << "no button at the highest level";
  EXPECT_FALSE(Shown(Row(1) + "/CanUpgrade"));
  const int crystals = GM::Crystal;
  // With the button hidden, the method is called directly to show that it holds the limit itself
  // and takes no crystals.
  piece(1).EsyaUpgrade();
  EXPECT_EQ(piece(1).Levelesya, 4);
  EXPECT_EQ(GM::Crystal, crystals);
}

TEST_F(OfficeTest, TooFewCrystalsOpenTheResourcesShortPopUpAndBuyNothing) {
  // One crystal short of the price of piece 7, 2·7 + 3 = 17.
  Boot([](engine::SaveStore& s) { s.Set("CRYSTAL", 16); });
  Open();
  ASSERT_TRUE(game->Tap(Row(7)));
  EXPECT_EQ(Text(kButton + "/Price"), "<sprite=1>17");
  EXPECT_FALSE(Shown(Row(7) + "/CanUpgrade"));
  ASSERT_TRUE(game->Tap(kButton));
  PageReferences* pages = engine::TheWorld().FindObjectOfType<PageReferences>();
  EXPECT_TRUE(pages->KaynakYok->activeSelf());
  EXPECT_EQ(GM::Crystal, 16);
  EXPECT_FALSE(piece(7).esyaacik);
  EXPECT_FALSE(engine::SaveFile().Exists("EsyaAlinmis7"));
}

TEST_F(OfficeTest, TheTotalsComeFromTheSavedPiecesAndALevelBeyondTheHighestIsHeldThere) {
  Boot([](engine::SaveStore& s) {
    s.Set("EsyaAlinmis0", true);
    s.Set("EsyaLevel0", 2);
    s.Set("EsyaAlinmis3", true);
    s.Set("EsyaLevel3", 99);
    s.Set("EsyaLevel4", 3);  // a level without the bought key: not bought
  });
  // Level 2 gives 5 · (2 + 1) = 15. The exact match also requires that piece 3, the other bought
  // one, is of a different kind.
  EXPECT_EQ(Total(KindOf(0)), 15);
  EXPECT_EQ(piece(3).Levelesya, piece(3).maxLevel);
  EXPECT_EQ(Total(KindOf(3)), 5.f * (piece(3).maxLevel + 1));
  EXPECT_FALSE(piece(4).esyaacik);
  EXPECT_EQ(Total(KindOf(4)), 0);
  for (int i : {1, 2, 5, 6, 7}) {
    EXPECT_FALSE(piece(i).esyaacik) << "a missing key reads as not bought";
    EXPECT_EQ(piece(i).Levelesya, 0);
    EXPECT_EQ(StageShown(i), 0);
  }
  // Level 2 shows stage 2 + 1 = 3.
  EXPECT_EQ(StageShown(0), 3);
}

}  // namespace
