#pragma once

#include "events/CoinEventPage.h"

// The ladder event: its progress (loaded at start-up, reset when the schedule's end date
// changes) and its page.
class MerdivenEventManager : public CoinEventPage {
 public:
  static inline int MerdivenMateryali = 0;
  static inline int MerdivenSeviyesi = 0;
  static inline int upgsayisi = 0;
  static inline int OdulKacaKadarToplandi = 0;
  static inline int MerdivenEventTamamlandi = 0;
  // Paid row k was bought and waits for the page to grant it (kept in the save file until then).
  static inline bool SatinAlim1Tamamlandi = false;
  static inline bool SatinAlim2Tamamlandi = false;
  static inline bool SatinAlim3Tamamlandi = false;
  static inline bool SatinAlim4Tamamlandi = false;

  static const CoinEvent& Event();

  MerdivenEventManager() : CoinEventPage(Event()) {}

  static void ResetStatics() {
    MerdivenMateryali = MerdivenSeviyesi = upgsayisi = OdulKacaKadarToplandi = 0;
    MerdivenEventTamamlandi = 0;
    SatinAlim1Tamamlandi = SatinAlim2Tamamlandi = SatinAlim3Tamamlandi = false;
    SatinAlim4Tamamlandi = false;
  }
};
