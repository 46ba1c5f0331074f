#pragma once

// The police event's progress, twin of the ladder event's.
class PoliceEventManager {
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

  static void ResetStatics() {
    PoliceMateryali = PoliceSeviyesi = upgsayisi = OdulKacaKadarToplandi = 0;
    PoliceEventTamamlandi = 0;
    SatinAlim1Tamamlandi = SatinAlim2Tamamlandi = SatinAlim3Tamamlandi = false;
    SatinAlim4Tamamlandi = false;
  }
};
