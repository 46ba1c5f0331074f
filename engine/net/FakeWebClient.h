#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/net/WebClient.h"

namespace engine {

// Test stand-in for the web: sends nothing anywhere. It keeps every request it was given (the
// address rule applies as for the real client) and answers each, in the first Poll after it was
// sent, with `reply` (status 200 and an empty body when `reply` is unset).
class FakeWebClient final : public WebClient {
 public:
  std::function<WebResponse(const WebRequest&)> reply;
  std::vector<WebRequest> sent;

  void Poll() override {
    auto due = std::exchange(pending_, {});
    for (auto& [request, task] : due) {
      WebResponse r;
      if (reply) {
        r = reply(request);
      } else {
        r.status = 200;
      }
      task.Complete(std::move(r));
    }
  }

 protected:
  void Start(WebRequest request, Task<WebResponse> task) override {
    sent.push_back(request);
    pending_.emplace_back(std::move(request), std::move(task));
  }

 private:
  std::vector<std::pair<WebRequest, Task<WebResponse>>> pending_;
};

}  // namespace engine
