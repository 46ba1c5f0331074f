/*
 * Offers the review button and remembers a press by the mere presence of a key in the save file,
 * which Start tests on later runs.
 */
#include "services/AppRating.h"

#include "core/GameManager.h"
#include "services/MakerLinks.h"

namespace {
constexpr const char* kPressed = "ReviewTiklandi";
}

void AppRating::Start() {
  if (!_reviewbtn) return;
  _reviewbtn->SetActive(GameManager::BulunduguBolum >= 3 && !engine::SaveFile().Exists(kPressed) &&
                        maker_links::Has(maker_links::kMarket));
}

void AppRating::RateAndReview() {
  maker_links::Open(maker_links::kMarket);
  engine::SaveFile().Set(kPressed, 1);
  if (_reviewbtn) _reviewbtn->SetActive(false);
}
