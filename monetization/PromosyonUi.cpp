/*
 * Drives the promotion page from one shared number, GM::PromosyonluUrunNumarasi, which Update
 * reads to choose the visible area. Duraklat puts it at -2 to begin the wait; PromosyonCalistir,
 * once the time is up, or Reklamizlendi, after the advert, puts it at -1 so that a product may be
 * chosen. The number and the start of the wait live both in statics and in the save file, so a
 * change has to reach both. Starting a promotion is left to Promosyon, reached through PromoCoded.
 */
#include "monetization/PromosyonUi.h"

#include "core/CameraHandler.h"
#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/text/NumberText.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/PromoBtn.h"
#include "monetization/Promosyon.h"
#include "monetization/PromotionFormulas.h"
#include "monetization/RewardAdsManager.h"

using GM = GameManager;
using engine::SaveFile;
namespace pf = promotion_formulas;

namespace {

// Advert kind 5 ends the wait.
constexpr int kPromotionWaitSkip = 5;
// Caps the saved wait: 60 * 1000 is 60000 s, far from overflowing an int.
constexpr int kMostMinutes = 1000;

// The label on the first child of a row's child at `index`, or on that child itself.
engine::Label* RowLabel(engine::Object& row, int index, bool onFirstChild) {
  // A row with too few children yields nullptr, and the callers then skip that text.
  if (index >= row.childCount()) return nullptr;
  engine::Object* o = row.GetChild(index);
  if (onFirstChild) o = o->childCount() > 0 ? o->GetChild(0) : nullptr;
  return o ? o->GetComponent<engine::Label>() : nullptr;
}

// Changes the number in memory and in the save file together; a write to the static alone would
// not outlast the run.
void SetState(int state) {
  GM::PromosyonluUrunNumarasi = state;
  SaveFile().Set("Promosyon", state);
}

}  // namespace

void PromosyonUi::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_subtitleduraklat, lang.promobeklemesubtitle());
  engine::SetText(_durdur, lang.promoduraklat());
  engine::SetText(_title, lang.promotitle());
  engine::SetText(_subtitle, lang.promoaciksubtitle());
  engine::SetText(_tamamlandi, lang.promosyontamam());
  engine::SetText(_tamamlandisubtitle, lang.promosyontamamsubtitle());
  engine::SetText(_subtitle2, lang.promosyonsubtitle2());
  engine::SetText(_promoinfosub, lang.promoinfosub());
  engine::SetText(_promoinfotitle, lang.promoinfotitle());
  // The texts above are set in any state. A number below -2 is none of the three states, so no
  // wait is read or written for it.
  if (GM::PromosyonluUrunNumarasi < -2) return;
  if (SaveFile().Exists("Bekleme_PromosyonTimerPus")) {
    Bekleme_PromosyonTimerPus = SaveFile().Load<std::string>("Bekleme_PromosyonTimerPus");
    // One saved number gives both values, so they agree: 9 becomes 540 s for the end test and 9
    // minutes for the countdown.
    const pf::Length l = pf::FromMinutes(
        save_reads::IntInRange("Bekleme_PromosyonMinDeger", pf::kWaitMinutes, 0, kMostMinutes));
    Bekleme_PromosyonDakikaMax = l.seconds;
    Bekleme_PromosyonMinDeger = l.minutes;
  } else {
    SaveFile().Batch([] {
      SaveFile().Set("Bekleme_PromosyonTimerPus", engine::UtcNow().ToIso8601());
      SaveFile().Set("Bekleme_PromosyonMinDeger", 1);
    });
  }
}

void PromosyonUi::OnEnable() {
  PageReferences::tamsayfa = true;
  UrunleriAyarla();
  engine::SetText(_resetle, advert_offers::AdvertButtonText(Lang::Get().promosyonresetle()));
}

// Fills the rows afresh at each opening, because earnings, times and desks can change in between.
// Rows past the end of the product list are left as they are.
void PromosyonUi::UrunleriAyarla() {
  const Lang& lang = Lang::Get();
  const auto& products = MusteriHizmetleri::Urunler;
  for (std::size_t i = 0; i < kRows && i < products.size(); ++i) {
    Eklenti* p = products[i].get();
    engine::Object* row = _rows[i].get();
    if (!p || !row) continue;
    row->SetActive(true);
    // A missing product is skipped without closing the gap, so row i stands for place i in
    // Urunler, the index PromosyonYap takes.
    if (PromoBtn* b = _buttons[i].get()) b->urunNum = b->ListedeKacinciSirada = static_cast<int>(i);
    const float cooldown = p->Cooldown(false, 0);
    if (engine::Label* l = RowLabel(*row, 1, true))
      l->text = lang.beklenenkazanc() + " <sprite=0><color=#FFED00>" +
                ShortScaleString::parseDouble(pf::FiveMinuteEarnings(p->KazandirdigiPara(false),
                                                                     cooldown, p->AcilanTezgahLog),
                                              1, 1000000, false) +
                "</color>";
    if (engine::Label* l = RowLabel(*row, 2, true))
      l->text = lang.suresi() + " <sprite=4><color=#56FFF0>" +
                engine::FormatGeneral(cooldown * 0.5f) + " " + lang.kisaltmasaniye() + "</color>";
    if (row->childCount() > 3)
      if (auto* icon = row->GetChild(3)->GetComponent<engine::Image>()) icon->sprite = p->icon;
    if (engine::Label* l = RowLabel(*row, 4, false)) l->text = p->_langname;
    if (engine::Label* l = RowLabel(*row, 5, true)) l->text = lang.promote();
  }
}

void PromosyonUi::Update() {
  // Runs before the state is read, so a wait that ends in this frame already shows the choice
  // area.
  PromosyonCalistir();
  const int state = GM::PromosyonluUrunNumarasi;
  if (_SureGosterAlani) _SureGosterAlani->SetActive(state == -2);
  if (_SecimAlani) _SecimAlani->SetActive(state == -1);
  if (_BeklemeAlani) _BeklemeAlani->SetActive(state >= 0);
  // oldi keeps the last promoted place through -1 and -2, so the icon is set only when the place
  // changes. Its first value, -10, equals no running state.
  if (state >= 0 && state != oldi) {
    const auto& products = MusteriHizmetleri::Urunler;
    if (static_cast<std::size_t>(state) < products.size() && products[state] && _icon)
      _icon->sprite = products[state]->icon;
    oldi = state;
  }
}

void PromosyonUi::PromosyonCalistir() {
  if (GM::PromosyonluUrunNumarasi != -2) return;
  const auto from = engine::DateTime::ParseIso8601(Bekleme_PromosyonTimerPus);
  const engine::DateTime now = engine::UtcNow();
  // A wait whose start does not read ends as a wait begun long ago would.
  const engine::TimeSpan elapsed = from ? now - *from : engine::TimeSpan::FromHours(24 * 365);
  engine::SetText(_timer, pf::Countdown(Bekleme_PromosyonMinDeger, elapsed));
  // The end lies strictly past the length: a 540 s wait still runs at exactly 540 s. Elapsed time
  // is the difference of two clock readings, so time between calls counts however long the gap.
  if (elapsed.TotalSeconds() <= Bekleme_PromosyonDakikaMax) return;
  Bekleme_PromosyonTimerPus = now.ToIso8601();
  SaveFile().Batch([] {
    SetState(-1);
    SaveFile().Set("Bekleme_PromosyonTimerPus", Bekleme_PromosyonTimerPus);
    SaveFile().Set("Bekleme_PromosyonMinDeger", pf::kWaitMinutes);
  });
}

// Ends the running promotion and begins the wait. The new start is saved in the same Batch as -2,
// since the wait is measured from it; the length stays as it was.
void PromosyonUi::Duraklat() {
  Bekleme_PromosyonTimerPus = engine::UtcNow().ToIso8601();
  SaveFile().Batch([] {
    SetState(-2);
    SaveFile().Set("Bekleme_PromosyonTimerPus", Bekleme_PromosyonTimerPus);
  });
  SoundManager::Sfx(SoundManager::_close);
}

void PromosyonUi::Reklamizle() {
  if (RewardAdsManager* ads = _ads.get()) ads->ShowRewardBasedVideo(kPromotionWaitSkip);
}

// The wait ends here and not in Reklamizle, which only asks for the advert and leaves the state
// alone.
void PromosyonUi::Reklamizlendi() {
  SoundManager::Sfx(SoundManager::_buble);
  SetState(-1);
  ++waitsSkipped;
}

void PromosyonUi::PromoCoded(int i) {
  if (Promosyon* p = _promosyon.get()) p->PromosyonYap(i);
}

void PromosyonUi::simdiPromo() {
  if (_promosyoninfo) _promosyoninfo->SetActive(true);
  CameraHandler::lokasyonclicktimer = 0;
  Close();
}

void PromosyonUi::Close() {
  if (PageReferences* pages = _pageRef.get()) pages->A_PageKapat();
  GM::PageAcildi = false;
  gameObject()->SetActive(false);
  SoundManager::Sfx(SoundManager::_close);
}
