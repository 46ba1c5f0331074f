/*
 * Log lines from the whole program go through one function, which counts errors and warnings, then
 * hands the line to the installed sink or prints it to stderr. The sink, level and counts live in
 * one shared state object.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {

struct LogState {
  Log::Sink sink;
  LogLevel minimum = LogLevel::Info;
  int errors = 0;
  int warnings = 0;
};

// The function-local static is built on first use, so logging works even during the start-up of
// other static objects.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  if (level == LogLevel::Error) ++s.errors;
  if (level == LogLevel::Warning) ++s.warnings;
  // A sink receives lines of every level; the minimum applies to stderr output alone.
  if (s.sink) {
    s.sink(level, message);
    return;
  }
  if (level < s.minimum) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
               message.data());
}

void Log::SetSink(Sink sink) {
  State().sink = std::move(sink);
}
void Log::SetMinimumLevel(LogLevel level) {
  State().minimum = level;
}
int Log::ErrorCount() {
  return State().errors;
}
int Log::WarningCount() {
  return State().warnings;
}
void Log::ResetCounts() {
  State().errors = 0;
  State().warnings = 0;
}
void Log::Reset() {
  State() = LogState{};
}

}  // namespace engine
