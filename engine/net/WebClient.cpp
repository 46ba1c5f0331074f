#include "engine/net/WebClient.h"

#include "engine/net/WebAddress.h"

namespace engine {
namespace {

// A header line is cut at a line break, so text after one would become a header of its own.
std::string CheckHeaders(const std::vector<HeaderField>& headers) {
  for (const HeaderField& h : headers) {
    if (h.name.empty() || h.name.find_first_of(":\r\n", 0, 4) != std::string::npos) {
      return "the header name \"" + h.name + "\" is not allowed";
    }
    if (h.value.find_first_of("\r\n", 0, 3) != std::string::npos) {
      return "the value of the header \"" + h.name + "\" holds a line break";
    }
  }
  return "";
}

}  // namespace

Task<WebResponse> WebClient::Send(WebRequest request) {
  Task<WebResponse> task;
  std::string problem = CheckWebAddress(request.url);
  if (problem.empty()) problem = CheckHeaders(request.headers);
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
