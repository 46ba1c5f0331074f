/*
 * Connects the elements of the progression pages to the components that run them, one function per
 * page file. Each function binds element paths to fields, attaches click handlers, and then copies
 * in content values and links to other components. The targets can be null, as they are while
 * content is checked, so the binder calls come before or outside the null tests and direct writes
 * to a component stay behind them. Handlers capture plain pointers and use them only when clicked,
 * so those components must outlive the page.
 */
#include "scenes/ProgressionPageBindings.h"

#include <string>

#include "core/PageReferences.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "monetization/BonusesExtraPage.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/X2Kazanc.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "progression/AgeGecis.h"
#include "progression/GecisUi.h"
#include "progression/OfflineEarnings.h"
#include "progression/PermanentUpgrades.h"
#include "progression/PermanentsUi.h"
#include "progression/PowerUpTimers.h"
#include "scenes/ProgressionContent.h"
#include "scenes/ShopContent.h"

namespace progression_pages {

// Binds the offline-income panel and its three ways to collect: by advert, plainly with a factor
// of 1, or for crystals with the multiplier from content.
void OfflineEarningsPage(PageBinder& b, const PageTargets& t) {
  OfflineEarnings* o = t.offline;
  using O = OfflineEarnings;
  b.Bind("Panel", Field(o, &O::_collectarea));
  b.Bind("Panel/Window/Title", Field(o, &O::_title));
  b.Bind("Panel/Window/Subtitle", Field(o, &O::_subtitle));
  b.Bind("Panel/Window/Amount", Field(o, &O::_parasi));
  b.Bind("Panel/Window/Time", Field(o, &O::afktime));
  b.Bind("Panel/Window/TimeBar", Field(o, &O::afktimeslider));
  b.Bind("Panel/Window/AdvertButton/Text", Field(o, &O::_reklamtext));
  b.OnClick("Panel/Window/AdvertButton", [o] { o->Collectit2x(); });
  // The close button collects plainly; the crystal button pays the content's multiple.
  b.Bind("Panel/Window/CloseButton", Field(o, &O::_closebtn));
  b.OnClick("Panel/Window/CloseButton", [o] { o->Collectit(1); });
  // The multiplier is read at the click, not captured here, so the value assigned further down is
  // the one that counts.
  b.OnClick("Panel/Window/CrystalButton", [o] { o->CollectitCrystal(o->crystalMultiplier); });
  engine::Label* crystal = b.Part<engine::Label>("Panel/Window/CrystalButton/Text");
  if (o && t.progression) {
    o->crystalMultiplier = t.progression->offlineCrystalMultiplier;
    o->_ads = t.rewards;
    // Written from the same two values that the purchase uses: with a multiplier of 3 the text
    // ends in "x3" and the click passes 3.
    if (crystal)
      crystal->text = "<sprite=1>" + std::to_string(OfflineEarnings::kCrystalPrice) + "  x" +
                      std::to_string(o->crystalMultiplier);
  }
}

// Builds one row per upgrade kind. The kinds come from the code's own table, so the page must have
// an element under Panel/Rows for each kind's name.
void PermanentsPage(PageBinder& b, const PageTargets& t) {
  PermanentsUi* page = t.permanents;
  b.Bind("Panel/Title", Field(page, &PermanentsUi::_title));
  b.OnClick("CloseButton", [page] { page->Closeit(); });
  for (const PermanentUpgrades::KindInfo& kind : PermanentUpgrades::Kinds()) {
    const std::string row = std::string("Panel/Rows/") + kind.name;
    engine::Object* o = b.Element(row);
    // The row's component is created here instead of coming in through the targets. It stays null
    // when the binder gives no element, and the bindings below are still requested.
    PermanentUpgrades* r = o ? o->AddComponent<PermanentUpgrades>() : nullptr;
    using R = PermanentUpgrades;
    b.Bind(row + "/Subtitle", Field(r, &R::_subtitle));
    b.Bind(row + "/Percent", Field(r, &R::_nowyuzde));
    b.Bind(row + "/Button", Field(r, &R::upgradebtn));
    b.Bind(row + "/Button/Price", Field(r, &R::_price));
    b.OnClick(row + "/Button", [r] { r->Upgrade(); });
    // Placed after the bindings, so a content check without targets still goes through the paths
    // of every row.
    if (!r || !t.progression) continue;
    r->VariableName = kind.name;
    r->kind = kind.kind;
    r->_pageref = t.pages;
    // Matched by name, so the order of the rows in progression.json does not matter. Loading has
    // already made sure that each kind has exactly one row.
    for (const PermanentRow& c : t.progression->permanents) {
      if (c.name != kind.name) continue;
      r->StartCrystalPrice = c.startPrice;
      r->EklenecekYuzde = c.percentPerLevel;
      r->MaxYuzde = c.maxPercent;
    }
  }
}

// Binds the time texts of the running boosters, plus the two buttons that open the bonus and
// permanent-upgrade pages. Those two belong to other components, so they are captured on their
// own.
void BoostersCanvas(PageBinder& b, const PageTargets& t) {
  PowerUpTimers* p = t.powerups;
  using P = PowerUpTimers;
  b.Bind("Rows/AdvertEarnings/Time", Field(p, &P::_earnkackaldi));
  b.Bind("Rows/AdvertEarnings/Factor", Field(p, &P::kazancTop));
  b.Bind("Rows/BoughtEarnings/Timer/Time", Field(p, &P::_cokie_earnkackaldi));
  b.Bind("Rows/Speed/Time", Field(p, &P::_speedup_earnkackaldi));
  b.Bind("Rows/Token2x/Time", Field(p, &P::_token2x_earnkackaldi));
  b.Bind("Rows/Token5x/Time", Field(p, &P::_token5x_earnkackaldi));
  b.Bind("Rows/Token30/Time", Field(p, &P::_token30Procces_earnkackaldi));
  BonusesExtraPage* bonuses = t.bonuses;
  PermanentsUi* permanents = t.permanents;
  b.OnClick("Buttons/BonusesButton", [bonuses] { bonuses->Openit(); });
  b.OnClick("Buttons/PermanentsButton", [permanents] { permanents->Openit(); });
}

void AdvertBoostPage(PageBinder& b, const PageTargets& t) {
  X2Kazanc* x = t.advertBoost;
  using X = X2Kazanc;
  b.Bind("Panel/Title", Field(x, &X::_title));
  b.Bind("Panel/Subtitle", Field(x, &X::_subtitle));
  b.Bind("Panel/TimeLeft", Field(x, &X::_saatdakika));
  b.Bind("Panel/TimeBar", Field(x, &X::_slider));
  b.Bind("Panel/Maximum", Field(x, &X::_maksimumsaat));
  b.Bind("Panel/OneHour", Field(x, &X::_2saat));
  b.Bind("Panel/WatchButton/Text", Field(x, &X::_takviye2x));
  b.Bind("Panel/WatchButton/Attention", Field(x, &X::_sayfainfored));
  b.OnClick("Panel/WatchButton", [x] { x->Reklamizle(); });
  b.OnClick("Panel/CloseButton", [x] { x->Closeit(); });
  // This text sits on the advert boost page but belongs to the booster timers, so PowerUpTimers
  // gets it and not the page's component.
  b.Bind("Panel/Icon/Factor", Field(t.powerups, &PowerUpTimers::kacxkazanc));
  if (x) {
    x->_powerup = t.powerups;
    x->_rewardAds = t.rewards;
  }
}

// Binds the bonus page in two passes over its rows: one for using tokens, one for buying with
// crystals. The Kazi row can only be bought here, so it appears in the second pass alone and its
// title and subtitle are bound separately.
void BonusesPage(PageBinder& b, const PageTargets& t) {
  BonusesExtraPage* page = t.bonuses;
  using B = BonusesExtraPage;
  b.Bind("", Field(t.pages, &PageReferences::BonusesPage));
  b.Bind("Panel/Title", Field(page, &B::_headtitle));
  b.Bind("Panel/Subtitle", Field(page, &B::_headsubtitle));
  b.OnClick("CloseButton", [page] { page->Closeit(); });
  // The row names, the use methods and the page's field arrays share one index: 2 is the row
  // "Per30", the method Per30Kullan and the third entry of each array. Reordering one list alone
  // would wire a button to another row's token.
  constexpr const char* kRows[] = {"X2", "X5", "Per30", "TopluPara"};
  using Use = void (B::*)(engine::Animator*);
  constexpr Use kUses[] = {&B::X2EarningKullan, &B::X5EarningKullan, &B::Per30Kullan,
                           &B::TopluParaKullan};
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const std::string row = std::string("Panel/Rows/") + kRows[i];
    b.Bind(row + "/Title", Field(page, &B::_titles, i));
    b.Bind(row + "/Subtitle", Field(page, &B::_subtitles, i));
    b.Bind(row + "/Count", Field(page, &B::_counts, i));
    b.Bind(row + "/UseButton", Field(page, &B::_useButtons, i));
    b.Bind(row + "/UseButton/Text", Field(page, &B::_useTexts, i));
    // The animator of the row's own icon, handed to the use method at the click.
    engine::Animator* shine = b.Part<engine::Animator>(row + "/Icon");
    const Use use = kUses[i];
    b.OnClick(row + "/UseButton", [page, use, shine] { (page->*use)(shine); });
    // Rows 0 to 2 have a timer text; row 3, TopluPara, has none to bind.
    if (i < 3) b.Bind(row + "/Timer/Text", Field(page, &B::_timers, i));
    b.Bind(row + "/BuyButton", Field(page, &B::_buyButtons, i));
  }
  // The crystal purchases of the token rows and of the dig row, in the page's order.
  constexpr const char* kBuyRows[] = {"X2", "X5", "Per30", "TopluPara", "Kazi"};
  // Runs parallel to kBuyRows: index 4 pairs the row "Kazi" with KaziHakkiAl and with the fifth
  // price label. The first four indices match those of the use rows above.
  constexpr void (B::*kBuys[])() = {&B::X2EarningAl, &B::X5EarningAl, &B::Per30Al,
                                    &B::TopluParaTokenAl, &B::KaziHakkiAl};
  for (std::size_t i = 0; i < std::size(kBuyRows); ++i) {
    const std::string row = std::string("Panel/Rows/") + kBuyRows[i];
    b.Bind(row + "/BuyButton/Price", Field(page, &B::_prices, i));
    const auto buy = kBuys[i];
    b.OnClick(row + "/BuyButton", [page, buy] { (page->*buy)(); });
  }
  b.Bind("Panel/Rows/Kazi/Title", Field(page, &B::_kaziTitle));
  b.Bind("Panel/Rows/Kazi/Subtitle", Field(page, &B::_kaziSubtitle));
  if (page) {
    page->_poweruptimers = t.powerups;
    page->_pageRef = t.pages;
  }
  // The prices follow the order of kBuyRows, from X2 at 0 to Kazi at 4. A new order in the shop
  // content would charge one row's price for another.
  if (page && t.shopContent) {
    const auto& prices = t.shopContent->bonusTokenPrices;
    page->kristal2xfiyat = prices[0];
    page->kristal5xfiyat = prices[1];
    page->kristal30perfiyat = prices[2];
    page->kristalTopluparaperfiyat = prices[3];
    page->kristalKazi = prices[4];
  }
}

// The age page: its texts, the move button with the sales counter, the last-zone notice and the
// cover shown while the move starts.
void GecisPage(PageBinder& b, const PageTargets& t) {
  GecisUi* g = t.agePage;
  using G = GecisUi;
  // The empty path stands for the page's root element, which PageReferences keeps as the whole
  // page.
  b.Bind("", Field(t.pages, &PageReferences::Gecis));
  b.Bind("Panel/HeadTitle", Field(g, &G::_Headtitle));
  b.Bind("Panel/HeadSubtitle", Field(g, &G::_Headsubtitle));
  b.Bind("Panel/Zone/Title", Field(g, &G::_title));
  b.Bind("Panel/Zone/Subtitle", Field(g, &G::_subtitle));
  b.Bind("Panel/Zone/Profit", Field(g, &G::_profit));
  b.Bind("Panel/Rewards/Title", Field(g, &G::_rewards));
  b.Bind("Panel/MoveText", Field(g, &G::_btnustutasin));
  b.Bind("Panel/Count", Field(g, &G::_adet));
  b.Bind("Panel/MoveButton", Field(g, &G::_tasinbtn));
  b.OnClick("Panel/MoveButton", [g] { g->BuyAge(); });
  b.OnClick("CloseButton", [g] { g->CloseMe(); });
  b.Bind("NoNewZone", Field(g, &G::_yenibolumyok));
  // The notice is closed by hiding its element directly, without going through the page's
  // component.
  engine::Object* notice = b.Element("NoNewZone");
  b.OnClick("NoNewZone/Panel/CloseButton", [notice] { notice->SetActive(false); });
  b.Bind("LoadingCover", Field(g, &G::_loadingshow));
  // Both labels are requested before the early return, so they are also looked up when there is no
  // page component.
  engine::Label* move = b.Part<engine::Label>("Panel/MoveButton/Text");
  engine::Label* none = b.Part<engine::Label>("NoNewZone/Panel/Text");
  if (!g) return;
  // Neither label is bound to a field; their texts are set once here, from the language in use
  // when the page is bound.
  if (move) move->text = Lang::Get().agegecistasin();
  if (none) none->text = Lang::Get().guncellemesubtitle();
  g->_gm = t.gm;
  g->_pageRef = t.pages;
}

// The transition scene's texts.
void GecisScreen(PageBinder& b, const PageTargets& t) {
  b.Bind("LoadingText", Field(t.ageMove, &AgeGecis::_text));
  b.Bind("DoNotClose", Field(t.ageMove, &AgeGecis::_oyunukapatma));
}

}  // namespace progression_pages
