#include "monetization/RewardAdsManager.h"

#include <array>

#include "core/CameraHandler.h"
#include "core/GameManager.h"
#include "core/OrderTekli.h"
#include "core/OrderUi.h"
#include "core/SoundManager.h"
#include "events/ChallangeEventManager.h"
#include "monetization/ExtraCashSupport.h"
#include "monetization/PromosyonUi.h"
#include "monetization/Reklamlar.h"
#include "monetization/ShopUi.h"
#include "monetization/X2Kazanc.h"
#include "operations/BalikTut.h"
#include "operations/OperationPvp.h"
#include "operations/PoligonOdulBolgesi.h"
#include "operations/PvpOdulAcilimi.h"
#include "progression/OfflineEarnings.h"

using engine::SaveFile;

namespace {

// Kind 3, the shop's normal equipment chest, is granted here.
bool ShopEquipmentChest(RewardAdsManager&) {
  GameManager::Chest_Normal += 1;
  ShopUi::normalchestreklamhakki -= 1;
  ShopUi::KutuTimerS = engine::UtcNow().ToIso8601();
  SaveFile().Batch([] {
    SaveFile().Set("ChestNormal", GameManager::Chest_Normal);
    SaveFile().Set("normalchestreklamhakki", ShopUi::normalchestreklamhakki);
    SaveFile().Set("ChestTimer", ShopUi::KutuTimerS);
  });
  return true;
}

// A handler on a page: false when the page is gone.
template <void (Reklamlar::*kGrant)()>
bool Offer(RewardAdsManager& m) {
  Reklamlar* panel = m._reklamlarsag.get();
  if (!panel) return false;
  (panel->*kGrant)();
  return true;
}

// Kind 11, the operation base's cooldown skip.
bool OperationCooldownSkip(RewardAdsManager& m) {
  BalikTut* base = m._operasyon.get();
  if (!base) return false;
  base->FishingReklamiizlendi();
  return true;
}

// Kind 12, the post-battle rare chest: only while the win's chest is still to be chosen.
bool OperationRareChest(RewardAdsManager& m) {
  BalikTut* base = m._operasyon.get();
  if (!base || !base->ChestChoicePending()) return false;
  base->RewardSeciyorum(false);
  return true;
}

// Kind 13, ten minutes off the shovel upgrade's wait: only while the wait runs.
bool ShovelUpgradeTimeSkip(RewardAdsManager& m) {
  BalikTut* base = m._operasyon.get();
  if (!base || !base->isCountingDown) return false;
  base->SubtractTime();
  return true;
}

bool EarningsBoost(RewardAdsManager& m) {
  X2Kazanc* page = m._2xkazanc.get();
  if (!page) return false;
  page->x2KazancReklamiizlendi();
  return true;
}

// False also when the panel has nothing left to pay (collected before the advert answered).
bool OfflineTwice(RewardAdsManager& m) {
  OfflineEarnings* panel = m._offline.get();
  return panel && panel->Collectit(2);
}

// The order page's handlers: the countdown skip, and the order card that asked.
bool OrderSkip(RewardAdsManager& m) {
  OrderUi* page = m._order.get();
  if (!page) return false;
  page->SubtractTime();
  return true;
}

bool OrderCollectTwice(RewardAdsManager& m) {
  OrderTekli* card = m._ordertekli2x.get();
  if (!card) return false;
  card->Collectit(2);
  return true;
}

bool OrderAccept(RewardAdsManager& m) {
  OrderTekli* card = m._ReklamliOrder.get();
  if (!card) return false;
  card->KabulEt();
  return true;
}

// The shooting range's double collect and revive; false also when the range has nothing to pay
// (collected before the advert answered) or no run to revive.
bool RangeRewardX2(RewardAdsManager& m) {
  PoligonOdulBolgesi* range = m._poligon.get();
  return range && range->Collectit(2);
}

bool RangeRevive(RewardAdsManager& m) {
  PoligonOdulBolgesi* range = m._poligon.get();
  return range && range->Canlandir();
}

// Kind 5, the end of the promotion's wait.
bool PromotionWaitSkip(RewardAdsManager& m) {
  PromosyonUi* page = m._promosyonui.get();
  if (!page) return false;
  page->Reklamizlendi();
  return true;
}

// Kind 15, the win wheel's doubled prize; kind 16, two PvP tickets.
bool WheelTwice(RewardAdsManager& m) {
  PvpOdulAcilimi* wheel = m._pvpOdul.get();
  if (!wheel) return false;
  wheel->OdulAlindi2x();
  return true;
}

bool PvpTickets(RewardAdsManager& m) {
  OperationPvp* page = m._pvp.get();
  if (!page) return false;
  page->Reklamizlendi();
  return true;
}

// Kind 19, the extra-cash pop-up's money.
bool ExtraCash(RewardAdsManager& m) {
  ExtraCashSupport* popup = m._extracash.get();
  if (!popup) return false;
  popup->Reklamizlendi();
  return true;
}

struct KindHandler {
  int kind;
  bool (*grant)(RewardAdsManager&);
};

// The kinds the game grants now, in ascending order; every other kind pays nothing.
constexpr std::array<KindHandler, 19> kHandlers = {{
    {1, &Offer<&Reklamlar::Kristalizlendi>},
    {2, &EarningsBoost},
    {3, &ShopEquipmentChest},
    {4, &OfflineTwice},
    {5, &PromotionWaitSkip},
    {6, &OrderSkip},
    {7, &OrderCollectTwice},
    {8, &Offer<&Reklamlar::TopluParaReklamiizlendi>},
    {9, &Offer<&Reklamlar::SpeedUpReklamiizlendi>},
    {10, &Offer<&Reklamlar::reklaminsanlarizlendi>},
    {11, &OperationCooldownSkip},
    {12, &OperationRareChest},
    {13, &ShovelUpgradeTimeSkip},
    {14, &OrderAccept},
    {15, &WheelTwice},
    {16, &PvpTickets},
    {17, &RangeRewardX2},
    {18, &RangeRevive},
    {19, &ExtraCash},
}};

const KindHandler* HandlerOf(int kind) {
  for (const KindHandler& h : kHandlers)
    if (h.kind == kind) return &h;
  return nullptr;
}

}  // namespace

bool RewardAdsManager::Pays(int kind) {
  return HandlerOf(kind) != nullptr;
}

void RewardAdsManager::ShowRewardBasedVideo(int num) {
  if (playing_) {
    engine::Log::Info("adverts: a video is playing; the request for kind " + std::to_string(num) +
                      " is refused");
    return;
  }
  engine::AdvertService& service = engine::Runtime::Current().adverts();
  const bool noAds = SaveFile().Exists("NoAds");
  if (!service.initialized() && GameManager::ReklamKuponu == 0 && !noAds) {
    service.Initialize();
    SaveFile().Set("iosaddready", 1);
  }
  odulverildi = false;
  RewardNum = num;
  kind_ = num;
  const std::uint64_t token = ++token_;
  if (noAds) {
    Oduller();
  } else if (GameManager::ReklamKuponu > 0) {
    GameManager::ReklamKuponu -= 1;
    SaveFile().Set("ReklamKuponu", GameManager::ReklamKuponu);
    Oduller();
  } else {
    playing_ = true;
    engine::Handle<RewardAdsManager> self(this);
    service.ShowRewardedVideo([self, token](bool completed) {
      if (RewardAdsManager* m = self.get()) m->CompleteMethod(token, completed);
    });
  }
  SoundManager::Sfx(SoundManager::_click);
}

void RewardAdsManager::CompleteMethod(std::uint64_t token, bool completed) {
  if (token != token_) return;  // the answer to an earlier request
  playing_ = false;
  if (completed) Oduller();
}

void RewardAdsManager::Oduller() {
  if (odulverildi) return;
  odulverildi = true;
  if (const KindHandler* h = HandlerOf(kind_)) {
    if (!h->grant(*this)) {
      engine::Log::Info("adverts: the page of kind " + std::to_string(kind_) +
                        " is gone or has nothing to pay; nothing granted");
      return;
    }
    ++rewardsGranted;
  }
  CameraHandler::lokasyonclicktimer = 0;
  ChallangeEventManager::EkleEventValue(RadarTaskKind::Event_Reklamizle, 1);
  if (!SaveFile().Exists("NoAds"))
    engine::Runtime::Current().analytics().LogEvent("BRELLIK_reklam_num_acildi", "reklam_num",
                                                    kind_);
}
