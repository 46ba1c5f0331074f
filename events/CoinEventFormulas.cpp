/*
 * Two pure rules: the experience a level costs, and the outcome of a reward button's press.
 */
#include "events/CoinEventFormulas.h"

#include <algorithm>

namespace coin_event {

// A negative level counts as 0. Level 0 needs 10, level 96 needs 298, and from 97 on the cap
// holds.
int GuncelMilestone(int level) {
  return std::min(300, 3 * std::max(level, 0) + 10);
}

RowPress Press(int level, int odulNum, bool collected, bool previousCollected, bool paid) {
  const bool first = odulNum <= 1;
  if (level < odulNum) {
    if (first) return RowPress::NeedLevelOne;
    return previousCollected ? RowPress::NeedLevel : RowPress::NeedPrevious;
  }
  if (!collected && previousCollected) return paid ? RowPress::Buy : RowPress::Grant;
  return first ? RowPress::NeedLevelOne : RowPress::NeedPrevious;
}

}  // namespace coin_event
