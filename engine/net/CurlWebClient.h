#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/net/WebClient.h"

namespace engine {

// The real web, on libcurl. Requests run on a worker thread of their own (several at once);
// their results wait there until Poll, on the main thread, completes their tasks. HTTPS checks
// the server's certificate and host name against the system's authorities, or against `caFile`
// when one is given; redirects are not followed.
class CurlWebClient final : public WebClient {
 public:
  struct Options {
    std::string caFile;
  };

  CurlWebClient() : CurlWebClient(Options{}) {}
  explicit CurlWebClient(Options options);
  // Ends the requests still running; their tasks never complete.
  ~CurlWebClient() override;

  void Poll() override;

 protected:
  void Start(WebRequest request, Task<WebResponse> task) override;

 private:
  struct Worker;
  Options options_;
  std::unique_ptr<Worker> worker_;  // started by the first request
  std::map<std::uint64_t, Task<WebResponse>> waiting_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
