/*
 * Rebuilds the reminders from nothing at every pass: it cancels all of them, then plans those that
 * follow from the energy's refill time and three for a long absence. `Initialize` ties the passes
 * to the permission answer and to pause, focus and quit. The calendar supplies the text and
 * channel for each type.
 */
#include "meta/notifications/notification_scheduler.hpp"

#include <algorithm>

namespace hexfold::meta {

using namespace std::chrono_literals;

void NotificationScheduler::Initialize() {
  _notifications.Configure(&_android, &_ios);
  _notifications.Initialize([scheduler = Ref(this)](bool permitted) {
    if (scheduler && permitted) scheduler->ScheduleAll();
  });

  _lifecycle.Pause.Add(this, [this](bool isPaused) {
    if (isPaused) OnLeaving();
  });
  _lifecycle.Focus.Add(this, &NotificationScheduler::OnFocus);
  _lifecycle.Quit.Add(this, &NotificationScheduler::OnLeaving);
}

// Without permission the pass sends nothing, but it still clears what was pending.
void NotificationScheduler::OnLeaving() {
  _notifications.RecheckPermission([this](bool /*permitted*/) { ScheduleAll(); });
}

void NotificationScheduler::OnFocus(bool hasFocus) {
  if (!hasFocus) return;
  // Cleared here as well as in the pass, because without permission no pass follows.
  _notifications.CancelAll();
  _notifications.RecheckPermission([this](bool permitted) {
    if (permitted) ScheduleAll();
  });
}

Task<> NotificationScheduler::ScheduleAllAsync() {
  co_await _energy.WhenInitialized();
  // Back from the background, the count is still the one that the game left with.
  _energy.Tick();

  _notifications.CancelAll();
  ScheduleEnergyReminders();
  ScheduleByType(NotificationType::LongAbsence6h, 6h);
  ScheduleByType(NotificationType::LongAbsence12h, 12h);
  ScheduleByType(NotificationType::LongAbsence24h, 24h);
}

void NotificationScheduler::ScheduleEnergyReminders() {
  const std::chrono::seconds full{_energy.SecondsUntilFull()};
  // Zero means the energy is already full, so there is no refill to announce and all three
  // reminders below are left out.
  if (full <= 0s) return;
  ScheduleByType(NotificationType::EnergyFull, full);

  // Subtracting the rounded-down fifth rounds the result up: a maximum of 32 gives 32 - 6 = 26,
  // where four fifths are 25.6.
  const int fourFifthsRoundedUp = _energy.Max() - _energy.Max() / 5;
  const std::chrono::seconds nearFull{_energy.SecondsUntilAmount(fourFifthsRoundedUp)};
  // Left out when that amount is already reached, or when it would come together with the full
  // one: a maximum of 4 gives 4 - 0 = 4, the maximum itself.
  if (0s < nearFull && nearFull < full) ScheduleByType(NotificationType::EnergyNearFull, nearFull);

  ScheduleByType(NotificationType::SoftMonetizationFree, full + 30min);
}

void NotificationScheduler::ScheduleByType(NotificationType type, std::chrono::seconds delay) {
  // The id is built from the type alone, so a type has at most one pending reminder.
  const auto entry = std::ranges::find(_calendar.Notifications, type, &Notification::Type);
  if (entry == _calendar.Notifications.end()) return;
  _notifications.ScheduleIn(Format("notif_{0}", type), _localization.Get(entry->Title), _localization.Get(entry->Body),
                            delay, entry->Channel);
}

}  // namespace hexfold::meta
