#pragma once

#include <array>
#include <string>

class Lang;

// The texts that describe the VIP bundle, shared by the shop's VIP card and the VIP offer.
namespace vip_rewards {

// "+100% Income Increase" with the percentage in green.
std::string IncomeBonus(const Lang& lang);

// The ten reward labels, in the cards' order.
std::array<std::string, 10> Rewards(const Lang& lang);

}  // namespace vip_rewards
