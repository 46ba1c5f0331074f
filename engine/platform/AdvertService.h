#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/platform/StandInPage.h"
#include "engine/scene/Handle.h"

namespace engine {

struct PageFile;

// The rewarded-video advert service: started once, then asked for one video at a time. The
// answer comes on the main thread once the video has closed: completed is true only when the
// video was watched to its end and the reward earned; false when it was closed early, failed or
// no video was available.
class AdvertService {
 public:
  using Closed = std::function<void(bool completed)>;

  virtual ~AdvertService() = default;
  virtual void Initialize() = 0;
  virtual bool initialized() const = 0;
  virtual void ShowRewardedVideo(Closed closed) = 0;
  // Gives the answers that are due; the runtime calls it once a frame.
  virtual void Poll() {}
  // Shows the advert networks' own consent pop-up; `closed` runs when the player leaves it.
  virtual void ShowConsentForm(std::function<void()> closed) = 0;
};

// Desktop and headless stand-in: there is no advert network here. A video is a full-screen page
// of its own (the page file the host gives) that counts down `seconds` of game time and has a
// close button: counted down to the end it is completed, closed before that it is not. A
// headless run nobody taps completes each video after its seconds. Without a page file it has
// no video to show and answers false at once (logged). No advert is fetched or shown from
// anywhere; nothing is tracked. The consent pop-up is a page of its own too, saying that there is
// no advert network to consent to; it closes on its button (without a page file: logged and
// closed at once).
class StandInAdvertService final : public AdvertService {
 public:
  // What the page file must hold.
  static constexpr std::array<StandInPart, 2> kPageParts = {{
      {"Video/Countdown", "label"},
      {"Video/CloseButton", "button"},
  }};
  static constexpr std::array<StandInPart, 1> kConsentParts = {{
      {"Form/CloseButton", "button"},
  }};

  explicit StandInAdvertService(const PageFile* page, const PageFile* consentPage = nullptr,
                                double seconds = 5)
      : page_(page), consentPage_(consentPage), seconds_(seconds) {}
  void Initialize() override { initialized_ = true; }
  bool initialized() const override { return initialized_; }
  void ShowRewardedVideo(Closed closed) override;
  void Poll() override;
  void ShowConsentForm(std::function<void()> closed) override;

 private:
  const PageFile* page_;
  const PageFile* consentPage_;
  double seconds_;
  bool initialized_ = false;
  Handle<Object> shown_;
  std::vector<Closed> noFill_;  // answered at the next poll
};

// Test stand-in: each video is answered as `answer` says at the next poll, except late ones,
// which wait for AnswerLate. Counts its calls; with `startsUp` false its start-up never
// completes. Its consent pop-up closes at once.
class FakeAdvertService final : public AdvertService {
 public:
  enum class Answer { Reward, Skip, Fail, NoFill, Late };

  Answer answer = Answer::Reward;
  bool startsUp = true;
  int initializeCalls = 0;
  int showCalls = 0;
  int consentForms = 0;

  void Initialize() override { ++initializeCalls; }
  bool initialized() const override { return startsUp && initializeCalls > 0; }
  void ShowRewardedVideo(Closed closed) override;
  void Poll() override;
  // The late videos answer now.
  void AnswerLate(bool completed);
  // The last video's callback runs once more, as a service that answers twice would.
  void AnswerAgain(bool completed);
  int heldVideos() const { return static_cast<int>(late_.size()); }
  void ShowConsentForm(std::function<void()> closed) override {
    ++consentForms;
    if (closed) closed();
  }

 private:
  std::vector<std::pair<Answer, Closed>> due_;
  std::vector<Closed> late_;
  Closed last_;
};

}  // namespace engine
