#pragma once

#include "engine/scene/Component.h"

// One wearable equipment piece. Only what the shop economy reads of a worn piece is here; the
// equipment collection fills it.
class item : public engine::Component {
 public:
  enum class Nerelik { Kafa, Don, El };

  Nerelik nerelik = Nerelik::Kafa;
  float Profit = 0;
  float KasiyerWorkingSpeedYuzdesi = 0;
  float TumCalisanlarWorkingSpeedYuzdesi = 0;
  float KasiyerTekSeferdeisTamamlamaYuzdesi = 0;
  float TumCalisanlarTekSeferdeisTamamlamaYuzdesi = 0;
  float TumCalisanlarKosuHiziYuzdesi = 0;
  float MukemmelSilahYuzdesi = 0;
};
