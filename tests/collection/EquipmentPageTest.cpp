/*
 * Plays the equipment page on the booted shop: each test edits a save, opens the page from the
 * bottom bar, taps controls by their canvas path and compares texts and visibility with the live
 * pieces. The save is input and output at once, since owned levels and the worn number are read at
 * launch and written again by wearing and fusing. TileOf turns a piece into the path of its tile,
 * so the tests need no tile names. Expected profits come from the pieces or from item_formulas,
 * not from fixed numbers.
 */
#include <string>

#include "collection/KiyafetlerGenelUi.h"
#include "collection/item.h"
#include "collection/itemUi.h"
#include "collection/itemler.h"
#include "collection/itemlerContent.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "events/ChallangeEventManager.h"
#include "tests/collection/CollectionPageRig.h"
#include "tests/support/PageFit.h"

namespace {

using GM = GameManager;
using page_canvas::Element;
using page_canvas::Shown;
using page_canvas::Text;
using page_canvas::Usable;

// These strings are built from each other at program start, in the order they stand in, so a path
// must come after the one it extends: kFodder needs kUpgrade, which needs kPage.
const std::string kPage = "Kiyafet";
const std::string kHeads = kPage + "/Panel/Lists/Head/Content";
const std::string kDetail = kPage + "/Panel/Detail/Window";
const std::string kUpgrade = kPage + "/Panel/UpgradePage/Window";
const std::string kFodder = kUpgrade + "/List/Content";

// Head pieces of the shipped equipment, by their number.
constexpr int kCommonCap = 0, kCommonHelmet = 1, kRareCap = 2, kLegendCap = 6, kHeadScrap = 24;

// Level and experience are saved under slot name plus piece number: Owns(s, "Kafa", 2, 1) writes
// itemLevelKafa2 = 1 and itemLevelExpKafa2 = 0. Call it inside Boot's callback, because the pieces
// take their levels from the save when the shop starts.
void Owns(engine::SaveStore& s, const char* slot, int piece, int level, float exp = 0) {
  s.Set(std::string("itemLevel") + slot + std::to_string(piece), level);
  s.Set(std::string("itemLevelExp") + slot + std::to_string(piece), exp);
}
// The child index under "itemler" is the number that ends the save keys and that GiyilenKafa
// holds. The lookup runs anew on each call, so it also works after a relaunch; a missing object or
// index is not checked for.
item& Piece(int n) {
  return *engine::Find("itemler")->GetChild(n)->GetComponent<item>();
}
// The tile of the head list that shows `piece`, by its id.
std::string TileOf(const std::string& list, const item& piece) {
  engine::Object* content = Element(list);
  for (int i = 0; content && i < content->childCount(); ++i) {
    const auto* tile = content->GetChild(i)->GetComponent<itemUi>();
    // A tile that still points at its piece but was switched off counts as not listed. Tests
    // compare with the placeholder path below to prove that a piece is absent.
    if (tile && tile->_itemim.get() == &piece && tile->gameObject()->activeSelf())
      return list + "/" + tile->gameObject()->name();
  }
  return list + "/<no tile for the piece>";
}
// Needs a list that exists and has a child. The path names whichever tile is first now, so ask
// again after a change that may reorder the list.
std::string FirstTile(const std::string& list) {
  return list + "/" + Element(list)->GetChild(0)->name();
}

class EquipmentPageTest : public CollectionPageRig {};

TEST_F(EquipmentPageTest, TheBottomBarOpensTheWornPiecesAndTheHeadListWithTheWornPieceFirst) {
  // The rare cap is worn while a better, legendary one is owned: sorting by quality alone would
  // put the legendary tile first and fail the checks below.
  Boot([](engine::SaveStore& s) {
    Owns(s, "Kafa", kCommonCap, 2);
    Owns(s, "Kafa", kRareCap, 1);
    Owns(s, "Kafa", kLegendCap, 1);
    Owns(s, "Kafa", kHeadScrap, 1);
    s.Set("GiyilenKafa", kRareCap);
  });
  Open("EquipmentButton", kPage);
  EXPECT_TRUE(GM::PageAcildi);
  EXPECT_TRUE(PageReferences::tamsayfa);
  EXPECT_EQ(Text(kPage + "/Panel/Title"), "Store Equipments");
  const item& rare = Piece(kRareCap);
  EXPECT_EQ(Text(kPage + "/Panel/TotalButton/Value"),
            "+" + engine::FormatFixed(rare.Profit(), 1) + "%");
  EXPECT_TRUE(Shown(kPage + "/Panel/Worn/Head/Tile"));
  EXPECT_EQ(Text(kPage + "/Panel/Worn/Head/Tile/Quality"), "Rare");
  EXPECT_FALSE(Shown(kPage + "/Panel/Worn/Body/Tile")) << "nothing worn on the body";
  EXPECT_TRUE(Shown(kPage + "/Panel/Tabs/HeadTab/Indicator"));
  EXPECT_FALSE(Shown(kPage + "/Panel/Lists/Body"));

  // Worn first with its marker, then by quality; the scrap piece is not listed.
  EXPECT_EQ(Element(FirstTile(kHeads))->GetComponent<itemUi>()->_itemim.get(), &rare);
  EXPECT_TRUE(Shown(FirstTile(kHeads) + "/Wearing"));
  EXPECT_EQ(Text(FirstTile(kHeads) + "/Wearing/Text"), "Wearing");
  EXPECT_EQ(Element(kHeads + "/" + Element(kHeads)->GetChild(1)->name())
                ->GetComponent<itemUi>()
                ->_itemim.get(),
            &Piece(kLegendCap));
  EXPECT_EQ(TileOf(kHeads, Piece(kHeadScrap)), kHeads + "/<no tile for the piece>");
  // The height follows the slot's owned pieces, not the tiles shown: 285 + 71.25 x 4 = 570,
  // although three tiles are listed.
  EXPECT_EQ(Element(kHeads)->GetComponent<engine::RectTransform>()->sizeDelta.y, 285 + 71.25f * 4)
      << "four head pieces owned, scrap included";
  const auto* frame =
      Element(TileOf(kHeads, Piece(kLegendCap)) + "/Frame")->GetComponent<engine::Image>();
  EXPECT_EQ(frame->color, game->content().equipment.frames[3].color);
  ExpectButtonsForAFinger(kPage);

  ASSERT_TRUE(Tap(kPage + "/Panel/Tabs/BodyTab"));
  EXPECT_TRUE(Shown(kPage + "/Panel/Lists/Body"));
  EXPECT_FALSE(Shown(kPage + "/Panel/Lists/Head"));
  EXPECT_TRUE(Shown(kPage + "/Panel/Tabs/BodyTab/Indicator"));
  ASSERT_TRUE(Tap(kPage + "/Panel/CloseButton"));
  EXPECT_FALSE(Shown(kPage));
  EXPECT_FALSE(GM::PageAcildi);
}

TEST_F(EquipmentPageTest, WearingFromTheDetailSwapsTheSlotAndRaisesTheSaleValue) {
  Boot([](engine::SaveStore& s) {
    Owns(s, "Kafa", kCommonCap, 3);
    Owns(s, "Kafa", kLegendCap, 1);
  });
  Open("EquipmentButton", kPage);
  // Taken while nothing is worn, so it is the sale value without equipment; later checks multiply
  // it and the last one expects it back.
  const double plain = GM::GenelKazancEkliProfit(100);
  item& cap = Piece(kCommonCap);
  ASSERT_TRUE(Tap(TileOf(kHeads, cap)));
  ASSERT_TRUE(Shown(kDetail));
  EXPECT_EQ(Text(kDetail + "/Title"), "<color=#6A6A6A>Common</color>");
  EXPECT_EQ(Text(kDetail + "/Level"), "3");
  EXPECT_EQ(Text(kDetail + "/Profit"),
            "+" + ShortScaleString::parseYuzde(cap.Profit(), 3, 1000000) + "% Profit");
  EXPECT_EQ(Text(kDetail + "/Feature1"),
            "Salesman Speed +" + engine::FormatGeneral(cap.TumCalisanlarKosuHiziYuzdesi) + "%");
  EXPECT_TRUE(Shown(kDetail + "/WearButton"));
  EXPECT_FALSE(Shown(kDetail + "/TakeOffButton"));
  ExpectButtonsForAFinger(kPage + "/Panel/Detail");

  ASSERT_TRUE(Tap(kDetail + "/WearButton"));
  EXPECT_TRUE(cap.giyiliyor);
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), kCommonCap);
  EXPECT_TRUE(Shown(kDetail + "/TakeOffButton"));
  EXPECT_EQ(Element(FirstTile(kHeads))->GetComponent<itemUi>()->_itemim.get(), &cap);
  EXPECT_TRUE(Shown(FirstTile(kHeads) + "/Wearing"));
  EXPECT_EQ(Text(kPage + "/Panel/Worn/Head/Tile/Level"), "3");
  EXPECT_EQ(Text(kPage + "/Panel/TotalButton/Value"),
            "+" + engine::FormatFixed(cap.Profit(), 1) + "%");
  // Profit is a percentage: 14.6 would turn a plain 100 into 114.6. It is held as a float, hence
  // the tolerance.
  EXPECT_NEAR(GM::GenelKazancEkliProfit(100), plain * (1 + cap.Profit() / 100), 1e-4);

  // The legendary piece takes the slot.
  ASSERT_TRUE(Tap(kDetail + "/CloseButton"));
  // The cap is still worn here, so wearing this piece must clear the cap's flag and overwrite the
  // saved number without a take-off in between.
  item& legend = Piece(kLegendCap);
  ASSERT_TRUE(Tap(TileOf(kHeads, legend)));
  ASSERT_TRUE(Tap(kDetail + "/WearButton"));
  EXPECT_FALSE(cap.giyiliyor);
  EXPECT_EQ(itemler::GiyilenKafalik.get(), &legend);
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), kLegendCap);
  EXPECT_EQ(Text(kPage + "/Panel/Worn/Head/Tile/Quality"), "Legendary");
  EXPECT_NEAR(GM::GenelKazancEkliProfit(100), plain * (1 + legend.Profit() / 100), 1e-4);

  ASSERT_TRUE(Tap(kDetail + "/TakeOffButton"));
  EXPECT_FALSE(itemler::GiyilenKafalik);
  // An empty slot is saved as -1 because 0 is a real piece, the common cap.
  EXPECT_EQ(save().Load<int>("GiyilenKafa"), -1);
  EXPECT_FALSE(Shown(kPage + "/Panel/Worn/Head/Tile"));
  EXPECT_FALSE(Shown(FirstTile(kHeads) + "/Wearing"));
  EXPECT_EQ(Text(kPage + "/Panel/TotalButton/Value"), "+0.0%");
  EXPECT_DOUBLE_EQ(GM::GenelKazancEkliProfit(100), plain);
}

TEST_F(EquipmentPageTest, TheFusionPreviewShowsWhatTheFuseButtonThenGivesAndAReloadKeepsIt) {
  Boot([](engine::SaveStore& s) {
    Owns(s, "Kafa", kCommonCap, 1);
    Owns(s, "Kafa", kCommonHelmet, 1);
    Owns(s, "Kafa", kRareCap, 2);
    Owns(s, "Kafa", kHeadScrap, 1);
    Owns(s, "Kafa", kLegendCap, 1);
    s.Set("GiyilenKafa", kLegendCap);
  });
  // Both tests that expect Event_EkipmanGelistir to rise turn this flag on before they fuse.
  GM::RadarEventAktif = true;
  Open("EquipmentButton", kPage);
  item& target = Piece(kCommonCap);
  ASSERT_TRUE(Tap(TileOf(kHeads, target)));
  ASSERT_TRUE(Tap(kDetail + "/UpgradeButton"));
  ASSERT_TRUE(Shown(kUpgrade));
  EXPECT_EQ(Text(kUpgrade + "/Title"), "Hat");
  EXPECT_EQ(Text(kUpgrade + "/Quality"), "common");
  EXPECT_EQ(Text(kUpgrade + "/Count"), "Select the item to upgrade nearby");
  EXPECT_FALSE(Usable(kUpgrade + "/FuseButton"));
  EXPECT_EQ(TileOf(kFodder, target), kFodder + "/<no tile for the piece>")
      << "the open piece is not its own fodder";
  const std::string scrap = TileOf(kFodder, Piece(kHeadScrap));
  EXPECT_TRUE(Shown(scrap)) << "scrap is fodder";

  // The worn piece cannot be chosen.
  ASSERT_TRUE(Tap(TileOf(kFodder, Piece(kLegendCap))));
  // The tap lands on a listed tile, yet the selection must stay empty; otherwise a fusion could
  // burn the piece its slot is using.
  EXPECT_TRUE(
      page_canvas::Element(kPage)->GetComponent<KiyafetlerGenelUi>()->Secilenitemler.empty());

  // A level-2 rare piece gives 7 and the helmet 2: 9 > 1 gives level 2 with 8, 8 > 4 gives
  // level 3 with 4, and 4 <= 9 stops.
  ASSERT_TRUE(Tap(TileOf(kFodder, Piece(kRareCap))));
  ASSERT_TRUE(Tap(TileOf(kFodder, Piece(kCommonHelmet))));
  EXPECT_TRUE(Shown(TileOf(kFodder, Piece(kRareCap)) + "/Selected"));
  EXPECT_EQ(Text(kUpgrade + "/Count"), "2 Item selected for upgrade");
  EXPECT_TRUE(Usable(kUpgrade + "/FuseButton"));
  EXPECT_EQ(Text(kUpgrade + "/PreviewLevel"), "3 Level");
  EXPECT_EQ(Text(kUpgrade + "/LevelDiff"), "+2 Level");
  // The second argument is the quality value, 1 for common, and not the quality's index, which is
  // 0.
  const float profit = item_formulas::Profit(3, 1);
  EXPECT_EQ(Text(kUpgrade + "/PreviewProfit"),
            "+" + ShortScaleString::parseYuzde(profit, 3, 1000000) + "% Profit");
  // The target is still level 1 here, so its own Profit() is the starting value. A preview that
  // already raised the target would make this difference 0.
  EXPECT_EQ(Text(kUpgrade + "/ProfitDiff"),
            "+" + ShortScaleString::parseYuzde(profit - target.Profit(), 3, 1000000) + "%");
  auto* bar = Element(kUpgrade + "/Bar")->GetComponent<engine::Slider>();
  // The bar ends at the square of the previewed level: 3 x 3 = 9.
  EXPECT_FLOAT_EQ(bar->maxValue(), 9);
  game->Advance(2);
  EXPECT_NEAR(bar->value(), 4, 0.01) << "the bar moves to the preview's experience";

  ASSERT_TRUE(Tap(kUpgrade + "/FuseButton"));
  EXPECT_EQ(target.Level, 3);
  EXPECT_FLOAT_EQ(target.Exp, 4);
  EXPECT_EQ(Piece(kRareCap).Level, 0);
  EXPECT_EQ(Piece(kCommonHelmet).Level, 0);
  EXPECT_EQ(save().Load<int>("itemLevelKafa0"), 3);
  EXPECT_EQ(save().Load<float>("itemLevelExpKafa0"), 4);
  EXPECT_EQ(save().Load<int>("itemLevelKafa2"), 0);
  // One report for each level gained: 1 to 2 and 2 to 3.
  EXPECT_EQ(ChallangeEventManager::Event_EkipmanGelistir, 2);
  EXPECT_EQ(Text(kUpgrade + "/Count"), "Select the item to upgrade nearby");
  EXPECT_EQ(TileOf(kFodder, Piece(kRareCap)), kFodder + "/<no tile for the piece>");
  ASSERT_TRUE(Tap(kUpgrade + "/CloseButton"));
  EXPECT_TRUE(Shown(kDetail));
  EXPECT_EQ(Text(kDetail + "/Level"), "3");

  game->LaunchToShop();
  game->Advance(1);
  // Piece() is asked again because `target` was taken before the relaunch. The values now come
  // from the save, which proves that the fusion wrote them.
  EXPECT_EQ(Piece(kCommonCap).Level, 3);
  EXPECT_FLOAT_EQ(Piece(kCommonCap).Exp, 4);
  EXPECT_EQ(itemler::Kafalik.size(), 3u) << "the cap, the scrap and the worn piece";
  EXPECT_EQ(itemler::GiyilenKafalik.get(), &Piece(kLegendCap));
}

TEST_F(EquipmentPageTest, TheBonusSummaryListsTheWornBonusesThatAreNotZero) {
  Boot([](engine::SaveStore& s) {
    Owns(s, "Kafa", kRareCap, 1);
    s.Set("GiyilenKafa", kRareCap);
  });
  Open("EquipmentButton", kPage);
  const item& rare = Piece(kRareCap);
  ASSERT_TRUE(Tap(kPage + "/Panel/TotalButton"));
  const std::string w = kPage + "/Panel/ProfitArea/Window";
  ASSERT_TRUE(Shown(w));
  EXPECT_EQ(Text(w + "/Title"), "Bonuses");
  EXPECT_EQ(Text(w + "/Total"), "+" + engine::FormatFixed(rare.Profit(), 1) + "% Total Earnings");
  EXPECT_EQ(Text(w + "/Lines/Line0"), "Salesman Speed <color=#FF4592>+" +
                                          engine::FormatGeneral(rare.TumCalisanlarKosuHiziYuzdesi) +
                                          "%</color>");
  EXPECT_TRUE(Shown(w + "/Lines/Line1"));
  for (int i = 2; i < 6; ++i)
    EXPECT_FALSE(Shown(w + "/Lines/Line" + std::to_string(i))) << i;
  ASSERT_TRUE(Tap(w + "/CloseButton"));
  EXPECT_FALSE(Shown(w));
}

}  // namespace
