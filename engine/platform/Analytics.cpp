/*
 * Appends each event to a text file as one JSON object per line, opening the file anew for every
 * event.
 */
#include "engine/platform/Analytics.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {

void FileAnalytics::LogEvent(std::string_view name, std::string_view parameter,
                             std::int64_t value) {
  nlohmann::ordered_json line;
  line["time"] = UtcNow().ToIso8601();
  line["event"] = name;
  line["parameter"] = parameter;
  line["value"] = value;
  std::error_code ec;
  std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app);
  out << line.dump() << "\n";
  // Logged for the first failure only; later events are still tried, so writing resumes if the
  // file becomes available.
  if (!out && !failed_) {
    failed_ = true;
    Log::Error("analytics: events cannot be written to " + file_.string());
  }
}

}  // namespace engine
