/*
 * Answers the back-end's dependency check from the configured host and project alone, and tells
 * the log once that push messages will not come.
 */
#include "engine/platform/Backend.h"

#include "engine/core/Log.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
  switch (status) {
    case DependencyStatus::Available:
      return "Available";
    case DependencyStatus::NotConfigured:
      return "NotConfigured";
    case DependencyStatus::Unavailable:
      return "Unavailable";
  }
  return "Unavailable";
}

Task<DependencyStatus> LocalBackend::CheckAndFixDependencies() {
  Task<DependencyStatus> task;
  // One empty setting is enough for NotConfigured; the task is already complete when the caller
  // receives it.
  task.Complete(host_.empty() || project_.empty() ? DependencyStatus::NotConfigured
                                                  : DependencyStatus::Available);
  return task;
}

void LocalBackend::OnTokenReceived(std::function<void(const std::string&)> handler) {
  // An empty handler unsubscribes, so it does not use up the single log message.
  if (!handler || toldNoPush_) return;
  toldNoPush_ = true;
  Log::Info(
      "push messaging (desktop stand-in): a desktop has no push service; no token or "
      "message will arrive");
}

}  // namespace engine
