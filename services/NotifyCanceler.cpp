/*
 * Empties both lists, shown and pending, as its scene starts.
 */
#include "services/NotifyCanceler.h"

void NotifyCanceler::Start() {
  engine::LocalNotifications& n = engine::Runtime::Current().notifications();
  n.CancelAllDisplayed();
  n.CancelAllScheduled();
}
