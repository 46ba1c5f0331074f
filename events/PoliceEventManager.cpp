/*
 * Describes the police event for the shared coin event page, in the same layout as the ladder
 * event but with its own values, keys and products.
 */
#include "events/PoliceEventManager.h"

#include "core/GameManager.h"
#include "core/Lang.h"
#include "events/EventTimers.h"
#include "monetization/inPurchase.h"

const CoinEvent& PoliceEventManager::Event() {
  using M = PoliceEventManager;
  using P = inPurchase;
  // Entries bind by position: swapping two keys would still compile, yet tie a value to another's
  // key. The keys must equal those in EventTimers::PolisEventResetle.
  static const CoinEvent event{
      "police",
      &M::PoliceMateryali,
      &M::PoliceSeviyesi,
      &M::upgsayisi,
      &M::OdulKacaKadarToplandi,
      &M::PoliceEventTamamlandi,
      "PoliceMateryali",
      "PoliceSeviyesi",
      "PoliceEventExpSayisi",
      "PoliceEventKacta",
      "PoliceEventTamamlandi",
      {&M::SatinAlim1Tamamlandi, &M::SatinAlim2Tamamlandi, &M::SatinAlim3Tamamlandi,
       &M::SatinAlim4Tamamlandi},
      &GameManager::PoliceEventAktif,
      &EventTimers::PolisKalanZaman,
      {&P::POLiS_1, &P::POLiS_2, &P::POLiS_3, &P::POLiS_4},
      {&P::BuyPolis_1, &P::BuyPolis_2, &P::BuyPolis_3, &P::BuyPolis_4},
      &P::_polisfiyats,
      &Lang::policeevent,
      "EventCoinlerPoolPolice",
      &BuyukParticle::PoliceCoin,
  };
  return event;
}
