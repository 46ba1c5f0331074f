/*
 * Connects the commander and equipment pages to their components: Karts and Kiyafet each add the
 * page component to the root element, then tie elements to its fields and clicks to its methods by
 * path. Repeated parts go through helpers that accept a path from the page root, or an empty path
 * for a fresh copy with its own binder. Components may be null, in which case the same paths are
 * bound with no owner. In Kiyafet a slot's list must be made before its worn tile, which keeps a
 * pointer to it.
 */
#include "scenes/CollectionPageBindings.h"

#include <cmath>
#include <string>

#include "collection/KartUi.h"
#include "collection/KartlarGenelUi.h"
#include "collection/KiyafetlerGenelUi.h"
#include "collection/itemUi.h"
#include "collection/itemlerContent.h"
#include "collection/kart.h"
#include "collection/kartlar.h"
#include "core/FalseDestroyLater.h"
#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "scenes/CardContent.h"
#include "scenes/EquipmentContent.h"

namespace collection_pages {

namespace {

using engine::Object;

// `child` below the element at `at` ("" is the binder's root).
std::string At(const std::string& at, const char* child) {
  // For example, "Panel/Grid/Content/Tile0" and "Back" give "Panel/Grid/Content/Tile0/Back", while
  // an empty path gives "Back" with no slash in front.
  return at.empty() ? child : at + "/" + child;
}

// The resources-missing panel shows for this long.
constexpr float kShortShows = 1.5f;

// ---- Commander page ----

KartUi* CardTile(PageBinder& b, const std::string& at, kart* card, KartlarGenelUi* page,
                 const CardContent* content) {
  // Each call adds a new KartUi to the element, so a built tile should pass through here once.
  // With no object the tile stays null and the bindings below only name their paths.
  Object* o = b.Element(at);
  auto* tile = o ? o->AddComponent<KartUi>() : nullptr;
  if (tile) {
    tile->_kart = card;
    tile->_kartlargenel = page;
    if (content) tile->cardbacks = content->cardBacks;
  }
  using T = KartUi;
  b.Bind(at, Field(tile, &T::_tile));
  b.Bind(At(at, "Back"), Field(tile, &T::_back));
  b.Bind(At(at, "Portrait"), Field(tile, &T::_portrait));
  b.Bind(At(at, "Level"), Field(tile, &T::_level));
  b.Bind(At(at, "Name"), Field(tile, &T::_title));
  b.Bind(At(at, "Bonus"), Field(tile, &T::_bonus));
  b.Bind(At(at, "BonusIcon"), Field(tile, &T::_bonusicon));
  b.Bind(At(at, "Copies"), Field(tile, &T::_copies));
  // The lock's first child is put back in place each time the tile shows.
  b.Bind(At(at, "Lock"), Field(tile, &T::_lock));
  b.Element(At(at, "Lock/Icon"));
  b.Bind(At(at, "Upgradable"), Field(tile, &T::_upgradelenebilir));
  // The click is bound to the tile's own element, not to a button inside it. The handler keeps the
  // raw pointer, so the component has to be alive when the click comes.
  b.OnClick(at, [tile] { tile->OpenUpgrade(); });
  return tile;
}

// One tile per card, in card order: the authored first tile and copies of it after it.
void CardTiles(PageBinder& b, const PageTargets& t, KartlarGenelUi* page) {
  const std::string grid = "Panel/Grid";
  const std::string first = grid + "/Content/Tile0";
  b.Part<engine::ScrollView>(grid);
  auto* layout = b.Part<engine::LayoutGroup>(grid + "/Content");
  const engine::PageElement* tile = b.Definition(first);
  Object* parent = b.Element(grid + "/Content");
  Object* cards = t.cards ? t.cards->gameObject() : nullptr;
  // With no card collection the count is 1, so the authored tile is still bound, with a null card.
  const int count = cards ? cards->childCount() : 1;
  for (int i = 0; i < count; ++i) {
    kart* card = cards ? cards->GetChild(i)->GetComponent<kart>() : nullptr;
    // The first card uses the authored tile. Outside a build no copies are made, so every pass
    // goes to that same tile.
    if (i == 0 || !b.building()) {
      CardTile(b, first, card, page, t.cardContent);
      continue;
    }
    // Copies are built from the definition, so nothing CardTile added to the first tile comes
    // along and each copy gets its own component. The id follows the card's index: the third card
    // is Tile2.
    engine::PageFile copy{b.file(), *tile};
    copy.root.id = "Tile" + std::to_string(i);
    Object* o = engine::BuildPage(parent->world(), copy, parent);
    PageBinder tb(copy, o);
    CardTile(tb, "", card, page, t.cardContent);
  }
  // The content's height depends on how many cards there are, which the page file does not know,
  // so it is worked out here.
  if (layout && parent) {
    // At least one column, since the next line divides by it.
    const int columns = std::max(layout->columns, 1);
    // Rounds up so that a part-filled last row counts: 10 cards in 4 columns give 13 / 4, which is
    // 3 rows, and 8 cards give 11 / 4, which is 2.
    const int rows = (count + columns - 1) / columns;
    // Each row is charged one spacing, the last one included. With padding of 10 above and below,
    // cells 200 high and spacing of 20, 3 rows come to 20 + 3 * 220 = 680.
    parent->GetComponent<engine::RectTransform>()->sizeDelta.y =
        layout->padding.top + layout->padding.bottom +
        static_cast<float>(rows) * (layout->cellSize.y + layout->gridSpacing.y);
  }
}

// ---- Equipment page ----

enum class TileUse { Worn, List, Fodder };

// Makes one piece tile for any of the three uses. Worn only sets a flag on the component; Fodder
// also binds a "Selected" marker and sends the click to itemSecildiDestroy, where the other two
// call itemTiklandi. The list may be null, but a worn tile is given its slot's list as well.
itemUi* ItemTile(PageBinder& b, const std::string& at, KiyafetlerGenelUi* page,
                 itemlerContent* list, TileUse use) {
  Object* o = b.Element(at);
  auto* tile = o ? o->AddComponent<itemUi>() : nullptr;
  if (tile) {
    tile->_genel = page;
    tile->_content = list;
    tile->contentElleGiriliyor = use == TileUse::Worn;
  }
  b.Bind(At(at, "Frame"), Field(tile, &itemUi::_frame));
  b.Bind(At(at, "Icon"), Field(tile, &itemUi::_icon));
  b.Bind(At(at, "Quality"), Field(tile, &itemUi::_kalite));
  b.Bind(At(at, "Level"), Field(tile, &itemUi::_level));
  if (use == TileUse::Fodder) {
    b.Bind(At(at, "Selected"), Field(tile, &itemUi::_ChoosenVarsa));
    b.OnClick(at, [tile] { tile->itemSecildiDestroy(); });
  } else {
    b.OnClick(at, [tile] { tile->itemTiklandi(); });
  }
  return tile;
}

// A list of pieces: its tiles, the "wearing" marker, the quality frames, and how it makes more
// tiles, copies of its second tile.
itemlerContent* PieceList(PageBinder& b, const std::string& at, const PageTargets& t,
                          KiyafetlerGenelUi* page, int slot, TileUse use) {
  Object* o = b.Element(at);
  auto* list = o ? o->AddComponent<itemlerContent>() : nullptr;
  if (list) {
    // The slot lists pass 0, 1 and 2 here; the upgrade page's list passes 0.
    list->ListNum = slot;
    list->gelistircontent = use == TileUse::Fodder;
    if (t.equipment) {
      list->_itemTypeimages = t.equipment->frames;
      list->_BuyukitemTypeimages = t.equipment->bigFrames;
    }
  }
  b.Bind(at, Field(list, &itemlerContent::_scroll));
  b.Bind(At(at, "Content"), Field(list, &itemlerContent::_contentUi));
  b.Bind(At(at, "Wearing"), Field(list, &itemlerContent::_giyiliyorUiimage));
  b.Bind(At(at, "Wearing/Text"), Field(list, &itemlerContent::_giyiliyortext));
  // Both authored tiles become working tiles of the list; the second one's definition also serves
  // as the pattern for later ones.
  ItemTile(b, At(at, "Content/Tile0"), page, list, use);
  ItemTile(b, At(at, "Content/Tile1"), page, list, use);
  const engine::PageElement* second = b.Definition(At(at, "Content/Tile1"));
  if (list && second) {
    // The lambda is kept in the list and can run after this binder is gone, so it holds the tile's
    // page file by value instead of referring to `b` or `second`. The page and list are raw
    // pointers and must outlive it.
    list->_tileTemplate = [tile = engine::PageFile{b.file(), *second}, page, list,
                           use](Object* parent) -> itemUi* {
      // The captured file is const inside the lambda and is the pattern for every later tile, so
      // the id is changed on a fresh copy.
      engine::PageFile copy = tile;
      // The id is the child count before the new tile is added: after Tile0 and Tile1 the next is
      // Tile2. This holds while the parent's children are just the tiles, numbered without gaps.
      copy.root.id = "Tile" + std::to_string(parent->childCount());
      Object* made = engine::BuildPage(parent->world(), copy, parent);
      // The new tile is the root of its own binder, hence the empty path in the next call.
      PageBinder tb(copy, made);
      return ItemTile(tb, "", page, list, use);
    };
  }
  return list;
}

}  // namespace

// Adds the commander page's component before anything else, because the tiles and all click
// handlers need its pointer.
void Karts(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  auto* ui = root ? root->AddComponent<KartlarGenelUi>() : nullptr;
  using U = KartlarGenelUi;
  if (ui) {
    ui->_pageRef = t.pages;
    if (t.cardContent) ui->OperasyonUpgradeGereksinim = t.cardContent->operationLevelCaps;
  }
  // The root element is also recorded in the shared page references, besides the component's own
  // pointer to them.
  b.Bind("", Field(t.pages, &PageReferences::Karts));
  b.Bind("Panel/Title", Field(ui, &U::_title));
  b.Bind("Panel/Subtitle", Field(ui, &U::_subtitle));
  b.OnClick("Panel/CloseButton", [ui] { ui->CloseKarts(); });
  b.Bind("Panel/Badges/Value", Field(ui, &U::_rozetcoin));
  b.Bind("Panel/Advert/Title", Field(ui, &U::_reklamtitle));
  b.Bind("Panel/Advert/Subtitle", Field(ui, &U::_reklamsubtitle));
  b.Bind("Panel/Advert/MarketButton/Text", Field(ui, &U::_markettext));
  b.OnClick("Panel/Advert/MarketButton", [ui] { ui->OpenMarket(); });
  CardTiles(b, t, ui);

  const std::string d = "Panel/Detail";
  const std::string w = d + "/Window";
  b.Bind(d, Field(ui, &U::_secilenPanel));
  b.Bind(w + "/Rarity", Field(ui, &U::_kalitecolor));
  b.Bind(w + "/Rarity/Portrait", Field(ui, &U::_icon));
  b.Bind(w + "/Name", Field(ui, &U::_name));
  b.Bind(w + "/Level", Field(ui, &U::_level));
  b.OnClick(w + "/CloseButton", [ui] { ui->CloseSecilen(); });
  // The two arrays run in step: tab 0 goes with Commander and tab 1 with Operation, and the same
  // number is passed to OpenTab.
  const char* tabs[] = {"/Tabs/CommanderTab", "/Tabs/OperationTab"};
  const char* contents[] = {"/Commander", "/Operation"};
  for (std::size_t i = 0; i < 2; ++i) {
    b.Bind(w + tabs[i], Field(ui, &U::_tabbtns, i));
    b.Bind(w + tabs[i] + "/Text", Field(ui, &U::_tabtexts, i));
    b.Bind(w + contents[i], Field(ui, &U::_tabcontents, i));
    // Each handler captures its own int copy, so the tab number stays fixed after the loop ends.
    const int tab = static_cast<int>(i);
    b.OnClick(w + tabs[i], [ui, tab] { ui->OpenTab(tab); });
  }
  b.Bind(w + "/Tabs/OperationTab/RozetInfo", Field(ui, &U::_rozetinfo));

  const std::string c = w + "/Commander";
  b.Bind(c + "/FeatureCaption", Field(ui, &U::_ozelliktext));
  b.Bind(c + "/BonusIcon", Field(ui, &U::_bonusicon));
  b.Bind(c + "/Description", Field(ui, &U::_ozellik));
  b.Bind(c + "/Current", Field(ui, &U::_suankiBonus));
  b.Bind(c + "/Next", Field(ui, &U::_sonrakiBonus));
  // Copies and Coins each feed two fields of the page component, so a renamed element has to be
  // changed in both lines of its pair.
  b.Bind(c + "/Copies", Field(ui, &U::_kartsayisi));
  b.Bind(c + "/Copies", Field(ui, &U::_kartsayisiyetersiz));
  b.Bind(c + "/Coins", Field(ui, &U::_mcoin));
  b.Bind(c + "/Coins", Field(ui, &U::_mcoinyetersiz));
  // The same element serves as button and as image, through separate fields.
  b.Bind(c + "/UpgradeButton", Field(ui, &U::_upgradebtn));
  b.Bind(c + "/UpgradeButton", Field(ui, &U::_upgradebtnimage));
  b.Bind(c + "/UpgradeButton/Text", Field(ui, &U::_upgradetext));
  b.Bind(c + "/UpgradeButton/Effect", Field(ui, &U::_mcoinupgeff));
  b.OnClick(c + "/UpgradeButton", [ui] { ui->UpgradeKart(); });

  const std::string o = w + "/Operation";
  b.Bind(o + "/Level", Field(ui, &U::_operasyonlevel));
  // The order sets the index shared by captions, values and gains, so Stun is 2 in all three. The
  // array takes its size from kStats: extra names do not compile, and a larger kStats needs more
  // names here.
  const char* stats[U::kStats] = {"Str", "Hp", "Stun", "Combo", "Regen"};
  for (std::size_t i = 0; i < U::kStats; ++i) {
    const std::string row = o + "/Stats/" + stats[i];
    b.Bind(row + "/Caption", Field(ui, &U::_statcaptions, i));
    b.Bind(row + "/Value", Field(ui, &U::_statvalues, i));
    b.Bind(row + "/Gain", Field(ui, &U::_statgains, i));
  }
  b.Bind(o + "/BadgeCost", Field(ui, &U::_rozetfiyat));
  b.Bind(o + "/UpgradeButton", Field(ui, &U::_operasyonbtn));
  b.Bind(o + "/UpgradeButton/Text", Field(ui, &U::_operasyonupgradetext));
  b.Bind(o + "/UpgradeButton/Effect", Field(ui, &U::_operasyonupgeff));
  b.OnClick(o + "/UpgradeButton", [ui] { ui->UpgradeOperation(); });

  b.Bind(w + "/KaynakYokMini", Field(ui, &U::_kaynakyokmini));
  b.Bind(w + "/KaynakYokMini/Text", Field(ui, &U::_kaynakyoktext));
  // The showing time comes from a component added in code, not from a bound field, so this step
  // needs a real object.
  if (Object* panel = b.Element(w + "/KaynakYokMini")) {
    auto* hide = panel->AddComponent<FalseDestroyLater>();
    hide->falseit = true;
    hide->second = kShortShows;
  }
}

// Adds the equipment page's component first, since the lists, tiles and handlers below all hold
// its pointer.
void Kiyafet(PageBinder& b, const PageTargets& t) {
  Object* root = b.Element("");
  auto* ui = root ? root->AddComponent<KiyafetlerGenelUi>() : nullptr;
  using U = KiyafetlerGenelUi;
  if (ui) ui->_pageRef = t.pages;
  b.Bind("", Field(t.pages, &PageReferences::Kiyafet));
  b.Bind("Panel/Title", Field(ui, &U::_title));
  b.OnClick("Panel/CloseButton", [ui] { ui->CloseKiyafet(); });
  b.Bind("Panel/TotalButton/Value", Field(ui, &U::_toplamkazanc));
  b.OnClick("Panel/TotalButton", [ui] { ui->OpenProfitArea(); });

  const char* slots[] = {"Head", "Body", "Hand"};
  // One index ties together a slot's tab, list and worn tile: Body is 1 for OpenList, for the
  // list's ListNum and for Ustitemler. Reordering the names would pair tabs with other slots'
  // pieces.
  for (std::size_t s = 0; s < 3; ++s) {
    const int slot = static_cast<int>(s);
    const std::string tab = std::string("Panel/Tabs/") + slots[s] + "Tab";
    b.Bind(tab + "/Indicator", Field(ui, &U::btnSecilenGosterge, s));
    b.Bind(tab + "/Icon", Field(ui, &U::btnicons, s));
    b.OnClick(tab, [ui, slot] { ui->OpenList(slot); });
    const std::string list = std::string("Panel/Lists/") + slots[s];
    b.Bind(list, Field(ui, &U::Lists, s));
    itemlerContent* content = PieceList(b, list, t, ui, slot, TileUse::List);
    // The worn piece's tile at the top takes its frames from its slot's list.
    itemUi* worn =
        ItemTile(b, std::string("Panel/Worn/") + slots[s] + "/Tile", ui, content, TileUse::Worn);
    if (ui) ui->Ustitemler[s] = worn;
  }

  const std::string w = "Panel/Detail/Window";
  b.Bind("Panel/Detail", Field(ui, &U::_oneCikan));
  b.Bind(w + "/Frame", Field(ui, &U::_oneCikanFrame));
  b.Bind(w + "/Frame/Icon", Field(ui, &U::_oneCikanIcon));
  b.Bind(w + "/Level", Field(ui, &U::_oneCikanLevel));
  b.Bind(w + "/Title", Field(ui, &U::_oneCikanTitle));
  b.Bind(w + "/Profit", Field(ui, &U::_oneCikanProfit));
  // The page numbers its features from 1 and the field from 0, so Feature1 is index 0.
  b.Bind(w + "/Feature1", Field(ui, &U::_oneCikanOzellikler, 0));
  b.Bind(w + "/Feature2", Field(ui, &U::_oneCikanOzellikler, 1));
  b.Bind(w + "/UpgradeButton/Text", Field(ui, &U::_oneCikanUpgradeText));
  b.OnClick(w + "/UpgradeButton", [ui] { ui->UpgradeTiklandi(); });
  // Index 0 is the wear button and index 1 the take-off button; both arrive in the same field.
  b.Bind(w + "/WearButton", Field(ui, &U::_OneCikanGiyCikanBtns, 0));
  b.OnClick(w + "/WearButton", [ui] { ui->itemGiy(); });
  b.Bind(w + "/TakeOffButton", Field(ui, &U::_OneCikanGiyCikanBtns, 1));
  b.OnClick(w + "/TakeOffButton", [ui] { ui->itemCikar(); });
  b.OnClick(w + "/CloseButton", [ui] { ui->CloseOneCikan(); });

  const std::string u = "Panel/UpgradePage/Window";
  b.Bind("Panel/UpgradePage", Field(ui, &U::_UpgradePage));
  b.Bind(u + "/Title", Field(ui, &U::_upgTitle));
  b.OnClick(u + "/CloseButton", [ui] { ui->CloseUpgradePage(); });
  b.Bind(u + "/Piece", Field(ui, &U::_upgFrame));
  b.Bind(u + "/Piece/Icon", Field(ui, &U::_upgIcon));
  b.Bind(u + "/Piece/Level", Field(ui, &U::_upgLevel));
  b.Bind(u + "/Quality", Field(ui, &U::_upgKalite));
  b.Bind(u + "/PreviewLevel", Field(ui, &U::_upgOnizlemeLevel));
  b.Bind(u + "/LevelDiff", Field(ui, &U::_upgLevelFark));
  b.Bind(u + "/PreviewProfit", Field(ui, &U::_upgOnizlemeProfit));
  b.Bind(u + "/ProfitDiff", Field(ui, &U::_upgProfitFark));
  b.Bind(u + "/Bar", Field(ui, &U::_upgSlider));
  b.Bind(u + "/Count", Field(ui, &U::_upgSecilen));
  // The pieces to fuse use the same list code as the slots, but with Fodder tiles, whose click
  // selects a piece instead of opening it. The page component keeps the list so that it can reach
  // it later.
  itemlerContent* fodder = PieceList(b, u + "/List", t, ui, 0, TileUse::Fodder);
  if (ui) ui->_UpgradePageContent = fodder;
  b.Bind(u + "/FuseButton", Field(ui, &U::_upgButton));
  b.Bind(u + "/FuseButton/Text", Field(ui, &U::_upgButtonText));
  b.OnClick(u + "/FuseButton", [ui] { ui->Upgradeitem(); });

  const std::string p = "Panel/ProfitArea/Window";
  b.Bind("Panel/ProfitArea", Field(ui, &U::_profitArea));
  b.Bind(p + "/Title", Field(ui, &U::_profitTitle));
  b.Bind(p + "/Subtitle", Field(ui, &U::_profitSubtitle));
  b.Bind(p + "/Total", Field(ui, &U::_profitToplam));
  // Lines count from Line0, so the page file needs one for each index below kBonusLines.
  for (std::size_t i = 0; i < U::kBonusLines; ++i)
    b.Bind(p + "/Lines/Line" + std::to_string(i), Field(ui, &U::_ozelliklerAll, i));
  b.OnClick(p + "/CloseButton", [ui] { ui->CloseProfitArea(); });
}

}  // namespace collection_pages
