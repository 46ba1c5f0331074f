/*
 * Runs one product promotion at a time, from its start to its end, across restarts of the game.
 * `PromosyonluUrunNumarasi` is the shared state: a place in the list of built products, or a
 * negative value for none. PromosyonYap sets it and saves the start time and length, Start reads
 * these back, and Update steps the clock about once a second until End clears the state. The
 * badge, which is the timer label's parent, follows that state.
 */
#include "monetization/Promosyon.h"

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/MusteriHizmetleri.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "monetization/PromosyonUi.h"
#include "monetization/PromotionFormulas.h"

using GM = GameManager;
using engine::SaveFile;
namespace pf = promotion_formulas;

namespace {

// A minute value beyond this is a damaged save.
constexpr int kMostMinutes = 1000;

// The built product at place i, or nullptr.
Eklenti* Product(int i) {
  // The place is checked before the list is indexed, because a saved place may lie outside the
  // current list and a negative state means no promotion.
  const auto& list = MusteriHizmetleri::Urunler;
  return i >= 0 && static_cast<std::size_t>(i) < list.size()
             ? list[static_cast<std::size_t>(i)].get()
             : nullptr;
}

}  // namespace

void Promosyon::Start() {
  if (_promosyonBtn) _promosyonBtn->SetActive(false);
  const int state = GM::PromosyonluUrunNumarasi;
  ShowBadge(state >= 0);
  if (state < 0) return;
  if (SaveFile().Exists("PromosyonTimer")) {
    PromosyonTimerPus = SaveFile().Load<std::string>("PromosyonTimer");
    // The save holds only minutes; the seconds that decide the end are derived from them here.
    const pf::Length l =
        pf::FromMinutes(save_reads::IntInRange("PromosyonLastOdulint", 1, 0, kMostMinutes));
    PromosyonDakikaMax = l.seconds;
    PromosyonMinDeger = l.minutes;
  } else {
    // No start saved: the promotion ends at the first step of the clock.
    SaveFile().Batch([] {
      SaveFile().Set("PromosyonTimer", engine::UtcNow().ToIso8601());
      SaveFile().Set("PromosyonLastOdulint", 1);
      SaveFile().Set("Promosyon", -2);
    });
  }
  StartCoroutine(IconLater());
}

engine::Routine Promosyon::IconLater() {
  co_await engine::WaitSeconds(1);
  // The product is looked up after the wait, as the list may not be filled at Start and the
  // promotion may have ended meanwhile; then the icon is left alone.
  if (Eklenti* p = Product(GM::PromosyonluUrunNumarasi); p && _icontop) _icontop->sprite = p->icon;
}

void Promosyon::Update() {
  timer += engine::Time::deltaTime();
  if (timer <= 1.f) return;
  PromosyonCalistir();
  timer = 0;
  // Needs at least two built products; `promocheck` makes this happen once, and the button is not
  // hidden again afterwards.
  if (!promocheck && MusteriHizmetleri::Urunler.size() > 1) {
    if (_promosyonBtn) _promosyonBtn->SetActive(true);
    promocheck = true;
  }
}

void Promosyon::ShowBadge(bool shown) {
  if (!_promosyonAcikTimer) return;
  if (engine::Object* badge = _promosyonAcikTimer->gameObject()->parent()) badge->SetActive(shown);
}

// Changes memory and save together, so an ended promotion does not come back at the next start.
void Promosyon::End() {
  GM::PromosyonluUrunNumarasi = -2;
  SaveFile().Set("Promosyon", -2);
  ShowBadge(false);
}

void Promosyon::PromosyonCalistir() {
  engine::Object* badge =
      _promosyonAcikTimer ? _promosyonAcikTimer->gameObject()->parent() : nullptr;
  const int state = GM::PromosyonluUrunNumarasi;
  if (state < 0) {
    if (badge && badge->activeSelf()) badge->SetActive(false);
    return;
  }
  Eklenti* product = Product(state);
  const auto start = engine::DateTime::ParseIso8601(PromosyonTimerPus);
  // A promoted place without a product, or a start that does not read, ends the promotion as a
  // promotion started long ago would end.
  if (!product || !start) {
    End();
    return;
  }
  // Measured in UTC from the saved start, so time with the game closed counts too: a promotion of
  // 1800 s reopened after 2000 s ends at the first step.
  const engine::TimeSpan elapsed = engine::UtcNow() - *start;
  _promosyonAcikTimer->text = pf::Countdown(PromosyonMinDeger, elapsed);
  if (badge && !badge->activeSelf()) {
    badge->SetActive(true);
    if (_icontop) _icontop->sprite = product->icon;
  }
  if (elapsed.TotalSeconds() > PromosyonDakikaMax) End();
}

// A running promotion is replaced, since only the product is checked here; with no product at this
// place nothing changes.
void Promosyon::PromosyonYap(int i) {
  Eklenti* product = Product(i);
  if (!product) return;
  const pf::Length l = pf::Started(GM::Kart_PromosyonSuresiUzatma);
  PromosyonDakikaMax = l.seconds;
  PromosyonMinDeger = l.minutes;
  const engine::DateTime now = engine::UtcNow();
  PromosyonTimerPus = now.ToIso8601();
  GM::PromosyonluUrunNumarasi = i;
  // The product's own number is kept beside its place in the list.
  PromosyonluUrunKendiNumarasi = product->EklentiNumarasi;
  PromosyonUi::Bekleme_PromosyonTimerPus =
      (now + engine::TimeSpan::FromSeconds(pf::kWaitOffsetSeconds)).ToIso8601();
  // Saved as one batch, so the save cannot hold a new product with the old start time or length.
  SaveFile().Batch([this, i] {
    SaveFile().Set("PromosyonTimer", PromosyonTimerPus);
    SaveFile().Set("PromosyonLastOdulint", PromosyonMinDeger);
    SaveFile().Set("Promosyon", i);
    SaveFile().Set("YapilanPromosyonSayisi", save_reads::Count("YapilanPromosyonSayisi", 0) + 1);
    SaveFile().Set("PromosyonluUrunKendiNumarasi", PromosyonluUrunKendiNumarasi);
    SaveFile().Set("Bekleme_PromosyonTimerPus", PromosyonUi::Bekleme_PromosyonTimerPus);
    SaveFile().Set("Bekleme_PromosyonMinDeger", pf::kWaitMinutes);
  });
  if (_icontop) _icontop->sprite = product->icon;
  ++promotionsStarted;
  SoundManager::Sfx(SoundManager::_click);
  // The page is told last, when the new state is already set and saved.
  if (PromosyonUi* page = _promoui.get()) page->simdiPromo();
}
