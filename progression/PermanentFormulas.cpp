/*
 * Prices, limits and label text for a permanent upgrade row, computed from its level alone with no
 * stored state.
 */
#include "progression/PermanentFormulas.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/text/NumberText.h"

namespace permanent_formulas {

int Price(int startPrice, int level) {
  // Summed in 64 bits so that a high level reaches the clamp without overflowing. Start price 30
  // at level 5 gives 60.
  const std::int64_t p = std::int64_t{startPrice} + std::int64_t{level} * kPriceStep;
  return static_cast<int>(std::clamp<std::int64_t>(p, 0, INT_MAX));
}

bool AtMaximum(float percentPerLevel, int level, int maxPercent) {
  return percentPerLevel * static_cast<float>(level) >= static_cast<float>(maxPercent);
}

// At 2.5 percent per level, level 3 shows 7.5 followed by 10.
std::string PercentText(float percentPerLevel, int level) {
  const float now = percentPerLevel * static_cast<float>(level);
  const float next = percentPerLevel * static_cast<float>(level + 1);
  return "<color=#DB2977>" + engine::FormatGeneral(now) + "% </color>>> <color=#3DA41E>" +
         engine::FormatGeneral(next) + "%</color>";
}

}  // namespace permanent_formulas
