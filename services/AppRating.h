#pragma once

#include "engine/Engine.h"

// The review button of the head-up display: shown from the third age on until it is pressed;
// it opens the game's page in the app market (and is never shown without that address).
class AppRating : public engine::Component {
 public:
  engine::Handle<engine::Object> _reviewbtn;

  void Start() override;
  void RateAndReview();
};
