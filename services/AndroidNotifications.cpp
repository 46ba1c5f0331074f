/*
 * Start clears what was scheduled, registers the channels and then schedules the reminder table
 * from a single reading of the clock; the id of the first reminder serves to ask whether the set
 * was accepted.
 */
#include "services/AndroidNotifications.h"

#include "services/MenuGeneralSettings.h"

namespace {

struct Reminder {
  const char* channel;
  double hours;
  const char* title;
  const char* text;
};

// The order matters: the first entry's id is the one Start asks about.
constexpr Reminder kReminders[] = {
    {"channel1", 24, "Get your daily reward", "New quests and reward have arrived."},
    {"channel2", 11, "Boss, customers waiting!", "The bank is full. Come and collect"},
    {"channel3", 4, "Online reward is ready!", "Your soldiers are waiting for you"},
    {"channel4", 48, "Online reward is ready!", "Your soldiers are waiting for you"},
};

engine::LocalNotifications& Notifications() {
  return engine::Runtime::Current().notifications();
}

}  // namespace

int AndroidNotifications::ScheduleReminders(engine::DateTime now) {
  int first = 0;
  for (const Reminder& r : kReminders) {
    engine::LocalNotification n;
    n.title = r.title;
    n.text = r.text;
    n.smallIcon = "icon_0";
    n.largeIcon = "icon_1";
    n.showTimestamp = true;
    // Started at 09:00, the reminders fall at 09:00 the next day, 20:00 and 13:00 the same day,
    // and 09:00 two days later.
    n.fireTime = now + engine::TimeSpan::FromHours(r.hours);
    const int id = Notifications().Schedule(n, r.channel);
    if (first == 0) first = id;
  }
  return first;
}

void AndroidNotifications::Start() {
  // True means that reminders are switched off.
  if (MenuGeneralSettings::BildirimOnOf) return;
  engine::LocalNotifications& n = Notifications();
  n.CancelAllScheduled();
  // Channels come before scheduling, as Android drops a notification whose channel does not exist.
  for (const Reminder& r : kReminders) {
    n.RegisterChannel({r.channel, "Default Channel", "Generic Notifications", 3});
  }
  const engine::DateTime now = engine::LocalNow();
  const int first = ScheduleReminders(now);
  // Reported as scheduled, the set is replaced by the same four reminders (same fire times).
  if (n.IsScheduled(first)) {
    n.CancelAllDisplayed();
    n.CancelAllScheduled();
    ScheduleReminders(now);
  }
}
