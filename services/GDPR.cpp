/*
 * Opens the policy pages and the consent form, hides buttons that have no address, and stores the
 * player's agreement.
 */
#include "services/GDPR.h"

#include "services/MakerLinks.h"

void GDPR::Start() {
  maker_links::HideWithout(maker_links::kPrivacy, _ourprivacyBtn);
  // Button i belongs to address i, so both arrays must keep the same order.
  for (std::size_t i = 0; i < _networkBtns.size(); ++i)
    maker_links::HideWithout(maker_links::kAdvertPrivacy[i], _networkBtns[i]);
}

void GDPR::Personilizedata() {
  engine::Runtime::Current().adverts().ShowConsentForm([] {});
}

void GDPR::ourprivacy() {
  maker_links::Open(maker_links::kPrivacy);
}

void GDPR::AdvertNetworkPrivacy(int network) {
  // A number outside the address list does nothing.
  if (network < 0 || network >= static_cast<int>(std::size(maker_links::kAdvertPrivacy))) return;
  maker_links::Open(maker_links::kAdvertPrivacy[network]);
}

void GDPR::Agree() {
  engine::SaveFile().Set("PrivacyPolicyAccepted", true);
  if (_this) _this->SetActive(false);
  if (_langs) _langs->SetActive(true);
}
