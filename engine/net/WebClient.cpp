#include "engine/net/WebClient.h"

#include "engine/net/WebAddress.h"

namespace engine {

Task<WebResponse> WebClient::Send(WebRequest request) {
  Task<WebResponse> task;
  std::string problem = CheckWebAddress(request.url);
  if (!problem.empty()) {
    WebResponse refused;
    refused.error = problem;
    task.Complete(std::move(refused));
    return task;
  }
  Start(std::move(request), task);
  return task;
}

}  // namespace engine
