#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "events/EventTimers.h"
#include "tests/events/ScheduleText.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/TestGame.h"

// A schedule host on a loopback port: the schedule of `Serve` (the good one unless a test
// changes it) at the schedule file's path with `status`, 404 elsewhere; it keeps the requests it
// was sent.
class ScheduleHost {
 public:
  std::atomic<int> status{200};

  void Serve(const ScheduleLines& lines) {
    std::lock_guard lock(m_);
    lines_ = lines;
  }

  ScheduleHost()
      : server_([this](const LocalWebServer::Request& r) {
          std::lock_guard lock(m_);
          requests_.push_back(r.method + " " + r.path);
          if (r.path != EventTimers::kFilePath) return LocalWebServer::Reply{.status = 404};
          return LocalWebServer::Reply{.status = status.load(), .body = ScheduleText(lines_)};
        }) {}

  // The game configured to fetch from this host.
  TestGame::Setup Setup() const {
    TestGame::Setup setup;
    setup.settings.Set(EventTimers::kHostSetting, server_.Url(""));
    return setup;
  }
  std::vector<std::string> requests() {
    std::lock_guard lock(m_);
    return requests_;
  }

 private:
  std::mutex m_;
  std::vector<std::string> requests_;
  ScheduleLines lines_;
  LocalWebServer server_;
};
