/*
 * Computes advert rewards and formats the numbers and button texts that present them. The amounts
 * depend only on their arguments; the short AdvertButtonText alone reads the save file and the
 * coupon count.
 */
#include "monetization/AdvertOfferFormulas.h"

#include <cmath>

#include "core/GameManager.h"

namespace advert_offers {

int PanelCrystals(float P, float K) {
  // The bonus is cut to a whole number before K applies: P = 10 gives 3.5, so 3, and K = 1.5 makes
  // 38 into 57.
  const float base = 35.f + static_cast<float>(static_cast<int>(P * 35.f / 100.f));
  return static_cast<int>(K * base);
}

double Cash(float P, float K, float A, double I, double U) {
  const double b = (U * 60 + 165000 + I * 300) * 3 * K;
  return (b + b * P / 100) * A;
}

double ExtraCash(float P, float K, float A, double I, double U) {
  const double b = (U * 50 + 165000 + I * 250) * 3 * K;
  return (b + b * P / 100) * A;
}

float PanelEarningsFactor(float P, float K) {
  return K * (P * 2.f / 100.f + 3.f);
}

int IconCrystals(float P) {
  return 35 + static_cast<int>(P * 35.f / 100.f);
}

float IconEarningsFactor(float P) {
  return P * 2.f / 100.f + 2.f;
}

int WalkerCrystals(float P) {
  return static_cast<int>(P * 20.f / 100.f + 20.f);
}

std::string OneDecimal(float value) {
  if (!std::isfinite(value)) return "";
  // Halves round away from zero: 3.25 becomes 33 tenths and prints as 3.3.
  const long long tenths = std::llround(static_cast<double>(value) * 10);
  const bool negative = tenths < 0;
  const long long t = negative ? -tenths : tenths;
  std::string out = t / 10 == 0 ? "" : std::to_string(t / 10);
  if (t % 10 != 0) out += "." + std::to_string(t % 10);
  return negative && !out.empty() ? "-" + out : out;
}

std::string AdvertButtonText(const std::string& text, bool noAds, int coupons) {
  if (noAds) return text;
  // Coupons decide the icon only while adverts are still on.
  return (coupons > 0 ? "<sprite=7>" : "<sprite=2>") + text;
}

std::string AdvertButtonText(const std::string& text) {
  return AdvertButtonText(text, engine::SaveFile().Exists("NoAds"), GameManager::ReklamKuponu);
}

}  // namespace advert_offers
