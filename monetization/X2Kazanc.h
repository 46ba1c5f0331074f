#pragma once

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

class PowerUpTimers;
class RewardAdsManager;

// The advert boost page: each advert watched starts the advert earnings booster or adds to it,
// up to about eight hours; its slider and label show the time left.
class X2Kazanc : public engine::Component {
 public:
  // The slider's range, in minutes, and the time left from which no further advert is taken.
  static constexpr float kMostMinutes = 480;
  static constexpr int kNoMoreFromMinutes = 426;
  static constexpr int kRewardKind = 2;

  engine::Handle<engine::Label> _title, _subtitle, _saatdakika, _maksimumsaat, _takviye2x, _2saat;
  engine::Handle<engine::Slider> _slider;
  engine::Handle<PowerUpTimers> _powerup;
  engine::Handle<RewardAdsManager> _rewardAds;
  engine::Handle<engine::Object> _sayfainfored;

  // Opens the page when no page is open and the click guard lets a tap through.
  void OpenPage();
  // The page's advert, while less than 426 minutes are left.
  void Reklamizle();
  // The grant of reward kind 2.
  void x2KazancReklamiizlendi();
  void Closeit();
  // The booster's minutes left, as the page counts them (0 while it does not run).
  int MinutesLeft() const;

  void OnEnable() override;
  void Update() override;
};
