#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {

// What the platform's in-app review answers: on success the request's review information (the
// ticket that launching the flow needs), otherwise the reason.
struct ReviewAnswer {
  bool success = false;
  std::string info;
  std::string error;
};

// The platform's in-app review: first ask for the review flow, then launch it with the
// information the request gave. Both answer later, on the main thread.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual Task<ReviewAnswer> RequestReviewFlow() = 0;
  virtual Task<ReviewAnswer> LaunchReviewFlow(const std::string& info) = 0;
};

// Desktop stand-in: a desktop has no in-app review, so no prompt is ever shown. It writes each
// call to the log and answers as the setting review.answer says: "done" makes both calls succeed
// at once (as a player who reviewed), anything else (the default) makes both fail with "no
// in-app review on a desktop", after which the game falls back to the market page.
class LoggedReviewService final : public ReviewService {
 public:
  explicit LoggedReviewService(std::string_view answer) : succeed_(answer == kDone) {}
  static constexpr const char* kDone = "done";
  Task<ReviewAnswer> RequestReviewFlow() override;
  Task<ReviewAnswer> LaunchReviewFlow(const std::string& info) override;

 private:
  bool succeed_;
};

// Test stand-in: each call takes the next scripted answer at once (a failure once the script has
// run out). Records the calls in order ("request", "launch <info>").
class ScriptedReviewService final : public ReviewService {
 public:
  std::vector<ReviewAnswer> requestAnswers;
  std::vector<ReviewAnswer> launchAnswers;
  std::vector<std::string> calls;

  Task<ReviewAnswer> RequestReviewFlow() override;
  Task<ReviewAnswer> LaunchReviewFlow(const std::string& info) override;

 private:
  Task<ReviewAnswer> Answer(std::vector<ReviewAnswer>& script, std::size_t& next);
  std::size_t nextRequest_ = 0, nextLaunch_ = 0;
};

}  // namespace engine
