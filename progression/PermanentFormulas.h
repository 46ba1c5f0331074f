#pragma once

#include <string>

// The permanent upgrades' prices and labels. A row adds E percent per level bought, up to its
// maximum; its crystal price grows by 6 per level.
namespace permanent_formulas {

inline constexpr int kPriceStep = 6;

// startPrice + level × 6 (at most the largest int).
int Price(int startPrice, int level);
// No further level: E × level has reached the maximum.
bool AtMaximum(float percentPerLevel, int level, int maxPercent);
// "<color=#DB2977>" E × level "% </color>>> <color=#3DA41E>" E × (level + 1) "%</color>".
std::string PercentText(float percentPerLevel, int level);

}  // namespace permanent_formulas
