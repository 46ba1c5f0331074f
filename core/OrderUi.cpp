#include "core/OrderUi.h"

#include <algorithm>
#include <cstdint>

#include "core/Eklenti.h"
#include "core/GameManager.h"
#include "core/Lang.h"
#include "core/MusteriHizmetleri.h"
#include "core/OrderArea.h"
#include "core/OrderFormulas.h"
#include "core/OrderTekli.h"
#include "core/PageReferences.h"
#include "core/SaveReads.h"
#include "core/SoundManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleSystem.h"
#include "monetization/AdvertOfferFormulas.h"
#include "monetization/RewardAdsManager.h"

namespace of = order_formulas;
using GM = GameManager;
using engine::SaveFile;

namespace {

constexpr const char* kStartKey = "OrderCountdownStartTime";
constexpr const char* kGiverState = "Base Layer.animOrderVerenler";
constexpr int kAdvertSkip = 6;
// A giver not selected is greyed on all four channels.
constexpr float kGrey = 0.6901961f;
// The ticks of 9999-12-31, the last day a date can name.
constexpr std::int64_t kLastTicks = 3'155'378'975'999'999'999LL;

void Show(const engine::Handle<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

}  // namespace

bool OrderUi::AnyProductToOrder() {
  const auto& products = MusteriHizmetleri::Urunler;
  return std::any_of(products.begin(), products.end(), [](const engine::Handle<Eklenti>& e) {
    return e && e->BeklemeAlanlari.size() >= static_cast<std::size_t>(of::kSpotsNeeded);
  });
}

void OrderUi::Start() {
  const Lang& lang = Lang::Get();
  engine::SetText(_title, lang.ordertekliftitle());
  engine::SetText(_subtitle, lang.orderteklifsubtitle());
  engine::SetText(_yenitekliftitle, lang.orderteklifyeniteklif());
  engine::SetText(_yeniteklifsubtitle, lang.orderteklifyeniteklifsub());
  // The first start of the page draws a set in place of one the countdown check drew, but only
  // once the wait is over: a wait saved before a restart holds at the first opening as well.
  if (isCountingDown) return;
  OrderSet();
  if (created) ShowCountdown(false);
}

void OrderUi::OnEnable() {
  PageReferences::tamsayfa = true;
  GetTimingData();
  WriteSkipLabel();
}

void OrderUi::Update() {
  if (!isCountingDown) return;
  countdownDuration -= engine::Time::deltaTime();
  WriteCountdown();
  if (countdownDuration > 0) return;
  isCountingDown = false;
  ShowCountdown(false);
  Show(_orderVerenler, true);
  OrderSet();
}

engine::DateTime OrderUi::SavedStart() const {
  // The first-run defaults and the age move write the key; a file without it (or with a value no
  // date can have) counts as a countdown long over, so offers are ready.
  const auto ticks = SaveFile().TryLoad<std::int64_t>(kStartKey);
  const engine::DateTime over = engine::UtcNow() - engine::TimeSpan::FromMinutes(10);
  if (!ticks) {
    engine::Log::Warning(std::string("save: \"") + kStartKey +
                         "\" is missing; new offers are ready");
    return over;
  }
  return {save_reads::InRange(kStartKey, *ticks, std::int64_t{0}, kLastTicks)};
}

void OrderUi::SaveStart() {
  SaveFile().Set(kStartKey, startTime.ticks);
}

void OrderUi::GetTimingData() {
  const OrderArea* area = _orderarea.get();
  if (!(area && area->basladi) && !created) {
    const int wait = of::CountdownSeconds(GM::ToplamOrderSayisi);
    startTime = SavedStart();
    // A start after now (the clock set back) counts from now and is saved so: the wait is never
    // longer than the whole, and it runs out, where a start kept in the future would hold it full
    // at every check until the clock caught up.
    if (startTime > engine::UtcNow()) {
      startTime = engine::UtcNow();
      SaveStart();
    }
    const double elapsed = (engine::UtcNow() - startTime).TotalSeconds();
    if (elapsed < wait) {
      isCountingDown = true;
      countdownDuration = wait - elapsed;
      ShowCountdown(true);
      Show(_orderVerenler, false);
    } else {
      ShowCountdown(false);
      isCountingDown = false;
      Show(_orderVerenler, true);
      if (GM::GuideDone && area) Show(area->_orderinfo, true);
      OrderSet();
      if (created) OpenOrder(0);
    }
  }
  WriteCountdown();
}

void OrderUi::OrderSet() {
  // No product to order yet (a station just built has no waiting spots for a moment): the next
  // check tries again.
  if (!AnyProductToOrder()) return;
  for (const engine::Handle<OrderTekli>& card : _orders)
    if (card) card->CreateOrder();
  ChoosePortraits();
  OpenCloseOrderGivericons(0, true);
  created = true;
  OpenOrder(GM::GuideDone ? of::kAdvertOffer : 0);
}

void OrderUi::ChoosePortraits() {
  const int count = static_cast<int>(_iconKarakters.size());
  // The content check asks for three portraits at least.
  if (count >= 3) {
    const std::array<int, 3> picks = of::GiverPortraits(count);
    for (std::size_t i = 0; i < picks.size(); ++i) {
      if (orderHumanicons[i])
        orderHumanicons[i]->sprite = _iconKarakters[static_cast<std::size_t>(picks[i])];
    }
  }
  WriteSkipLabel();
}

void OrderUi::OpenOrder(int order) {
  for (int i = 0; i < of::kOffers; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const bool selected = i == order;
    if (_orders[at]) _orders[at]->gameObject()->SetActive(selected);
    Show(ordersArrows[at], selected);
    if (orderHumanicons[at])
      orderHumanicons[at]->color =
          selected ? engine::Color::White() : engine::Color{kGrey, kGrey, kGrey, kGrey};
    if (selected && _animOrderVerenler[at]) _animOrderVerenler[at]->Play(kGiverState);
  }
  SoundManager::Sfx(SoundManager::_click);
}

void OrderUi::OpenCloseOrderGivericons(int aciknum, bool durum) {
  const engine::Object* givers = _orderVerenler.get();
  if (!givers) return;
  for (int i = 0; i < givers->childCount() && i < of::kOffers; ++i)
    givers->GetChild(i)->SetActive(durum || i == aciknum);
}

void OrderUi::ShowCountdown(bool shown) {
  Show(_tamamlandi, shown);
}

void OrderUi::Baslatildi() {
  if (_orderarea) _orderarea->Basladiinfo();
}

void OrderUi::CancelOrder() {
  countdownDuration = of::kCancelSeconds;
  startTime = engine::UtcNow();
  SaveStart();
  isCountingDown = true;
  if (_orderarea) {
    _orderarea->basladi = false;
    _orderarea->CancelEdildi();
  }
  Show(_orderVerenler, false);
  created = false;
  WriteCountdown();
  SoundManager::Sfx(SoundManager::_close);
}

void OrderUi::TamamlandiOrder() {
  GM::ToplamOrderSayisi = std::min(GM::ToplamOrderSayisi + 1, save_reads::kMostCount);
  countdownDuration = of::CompletionSeconds(GM::ToplamOrderSayisi);
  startTime = engine::UtcNow();
  SaveFile().Batch([this] {
    SaveStart();
    SaveFile().Set("ToplamOrderSayisi", GM::ToplamOrderSayisi);
  });
  isCountingDown = true;
  if (_orderarea) {
    _orderarea->basladi = false;
    _orderarea->OrderTamamlandi();
  }
  if (_particle) {
    _particle->gameObject()->SetActive(true);
    _particle->Play();
  }
  Show(_orderVerenler, false);
  created = false;
  WriteCountdown();
  SoundManager::Sfx(SoundManager::_coin2);
}

void OrderUi::SubtractTime() {
  if (!isCountingDown) return;
  countdownDuration -= of::kSkipSeconds;
  startTime = startTime - engine::TimeSpan::FromSeconds(of::kSkipSeconds);
  SaveStart();
  WriteCountdown();
}

void OrderUi::CrystalHarca() {
  // The crystals buy time off a countdown that runs, and are saved with the new start.
  if (GM::Crystal < of::kSkipCrystals || !isCountingDown) return;
  SaveFile().Batch([this] {
    GM::Crystal -= of::kSkipCrystals;
    SaveFile().Set("CRYSTAL", GM::Crystal);
    SubtractTime();
  });
  SoundManager::Sfx(SoundManager::_crystal);
}

void OrderUi::Reklamizle() {
  if (!_ads) return;
  RewardAdsManager::RewardNum = kAdvertSkip;
  _ads->ShowRewardBasedVideo(kAdvertSkip);
}

void OrderUi::WriteCountdown() {
  engine::SetText(_timerTamamlandi, of::CountdownText(countdownDuration));
}

void OrderUi::WriteSkipLabel() {
  engine::SetText(_izle, advert_offers::AdvertButtonText(Lang::Get().Gec()));
}
