/*
 * Builds the VIP texts from Lang's words and inline tags; VipPackOffer gives element i to label i,
 * so the order must match the labels.
 */
#include "monetization/VipRewards.h"

#include "core/Lang.h"

namespace vip_rewards {

std::string IncomeBonus(const Lang& lang) {
  return "<color=#51FF93>+100%</color> " + lang.gelirartisi();
}

std::array<std::string, 10> Rewards(const Lang& lang) {
  return {"<sprite=4>X2", "<sprite=0>X2", "<sprite=1>" + lang.free(), "<sprite=0>" + lang.free(),
          lang.free(),    lang.free(),    lang.unlimited(),           lang.free(),
          "<sprite=0>X2", lang.free()};
}

}  // namespace vip_rewards
