/*
 * Keeps channels and reminders in memory and mirrors them to a JSON file, so that a later run can
 * pick them up. The constructor calls Load once; after that each change to a channel or the
 * schedule goes through Keep, which rewrites the whole file. No timer runs here: whether a
 * reminder still waits is worked out from its fire time when IsScheduled is asked. The recording
 * variant at the end does the same bookkeeping in public vectors, without file or clock.
 */
#include "engine/platform/LocalNotifications.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// A local time as ISO 8601 text without the "Z" of UTC.
std::string LocalText(DateTime t) {
  // The fire times are local, so a "Z" would label them wrongly as UTC; Load reads this same text
  // back.
  std::string s = t.ToIso8601();
  if (!s.empty() && s.back() == 'Z') s.pop_back();
  return s;
}

void Say(const std::string& what) {
  Log::Info("notifications (desktop stand-in, nothing is shown): " + what);
}

}  // namespace

DataFolderNotifications::DataFolderNotifications(std::filesystem::path file)
    : file_(std::move(file)) {
  // Loading must come before the first change, because Keep replaces the file with what is in
  // memory.
  Load();
}

// A schedule file that does not read back is started afresh: it only ever held reminders.
void DataFolderNotifications::Load() {
  std::error_code ec;
  // No file means a first start: both lists stay empty and ids begin at 1.
  if (!std::filesystem::exists(file_, ec)) return;
  std::ifstream in(file_);
  // With exceptions turned off, broken text gives a discarded value; the first at() on it then
  // throws, so bad syntax and missing fields end in the same catch.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  try {
    for (const auto& c : j.at("channels")) {
      channels_.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                           c.at("description").get<std::string>(), c.at("importance").get<int>()});
    }
    for (const auto& s : j.at("scheduled")) {
      Scheduled entry;
      entry.id = s.at("id").get<int>();
      entry.channel = s.at("channel").get<std::string>();
      entry.notification.title = s.at("title").get<std::string>();
      entry.notification.text = s.at("text").get<std::string>();
      entry.notification.smallIcon = s.at("smallIcon").get<std::string>();
      entry.notification.largeIcon = s.at("largeIcon").get<std::string>();
      auto fire = DateTime::ParseIso8601(s.at("fireTime").get<std::string>());
      if (!fire) throw std::runtime_error("a fire time does not parse");
      entry.notification.fireTime = *fire;
      scheduled_.push_back(std::move(entry));
    }
    nextId_ = j.at("nextId").get<int>();
  } catch (const std::exception& e) {
    Log::Warning("notifications: " + file_.string() + " does not read (" + e.what() +
                 "); starting with no schedule");
    // The failure may come after some entries were added, such as a bad third reminder after two
    // good ones, so the partial lists are dropped.
    channels_.clear();
    scheduled_.clear();
    nextId_ = 1;
  }
}

void DataFolderNotifications::Keep() const {
  nlohmann::ordered_json j;
  j["channels"] = nlohmann::json::array();
  for (const NotificationChannel& c : channels_) {
    j["channels"].push_back({{"id", c.id},
                             {"name", c.name},
                             {"description", c.description},
                             {"importance", c.importance}});
  }
  j["scheduled"] = nlohmann::json::array();
  for (const Scheduled& s : scheduled_) {
    j["scheduled"].push_back({{"id", s.id},
                              {"channel", s.channel},
                              {"title", s.notification.title},
                              {"text", s.notification.text},
                              {"smallIcon", s.notification.smallIcon},
                              {"largeIcon", s.notification.largeIcon},
                              {"fireTime", LocalText(s.notification.fireTime)}});
  }
  // Storing the counter keeps ids from being reused after a restart: with reminders 1 to 3
  // scheduled, 4 is written and the next run continues there.
  j["nextId"] = nextId_;
  // An error in creating the folder is not looked at here, since opening the temporary file then
  // fails and is logged.
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  // The text goes to a neighbouring file first, so a failed open or a detected write error returns
  // with the old schedule still in place. The inner block closes the stream before the rename.
  const std::filesystem::path temp = file_.string() + ".new";
  {
    std::ofstream out(temp, std::ios::trunc);
    out << j.dump(2) << "\n";
    if (!out) {
      Log::Error("notifications: the schedule cannot be kept in " + file_.string());
      return;
    }
  }
  std::filesystem::rename(temp, file_, ec);
  if (ec) Log::Error("notifications: the schedule cannot be kept in " + file_.string());
}

void DataFolderNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering an id again replaces the earlier channel instead of adding a second one, so ids
  // stay unique in the list.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  Keep();
  Say("channel \"" + channel.id + "\" registered");
}

// Leaves nextId_ alone, so an id handed out before the cancel does not come to mean a later
// reminder.
void DataFolderNotifications::CancelAllScheduled() {
  const std::size_t n = scheduled_.size();
  scheduled_.clear();
  Keep();
  Say("cancelled every scheduled reminder (" + std::to_string(n) + ")");
}

void DataFolderNotifications::CancelAllDisplayed() {
  Say("cancelled every displayed reminder (a desktop displays none)");
}

int DataFolderNotifications::Schedule(const LocalNotification& n, std::string_view channelId) {
  const int id = nextId_++;
  scheduled_.push_back({id, std::string(channelId), n});
  Keep();
  Say("reminder " + std::to_string(id) + " on \"" + std::string(channelId) + "\" for " +
      LocalText(n.fireTime) + " local: \"" + n.title + "\" / \"" + n.text + "\"");
  return id;
}

bool DataFolderNotifications::IsScheduled(int id) const {
  for (const Scheduled& s : scheduled_) {
    // The comparison is strict: at the exact fire time the answer is already false. Fired
    // reminders stay in the list until CancelAllScheduled.
    if (s.id == id) return s.notification.fireTime > LocalNow();
  }
  return false;
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("register " + channel.id);
  // Repeats are kept, unlike in DataFolderNotifications, so a test can see a channel registered
  // twice.
  channels.push_back(channel);
}

void RecordingNotifications::CancelAllScheduled() {
  calls.push_back("cancel scheduled");
  scheduled.clear();
}

void RecordingNotifications::CancelAllDisplayed() {
  calls.push_back("cancel displayed");
}

int RecordingNotifications::Schedule(const LocalNotification& n, std::string_view channelId) {
  const int id = nextId_++;
  calls.push_back("schedule " + std::to_string(id) + " " + std::string(channelId));
  scheduled.push_back({id, std::string(channelId), n});
  return id;
}

bool RecordingNotifications::IsScheduled(int id) const {
  for (const Entry& e : scheduled) {
    // The fire time plays no part here; an id that was cancelled or never given out is false
    // whatever reportScheduled says.
    if (e.id == id) return reportScheduled;
  }
  return false;
}

}  // namespace engine
