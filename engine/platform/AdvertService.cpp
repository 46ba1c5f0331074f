/*
 * Puts up a page that plays the part of a rewarded video and hands the outcome to the caller's
 * callback, beside a scripted double that queues outcomes for tests. A component on the page
 * counts the seconds down each frame, and the end of the countdown and the close button share one
 * finishing step. A video request that cannot be met is parked and answered false at the next
 * Poll, so its caller is not called back from inside the request.
 */
#include "engine/platform/AdvertService.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PageFile.h"

namespace engine {
namespace {

// The stand-in video: counts down and answers once, when it ends or is closed.
class StandInVideo : public Component {
 public:
  double remaining = 0;
  AdvertService::Closed closed;
  Handle<Label> countdown;

  void Update() override {
    remaining -= Time::deltaTimeD();
    if (remaining <= 0) {
      Finish(true);
      return;
    }
    // Rounding up keeps the label from reading 0 while the video still runs: 4.2 seconds left
    // shows 5, and 0.3 shows 1.
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(remaining)));
  }

  void Finish(bool completed) {
    if (!closed) return;
    // Emptying the member first makes a second call return at the check above, so a tap and the
    // countdown cannot both answer. The local copy does not depend on the page being destroyed
    // next.
    AdvertService::Closed answer = std::exchange(closed, nullptr);
    Runtime::Current().world().Destroy(gameObject());
    answer(completed);
  }
};

}  // namespace

void StandInAdvertService::ShowRewardedVideo(Closed closed) {
  if (!page_ || shown_) {
    Log::Warning(shown_ ? "adverts: a video is already showing; no second one"
                        : "adverts: the stand-in has no video page; no video to show");
    noFill_.push_back(std::move(closed));
    return;
  }
  Object* root = ShowStandInPage(*page_);
  auto* video = root->AddComponent<StandInVideo>();
  video->remaining = seconds_;
  video->closed = std::move(closed);
  if (Object* label = root->Find(kPageParts[0].path)) {
    video->countdown = label->GetComponent<Label>();
    if (video->countdown)
      video->countdown->text = std::to_string(static_cast<int>(std::ceil(seconds_)));
  }
  if (Object* close = root->Find(kPageParts[1].path)) {
    if (auto* button = close->GetComponent<Button>()) {
      Handle<StandInVideo> v(video);
      button->onClick.AddListener([v] {
        if (v) v->Finish(false);
      });
    }
  }
  shown_ = root;
  Log::Info("adverts: the stand-in video shows for " + std::to_string(seconds_) + " s");
}

void StandInAdvertService::Poll() {
  // The list is taken out before any callback runs, because a callback may ask for another video;
  // that request then waits for the next Poll instead of growing the vector being walked.
  std::vector<Closed> answers = std::exchange(noFill_, {});
  for (Closed& c : answers)
    c(false);
}

void FakeAdvertService::ShowRewardedVideo(Closed closed) {
  ++showCalls;
  // Copied before the move below, so AnswerAgain still has a callback to run.
  last_ = closed;
  if (answer == Answer::Late)
    late_.push_back(std::move(closed));
  else
    due_.emplace_back(answer, std::move(closed));
}

void FakeAdvertService::Poll() {
  auto due = std::exchange(due_, {});
  for (auto& [a, c] : due)
    c(a == Answer::Reward);
}

void FakeAdvertService::AnswerLate(bool completed) {
  auto late = std::exchange(late_, {});
  for (Closed& c : late)
    c(completed);
}

void FakeAdvertService::AnswerAgain(bool completed) {
  if (last_) last_(completed);
}

void StandInAdvertService::ShowConsentForm(std::function<void()> closed) {
  Log::Info("advert consent (stand-in): there is no advert network here and nothing to consent to");
  if (!consentPage_) {
    if (closed) closed();
    return;
  }
  Handle<Object> root = ShowStandInPage(*consentPage_);
  Object* button = root->Find("Form/CloseButton");
  if (auto* b = button ? button->GetComponent<Button>() : nullptr) {
    b->onClick.AddListener([root, closed] {
      if (!root) return;
      Runtime::Current().world().Destroy(root.get());
      if (closed) closed();
    });
  }
}

}  // namespace engine
