#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The debug log. Game code writes failures of optional features here (network, a damaged key)
// and keeps playing; tests read the error count to notice what the game swallowed.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Write(LogLevel level, std::string_view message);

  // Replaces where lines go (stderr by default); an empty sink restores the default.
  static void SetSink(Sink sink);
  static void SetMinimumLevel(LogLevel level);
  static int ErrorCount();
  static int WarningCount();
  static void ResetCounts();
  // Back to the process-start state: the default sink and level, no counts.
  static void Reset();
};

}  // namespace engine
