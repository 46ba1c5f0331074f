/*
 * Works out and pays the income earned while the player was away. Update runs GetStart once per
 * return, when the application is not paused and no page is open; GetStart loads the income rate
 * and starts Cashle. Cashle measures the time away, computes the amount, restarts the saved clock
 * and shows the panel if the absence was long enough. Collecting goes through Pay, where offered_
 * lets one offer pay once, and Cikisyap then closes the panel and frees the shared page flag.
 */
#include "progression/OfflineEarnings.h"

#include <algorithm>

#include "core/BuyukParticle.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/ShortScaleString.h"
#include "core/SoundManager.h"
#include "engine/math/Saturate.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/RewardAdsManager.h"
#include "monetization/VipPackOffer.h"
#include "progression/OfflineFormulas.h"
#include "services/RateEnabler.h"

using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr int kAdvertKind = 4;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

void OfflineEarnings::Start() {
  start = true;
  // The key's existence is the mark that the rating request was made, so it is not repeated; its
  // value is not read.
  if (GM::BulunduguBolum == 2 && !SaveFile().Exists("ikincibolumratesordu")) {
    if (_rate) _rate->OpenRater();
    SaveFile().Set("ikincibolumratesordu", 1);
  }
}

void OfflineEarnings::Update() {
  // yenigeldi means this return has been checked, and it stays set until the next pause event
  // clears it.
  if (!start || isPaused || yenigeldi || GM::PageAcildi) return;
  GetStart();
  yenigeldi = true;
}

void OfflineEarnings::OnApplicationPause(bool paused) {
  // Events that arrive while a page is open are ignored, so an open panel is not recalculated
  // under the player.
  if (GM::PageAcildi) return;
  isPaused = paused;
  yenigeldi = false;
  collectedCash2 = false;
}

// Leaves yenigeldi alone, so losing and regaining focus does not by itself start another check.
void OfflineEarnings::OnApplicationFocus(bool hasFocus) {
  if (GM::PageAcildi) return;
  isPaused = !hasFocus;
}

void OfflineEarnings::GetStart() {
  if (!GM::loadingfirst) return;
  // A missing or unreadable value keeps the rate already in saniyelikKazanc.
  if (auto text = SaveFile().TryLoad<std::string>("SaniyelikToplamKazancPara")) {
    if (auto income = engine::ParseDouble(*text)) saniyelikKazanc = *income;
  }
  if (saniyelikKazanc > 1.0) StartCoroutine(Cashle());
  const Lang& lang = Lang::Get();
  if (_title) _title->text = lang.offlinetitle();
  if (_subtitle) _subtitle->text = lang.offlinesubtitle();
}

std::int64_t OfflineEarnings::TimeCalculate() {
  const engine::DateTime now = engine::UtcNow();
  std::optional<engine::DateTime> saved;
  if (auto text = SaveFile().TryLoad<std::string>("timesavedOffline"))
    saved = engine::DateTime::ParseIso8601(*text);
  if (!saved) {
    engine::Log::Warning("\"timesavedOffline\" is missing or does not parse; no time away");
    // Using the present moment makes the difference zero, so a missing time stamp pays nothing.
    saved = now;
  }
  startTime = *saved;
  // A clock set back pays nothing: the time away is never below zero.
  return std::max<std::int64_t>(0, (now - startTime).ticks);
}

engine::Routine OfflineEarnings::Cashle() {
  // The flag is static, so an amount collected before a scene reload is not offered again until a
  // pause event clears it.
  if (collectedCash2) co_return;
  const double window =
      offline_formulas::WindowSeconds(GM::offlinepacksaat, GM::Permanent_OfflineRewardSaati);
  co_await engine::WaitSeconds(0.05);

  // Must be read before the time stamp is rewritten below, or the time away would be lost. With no
  // pack hours and no upgrade, three hours away count as 7200 seconds.
  const double away = engine::TimeSpan{TimeCalculate()}.TotalSeconds();
  TimeSeconds = static_cast<float>(offline_formulas::CountedSeconds(away, window));
  DisplayTime(TimeSeconds);
  co_await engine::WaitSeconds(0.8);

  // The panel needs 120 seconds, more than the 60 tested here, so a panel that shows has a newly
  // computed amount.
  if (TimeSeconds > offline_formulas::kLeastPaidSeconds) {
    ToplamKazanc =
        offline_formulas::Income(saniyelikKazanc, TimeSeconds, GM::Permanent_OfflineKazancArtisi,
                                 GM::offlinepackkazanc, GM::Kart_OfflineKazancArtisi);
  }
  // The away clock starts again whether or not the panel shows.
  SaveFile().Set("timesavedOffline", engine::UtcNow().ToIso8601());
  co_await engine::WaitSeconds(0.05);

  if (_parasi)
    _parasi->text =
        "<sprite index=0>" + ShortScaleString::parseDouble(ToplamKazanc, 1, 1000000, false);
  co_await engine::WaitSeconds(0.05);

  if (TimeSeconds >= offline_formulas::kPanelSeconds && saniyelikKazanc > 0) {
    ShowPanel();
  } else {
    Show(_collectarea, false);
  }
}

void OfflineEarnings::ShowPanel() {
  offered_ = true;
  Show(_collectarea, true);
  const bool noAds = SaveFile().Exists("NoAds");
  Show(_closebtn, !noAds);
  if (_reklamtext) {
    const Lang& lang = Lang::Get();
    // With adverts removed or a coupon in hand the button uses the collect wording instead of the
    // watch wording.
    const bool free = noAds || GM::ReklamKuponu > 0;
    _reklamtext->text =
        advert_offers::AdvertButtonText(free ? lang.al() : lang.izle(), noAds, GM::ReklamKuponu);
  }
  // While this is set, Update makes no new check and pause and focus events are dropped.
  GM::PageAcildi = true;
  if (SoundManager::instance) SoundManager::instance->CashSound({SoundManager::_buble});
}

void OfflineEarnings::DisplayTime(float timeToDisplay) {
  const float most =
      offline_formulas::SliderMaximumMinutes(GM::Permanent_OfflineRewardSaati, GM::offlinepacksaat);
  float shown = timeToDisplay / 60;
  if (engine::Slider* slider = afktimeslider.get()) {
    slider->set_maxValue(most);
    slider->set_value(shown);
    // Read back from the slider so that the text agrees with the value the slider holds; without a
    // slider the same limit is applied by hand.
    shown = slider->value();
  } else {
    shown = std::clamp(shown, 0.f, most);
  }
  if (afktime) {
    const std::string min = Lang::Get().dakikam();
    afktime->text = std::to_string(static_cast<int>(shown)) + " " + min + " / " +
                    engine::FormatGeneral(most) + " " + min;
  }
}

bool OfflineEarnings::Pay(int carpan, int crystals) {
  // One offer pays once: a second press, or an advert that answers after a plain collect, finds
  // nothing on offer.
  if (!offered_) return false;
  // Cleared before any money moves, so another call finds no offer even though the panel closes a
  // little later.
  offered_ = false;
  collectedCash2 = true;
  const double paid = engine::Saturated(ToplamKazanc * carpan);
  GM::AddMoney(paid);
  collectedTotal = engine::Saturated(collectedTotal + paid);
  GM::Crystal -= crystals;
  // Money, crystals and the new time stamp are one save, so the same absence cannot be stored as
  // paid while its old start time remains.
  SaveFile().Batch([crystals] {
    GM::SavePara();
    if (crystals > 0) SaveFile().Set("CRYSTAL", GM::Crystal);
    SaveFile().Set("timesavedOffline", engine::UtcNow().ToIso8601());
  });
  SoundManager::Sfx(SoundManager::_click);
  StartCoroutine(Cikisyap());
  return true;
}

bool OfflineEarnings::Collectit(int carpan) {
  return Pay(carpan, 0);
}

bool OfflineEarnings::CollectitCrystal(int carpan) {
  // Pay subtracts the price without checking it, so the balance is tested here. With 19 crystals
  // the offer stays open and nothing is taken.
  if (GM::Crystal < kCrystalPrice) return false;
  return Pay(carpan, kCrystalPrice);
}

// Requests the advert and pays nothing itself; offered_ stays set until a collect call reaches
// Pay.
void OfflineEarnings::Collectit2x() {
  if (!offered_) return;
  if (_ads) _ads->ShowRewardBasedVideo(kAdvertKind);
}

engine::Routine OfflineEarnings::Cikisyap() {
  BuyukParticle::Playit(BuyukParticle::Para_Particle);
  co_await engine::WaitSeconds(0.05);
  SoundManager::Sfx(SoundManager::_close);
  GM::PageAcildi = false;
  Show(_collectarea, false);
  // While adverts are not removed, the VIP offer follows the collect; once they are, its home
  // button is hidden instead.
  if (VipPackOffer* vip = _vipoffer.get()) {
    if (!SaveFile().Exists("NoAds"))
      vip->OpenOfferStart();
    else if (vip->_homeBtnOffer)
      vip->_homeBtnOffer->SetActive(false);
  }
}
