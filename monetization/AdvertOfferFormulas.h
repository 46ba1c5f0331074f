#pragma once

#include <string>

// The amounts the advert offers pay and show. P is the permanent advert-bonus percentage, K the
// advert card's multiplier (1 when neutral), A the remote advert money multiplier, I and U the
// per-second income and upgrade-spend estimates.
namespace advert_offers {

// The offers panel's crystals: K × (35 + ⌊P × 35 / 100⌋), truncated, in single precision.
int PanelCrystals(float P, float K);
// The cash offer (panel and icon alike): (B + B × P / 100) × A with
// B = (U × 60 + 165000 + I × 300) × 3 × K.
double Cash(float P, float K, float A, double I, double U);
// The extra-cash pop-up's offer: (B + B × P / 100) × A with
// B = (U × 50 + 165000 + I × 250) × 3 × K.
double ExtraCash(float P, float K, float A, double I, double U);
// The earnings factor the panel's x2-earnings card shows: K × (P × 2 / 100 + 3).
float PanelEarningsFactor(float P, float K);
// What the head-up icons show, without the card: 35 + ⌊P × 35 / 100⌋ crystals and the factor
// P × 2 / 100 + 2.
int IconCrystals(float P);
float IconEarningsFactor(float P);
// The crystal walker's offer: ⌊P × 20 / 100 + 20⌋.
int WalkerCrystals(float P);

// A number in the form "#.#": one decimal at most, no trailing ".0", no leading "0" (3 → "3",
// 3.5 → "3.5", 0.5 → ".5", 0 → "").
std::string OneDecimal(float value);

// An advert button's text: the text alone once adverts are removed, with the coupon icon while
// the player holds advert coupons, with the advert icon otherwise.
std::string AdvertButtonText(const std::string& text, bool noAds, int coupons);
// The same for the current save file and wallet.
std::string AdvertButtonText(const std::string& text);

}  // namespace advert_offers
