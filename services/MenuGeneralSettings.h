#pragma once

#include "engine/scene/Component.h"

// The settings menu. Its switches are true when the feature is switched OFF.
class MenuGeneralSettings : public engine::Component {
 public:
  static inline bool EfektOnOf = false;
  static inline bool TitresimOnOf = false;
  static inline bool MuzikOnOf = false;
  static inline bool BildirimOnOf = false;
  static inline bool Cloudacilmistir = false;

  // The language choice: stores and saves the code, then reloads the loading scene, which loads
  // every global value again.
  void DilDegistir(int i);

  static void ResetStatics() {
    EfektOnOf = TitresimOnOf = MuzikOnOf = BildirimOnOf = false;
    Cloudacilmistir = false;
  }
};
