#pragma once

// The rules the ladder and police events share: how much experience a level needs, and what a
// reward row's button does.
namespace coin_event {

// The experience that event level `level` needs: 3 x level + 10, at most 300.
int GuncelMilestone(int level);

// What a press of a reward row's button does.
enum class RowPress {
  Grant,         // a free row is granted
  Buy,           // a paid row starts its purchase
  NeedLevelOne,  // "level up your badge to 1" (row 1)
  NeedLevel,     // "upgrade your badge" (the previous row is collected)
  NeedPrevious,  // "obtain the previous reward first"
};

// Row `odulNum` (1-based) at event level `level`.
RowPress Press(int level, int odulNum, bool collected, bool previousCollected, bool paid);

}  // namespace coin_event
