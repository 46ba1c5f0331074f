#include "services/PrivacyPoliycStart.h"

#include "services/MakerLinks.h"

namespace {
constexpr const char* kAccepted = "PrivacyPolicyAccepted";
}

// The acceptance is not written when the notice merely starts: a player who never pressed
// Accept has not accepted.
void PrivacyPoliycStart::Start() {
  if (engine::SaveFile().Exists(kAccepted)) {
    gameObject()->SetActive(false);
    return;
  }
  if (gameObject()->childCount() > 0) gameObject()->GetChild(0)->SetActive(true);
  maker_links::HideWithout(maker_links::kPrivacy, _privacyBtn);
  maker_links::HideWithout(maker_links::kTerms, _termsBtn);
}

void PrivacyPoliycStart::Accept() {
  engine::SaveFile().Set(kAccepted, true);
  gameObject()->SetActive(false);
  engine::Time::set_timeScale(1);
  engine::Log::Info("ACCEPT");
}

void PrivacyPoliycStart::Privacy() {
  maker_links::Open(maker_links::kPrivacy);
}

void PrivacyPoliycStart::Terms() {
  maker_links::Open(maker_links::kTerms);
}
