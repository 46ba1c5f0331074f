/*
 * Works out a target's worth: Para with hedef 2, income 10 and age 1 gives 1000 + 3 + 200 = 1203.
 */
#include "operations/RangeFormulas.h"

#include "engine/math/Saturate.h"

namespace range_formulas {

double TargetAmount(TuruNedir kind, int hedef, double incomePerSecond, int age) {
  if (kind != TuruNedir::Para) return hedef;
  return engine::Saturated(incomePerSecond * 50 * hedef + 3.0 * age + 200);
}

}  // namespace range_formulas
