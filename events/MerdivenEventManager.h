#pragma once

// The ladder event's progress, loaded at start-up and carried over by the age move.
class MerdivenEventManager {
 public:
  static inline int MerdivenMateryali = 0;
  static inline int MerdivenSeviyesi = 0;
  static inline int upgsayisi = 0;
  static inline int OdulKacaKadarToplandi = 0;
  static inline int MerdivenEventTamamlandi = 0;

  static void ResetStatics() {
    MerdivenMateryali = MerdivenSeviyesi = upgsayisi = OdulKacaKadarToplandi = 0;
    MerdivenEventTamamlandi = 0;
  }
};
