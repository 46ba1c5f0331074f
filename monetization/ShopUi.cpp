/*
 * Runs the shop page: opening it at a section, showing prices and ownership, and selling for real
 * money or crystals. Market products go through the MarketButtons table to inPurchase, and the
 * page then only waits for the answer behind a loading indicator. Crystal goods go through Pay,
 * which checks the balance, grants and charges in one step. OnEnable prepares texts and amounts,
 * and Update refreshes buttons, prices and the advert chest's rights about once a second.
 * SetPrices has to run before the page opens, because the crystal price labels are filled during
 * OnEnable.
 */
#include "monetization/ShopUi.h"

#include <algorithm>
#include <functional>

#include "core/BuyukParticle.h"
#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/math/Saturate.h"
#include "engine/ui/Canvas.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/VipRewards.h"
#include "monetization/inPurchase.h"
#include "progression/PowerUpTimers.h"
#include "scenes/ShopContent.h"
#include "services/RateEnabler.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

// Advert kind 3: the infantry chest for an advert.
constexpr int kShopEquipmentChest = 3;
// Advert chests available after a refill; ShopEquipmentChest in RewardAdsManager takes one away
// per grant.
constexpr int kAdvertChestRights = 3;
// Counted from the last advert chest granted, because each grant moves KutuTimerS to the current
// time.
constexpr double kAdvertChestRefillMinutes = 30;

// The labels that read the text of their own name.
constexpr const char* kOwnNameTexts[] = {"_titlehead",
                                         "_tekliflertitle",
                                         "_tekliflersubtitle",
                                         "_vippakettitle",
                                         "_noadssubtitle",
                                         "_vipbonus2",
                                         "_cevrimdisipakettitle",
                                         "_cevrimdisibonus1",
                                         "_cevrimdisibonus2",
                                         "_cevrimdisibonus3",
                                         "_sandikpakettitle",
                                         "_sandikpaketsubtitle",
                                         "_sandik1title",
                                         "_sandik1subtitle",
                                         "_sandik2title",
                                         "_sandik2subtitle",
                                         "_kartchesttitle",
                                         "_kartchestsubtitle",
                                         "_kartchest1title",
                                         "_kartchest2title",
                                         "_kartchest3title",
                                         "_kartchest4title",
                                         "_ekipmanchesttitle",
                                         "_ekipmanchestsubtitle",
                                         "_ekipmanchest1title",
                                         "_ekipmanchest2title",
                                         "_kristaltitle",
                                         "_kristalsubtitle",
                                         "_bonuslar1title",
                                         "_bonuslar1subtitle",
                                         "_bonuslar2title",
                                         "_bonuslar2subtitle",
                                         "_gelirArtispacktitle",
                                         "_gelirArtispacksubtitle",
                                         "_gelirartis_1title",
                                         "_gelirartis_2title",
                                         "_offlineArtispacktitle",
                                         "_offlineArtispacksubtitle",
                                         "_offlineArtis_1title",
                                         "_offlineArtis_2title",
                                         "_offlineArtis_3title",
                                         "_vipkalici"};

// Searches the language texts by identifier name. A name with no match is returned as it is, so
// the label shows the raw name instead of going blank.
std::string OwnNameText(std::string_view name) {
  for (int i = 0; i < kLangTextCount; ++i) {
    const auto id = static_cast<LangText>(i);
    if (LangTextName(id) == name) return Lang::Get().Text(id);
  }
  return std::string(name);
}

// A null key marks a product that can be bought again and again, so it never counts as owned.
bool Owned(const char* key) {
  return key && SaveFile().Exists(key);
}

std::string Crystals(int price) {
  return "<sprite=1>" + std::to_string(price);
}

}  // namespace

// The table ties each button name to its purchase call, the save key that marks it as owned (null
// for repeatable products) and its product id. It is built once and lives until the program ends,
// so references to its entries stay valid.
const std::vector<ShopUi::MarketButton>& ShopUi::MarketButtons() {
  using P = inPurchase;
  static const std::vector<MarketButton> buttons = {
      {"Buy100", &P::BuyCRYSTAL_100, nullptr, &P::CRYSTAL_100},
      {"Buy250", &P::BuyCRYSTAL_250, nullptr, &P::CRYSTAL_250},
      {"Buy600", &P::BuyCRYSTAL_600, nullptr, &P::CRYSTAL_600},
      {"Buy1000", &P::BuyCRYSTAL_1000, nullptr, &P::CRYSTAL_1000},
      {"Buy2000", &P::BuyCRYSTAL_2000, nullptr, &P::CRYSTAL_2000},
      {"Buy5000", &P::BuyCRYSTAL_5000, nullptr, &P::CRYSTAL_5000},
      {"BuyTopluBundle", &P::BuyBundlePack, nullptr, &P::BUNDLEPACK},
      {"BuyVip", &P::BuyVip, "NoAds", &P::ViPPACK},
      {"BuyCevrimdisiPaket", &P::BuyOfflinePack, "OfflinePack", &P::OFFPACK},
      {"BuyStarterPack", &P::BuyStarterPack, "StarterPack", &P::STARTPACK},
      {"BuyGelir_1Pack", &P::BuyGelirYonetici_1Pack, "GelirYonetici1Pack", &P::GELiRYONETiCi_1},
      {"BuyGelir_2Pack", &P::BuyGelirYonetici_2Pack, "GelirYonetici2Pack", &P::GELiRYONETiCi_2},
      {"BuyOffline_1Pack", &P::BuyOfflineYonetici_1Pack, "OfflineYonetici1Pack",
       &P::OFFLiNEYONETiCi_1},
      {"BuyOffline_2Pack", &P::BuyOfflineYonetici_2Pack, "OfflineYonetici2Pack",
       &P::OFFLiNEYONETiCi_2},
      {"BuyOffline_3Pack", &P::BuyOfflineYonetici_3Pack, "OfflineYonetici3Pack",
       &P::OFFLiNEYONETiCi_3},
      {"BuySandik1paket", &P::BuyChestPack1, nullptr, &P::CHESTPACK1},
      {"BuySandik2paket", &P::BuyChestPack2, nullptr, &P::CHESTPACK2},
      {"BuyReklamKupon", &P::BuyReklamkupon, nullptr, &P::REKLAMKUPON},
      {"BuyMcoin", &P::BuyMcoin, nullptr, &P::MCOiN},
      {"BuyRozetcoin", &P::BuyRozetcoin, nullptr, &P::ROZETCOiN},
      {"BuyOperasyonKupon", &P::Buy_OperasyonBilet, nullptr, &P::OPERASYONBiLET},
      {"BuyBigMcoin", &P::Buy_bigMCOiN, nullptr, &P::MCOiN_BiG},
      {"BuyBigRozetcoin", &P::Buy_bigROZET, nullptr, &P::ROZETCOiN_BiG},
  };
  return buttons;
}

// Only copies the numbers. Labels and buttons pick them up on the next OnEnable or updateui.
void ShopUi::SetPrices(const ShopContent& prices) {
  kartchest1fiyat = prices.kartchestfiyat[0];
  kartchest2fiyat = prices.kartchestfiyat[1];
  kartchest3fiyat = prices.kartchestfiyat[2];
  kartchest4fiyat = prices.kartchestfiyat[3];
  ekipmanchest1fiyat = prices.ekipmanchest1fiyat;
  ekipmanchest2fiyat = prices.ekipmanchest2fiyat;
  topluparafiyat = prices.topluparafiyat;
  loothakkifiyat = prices.loothakkifiyat;
  minute5xfiyat = prices.minute5xfiyat;
  paketlerContentYleri = prices.sectionTops;
}

// Names without a label on the page, or whose label is gone, are skipped silently, so the text
// tables may list more than the page holds.
void ShopUi::Label(std::string_view name, const std::string& text) {
  auto it = _labels.find(name);
  if (it != _labels.end() && it->second) it->second->text = text;
}

// Returns null for an unknown name as well as for a label that is gone, so callers have to test
// the result.
const engine::Label* ShopUi::FindLabel(std::string_view name) const {
  auto it = _labels.find(name);
  return it != _labels.end() ? it->second.get() : nullptr;
}

// Openings ------------------------------------------------------------------------------------

void ShopUi::Open(float top) {
  gameObject()->SetActive(true);
  GM::PageAcildi = true;
  // Jumps straight to the section with no scrolling; GoPack is the animated way.
  if (_contentrect) _contentrect->set_offset({0, top});
  SoundManager::Sfx(SoundManager::_gecis);
}

namespace {

// Holds back the ordinary openings while another page is open, while CameraHandler::flag is set,
// within 0.2 of the last reset of the click timer, or before the guide is done.
bool GuardedOpeningAllowed() {
  return !GM::PageAcildi && !CameraHandler::flag && CameraHandler::lokasyonclicktimer > 0.2f &&
         GM::GuideDone;
}

// The list's section of the extras (tickets, coupons, coins).
constexpr int kExtrasSection = 8;

// An index outside the list gives 0, the top of the page, so an opening still works when the
// section positions have not been set.
float Top(const std::vector<float>& tops, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < tops.size() ? tops[static_cast<std::size_t>(i)]
                                                             : 0.f;
}

}  // namespace

void ShopUi::OpeninappRegular() {
  if (GuardedOpeningAllowed()) Open(0);
}

void ShopUi::Openinappcrystals() {
  if (GuardedOpeningAllowed()) Open(Top(paketlerContentYleri, 6));
}

void ShopUi::Openinappbonuses() {
  if (GuardedOpeningAllowed()) Open(Top(paketlerContentYleri, 7));
}

// Skips the guard, so it also opens while PageAcildi is set or the guide is still running.
void ShopUi::OpeninappbonusesNORULES() {
  Open(Top(paketlerContentYleri, 7));
}

void ShopUi::OpeninappbonusesNORULESNOADS() {
  Open(0);
}

// Swaps another page for the shop. The guard is left out because the page being closed may still
// have PageAcildi set, which would refuse the opening. A null page is allowed.
void ShopUi::OpenBonusesSayfadan(engine::Object* closed) {
  if (closed) closed->SetActive(false);
  Open(Top(paketlerContentYleri, 7));
}

void ShopUi::OpenChestPackSayfadan(engine::Object* closed) {
  if (closed) closed->SetActive(false);
  Open(Top(paketlerContentYleri, 3));
}

void ShopUi::OpenExtrasSayfadan(engine::Object* closed) {
  if (closed) closed->SetActive(false);
  Open(Top(paketlerContentYleri, kExtrasSection));
}

void ShopUi::GoPack(int i) {
  // The earlier move is stopped first; otherwise two coroutines would write different offsets in
  // the same frames.
  if (moving_) StopCoroutine(moving_);
  moving_ = StartCoroutine(SmoothMove(Top(paketlerContentYleri, i), 0.5f));
}

// Moves the list in a straight line over time from wherever it stands now. A duration of 0 skips
// the loop and lands on the target at once.
engine::Routine ShopUi::SmoothMove(float target, float duration) {
  engine::ScrollView* view = _contentrect.get();
  if (!view) co_return;
  const float start = view->offset().y;
  float elapsed = 0;
  while (elapsed < duration) {
    const float t = std::clamp(elapsed / duration, 0.f, 1.f);
    // With start 200, target 1000 and 0.25 s of 0.5 s gone, t is 0.5 and the offset 600.
    view->set_offset({0, start + (target - start) * t});
    elapsed += engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }
  // The loop ends without ever drawing t = 1, so this last step puts the list exactly on the
  // target.
  view->set_offset({0, target});
}

// The same button opens and closes the area.
void ShopUi::OpenVip() {
  if (_vipArea) _vipArea->SetActive(!_vipArea->activeSelf());
}

void ShopUi::Close() {
  SoundManager::Sfx(SoundManager::_close);
  StartCoroutine(Kapaniyor());
}

engine::Routine ShopUi::Kapaniyor() {
  // The offer buttons come back only for packs not yet bought, judged by the same save keys the
  // shop uses for ownership.
  if (_vipofferbtn && !SaveFile().Exists("NoAds")) _vipofferbtn->SetActive(true);
  if (_onetimeofferbtn && !SaveFile().Exists("StarterPack")) _onetimeofferbtn->SetActive(true);
  // PageAcildi stays set during this pause, so the guarded openings refuse until the page is
  // really closing.
  co_await engine::WaitSeconds(0.1);
  CameraHandler::BolgeTiklandi = false;
  GM::PageAcildi = false;
  // Starts the 0.2 wait of GuardedOpeningAllowed again, so the closing tap can't reopen the shop.
  CameraHandler::lokasyonclicktimer = 0;
  CameraHandler::yirmibes = true;
  if (PageReferences* pages = _pageref.get()) pages->A_PageKapat();
  // Comes last because this coroutine runs on the page's own object; the shared flags are already
  // released by then.
  gameObject()->SetActive(false);
}

// Lifecycle -----------------------------------------------------------------------------------

void ShopUi::OnEnable() {
  KristalPromosyonAyarla();
  PageReferences::tamsayfa = true;
  TextAyarla();
  GM::inapplookingforCash = true;
  // Update acts once the timer passes 1, so the first refresh comes about 0.4 s after opening
  // instead of a full second.
  timer = 0.6f;
  Label("_thanks", Lang::Get().inappthanks());
  // Without a saved value the count in memory stays as it is.
  if (SaveFile().Exists("normalchestreklamhakki"))
    normalchestreklamhakki = SaveFile().Load<int>("normalchestreklamhakki");
  // Asks Update for one more price refresh on its next tick, in case prices arrive after the page
  // has opened.
  inPurchase::getforUi = true;
  // "?" stands for a price not yet known; the second crystal pack's label is taken as the sign for
  // all of them.
  if (const engine::Label* l = FindLabel("_kristal2fiyat"); l && l->text == "?") FiyatGuncelle();
  if (_Thanks) _Thanks->SetActive(false);
  // The lump sum is worked out now, from a fresh estimate, so that the label and a press at
  // once agree on the amount.
  GM::GetTotalData();
  // With an income of 100 a second and BulunduguBolum 2 this gives 100 * 27600 + 1200 = 2,761,200.
  // With no income, the second term alone remains.
  saatlikkazanc =
      engine::Saturated(GM::toplamsaniyelikkazanc * 60 * 23 * 10 * 2 + 600.0 * GM::BulunduguBolum);
  Label("_topluparatitle",
        "<sprite=0>" + ShortScaleString::parseDouble(saatlikkazanc, 1, 1000000, false));
  // Has to follow TextAyarla, which writes the crystal price on the first equipment chest; this
  // replaces it with the advert text while rights remain.
  updateui();
}

void ShopUi::Start() {
  Label("_onetime", Lang::Get().tekseferlik());
  // Taken by position, the sixth child of the first child, so reordering the page's objects
  // changes what is found here. With fewer children _Thanks is left alone.
  if (engine::Object* panel = gameObject()->childCount() > 0 ? gameObject()->GetChild(0) : nullptr;
      panel && panel->childCount() > 5)
    _Thanks = panel->GetChild(5);
  // With no saved time the wait counts from now. That start is held in memory only; the key is
  // written when an advert chest is granted.
  KutuTimerS = SaveFile().Exists("ChestTimer") ? SaveFile().Load<std::string>("ChestTimer")
                                               : engine::UtcNow().ToIso8601();
  FiyatGuncelle();
  StartCoroutine(fiyatfirst());
}

// Prices can arrive after the page starts, so the labels are filled again at 1 s and 3 s, and at 4
// s only if one still reads "?".
engine::Routine ShopUi::fiyatfirst() {
  co_await engine::WaitSeconds(1);
  FiyatGuncelle();
  co_await engine::WaitSeconds(2);
  FiyatGuncelle();
  co_await engine::WaitSeconds(1);
  if (const engine::Label* l = FindLabel("_kristal2fiyat"); l && l->text == "?") FiyatGuncelle();
}

void ShopUi::Update() {
  // The market's answer ends the wait as the end of its purchase dialog does: a market that
  // takes no focus (the desktop's sandbox) would otherwise leave the indicator up.
  if (waitingFor_ && !inPurchase::PurchasePending(*waitingFor_)) {
    // Cleared before the call below so that this branch runs once per purchase and not on every
    // frame.
    waitingFor_ = nullptr;
    OnApplicationFocus(true);
  }
  timer += engine::Time::deltaTime();
  // The work below runs about once a second. Setting the timer above 1 elsewhere, as NormalChest
  // does, brings it forward to the next frame.
  if (timer <= 1.f) return;
  if (inPurchase::getforUi) {
    FiyatGuncelle();
    inPurchase::getforUi = false;
  }
  // Runs before updateui so that rights refilled in this tick already show on the chest's button.
  CheckKutu();
  updateui();
  // Asks for a rating the first time the thanks panel is seen showing. The flag is set even when
  // there is no rater, so the check isn't repeated.
  if (_Thanks && _Thanks->activeInHierarchy() && !rateverdik) {
    if (RateEnabler* rater = _rateEnabler.get()) rater->OpenRater();
    rateverdik = true;
  }
  timer = 0;
}

// Runs for focus lost and gained alike. It takes down the loading indicator, and re-reads the
// promotion and the prices, which a purchase may have changed.
void ShopUi::OnApplicationFocus(bool) {
  KristalPromosyonAyarla();
  if (_loading) _loading->SetActive(false);
  FiyatGuncelle();
}

// Sets which crystal buttons can be pressed from the current balance. This is only display: Pay
// checks the balance again, so a button up to a second out of date can't overspend.
void ShopUi::updateui() {
  const int crystals = GM::Crystal;
  const std::pair<const char*, int> byPrice[] = {{"chestkart1btn", kartchest1fiyat},
                                                 {"chestkart2btn", kartchest2fiyat},
                                                 {"chestkart3btn", kartchest3fiyat},
                                                 {"chestkart4btn", kartchest4fiyat},
                                                 {"chestekipman2btn", ekipmanchest2fiyat},
                                                 {"topluparabtn", topluparafiyat},
                                                 {"lootbtn", loothakkifiyat}};
  auto set = [this](std::string_view name, bool on) {
    auto it = _buttons.find(name);
    if (it != _buttons.end() && it->second) it->second->interactable = on;
  };
  for (const auto& [name, price] : byPrice)
    set(name, crystals >= price);
  // While advert rights remain the chest's button works whatever the balance, and its label shows
  // the advert sign instead of the crystal price.
  const bool advertChest = normalchestreklamhakki > 0;
  set("chestekipman1btn", advertChest || crystals >= ekipmanchest1fiyat);
  set("minutes5xbtn", GM::CookieKazanc == 0 && crystals >= minute5xfiyat);
  Label("_ekipmanchest1fiyat", advertChest ? "<sprite=2>1" : Crystals(ekipmanchest1fiyat));
  if (auto it = _labels.find("_Cokietimershow"); it != _labels.end() && it->second) {
    // CookieKazanc is 0 with no boost and holds the factor while one runs, 5 after BuyCookie.
    const bool running = GM::CookieKazanc > 1;
    if (running)
      it->second->text =
          "<sprite=2>" + (_AnasayfadakiCookieforTime ? _AnasayfadakiCookieforTime->text : "");
    // The label's parent is switched, so whatever surrounds the timer text disappears with it.
    if (engine::Object* parent = it->second->gameObject()->parent()) parent->SetActive(running);
  }
}

// Gives the full set of advert chests back once more than 30 minutes have passed since KutuTimerS.
// With a grant at 12:00 and none after it, the count is 3 again at 12:31, whether one or all had
// been used.
void ShopUi::CheckKutu() {
  const auto last = engine::DateTime::ParseIso8601(KutuTimerS);
  // A chest time that does not read lets the rights return, as a time long ago would.
  const bool refill =
      !last || (engine::UtcNow() - *last).TotalMinutes() > kAdvertChestRefillMinutes;
  if (!refill) return;
  normalchestreklamhakki = kAdvertChestRights;
  SaveFile().Set("normalchestreklamhakki", normalchestreklamhakki);
}

// Texts ---------------------------------------------------------------------------------------

void ShopUi::KristalPromosyonAyarla() {
  // Page 0 is for players who have used the crystal promotion; the other pages show until then, so
  // the two sets never appear together.
  const bool bought = SaveFile().Exists("kristalpromoted");
  if (_kristalPages[0]) _kristalPages[0]->SetActive(bought);
  for (std::size_t i = 1; i < _kristalPages.size(); ++i)
    if (_kristalPages[i]) _kristalPages[i]->SetActive(!bought);
}

// Copies the price texts that inPurchase holds at this moment; it asks the market for nothing,
// which is why it is called again at several points. Packs bought once show the bought text
// instead of a price.
void ShopUi::FiyatGuncelle() {
  using P = inPurchase;
  const Lang& lang = Lang::Get();
  const std::string* crystals[] = {&P::_crystalfiyat1, &P::_crystalfiyat2, &P::_crystalfiyat3,
                                   &P::_crystalfiyat4, &P::_crystalfiyat5, &P::_crystalfiyat6};
  for (std::size_t i = 0; i < std::size(crystals); ++i) {
    const std::string n = std::to_string(i + 1);
    // The regular and the promotion label of a pack carry the same price.
    Label("_kristal" + n + "fiyat", *crystals[i]);
    Label("_kristal" + n + "fiyatpromo", *crystals[i]);
  }
  Label("_sandik1fiyat", P::_chestpack1fiyat);
  Label("_sandik2fiyat", P::_chestpack2fiyat);
  Label("_reklamkuponfiyat", P::_reklamkuponfiyat);
  Label("_mcoinfiyat", P::_mcoinfiyat);
  Label("_rozetcoinfiyat", P::_rozetcoinfiyat);
  Label("_operasyonbiletfiyat", P::_operasyonbiletfiyat);
  Label("_mcoinbigfiyat", P::_mcoinbigfiyat);
  Label("_rozetcoinbigfiyat", P::_rozetcoinbigfiyat);
  Label("_topluBundleFiyat", P::_toplubundlefiyat);
  const bool vip = SaveFile().Exists("NoAds");
  Label("_vipfiyat_2", vip ? lang.satinalindi() : P::_vippackfiyat);
  Label("_vipfiyat", vip ? lang.joined() : lang.join());
  // Pairs each label with the save key that marks its pack as owned and with the price shown until
  // then.
  const std::pair<const char*, std::pair<const char*, const std::string*>> owned[] = {
      {"_cevrimdisifiyat", {"OfflinePack", &P::_offlinepackfiyat}},
      {"_starterpackFiyat", {"StarterPack", &P::_starterpackfiyat}},
      {"_gelirArtis_1fiyat", {"GelirYonetici1Pack", &P::_geliryonetici1fiyat}},
      {"_gelirArtis_2fiyat", {"GelirYonetici2Pack", &P::_geliryonetici2fiyat}},
      {"_offlineArtis_1fiyat", {"OfflineYonetici1Pack", &P::_offlineyonetici1fiyat}},
      {"_offlineArtis_2fiyat", {"OfflineYonetici2Pack", &P::_offlineyonetici2fiyat}},
      {"_offlineArtis_3fiyat", {"OfflineYonetici3Pack", &P::_offlineyonetici3fiyat}}};
  for (const auto& [label, source] : owned)
    Label(label, Owned(source.first) ? lang.satinalindi() : *source.second);
}

// Writes the texts that depend on the language and the crystal prices. The page calls it from
// OnEnable, so a price changed while the shop is open shows on its label at the next opening.
void ShopUi::TextAyarla() {
  const Lang& lang = Lang::Get();
  // These labels share their name with a language text, so a new one needs only an entry in the
  // list. Texts with another name or with added parts are set one by one below.
  for (const char* name : kOwnNameTexts)
    Label(name, OwnNameText(name));
  Label("_kristalpromotext", lang._Getdouble());
  const std::string plus100 = vip_rewards::IncomeBonus(lang);
  Label("_vipbonus1", plus100);
  Label("_vippakettitle2", lang._vippakettitle());
  Label("_noadssubtitle2", lang._noadssubtitle());
  Label("_vipbonus1_2", plus100);
  Label("_vipbonus2_2", lang._vipbonus2());
  Label("_gelirartis_1subtitle", plus100);
  Label("_gelirartis_2subtitle", "<color=#51FF93>+150%</color> " + lang.gelirartisi());
  Label("_topluBundleTitle", lang.toplubundletitle());
  Label("_starterpackTitle", lang.starterpacktitle());
  const int chestPrices[] = {kartchest1fiyat, kartchest2fiyat, kartchest3fiyat, kartchest4fiyat};
  for (std::size_t i = 0; i < std::size(chestPrices); ++i)
    Label("_kartchest" + std::to_string(i + 1) + "fiyat", Crystals(chestPrices[i]));
  Label("_ekipmanchest1fiyat", Crystals(ekipmanchest1fiyat));
  Label("_ekipmanchest2fiyat", Crystals(ekipmanchest2fiyat));
  Label("_topluparafiyat", Crystals(topluparafiyat));
  Label("_loothakkifiyat", Crystals(loothakkifiyat));
  Label("_minute5xfiyat", Crystals(minute5xfiyat));
  Label("_5minutestitle", "<sprite=2>4 " + lang.dakikaminute());
  for (const char* name :
       {"_gelirArtis_1subtitle2", "_gelirArtis_2subtitle2", "_offlineArtis_1subtitle2",
        "_offlineArtis_2subtitle2", "_offlineArtis_3subtitle2"})
    Label(name, lang.tumekstralarinustune());
  const char* hours[] = {"+2", "+4", "+8"};
  // The label numbers start at 1, so "+2" goes to _offlineArtis_1subtitle and "+8" to
  // _offlineArtis_3subtitle.
  for (std::size_t i = 0; i < std::size(hours); ++i)
    Label("_offlineArtis_" + std::to_string(i + 1) + "subtitle",
          std::string("<color=#51FF93>") + hours[i] + "</color> " + lang.kisaltmasaat() + " " +
              lang.cevrimdisizaman());
  const std::array<std::string, 10> rewards = vip_rewards::Rewards(lang);
  // The loop runs over the labels, so there must not be more of them than the ten rewards.
  for (std::size_t i = 0; i < _vipOdulsTexts.size(); ++i)
    if (_vipOdulsTexts[i]) _vipOdulsTexts[i]->text = rewards[i];
}

// Purchases -----------------------------------------------------------------------------------

void ShopUi::BuyMarketProduct(const MarketButton& b) {
  // A one-time pack already owned does nothing, not even a click sound.
  if (Owned(b.ownedKey)) return;
  b.buy();
  SoundManager::Sfx(SoundManager::_click);
  // The next tick of Update then fills the prices again.
  inPurchase::getforUi = true;
  if (_loading) _loading->SetActive(true);
  // Update watches this id and takes the indicator down once the purchase is no longer pending. It
  // is set after the purchase call, so an answer that came at once is noticed on the next frame.
  waitingFor_ = b.productId;
}

// The shared path of the crystal purchases. Too few crystals returns false with nothing granted or
// charged, and shortPopup chooses whether the resources page opens. With 500 crystals and a price
// of 300, the grant runs, 200 remain and the result is true, which callers use to play their own
// effect.
bool ShopUi::Pay(int price, bool shortPopup, const std::function<void()>& grant) {
  if (GM::Crystal < price) {
    if (shortPopup)
      if (PageReferences* pages = _pageref.get()) pages->KaynakAc();
    return false;
  }
  // The grant's saves and the new balance share one batch, so the item and its cost are written
  // together.
  SaveFile().Batch([&] {
    grant();
    GM::Crystal -= price;
    SaveFile().Set("CRYSTAL", GM::Crystal);
  });
  SoundManager::Sfx(SoundManager::_crystal);
  ConfetiPlay();
  ++crystalBuys;
  return true;
}

// The kind selects price, grant and burst by the same index: kind 2 takes the third price, adds to
// KartChest[2] and plays Chest3_Particle. The three lists must keep the same order.
void ShopUi::GetKartChest(int kind) {
  if (kind < 0 || kind > 3) return;
  const int prices[] = {kartchest1fiyat, kartchest2fiyat, kartchest3fiyat, kartchest4fiyat};
  // The counter is raised before it is saved, so the stored value already includes the new chest.
  static const std::function<void()> grants[] = {
      [] { SaveFile().Set("KartChest0", ++GM::KartChest[0]); },
      [] { SaveFile().Set("KartChest1", ++GM::KartChest[1]); },
      [] { SaveFile().Set("KartChest2", ++GM::KartChest[2]); },
      [] { SaveFile().Set("KartChest3", ++GM::KartChest[3]); }};
  const BuyukParticle::Burst* bursts[] = {
      &BuyukParticle::Chest1_Particle, &BuyukParticle::Chest2_Particle,
      &BuyukParticle::Chest3_Particle, &BuyukParticle::Chest4_Particle};
  const auto k = static_cast<std::size_t>(kind);
  if (Pay(prices[k], false, grants[k])) BuyukParticle::Playit(*bursts[k]);
}

// While advert rights remain the chest is paid for with an advert, and the chest and the used
// right are booked by RewardAdsManager's handler for kind 3, not here. With none left it costs
// crystals.
void ShopUi::NormalChest() {
  if (normalchestreklamhakki > 0) {
    ConfetiPlay();
    if (RewardAdsManager* ads = _rewardads.get()) ads->ShowRewardBasedVideo(kShopEquipmentChest);
  } else {
    Pay(ekipmanchest1fiyat, true, [] { SaveFile().Set("ChestNormal", ++GM::Chest_Normal); });
  }
  // Puts the timer past the 1 s limit, so the next Update refreshes the button and label without
  // waiting.
  timer = 2;
}

void ShopUi::GoldenChest() {
  Pay(ekipmanchest2fiyat, true, [] { SaveFile().Set("ChestGolden", ++GM::Chest_Golden); });
}

void ShopUi::BuyHoursPack() {
  // The amount worked out in OnEnable and shown on the label; it isn't estimated again here, so
  // the player gets what was displayed.
  const double amount = saatlikkazanc;
  if (Pay(topluparafiyat, true, [amount] {
        GM::AddMoney(amount);
        GM::SavePara();
      }))
    BuyukParticle::Playit(BuyukParticle::Para_Particle);
}

void ShopUi::BuyLootHakki() {
  // The expression adds 20 and yields the new total, which is what gets saved.
  if (Pay(loothakkifiyat, false, [] { SaveFile().Set("LootHakki", GM::LootHakki += 20); }))
    BuyukParticle::Playit(BuyukParticle::Kazi_Particle);
}

void ShopUi::BuyCookie() {
  // Five minutes at factor 5.
  CookieAlindi(5, 5, minute5xfiyat);
}

// Starts a timed earnings boost, at most one at a time. A press while one runs costs nothing and
// changes nothing.
void ShopUi::CookieAlindi(int minutes, int factor, int price) {
  // Pay repeats this check, but here it comes before the test for a running boost, so a player
  // short of crystals sees the resources page even while a boost runs.
  if (GM::Crystal < price) {
    if (PageReferences* pages = _pageref.get()) pages->KaynakAc();
    return;
  }
  if (GM::CookieKazanc != 0) return;
  if (Pay(price, true, [minutes, factor] {
        // Held in seconds: 5 minutes become 300. The other two values keep the minutes as given.
        PowerUpTimers::cokie_EarnKacDakikaMax = minutes * 60;
        PowerUpTimers::cokie_EarnKacMinDeger = minutes;
        // The start is stored as a UTC time, so the boost's remaining time can be worked out again
        // from the save.
        PowerUpTimers::cokie_EarnTimerPus = engine::UtcNow().ToIso8601();
        SaveFile().Set("CokieEarnTimerPUS", PowerUpTimers::cokie_EarnTimerPus);
        GM::CookieKazanc = static_cast<float>(factor);
        SaveFile().Set("CokieEarnerLastOdulint", minutes);
        SaveFile().Set("CookieKazanc", GM::CookieKazanc);
      }))
    BuyukParticle::Playit(BuyukParticle::_kazanc);
}

void ShopUi::ConfetiPlay() {
  engine::ParticleSystem* confetti = _particlepatla.get();
  if (!confetti) return;
  // Under the finger that pressed: the pointer's screen point in the page's canvas units.
  if (auto* place = confetti->gameObject()->GetComponent<engine::RectTransform>()) {
    const engine::Canvas* canvas = place->canvas();
    // A screen x of 960 at scale 1.5 becomes 640 canvas units. Without a canvas the screen point
    // is used unchanged.
    const float perUnit = canvas ? canvas->scaleFactor() : 1.f;
    const engine::Vec2 finger = engine::Input::mousePosition();
    // A scale of 0 would divide by zero, so the effect then plays where it last stood.
    if (perUnit > 0) place->set_position({finger.x / perUnit, finger.y / perUnit});
  }
  confetti->Play();
}
