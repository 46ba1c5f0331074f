#pragma once

#include "engine/Engine.h"

// The four reminders of the local notifications, scheduled afresh each time the main scene
// starts (unless notifications are switched off), so they always count from the last start:
// the daily reward after 24 h, the full bank after 11 h, the online reward after 4 h and 48 h,
// on the device's local clock, each on its own channel. Their texts are fixed English.
class AndroidNotifications : public engine::Component {
 public:
  void Start() override;

 private:
  // Schedules the four reminders from `now` in channel order; the id of the first.
  static int ScheduleReminders(engine::DateTime now);
};
