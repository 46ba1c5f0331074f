#pragma once

#include <array>

#include "engine/Engine.h"

namespace engine {
class Button;
class Label;
}  // namespace engine
class PageReferences;

// The rewards page and its daily ladder: fourteen gifts in a fixed order, one per claim, each at
// least 24 hours after the previous claim; after the last the page opens on the online tab.
// The home button's badges (children 0 and 2) light when a gift is due.
class GunlukHediye : public engine::Component {
 public:
  static constexpr int kDays = 14;
  int numberOfDays = kDays;
  int currentDay = 0;
  engine::DateTime lastRewardDate{};
  engine::TimeSpan rewardInterval = engine::TimeSpan::FromHours(24);
  // Each day button: child 0 the ready badge, child 3 the day label, child 4 the claimed mark.
  std::array<engine::Handle<engine::Button>, kDays> _Buttons{};
  engine::Handle<engine::Object> _gunlukHediyeUiBtn;
  engine::Handle<engine::Object> DailyRewards, OnlineRewards;
  engine::Handle<engine::Label> _headtitle, _gunluktitle, _onlinetitle, _subtitle;
  bool started = false;
  engine::Handle<PageReferences> _pageRef;

  // The home button: opens the page when no page is open and the click guard lets a tap through.
  void OpenDaily();
  void Closeit();
  void DailyAcTab();
  void OnlineAcTab();
  // Claims day n (1..14): the day buttons' handler.
  void Get(int n);
  void GiveReward();
  void ButtonSettings();

  void Start() override;
  void OnEnable() override;

 private:
  void Badge(int child, bool shown);
  void ShowTab(bool online);
  void LoadLastRewardDate();
};
