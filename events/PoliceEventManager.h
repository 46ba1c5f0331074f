#pragma once

#include <array>

#include "events/CoinEventPage.h"

// The police event, twin of the ladder event: its progress and its page, whose rows may also
// hand out copies of eight cards.
class PoliceEventManager : public CoinEventPage {
 public:
  static inline int PoliceMateryali = 0;
  static inline int PoliceSeviyesi = 0;
  static inline int upgsayisi = 0;
  static inline int OdulKacaKadarToplandi = 0;
  static inline int PoliceEventTamamlandi = 0;
  // Paid row k was bought and waits for the page to grant it (kept in the save file until then).
  static inline bool SatinAlim1Tamamlandi = false;
  static inline bool SatinAlim2Tamamlandi = false;
  static inline bool SatinAlim3Tamamlandi = false;
  static inline bool SatinAlim4Tamamlandi = false;

  // The numbers of the cards of the card rewards 1 to 8.
  std::array<int, 8> _kartlar{};

  static const CoinEvent& Event();

  PoliceEventManager() : CoinEventPage(Event()) {}

  static void ResetStatics() {
    PoliceMateryali = PoliceSeviyesi = upgsayisi = OdulKacaKadarToplandi = 0;
    PoliceEventTamamlandi = 0;
    SatinAlim1Tamamlandi = SatinAlim2Tamamlandi = SatinAlim3Tamamlandi = false;
    SatinAlim4Tamamlandi = false;
  }
};
