#pragma once

#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Label.h"

// The rating page the rating gate opens: it asks the platform's in-app review for its flow as it
// first starts and, once granted, opens the review prompt about a second later by itself. The
// rate button launches the prompt (asking again first when nothing was granted); a refused
// request or a failed prompt opens the game's page in the app market instead. The stars open the
// market page at once; the close button, shown after 3.4 s, leaves the player unrated. Every way
// out clears the modal flag.
class RateUsPage : public engine::Component {
 public:
  float closetimer = 0;
  engine::Handle<engine::Object> _closebtn;
  engine::Handle<engine::Label> _title, _subtitle, _btnrate;
  // The review information of the granted request, dropped once the prompt was launched.
  std::optional<std::string> reviewInfo;
  engine::RoutineHandle request;
  // The review prompt has been started.
  bool rateclicked = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool hasFocus) override;

  engine::Routine InitReview(bool force);
  engine::Routine ratelate1s();
  engine::Routine LaunchReview();
  // The rate button.
  void RateAndReview();
  // The stars: rated, and the market page opened.
  void RateClick();
  void DirectlyOpen();
  void Close();

 private:
  void Leave();
};
