/*
 * Builds the PvP components on a page's elements and points their fields and button presses at
 * elements found by path. Pvp is the way in: it adds the page, the record client and the wheel,
 * links them to each other and to the adverts, the base and the battle, then hands the same
 * pointers to the helpers that bind each part. Row and Leader add one component for each list line
 * and store it in a slot of the page. Direct field writes are guarded because an element may be
 * absent, while the bindings run either way. The press handlers hold raw pointers, so the
 * components must live as long as their buttons can be pressed.
 */
#include "scenes/PvpPageBindings.h"

#include <string>

#include "core/PageReferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/ShopUi.h"
#include "operations/BalikTut.h"
#include "operations/FishingScene.h"
#include "operations/OperasyonCharacters.h"
#include "operations/OperasyonLeaderboardTekli.h"
#include "operations/OperationPvp.h"
#include "operations/OperationPvpDusmanTekli.h"
#include "operations/PlayerDataFetcher.h"
#include "operations/PvpNameCreator.h"
#include "operations/PvpOdulAcilimi.h"
#include "scenes/CardContent.h"

namespace pvp_pages {

namespace {

using engine::Object;
using D = PlayerDataFetcher;
using P = OperationPvp;
using R = OperationPvpDusmanTekli;
using T = OperasyonLeaderboardTekli;
using W = PvpOdulAcilimi;
using N = PvpNameCreator;

// Gives null when the path yields no element, so callers test the result before writing to it.
// Calling it twice on one path with different types puts both components on the same object, as
// Pvp does for "Page".
template <class C>
C* Add(PageBinder& b, const std::string& path) {
  Object* o = b.Element(path);
  return o ? o->AddComponent<C>() : nullptr;
}

// Appends the number with no separator: Num("Page/Tabs/Tab", 2) gives "Page/Tabs/Tab2".
std::string Num(const std::string& at, int i) {
  return at + std::to_string(i);
}

// One component type serves both the opponent and the revenge list, and `revenge` tells the row
// which it is. The row gets a link back to the page and, when a slot is given, the page gets a
// handle to the row. The paths are requested even if no row was made, so the set of bindings
// depends only on `revenge`.
void Row(PageBinder& b, const std::string& at, P* page, bool revenge, engine::Handle<R>* slot) {
  R* row = Add<R>(b, at);
  if (row) {
    row->revange = revenge;
    row->_operasyonpvp = page;
    if (slot) *slot = row;
  }
  b.Bind(at + "/Icon", Field(row, &R::_icon));
  b.Bind(at + "/Name", Field(row, &R::_name));
  b.Bind(at + "/Level", Field(row, &R::_level));
  b.Bind(at + "/Reputation", Field(row, &R::_reputation));
  b.Bind(at + "/Attack", Field(row, &R::_attack));
  b.Bind(at + "/Health", Field(row, &R::_hp));
  b.Bind(at + "/Result", Field(row, &R::_kaybettinkazandinobj));
  b.Bind(at + "/Result/Text", Field(row, &R::_kaybettinkazandin));
  b.Bind(at + "/FightButton", Field(row, &R::_fightbtn));
  b.Bind(at + "/FightButton/Text", Field(row, &R::_btnttext));
  // Only revenge rows are asked for a Lose element; opponent rows are bound without one.
  if (revenge) b.Bind(at + "/Lose", Field(row, &R::_lose));
  b.OnClick(at + "/FightButton", [row] { row->Chooseit(); });
}

// Fills one line of the leader list. Two arrays differ only by a capital letter: `_kartbacks`
// takes the sprites to choose from, `_kartBacks` the card elements on this row.
void Leader(PageBinder& b, const std::string& at, const PageTargets& t, engine::Handle<T>* slot) {
  T* row = Add<T>(b, at);
  if (row && slot) *slot = row;
  if (row && t.cardContent) {
    // The row's array sets the count, so the card content must hold at least as many backs, in the
    // order the row indexes them.
    for (std::size_t q = 0; q < row->_kartbacks.size(); ++q)
      row->_kartbacks[q] = t.cardContent->cardBacks[q].sprite;
  }
  b.Bind(at + "/Rank", Field(row, &T::_sira));
  b.Bind(at + "/Icon", Field(row, &T::_icon));
  b.Bind(at + "/Name", Field(row, &T::_name));
  b.Bind(at + "/Reputation", Field(row, &T::_reputation));
  // The icon is a child of its card, so card 2 binds "/Card2" to slot 2 of the backs and
  // "/Card2/Icon" to slot 2 of the icons.
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string card = Num(at + "/Card", static_cast<int>(k));
    b.Bind(card, Field(row, &T::_kartBacks, k));
    b.Bind(card + "/Icon", Field(row, &T::_kartIcons, k));
  }
}

// Splits the three lists between two owners: the page takes the tab roots and the rows, while the
// record client takes the countdowns and the refresh button.
void Lists(PageBinder& b, const PageTargets& t, P* page, D* records) {
  const std::string o = "Page/Opponents", l = "Page/Leaders", r = "Page/Revenges";
  b.Bind(o, Field(page, &P::_dusmanlarTab));
  b.Bind(l, Field(page, &P::_rankinTab));
  b.Bind(r, Field(page, &P::_mailsTab));
  b.Bind(o + "/Countdown", Field(records, &D::YakindakiDusmanlar_countdownText));
  b.Bind(l + "/Countdown", Field(records, &D::Leaderboard_countdownText));
  b.Bind(r + "/Countdown", Field(records, &D::countdownText));
  b.Bind(o + "/RefreshButton", Field(records, &D::_resetbtndusmanlar));
  b.Bind(o + "/RefreshButton/Text", Field(records, &D::_20kristal));
  // The press goes to the record client and not to the page, since that client also holds the
  // button and its text.
  b.OnClick(o + "/RefreshButton", [records] { records->YeniDusmanlarGetirButton(); });
  // Opponents and revenges have the same number of rows, so one loop fills both. Row i of each
  // list goes to slot i of its own array, and the flag tells the two apart.
  for (int i = 0; i < 5; ++i) {
    const auto n = static_cast<std::size_t>(i);
    Row(b, Num(o + "/Row", i), page, false, Field(page, &P::_opponentRows, n));
    Row(b, Num(r + "/Row", i), page, true, Field(page, &P::_attackerRows, n));
  }
  for (int k = 0; k < 10; ++k)
    Leader(b, Num(l + "/Row", k), t, Field(page, &P::_leaderRows, static_cast<std::size_t>(k)));
}

// Binds the view of the chosen opponent, the notice for missing tickets and the sprites the page
// picks card backs from.
void Detail(PageBinder& b, const PageTargets& t, P* page) {
  const std::string w = "Page/Detail/Window";
  b.Bind("Page/Detail", Field(page, &P::_choosingShowPage));
  b.Bind(w + "/Icon", Field(page, &P::_Secilen_icon));
  b.Bind(w + "/Name", Field(page, &P::_Secilen_name));
  b.Bind(w + "/Level", Field(page, &P::_Secilen_level));
  b.Bind(w + "/Reputation", Field(page, &P::_Secilen_reputation));
  b.Bind(w + "/TotalCaption", Field(page, &P::_toplam));
  b.Bind(w + "/CommandersCaption", Field(page, &P::_komutanlar));
  b.Bind(w + "/RewardsCaption", Field(page, &P::_rewardstext));
  b.Bind(w + "/Totals/Power/Value", Field(page, &P::_Secilen_totaldamage));
  b.Bind(w + "/Totals/Health/Value", Field(page, &P::_Secilen_totalhp));
  b.Bind(w + "/Totals/Regen/Value", Field(page, &P::_Secilen_totalregen));
  b.Bind(w + "/Totals/Combo/Value", Field(page, &P::_Secilen_totalcombo));
  b.Bind(w + "/Totals/Stun/Value", Field(page, &P::_Secilen_totalstun));
  // Each seat fills four parallel arrays at the same index. Only the icon lies inside Back: seat 1
  // uses "Seat1/Back/Icon" but "Seat1/Power" and "Seat1/Health".
  for (std::size_t k = 0; k < 4; ++k) {
    const std::string s = Num(w + "/Seats/Seat", static_cast<int>(k));
    b.Bind(s + "/Back", Field(page, &P::_Secilen_Karttypeback, k));
    b.Bind(s + "/Back/Icon", Field(page, &P::_Secilen_komutanicon, k));
    b.Bind(s + "/Power", Field(page, &P::_Secilen_komutan_str, k));
    b.Bind(s + "/Health", Field(page, &P::_Secilen_komutan_hp, k));
  }
  b.Bind(w + "/Reward", Field(page, &P::_verilecekreputation));
  b.Bind(w + "/FightButton/Text", Field(page, &P::_fightdusmanlar));
  b.OnClick(w + "/FightButton", [page] { page->StartChoosenFightPvp(); });
  b.OnClick(w + "/CloseButton", [page] { page->CloseChoosingPage(); });
  if (page && t.cardContent) {
    for (std::size_t q = 0; q < page->_kartlartypebacks.size(); ++q)
      page->_kartlartypebacks[q] = t.cardContent->cardBacks[q].sprite;
  }

  const std::string n = "Page/NoTickets";
  b.Bind(n, Field(page, &P::_showBiletbitti));
  b.Bind(n + "/Window/Text", Field(page, &P::_yeterlihakkalmadi));
  b.Bind(n + "/Window/MarketButton/Text", Field(page, &P::_movetostore));
  b.OnClick(n + "/Window/CloseButton", [page] { page->CloseKaynakyok(); });
  // The market button opens the shop (built after this page) at the row that sells PvP tickets.
  PageReferences* pages = t.pages;
  // Captures the registry and looks the shop up at the press, because its entry may still be empty
  // while this page is bound. The notice and the page close first, and they close even when no
  // shop is found.
  b.OnClick(n + "/Window/MarketButton", [page, pages] {
    page->CloseKaynakyok();
    page->ClosePvpPage();
    ShopUi* shop = pages && pages->Shop ? pages->Shop->GetComponent<ShopUi>() : nullptr;
    if (shop) shop->OpenExtrasSayfadan(nullptr);
  });
}

// Binds the header, tabs and advert box itself, then leaves the lists and the detail view to their
// helpers.
void PvpPage(PageBinder& b, const PageTargets& t, P* page, D* records) {
  b.Bind("Page/Header/Icon", Field(page, &P::_myicon));
  b.Bind("Page/Header/Name", Field(page, &P::_myname));
  b.Bind("Page/Header/Level", Field(page, &P::_mylevel));
  b.Bind("Page/Header/Reputation", Field(page, &P::_reputationUst));
  b.Bind("Page/Header/Tickets", Field(page, &P::_biletsayisi));
  for (int i = 0; i < 3; ++i) {
    const std::string tab = Num("Page/Tabs/Tab", i);
    b.Bind(tab + "/Text", Field(page, &P::_tabTexts, static_cast<std::size_t>(i)));
    // The index is captured by value, so each tab keeps its own number after the loop ends: Tab1
    // calls OpenTab(1).
    b.OnClick(tab, [page, i] { page->OpenTab(i); });
  }
  b.OnClick("Page/CloseButton", [page] { page->ClosePvpPage(); });
  b.Bind("Page/Advert", Field(page, &P::_reklamalani));
  b.Bind("Page/Advert/Text", Field(page, &P::_reklamizletext));
  b.Bind("Page/Advert/Count", Field(page, &P::_reklamadetkaldi));
  b.Bind("Page/Advert/Button/Text", Field(page, &P::_reklambtntext));
  b.OnClick("Page/Advert/Button", [page] { page->BileticinReklamizle(); });
  Lists(b, t, page, records);
  Detail(b, t, page);
}

void Notices(PageBinder& b, P* page) {
  b.Bind("Maintenance", Field(page, &P::_pvpisundermatience));
  b.Bind("Maintenance/Window/Text", Field(page, &P::_pvpisunderText));
  b.Bind("Squad/Window/Text", Field(page, &P::_aracta4komutanolmali));
  // Both notices close the same way, by switching off their root object and not just the window
  // inside it. The page holds the root of Maintenance, but for Squad only the text is bound here.
  for (const char* notice : {"Maintenance", "Squad"}) {
    Object* o = b.Element(notice);
    b.OnClick(std::string(notice) + "/Window/CloseButton", [o] { o->SetActive(false); });
  }
}

// The name component sits on the root of its page, and that same root is also bound to the PvP
// page, so both can reach it.
void NamePage(PageBinder& b, P* page, D* records) {
  N* name = Add<N>(b, "Name");
  if (name) name->_records = records;
  b.Bind("Name", Field(page, &P::_namePvpPage));
  b.Bind("Name/Window/Title", Field(name, &N::_title));
  b.Bind("Name/Window/Subtitle", Field(name, &N::_subtitle));
  engine::Object* entry = b.Element("Name/Window/Entry");
  // The text field is added only while the binder is building. Its label is taken from the same
  // element and set before SetUpField receives the field, so the set-up can already use it.
  if (name && entry && b.building()) {
    auto* field = entry->AddComponent<engine::TextField>();
    field->textLabel = entry->GetComponent<engine::Label>();
    name->SetUpField(*field);
  }
  b.Bind("Name/Window/Rule", Field(name, &N::_rule));
  b.Bind("Name/Window/SaveButton", Field(name, &N::_savebtn));
  b.Bind("Name/Window/SaveButton/Text", Field(name, &N::_btntext));
  b.OnClick("Name/Window/SaveButton", [name] { name->saveName(); });
  b.OnClick("Name/Window/CloseButton", [name] { name->Close(); });
}

// The wheel component was added by Pvp; this gives it its elements, the advert manager and the
// prize card numbers.
void Wheel(PageBinder& b, const PageTargets& t, W* wheel) {
  const std::string w = "Wheel/Window";
  b.Bind(w + "/Viewport/Reel", Field(wheel, &W::movingPrize));
  b.Bind(w + "/Hint", Field(wheel, &W::_handanim));
  b.Bind(w + "/Prize", Field(wheel, &W::_OdulGoster));
  b.Bind(w + "/Prize/GetButton", Field(wheel, &W::_getbtn));
  b.Bind(w + "/Prize/GetButton/Text", Field(wheel, &W::_get));
  b.Bind(w + "/Prize/Get2xButton/Text", Field(wheel, &W::_get2x));
  // The whole window starts the wheel, while the two prize buttons inside it have handlers of
  // their own.
  b.OnClick(w, [wheel] { wheel->Baslat(); });
  b.OnClick(w + "/Prize/GetButton", [wheel] { wheel->Odulu1xAl(); });
  b.OnClick(w + "/Prize/Get2xButton", [wheel] { wheel->Odulu2xAl(); });
  if (wheel) {
    wheel->_ads = t.rewards;
    // The prize cards: the first nine of the collection.
    for (std::size_t i = 0; i < wheel->_odulKarts.size(); ++i)
      wheel->_odulKarts[i] = static_cast<int>(i);
  }
}

}  // namespace

// The components are made before anything is bound, because the helpers need their pointers. Page
// and record client share one object and point at each other; the wheel stands on its own element.
void Pvp(PageBinder& b, const PageTargets& t) {
  P* page = Add<P>(b, "Page");
  D* records = Add<D>(b, "Page");
  W* wheel = Add<W>(b, "Wheel");
  BalikTut* base = nullptr;
  if (t.pages && t.pages->Operations) base = t.pages->Operations->GetComponent<BalikTut>();
  if (page) {
    page->_playerDataOnline = records;
    page->_balikTut = base;
    page->_rewardAds = t.rewards;
  }
  if (records) {
    records->_operationPvp = page;
    records->_balikTut = base;
  }
  // The advert manager and its two users are linked both ways: it learns of the page and the wheel
  // here, the page got its link above, and Wheel sets the remaining one.
  if (t.rewards) {
    t.rewards->_pvp = page;
    t.rewards->_pvpOdul = wheel;
  }
  if (base) {
    base->_operationPvp = page;
    // The base's PvP button opens this page.
    if (base->_allbtns[4] && page)
      base->_allbtns[4]->onClick.AddListener([page] { page->OpenPvpPage(); });
    // A non-null base came through t.pages and its Operations entry, so both are read below
    // without another test. The battle receives the wheel's object, not its component.
    if (FishingScene* battle = base->_fishingScene.get()) {
      battle->_operationPvp = page;
      battle->_playerData = records;
      battle->_pvpOdulu = b.Element("Wheel");
      if (auto* seats = t.pages->Operations->GetComponent<OperasyonCharacters>())
        battle->_pvpModelYap = seats->_modelYap;
    }
  }
  PvpPage(b, t, page, records);
  Notices(b, page);
  NamePage(b, page, records);
  Wheel(b, t, wheel);
}

}  // namespace pvp_pages
