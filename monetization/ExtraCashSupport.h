#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"

class RewardAdsManager;

// The extra-cash pop-up: when the player cannot afford an upgrade, it offers a sum of money worked
// out from the shop's spending and income for a rewarded advert (kind 19). `readytoshow` is armed
// by the process-wide 30-second timer.
class ExtraCashSupport : public engine::Component {
 public:
  static inline bool readytoshow = false;
  // Advert sums paid in this run (the headless summary reports them).
  static inline int paid = 0;

  // The amount offered, worked out each time the pop-up shows.
  double parasi = 0;
  engine::Handle<engine::Label> _title, _subtitle, _para, _yatirimal;
  engine::Handle<RewardAdsManager> _rewardads;

  void Reklamizle();
  void Reklamizlendi();
  void Thanks();

  void OnEnable() override;

  static void ResetStatics() {
    readytoshow = false;
    paid = 0;
  }
};
