/*
 * Answers review requests without any platform behind them: each call returns a task that is
 * already complete. The logged service decides by one flag fixed at construction, the scripted one
 * by walking through prepared answers.
 */
#include "engine/platform/ReviewService.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Completes the task before returning it, so the caller gets a finished result and nothing has to
// be polled.
Task<ReviewAnswer> Answered(ReviewAnswer answer) {
  Task<ReviewAnswer> task;
  task.Complete(std::move(answer));
  return task;
}

constexpr const char* kNoReview = "no in-app review on a desktop";

}  // namespace

Task<ReviewAnswer> LoggedReviewService::RequestReviewFlow() {
  if (!succeed_) {
    Log::Info("in-app review (desktop stand-in): request refused, no in-app review on a desktop");
    return Answered({false, "", kNoReview});
  }
  Log::Info("in-app review (desktop stand-in): request granted, as review.answer says");
  return Answered({true, "desktop-review", ""});
}

Task<ReviewAnswer> LoggedReviewService::LaunchReviewFlow(const std::string& info) {
  if (!succeed_) {
    Log::Info("in-app review (desktop stand-in): no prompt to launch on a desktop");
    return Answered({false, "", kNoReview});
  }
  Log::Info(
      "in-app review (desktop stand-in): no prompt is shown; answered as reviewed, as "
      "review.answer says");
  // Hands the caller's info back unchanged.
  return Answered({true, info, ""});
}

// The script is not consumed; only `next` moves on. Requests and launches have a counter each, so
// their order relative to each other does not matter.
Task<ReviewAnswer> ScriptedReviewService::Answer(std::vector<ReviewAnswer>& script,
                                                 std::size_t& next) {
  if (next < script.size()) return Answered(script[next++]);
  return Answered({false, "", "the script has no answer left"});
}

Task<ReviewAnswer> ScriptedReviewService::RequestReviewFlow() {
  calls.push_back("request");
  return Answer(requestAnswers, nextRequest_);
}

Task<ReviewAnswer> ScriptedReviewService::LaunchReviewFlow(const std::string& info) {
  calls.push_back("launch " + info);
  return Answer(launchAnswers, nextLaunch_);
}

}  // namespace engine
