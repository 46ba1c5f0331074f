#pragma once

#include "engine/net/WebRequest.h"
#include "engine/routine/Task.h"

namespace engine {

// Web requests for the game: Send starts one off the frame and gives a task that completes on
// the main thread (a routine waits for it with `co_await`). The runtime calls Poll at the start
// of every frame; finished requests complete there. An address that CheckWebAddress refuses, or a
// header whose name or value could end its line, is never sent: its task completes at once with
// the refusal as the transport error.
class WebClient {
 public:
  virtual ~WebClient() = default;

  Task<WebResponse> Send(WebRequest request);
  virtual void Poll() = 0;

 protected:
  // Starts a request whose address is allowed; `task` is completed later, in Poll.
  virtual void Start(WebRequest request, Task<WebResponse> task) = 0;
};

}  // namespace engine
