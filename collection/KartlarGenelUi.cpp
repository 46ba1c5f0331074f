/*
 * Runs the commander page: enabling it resets the tabs and writes the fixed texts once, and
 * OpenUpgrade fills the detail of one card. OpenUpgrade also stores the card and its tile in
 * secilenkart and _acilankartui, which the two upgrade actions work from, returning early when no
 * card is chosen. A new card level refills the whole detail through OpenUpgrade, while a new
 * operation level refreshes only the operation data, its button and its caption.
 */
#include "collection/KartlarGenelUi.h"

#include <algorithm>

#include "collection/KartUi.h"
#include "collection/kart.h"
#include "core/FalseDestroyLater.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/PageReferences.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/text/NumberText.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"

using GM = GameManager;
using engine::Color;

namespace {

constexpr Color kChosenTab = Color::White();
constexpr Color kChosenTabText = Color::Black();
constexpr Color kOtherTab = {207 / 255.f, 207 / 255.f, 207 / 255.f, 1};
constexpr Color kOtherTabText = {91 / 255.f, 91 / 255.f, 91 / 255.f, 1};
// The detail's colour by rarity: rare, epic, legendary, event.
constexpr Color kRarityColours[] = {Color::FromRgb(0x33BCF6), Color::FromRgb(0x8100FF),
                                    Color::FromRgb(0xFFB506), Color::FromRgb(0xFF343A)};
// The card-upgrade button shows a little faded while the card cannot afford its next level.
constexpr float kShortAlpha = 225 / 255.f;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

// The value is already in percent and is not multiplied: 12.5 becomes "+12.50%".
std::string Percent(float v) {
  return "+" + engine::FormatFixed(v, 2) + "%";
}

}  // namespace

void KartlarGenelUi::OnEnable() {
  PageReferences::tamsayfa = true;
  OpenTab(0);
  // The badge balance can differ from one opening to the next, so it is written before the
  // once-only return below.
  engine::SetText(_rozetcoin, std::to_string(GM::Rozetcoin));
  if (initialised_) return;
  initialised_ = true;
  Show(_secilenPanel, false);
  const Lang& lang = Lang::Get();
  engine::SetText(_ozelliktext, lang.Ozellik());
  engine::SetText(_title, lang.Komutankartlari());
  engine::SetText(_subtitle, lang.komutankartlarisub());
  engine::SetText(_tabtexts[0], lang.KOMUTANBUYUK());
  engine::SetText(_tabtexts[1], lang.OPERASYONBUYUK());
  engine::SetText(_reklamtitle, lang._sandik1title());
  engine::SetText(_reklamsubtitle, lang._sandik1subtitle());
  engine::SetText(_markettext, lang.market());
  engine::SetText(_kaynakyoktext, lang.kaynakyokmini());
  const std::string captions[kStats] = {lang.guc(), lang.hp(), lang.stun(), lang.combo(),
                                        lang.yenileme()};
  for (int i = 0; i < kStats; ++i)
    engine::SetText(_statcaptions[static_cast<std::size_t>(i)], captions[i]);
}

void KartlarGenelUi::OpenTab(int i) {
  if (i != 0 && i != 1) return;
  for (int t = 0; t < 2; ++t) {
    const auto at = static_cast<std::size_t>(t);
    const bool chosen = t == i;
    if (_tabbtns[at]) _tabbtns[at]->color = chosen ? kChosenTab : kOtherTab;
    if (_tabtexts[at]) _tabtexts[at]->color = chosen ? kChosenTabText : kOtherTabText;
    Show(_tabcontents[at], chosen);
  }
  // OpenUpgrade shows _rozetinfo when an operation level can be bought; visiting tab 1 hides it
  // until a detail is filled again.
  if (i == 1) Show(_rozetinfo, false);
  OperationCaption();
  SoundManager::Sfx(SoundManager::_click);
}

// The cap is looked up by card level, and levels past the table take its last entry: with {0, 5,
// 10}, level 1 gives 5 and level 7 gives 10. An empty table gives 0, which blocks buying from
// operation level 0 up.
int KartlarGenelUi::OperationCap(const kart& kim) const {
  if (OperasyonUpgradeGereksinim.empty()) return 0;
  const int last = static_cast<int>(OperasyonUpgradeGereksinim.size()) - 1;
  return OperasyonUpgradeGereksinim[static_cast<std::size_t>(std::clamp(kim.Level, 0, last))];
}

bool KartlarGenelUi::CanUpgradeOperation(const kart& kim) const {
  return GM::Rozetcoin >= kim.Rozet() && kim.Operasyon_Level < card_formulas::kMaxOperationLevel &&
         kim.Operasyon_Level < OperationCap(kim);
}

void KartlarGenelUi::OperationCaption() {
  const kart* kim = secilenkart.get();
  if (!kim) return;
  const Lang& lang = Lang::Get();
  // A card held back by its cap is told which card level to reach: at level 3 the text ends in 4.
  // A lack of badge coins alone leaves the plain upgrade caption.
  if (kim->Operasyon_Level < OperationCap(*kim))
    engine::SetText(_operasyonupgradetext, lang.upgradetitle());
  else
    engine::SetText(_operasyonupgradetext, lang.commandermustbe() + ": " + lang.lv() + "." +
                                               std::to_string(kim->Level + 1));
}

void KartlarGenelUi::OpenUpgrade(kart* kim, KartUi* acilan) {
  if (!kim) return;
  secilenkart = kim;
  _acilankartui = acilan;
  engine::SetText(_name, kim->KarakteName);
  engine::SetText(_level, std::to_string(kim->Level));
  engine::SetText(_ozellik, kim->OzellikNedirString);
  engine::SetText(_suankiBonus, "x" + engine::FormatGeneral(1 + kim->VerdigiBonusToplami()));
  // The next level's multiplier adds KacxArtiyor to the present one: a bonus total of 0.5 and a
  // step of 0.25 show as 1.5 now and 1.75 next.
  engine::SetText(_sonrakiBonus,
                  "x" + engine::FormatGeneral(1 + kim->VerdigiBonusToplami() + kim->KacxArtiyor));
  engine::SetText(_kartsayisi, "<sprite=" + std::to_string(kim->kaliteNum) + ">" +
                                   std::to_string(kim->KartSayisi) + "/" +
                                   std::to_string(kim->MaxExp()));
  engine::SetText(_mcoin,
                  "<sprite=5>" + std::to_string(GM::Mcoin) + "/" + std::to_string(kim->Mcoin()));
  if (_icon) _icon->sprite = kim->_icon;
  if (_bonusicon) _bonusicon->sprite = kim->_Bonusicon;
  if (_kalitecolor)
    _kalitecolor->color =
        kRarityColours[std::clamp(kim->kaliteNum, 0, card_formulas::kRarities - 1)];
  // This also writes the operation caption, which reads secilenkart, so the card has to be stored
  // by now. Each fill lands on tab 0, including the one after a card upgrade.
  OpenTab(0);
  // Below the maximum level the button stays usable even when the card cannot afford the upgrade,
  // only faded, so that a tap reaches UpgradeKart and shows what is short.
  if (_upgradebtn) _upgradebtn->interactable = kim->Level < card_formulas::kMaxLevel;
  if (_upgradebtnimage) _upgradebtnimage->color.a = kim->CanAffordNextLevel() ? 1.f : kShortAlpha;
  const bool operation = CanUpgradeOperation(*kim);
  if (_operasyonbtn) _operasyonbtn->interactable = operation;
  Show(_rozetinfo, operation);
  Show(_secilenPanel, true);
  GetOperasyonData(*kim);
  const Lang& lang = Lang::Get();
  // Level 0 gets its own caption, because the first level is what makes the card owned.
  engine::SetText(_upgradetext, kim->Level > 0 ? lang.GELiSTiR() : lang.KULLANBUYUK());
}

void KartlarGenelUi::GetOperasyonData(const kart& kim) {
  engine::SetText(_operasyonlevel, std::to_string(kim.Operasyon_Level));
  const float values[kStats] = {static_cast<float>(kim.Str()), static_cast<float>(kim.Hp()),
                                kim.Stun(), kim.Combo(), kim.Regen()};
  // Gains come straight from the Start_ fields, while the values above go through the card's
  // methods. Both arrays must keep the order of the captions in OnEnable, as one index ties
  // caption, value and gain together.
  const std::string gains[kStats] = {"+" + ShortScaleString::parseInt(kim.Start_Str, 3, 1000000),
                                     "+" + ShortScaleString::parseInt(kim.Start_Hp, 3, 1000000),
                                     "+" + engine::FormatFixed(kim.Start_Stun, 2),
                                     "+" + engine::FormatFixed(kim.Start_Combo, 2),
                                     "+" + engine::FormatFixed(kim.Start_Regen, 2)};
  for (int i = 0; i < kStats; ++i) {
    const auto at = static_cast<std::size_t>(i);
    engine::SetText(_statvalues[at], Percent(values[i]));
    engine::SetText(_statgains[at], gains[i]);
  }
  engine::SetText(_rozetfiyat,
                  "<sprite=6>" + std::to_string(GM::Rozetcoin) + "/" + std::to_string(kim.Rozet()));
}

void KartlarGenelUi::UpgradeKart() {
  kart* kim = secilenkart.get();
  if (!kim) return;
  SoundManager::Sfx(SoundManager::_finded);
  // Both shortages are worked out first so that one tap plays a single marker: copies win when
  // both are short. At the maximum level with enough of both, only the panel shows.
  const bool copiesShort = kim->KartSayisi < kim->MaxExp();
  const bool coinsShort = GM::Mcoin < kim->Mcoin();
  if (copiesShort || coinsShort || kim->Level > card_formulas::kMaxLevel - 1) {
    Show(_kaynakyokmini, true);
    // Shown again while it shows: it stays its full time from now.
    if (_kaynakyokmini) {
      if (auto* hide = _kaynakyokmini->GetComponent<FalseDestroyLater>()) hide->timer = 0;
    }
    if (copiesShort) {
      if (_kartsayisiyetersiz) _kartsayisiyetersiz->Play("kaynak");
    } else if (coinsShort) {
      if (_mcoinyetersiz) _mcoinyetersiz->Play("kaynak");
    }
    return;
  }
  kim->Upgradeit();
  KartUi* tile = _acilankartui.get();
  if (tile) tile->GetData();
  // The same tile is passed back because OpenUpgrade overwrites _acilankartui; a null here would
  // leave CloseSecilen with no tile to refresh.
  OpenUpgrade(kim, tile);
  if (_mcoinupgeff) _mcoinupgeff->Play();
}

void KartlarGenelUi::UpgradeOperation() {
  kart* kim = secilenkart.get();
  if (!kim) return;
  // Checked again at the tap, so a purchase does not depend on the button having been up to date.
  if (CanUpgradeOperation(*kim)) {
    kim->UpgradeOperasyon();
    // Only the operation data is rewritten: a full OpenUpgrade would switch the page back to tab
    // 0.
    GetOperasyonData(*kim);
    if (_operasyonupgeff) _operasyonupgeff->Play();
  }
  // The button stays usable only while the next level can be bought.
  if (_operasyonbtn) _operasyonbtn->interactable = CanUpgradeOperation(*kim);
  // The level just bought may have reached the cap, in which case the caption changes to the card
  // level now required.
  OperationCaption();
}

void KartlarGenelUi::CloseSecilen() {
  Show(_secilenPanel, false);
  // The handle can be empty, since OpenUpgrade accepts a null tile.
  if (KartUi* tile = _acilankartui.get()) tile->GetData();
  SoundManager::Sfx(SoundManager::_close);
}

void KartlarGenelUi::CloseKarts() {
  if (_pageRef) _pageRef->A_PageKapat();
  gameObject()->SetActive(false);
}

void KartlarGenelUi::OpenMarket() {
  // Closing comes first, so that A_PageKapat runs before the shop is opened and not on top of it.
  CloseKarts();
  if (_pageRef) _pageRef->PageAc_PurchaseKaynak();
}
