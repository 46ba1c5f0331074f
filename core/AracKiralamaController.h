#pragma once

#include <vector>

#include "core/AracKiralama.h"
#include "engine/Engine.h"

class insan;

// The free rental vehicles of the shop floor and where their rides go. The list is emptied when
// the main scene starts, before any station registers its vehicles.
class AracKiralamaController : public engine::Component {
 public:
  static inline std::vector<engine::Handle<AracKiralama>> araclar{};
  // The rides' destination, the scene object "CikisNoktasi".
  static inline engine::Handle<engine::Object> _cikis{};

  static void AracADD(AracKiralama* arac);
  static void AracDELETE(AracKiralama* arac);
  // An employee has handed the rental over: the customer walks to its vehicle.
  static void KiralamaHizmetVer(insan* _insan);
  // The ride is over: the vehicle is free again and its customer pays what it still owes, or
  // leaves.
  static void KiralamaHizmetSonlandir(AracKiralama* _kiralik);

  void Awake() override;

  static void ResetStatics();
};
