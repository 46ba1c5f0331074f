#pragma once

#include <string>
#include <vector>

namespace engine {

// Opens a web address outside the game (the desktop's browser, a phone's browser or market).
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  // False when the address could not be handed on.
  virtual bool Open(const std::string& url) = 0;
};

// Headless stand-in: a run without a window opens no browser; it writes the address to the log
// and reports it as not opened.
class LoggedLinkOpener final : public LinkOpener {
 public:
  bool Open(const std::string& url) override;
};

// Test stand-in that keeps every address it was asked to open, in order.
class RecordingLinkOpener final : public LinkOpener {
 public:
  std::vector<std::string> opened;
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
};

}  // namespace engine
