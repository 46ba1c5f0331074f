#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

namespace engine {

// A channel that notifications are posted on (a phone lets the player mute each one).
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's default importance
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  bool canBypassDnd = false;
};

// One reminder: what it shows and when it fires, on the device's local clock, without
// repetition.
struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  bool showTimestamp = true;
  DateTime fireTime;  // local time
};

// The phone's local notifications: channels, reminders scheduled to fire while the game is
// closed, and the ones the system shows. Calls report nothing back except a reminder's id and
// whether it is still scheduled.
class LocalNotifications {
 public:
  virtual ~LocalNotifications() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;
  // Schedules `n` on the channel `channelId` and returns its id.
  virtual int Schedule(const LocalNotification& n, std::string_view channelId) = 0;
  // The reminder `id` is waiting to fire.
  virtual bool IsScheduled(int id) const = 0;
};

// Desktop stand-in: a desktop has no notification service that outlives the game, so nothing is
// ever shown. The channels and the schedule are kept in `file` (JSON, in the data folder, read
// back at the next start) and every call is written to the log, so what a phone would show, and
// when, can be read there. A reminder counts as scheduled until its fire time on the local clock
// has passed.
class DataFolderNotifications final : public LocalNotifications {
 public:
  explicit DataFolderNotifications(std::filesystem::path file);
  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  int Schedule(const LocalNotification& n, std::string_view channelId) override;
  bool IsScheduled(int id) const override;

 private:
  struct Scheduled {
    int id = 0;
    std::string channel;
    LocalNotification notification;
  };
  void Load();
  void Keep() const;

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  int nextId_ = 1;
};

// Test stand-in that records every call in order ("register channel1", "cancel scheduled",
// "cancel displayed", "schedule 1 channel2") and keeps what is scheduled; IsScheduled answers
// `reportScheduled` for an id it scheduled.
class RecordingNotifications final : public LocalNotifications {
 public:
  struct Entry {
    int id = 0;
    std::string channel;
    LocalNotification notification;
  };
  std::vector<std::string> calls;
  std::vector<NotificationChannel> channels;
  std::vector<Entry> scheduled;
  bool reportScheduled = true;

  void RegisterChannel(const NotificationChannel& channel) override;
  void CancelAllScheduled() override;
  void CancelAllDisplayed() override;
  int Schedule(const LocalNotification& n, std::string_view channelId) override;
  bool IsScheduled(int id) const override;

 private:
  int nextId_ = 1;
};

}  // namespace engine
