#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/save/SaveValue.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

// The online-time rewards tab: seven gifts unlocked by minutes of play inside a 4-hour window;
// when the window ends, the play time, the gifts and the window start again.
class SaatlikHediye : public engine::Component {
 public:
  static constexpr int kGifts = 7;
  using Spans = std::array<engine::TimeSpan, kGifts>;

  Spans rewardIntervals{engine::TimeSpan::FromMinutes(4),  engine::TimeSpan::FromMinutes(8),
                        engine::TimeSpan::FromMinutes(12), engine::TimeSpan::FromMinutes(20),
                        engine::TimeSpan::FromMinutes(30), engine::TimeSpan::FromMinutes(50),
                        engine::TimeSpan::FromMinutes(90)};
  engine::TimeSpan resetTime = engine::TimeSpan::FromHours(4);
  Spans rewardTimers{};
  engine::BoolArray collectedOrNot = engine::BoolArray(kGifts, false);
  std::array<engine::Handle<engine::Button>, kGifts> rewardButtons{};
  std::array<engine::Handle<engine::Label>, kGifts> btnUstuSaat{}, rewardNedir{}, titles{};
  engine::Handle<engine::Label> resetTimerText;

  // Start of the current window and the seconds played in it.
  static inline engine::DateTime lastLoginTime{};
  static inline float totalSecondsSpentInGame = 0;

  void ClaimReward(int index);
  void ResetRewards();
  void StartRewardTimer(int index, engine::TimeSpan timeToReward);

  void Start() override;
  void OnEnable() override;
  void Update() override;

  static void ResetStatics() {
    lastLoginTime = {};
    totalSecondsSpentInGame = 0;
  }
};
