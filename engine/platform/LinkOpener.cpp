/*
 * Answers a request to open an address with a log line and false.
 */
#include "engine/platform/LinkOpener.h"

#include "engine/core/Log.h"

namespace engine {

bool LoggedLinkOpener::Open(const std::string& url) {
  Log::Info("link not opened (no window, so no browser): " + url);
  return false;
}

}  // namespace engine
