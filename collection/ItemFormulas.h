#pragma once

// The equipment's values: free functions of a piece's level, quality and experience.
namespace item_formulas {

inline constexpr int kSlots = 3;
inline constexpr int kQualities = 4;
inline constexpr float kMostExp = 1000000;

// Quality value of quality 0 to 3 (common, rare, epic, legendary): 1, 3, 7, 12.
int KaliteDegeri(int quality);
// Earnings percent of a piece: (level x quality value)^1.08.
float Profit(int level, int kaliteDegeri);
// Experience a piece gives when it is burned into another: quality value x level + 1.
int VerdigiExp(int level, int kaliteDegeri);
// Experience beyond which level L is left: L^2.
float MaxExp(int level);

// A level and its experience after the level-up rule: while the experience exceeds L^2 the level
// rises by one and L^2 is taken off (the rest clamped to 0..1,000,000); `steps` levels gained.
struct Levelled {
  int level = 0;
  float exp = 0;
  int steps = 0;
};
Levelled ApplyExp(int level, float exp);
// A piece's experience with what a fusion gathered added, within 0 to 1,000,000.
float AddExp(float exp, float gathered);

}  // namespace item_formulas
