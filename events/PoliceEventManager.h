#pragma once

// The police event's progress, twin of the ladder event's.
class PoliceEventManager {
 public:
  static inline int PoliceMateryali = 0;
  static inline int PoliceSeviyesi = 0;
  static inline int upgsayisi = 0;
  static inline int OdulKacaKadarToplandi = 0;
  static inline int PoliceEventTamamlandi = 0;

  static void ResetStatics() {
    PoliceMateryali = PoliceSeviyesi = upgsayisi = OdulKacaKadarToplandi = 0;
    PoliceEventTamamlandi = 0;
  }
};
