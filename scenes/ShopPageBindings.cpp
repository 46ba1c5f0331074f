/*
 * Connects the elements of the shop page and the piggy bank page to the components in PageTargets.
 * The shop's labels and market buttons come from tables of names and element paths, which Shop
 * walks; single elements are bound one by one. Bind ties a path to a component's field, while
 * OnClick stores a callback that keeps the raw component pointer, so the components must outlive
 * the clickable page. References between components are assigned last, and only where the
 * component exists.
 */
#include "scenes/ShopPageBindings.h"

#include <string>
#include <utility>

#include "core/PageReferences.h"
#include "monetization/OneTimeOffer.h"
#include "monetization/PiggyBank.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "monetization/VipPackOffer.h"

namespace shop_pages {

namespace {

constexpr const char* kList = "Panel/List/Content/";

// Gives the full path of an element inside the scrolled list: At("Offers", "Title") is
// Panel/List/Content/Offers/Title. Elements outside the list, such as Panel/Title, are written out
// in full instead.
std::string At(const char* section, const std::string& rest) {
  return std::string(kList) + section + "/" + rest;
}

// Each label of the component by its name, with its place on the page.
std::vector<std::pair<std::string, std::string>> LabelPlaces() {
  // The first string is the key into ShopUi::_labels and the second the element's path, so
  // renaming an element changes only the second. Labels of numbered rows are mostly added by the
  // loops below.
  std::vector<std::pair<std::string, std::string>> p = {
      {"_titlehead", "Panel/Title"},
      {"_thanks", "Panel/Thanks/Window/Text"},
      {"_tekliflertitle", At("Offers", "Title")},
      {"_tekliflersubtitle", At("Offers", "Subtitle")},
      {"_vippakettitle", At("Offers", "Rows/Vip/Title")},
      {"_noadssubtitle", At("Offers", "Rows/Vip/Subtitle")},
      {"_vipbonus1", At("Offers", "Rows/Vip/Bonus1")},
      {"_vipbonus2", At("Offers", "Rows/Vip/Bonus2")},
      {"_vipkalici", At("Offers", "Rows/Vip/Permanent")},
      {"_onetime", At("Offers", "Rows/Vip/OneTime")},
      {"_vipfiyat", At("Offers", "Rows/Vip/Button/Text")},
      {"_vipfiyat_2", At("Offers", "Rows/Vip/Button/Price")},
      {"_vippakettitle2", At("Offers", "Rows/Vip2/Title")},
      {"_noadssubtitle2", At("Offers", "Rows/Vip2/Subtitle")},
      {"_vipbonus1_2", At("Offers", "Rows/Vip2/Bonus1")},
      {"_vipbonus2_2", At("Offers", "Rows/Vip2/Bonus2")},
      {"_starterpackTitle", At("Offers", "Rows/Starter/Title")},
      {"_starterpackFiyat", At("Offers", "Rows/Starter/Button/Price")},
      {"_topluBundleTitle", At("Offers", "Rows/Bundle/Title")},
      {"_topluBundleFiyat", At("Offers", "Rows/Bundle/Button/Price")},
      {"_cevrimdisipakettitle", At("Offline", "Title")},
      {"_cevrimdisibonus1", At("Offline", "Rows/Pack/Bonus1")},
      {"_cevrimdisibonus2", At("Offline", "Rows/Pack/Bonus2")},
      {"_cevrimdisibonus3", At("Offline", "Rows/Pack/Bonus3")},
      {"_cevrimdisifiyat", At("Offline", "Rows/Pack/Button/Price")},
      {"_sandikpakettitle", At("ChestPacks", "Title")},
      {"_sandikpaketsubtitle", At("ChestPacks", "Subtitle")},
      {"_kartchesttitle", At("CardChests", "Title")},
      {"_kartchestsubtitle", At("CardChests", "Subtitle")},
      {"_ekipmanchesttitle", At("EquipmentChests", "Title")},
      {"_ekipmanchestsubtitle", At("EquipmentChests", "Subtitle")},
      {"_kristaltitle", At("Crystals", "Regular/Title")},
      {"_kristalsubtitle", At("Crystals", "Regular/Subtitle")},
      {"_kristalpromotext", At("Crystals", "PromoHead/Text")},
      {"_bonuslar1title", At("Bonuses", "Title")},
      {"_bonuslar1subtitle", At("Bonuses", "Subtitle")},
      {"_topluparatitle", At("Bonuses", "Rows/HoursPack/Title")},
      {"_topluparafiyat", At("Bonuses", "Rows/HoursPack/Button/Price")},
      {"_bonuslar2title", At("Bonuses", "Rows/Dig/Title")},
      {"_bonuslar2subtitle", At("Bonuses", "Rows/Dig/Subtitle")},
      {"_loothakkifiyat", At("Bonuses", "Rows/Dig/Button/Price")},
      {"_5minutestitle", At("Bonuses", "Rows/Cookie/Title")},
      {"_Cokietimershow", At("Bonuses", "Rows/Cookie/Timer/Text")},
      {"_minute5xfiyat", At("Bonuses", "Rows/Cookie/Button/Price")},
      {"_reklamkuponfiyat", At("Extras", "Rows/ReklamKupon/Button/Price")},
      {"_mcoinfiyat", At("Extras", "Rows/Mcoin/Button/Price")},
      {"_rozetcoinfiyat", At("Extras", "Rows/Rozetcoin/Button/Price")},
      {"_operasyonbiletfiyat", At("Extras", "Rows/OperasyonBilet/Button/Price")},
      {"_mcoinbigfiyat", At("Extras", "Rows/McoinBig/Button/Price")},
      {"_rozetcoinbigfiyat", At("Extras", "Rows/RozetcoinBig/Button/Price")},
      {"_gelirArtispacktitle", At("IncomeManagers", "Title")},
      {"_gelirArtispacksubtitle", At("IncomeManagers", "Subtitle")},
      {"_offlineArtispacktitle", At("OfflineManagers", "Title")},
      {"_offlineArtispacksubtitle", At("OfflineManagers", "Subtitle")},
  };
  // Rows that come in pairs share this loop. For i = 1 it adds _sandik1title at
  // ChestPacks/Rows/Pack1/Title, then goes on with the first equipment chest and the first income
  // manager.
  for (int i = 1; i <= 2; ++i) {
    const std::string n = std::to_string(i), row = "Rows/Pack" + n + "/";
    p.push_back({"_sandik" + n + "title", At("ChestPacks", row + "Title")});
    p.push_back({"_sandik" + n + "subtitle", At("ChestPacks", row + "Subtitle")});
    p.push_back({"_sandik" + n + "fiyat", At("ChestPacks", row + "Button/Price")});
    p.push_back(
        {"_ekipmanchest" + n + "title", At("EquipmentChests", "Rows/Chest" + n + "/Title")});
    p.push_back(
        {"_ekipmanchest" + n + "fiyat", At("EquipmentChests", "Rows/Chest" + n + "/Button/Price")});
    const std::string m = "Rows/Manager" + n + "/";
    // The spelling of these keys varies: _gelirartis_1title has a small a where _gelirArtis_1fiyat
    // has a capital. Changing one here alone would look up a different label.
    p.push_back({"_gelirartis_" + n + "title", At("IncomeManagers", m + "Title")});
    p.push_back({"_gelirartis_" + n + "subtitle", At("IncomeManagers", m + "Subtitle")});
    p.push_back({"_gelirArtis_" + n + "subtitle2", At("IncomeManagers", m + "Subtitle2")});
    p.push_back({"_gelirArtis_" + n + "fiyat", At("IncomeManagers", m + "Button/Price")});
  }
  // The offline managers have three rows, one more than the income managers, and so need a loop of
  // their own. i = 3 gives _offlineArtis_3fiyat at Rows/Manager3/Button/Price.
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i), m = "Rows/Manager" + n + "/";
    p.push_back({"_offlineArtis_" + n + "title", At("OfflineManagers", m + "Title")});
    p.push_back({"_offlineArtis_" + n + "subtitle", At("OfflineManagers", m + "Subtitle")});
    p.push_back({"_offlineArtis_" + n + "subtitle2", At("OfflineManagers", m + "Subtitle2")});
    p.push_back({"_offlineArtis_" + n + "fiyat", At("OfflineManagers", m + "Button/Price")});
  }
  for (int i = 1; i <= 4; ++i) {
    const std::string n = std::to_string(i), row = "Rows/Chest" + n + "/";
    p.push_back({"_kartchest" + n + "title", At("CardChests", row + "Title")});
    p.push_back({"_kartchest" + n + "fiyat", At("CardChests", row + "Button/Price")});
  }
  // Each crystal pack has a price label in both views, under separate keys. Pack 2 gives
  // _kristal2fiyat at Regular/Rows/Pack2 and _kristal2fiyatpromo at Promo/Pack2; the promo path
  // has no Rows level.
  for (int i = 1; i <= 6; ++i) {
    const std::string n = std::to_string(i);
    p.push_back(
        {"_kristal" + n + "fiyat", At("Crystals", "Regular/Rows/Pack" + n + "/Button/Price")});
    p.push_back(
        {"_kristal" + n + "fiyatpromo", At("Crystals", "Promo/Pack" + n + "/Button/Price")});
  }
  return p;
}

// Each market product's buttons (the crystal packs have one in each crystal view).
std::vector<std::pair<std::string, std::string>> MarketPlaces() {
  // A name may stand here more than once: BuyVip is on both Vip rows, and both buttons start the
  // same purchase. A map keyed by name would lose one of them.
  std::vector<std::pair<std::string, std::string>> p = {
      {"BuyTopluBundle", At("Offers", "Rows/Bundle/Button")},
      {"BuyVip", At("Offers", "Rows/Vip/Button")},
      {"BuyVip", At("Offers", "Rows/Vip2/Button")},
      {"BuyCevrimdisiPaket", At("Offline", "Rows/Pack/Button")},
      {"BuyStarterPack", At("Offers", "Rows/Starter/Button")},
      {"BuyGelir_1Pack", At("IncomeManagers", "Rows/Manager1/Button")},
      {"BuyGelir_2Pack", At("IncomeManagers", "Rows/Manager2/Button")},
      {"BuyOffline_1Pack", At("OfflineManagers", "Rows/Manager1/Button")},
      {"BuyOffline_2Pack", At("OfflineManagers", "Rows/Manager2/Button")},
      {"BuyOffline_3Pack", At("OfflineManagers", "Rows/Manager3/Button")},
      {"BuySandik1paket", At("ChestPacks", "Rows/Pack1/Button")},
      {"BuySandik2paket", At("ChestPacks", "Rows/Pack2/Button")},
      {"BuyReklamKupon", At("Extras", "Rows/ReklamKupon/Button")},
      {"BuyMcoin", At("Extras", "Rows/Mcoin/Button")},
      {"BuyRozetcoin", At("Extras", "Rows/Rozetcoin/Button")},
      {"BuyOperasyonKupon", At("Extras", "Rows/OperasyonBilet/Button")},
      {"BuyBigMcoin", At("Extras", "Rows/McoinBig/Button")},
      {"BuyBigRozetcoin", At("Extras", "Rows/RozetcoinBig/Button")},
  };
  // The position in this array picks the row: index 0, Buy100, goes to Pack1 and index 5, Buy5000,
  // to Pack6. The loop's bound has to match the number of names.
  const char* crystals[] = {"Buy100", "Buy250", "Buy600", "Buy1000", "Buy2000", "Buy5000"};
  for (int i = 0; i < 6; ++i) {
    const std::string pack = "Pack" + std::to_string(i + 1) + "/Button";
    // Both views get the same product name, so a pack is bought in the same way from either,
    // whichever is shown.
    p.push_back({crystals[i], At("Crystals", "Regular/Rows/" + pack)});
    p.push_back({crystals[i], At("Crystals", "Promo/" + pack)});
  }
  return p;
}

}  // namespace

// Fields are bound now, but the callbacks use the ShopUi only when clicked. Without a ShopUi the
// paths are still passed to Bind, with a null target for labels and buttons.
void Shop(PageBinder& b, const PageTargets& t) {
  ShopUi* s = t.shop;
  PageReferences* p = t.pages;
  b.Bind("", Field(p, &PageReferences::Shop));
  for (const auto& [name, path] : LabelPlaces())
    b.Bind(path, s ? &s->_labels[name] : nullptr);
  for (const auto& [name, path] : MarketPlaces()) {
    // The name is resolved once, while binding, and the callback keeps the address of the matching
    // entry. The list behind MarketButtons must therefore stay alive and in place as long as the
    // page can be clicked. A name in MarketPlaces has to match one in that list exactly.
    const ShopUi::MarketButton* button = nullptr;
    for (const ShopUi::MarketButton& m : ShopUi::MarketButtons())
      if (name == m.name) button = &m;
    b.OnClick(path, [s, button] { s->BuyMarketProduct(*button); });
  }
  // The crystal purchases, each with its button's name.
  using Buy = std::function<void(ShopUi&)>;
  // std::function lets lambdas and member functions share one column, as both can be called with a
  // ShopUi&. The chests count from 1 on the page and from 0 in the call, so Chest3 calls
  // GetKartChest(2).
  const std::tuple<const char*, std::string, Buy> crystalButtons[] = {
      {"chestkart1btn", At("CardChests", "Rows/Chest1/Button"),
       [](ShopUi& u) { u.GetKartChest(0); }},
      {"chestkart2btn", At("CardChests", "Rows/Chest2/Button"),
       [](ShopUi& u) { u.GetKartChest(1); }},
      {"chestkart3btn", At("CardChests", "Rows/Chest3/Button"),
       [](ShopUi& u) { u.GetKartChest(2); }},
      {"chestkart4btn", At("CardChests", "Rows/Chest4/Button"),
       [](ShopUi& u) { u.GetKartChest(3); }},
      {"chestekipman1btn", At("EquipmentChests", "Rows/Chest1/Button"), &ShopUi::NormalChest},
      {"chestekipman2btn", At("EquipmentChests", "Rows/Chest2/Button"), &ShopUi::GoldenChest},
      {"topluparabtn", At("Bonuses", "Rows/HoursPack/Button"), &ShopUi::BuyHoursPack},
      {"lootbtn", At("Bonuses", "Rows/Dig/Button"), &ShopUi::BuyLootHakki},
      {"minutes5xbtn", At("Bonuses", "Rows/Cookie/Button"), &ShopUi::BuyCookie},
  };
  for (const auto& [name, path, buy] : crystalButtons) {
    b.Bind(path, s ? &s->_buttons[name] : nullptr);
    // The function is captured by copy, because the table it comes from is gone once Shop returns.
    b.OnClick(path, [s, buy] { buy(*s); });
  }
  // The elements are named R0 to R9, so the number in the path is also the index into
  // _vipOdulsTexts.
  for (std::size_t i = 0; i < 10; ++i)
    b.Bind(At("Offers", "Rows/Vip/Rewards/R" + std::to_string(i)),
           Field(s, &ShopUi::_vipOdulsTexts, i));
  b.Bind(At("Offers", "Rows/Vip/Rewards"), Field(s, &ShopUi::_vipArea));
  b.OnClick(At("Offers", "Rows/Vip/InfoButton"), [s] { s->OpenVip(); });
  // The indices have fixed roles: 0 is the regular view, while the promo view takes two entries, 1
  // for its heading and 2 for its packs.
  b.Bind(At("Crystals", "Regular"), Field(s, &ShopUi::_kristalPages, 0));
  b.Bind(At("Crystals", "PromoHead"), Field(s, &ShopUi::_kristalPages, 1));
  b.Bind(At("Crystals", "Promo"), Field(s, &ShopUi::_kristalPages, 2));
  b.Bind("Panel/List", Field(s, &ShopUi::_contentrect));
  b.Bind("Panel/Loading", Field(s, &ShopUi::_loading));
  b.Bind("Panel/Confetti", Field(s, &ShopUi::_particlepatla));
  b.OnClick("Panel/CloseButton", [s] { s->Close(); });
  // Closing the thanks window hides its element directly, without going through the ShopUi. The
  // element is looked up once here and its pointer kept by the callback.
  engine::Object* thanks = b.Element("Panel/Thanks");
  b.OnClick("Panel/Thanks/Window/CloseButton", [thanks] { thanks->SetActive(false); });
  // These assignments go through s at once, unlike the callbacks, and so need the test.
  if (s) {
    s->_pageref = p;
    s->_rewardads = t.rewards;
    // Copies the button the offer holds at this moment, so the offer's _homeBtnOffer has to be set
    // before Shop runs; a later change would not reach the ShopUi. If the offer is missing, the
    // field keeps its value. The next line works the same way.
    if (t.offer) s->_onetimeofferbtn = t.offer->_homeBtnOffer;
    if (t.vipOffer) s->_vipofferbtn = t.vipOffer->_homeBtnOffer;
  }
}

// Works like Shop but without tables, as every element occurs once. The paths start at this page's
// own top, with no Panel level in front.
void PiggyBankPage(PageBinder& b, const PageTargets& t) {
  PiggyBank* k = t.piggyBank;
  using K = PiggyBank;
  b.Bind("Box/Title", Field(k, &K::_title));
  b.Bind("Box/Subtitle", Field(k, &K::_subtitle));
  b.Bind("Box/BottomSubtitle", Field(k, &K::_bottomsubtitle));
  b.Bind("Box/Amount", Field(k, &K::_crystalsayisi));
  b.Bind("Box/Capacity", Field(k, &K::_maxcrystal));
  b.Bind("Box/Bar", Field(k, &K::_slider));
  b.Bind("Box/Mark200", Field(k, &K::_200crystalobj));
  b.Bind("Box/Bar/Fill/End", Field(k, &K::_200crystalobjtarget));
  // The buy button is used twice: bound as a field here, so that the component can reach it, and
  // given its click further down under the same path. Both paths must change together if the
  // element moves.
  b.Bind("Box/BuyButton", Field(k, &K::_btn));
  b.Bind("Box/BuyButton/Price", Field(k, &K::_fiyat));
  b.Bind("Loading", Field(k, &K::_loading));
  b.OnClick("Box/BuyButton", [k] { k->Satinal(); });
  b.OnClick("CloseButton", [k] { k->Close(); });
  // The only use of k's members during binding itself; the callbacks above reach them on a click.
  if (k) k->_pageRef = t.pages;
}

}  // namespace shop_pages
