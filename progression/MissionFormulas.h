#pragma once

#include <string>

#include "engine/time/DateTime.h"

// The sums of the mission board, the zone mini-quests and the online-time gifts.
namespace mission_formulas {

// Money a mission pays, from the per-second upgrade spend and income estimates of the moment it
// is listed: (spend x 2 + 2400 + income x 10) x 3.
double MissionReward(double upgradeSpendPerSecond, double incomePerSecond);

// Missions collected towards the big reward due at `due`, shown out of 4 (held within 0..4).
int BigRewardProgress(int collected, int due);

// The mini-quest kinds of a zone's chain.
enum MiniQuestKind { kMiniUpgrade = 0, kMiniParking = 1, kMiniDesk = 2, kMiniHire = 3 };

// The target of a mini-quest step in zone `zone` (1-based); -1 for a kind outside 0..3.
int MiniQuestTarget(int kind, int hedef, int zone);

// The money a mini-quest pays in zone `zone`: income x 10 + zone x 100.
double MiniQuestMoney(double incomePerSecond, int zone);

// An elapsed time, never below zero (a clock set back counts as no time passed).
engine::TimeSpan Elapsed(engine::DateTime from, engine::DateTime to);

// "{whole minutes}{m} {seconds}{s}": the wait of an online gift; minutes may exceed 59.
std::string MinutesSeconds(engine::TimeSpan left, const std::string& m, const std::string& s);

// "{reset}: {h} {hours} {min} {minute} {sec}{s}": the time left in the online window.
std::string WindowLeft(engine::TimeSpan left, const std::string& reset, const std::string& hours,
                       const std::string& minute, const std::string& s);

}  // namespace mission_formulas
