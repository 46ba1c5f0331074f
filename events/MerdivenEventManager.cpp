/*
 * Describes the ladder event for the shared coin event page: where its live values, save keys,
 * purchases and texts are found.
 */
#include "events/MerdivenEventManager.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "events/EventTimers.h"
#include "monetization/inPurchase.h"

const CoinEvent& MerdivenEventManager::Event() {
  using M = MerdivenEventManager;
  using P = inPurchase;
  // Built on the first call and kept, so pages and coins can hold a reference to it. Entries bind
  // by position, and the save keys must equal those in EventTimers::MerdivenEventResetle.
  static const CoinEvent event{
      "ladder",
      &M::MerdivenMateryali,
      &M::MerdivenSeviyesi,
      &M::upgsayisi,
      &M::OdulKacaKadarToplandi,
      &M::MerdivenEventTamamlandi,
      "MerdivenMateryali",
      "MerdivenSeviyesi",
      "MedivenEventExpSayisi",
      "MerdivenEventKacta",
      "MerdivenEventTamamlandi",
      {&M::SatinAlim1Tamamlandi, &M::SatinAlim2Tamamlandi, &M::SatinAlim3Tamamlandi,
       &M::SatinAlim4Tamamlandi},
      &GameManager::MerdivenEventAktif,
      &EventTimers::MerdivenKalanZaman,
      {&P::MERDiVEN_1, &P::MERDiVEN_2, &P::MERDiVEN_3, &P::MERDiVEN_4},
      {&P::BuyMerdiven_1, &P::BuyMerdiven_2, &P::BuyMerdiven_3, &P::BuyMerdiven_4},
      &P::_merdivenfiyats,
      &Lang::merdiventitle,
      "EventCoinlerPool",
      &BuyukParticle::MerdivenCoin,
  };
  return event;
}
