#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Analytics events: a name and one integer parameter.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) = 0;
};

// Desktop stand-in: there is no analytics back-end; every event is appended as one JSON line
// ({"time", "event", "parameter", "value"}) to a file in the data folder, for the developer to
// read. Nothing is sent anywhere.
class FileAnalytics final : public Analytics {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  explicit FileAnalytics(std::filesystem::path file) : file_(std::move(file)) {}
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override;

 private:
  std::filesystem::path file_;
  bool failed_ = false;  // said once
};

// Test stand-in that keeps the events.
class RecordingAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name, parameter;
    std::int64_t value = 0;
  };
  std::vector<Event> events;
  void LogEvent(std::string_view name, std::string_view parameter, std::int64_t value) override {
    events.push_back({std::string(name), std::string(parameter), value});
  }
};

}  // namespace engine
