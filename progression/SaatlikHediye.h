#pragma once

#include "engine/time/DateTime.h"

// The online-time rewards: the start of the current 4-hour window and the seconds played in it.
class SaatlikHediye {
 public:
  static inline engine::DateTime lastLoginTime{};
  static inline float totalSecondsSpentInGame = 0;

  static void ResetStatics() {
    lastLoginTime = {};
    totalSecondsSpentInGame = 0;
  }
};
