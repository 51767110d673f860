#pragma once

#include <string>

#include "foundation/lifecycle/lifecycle.hpp"
#include "foundation/settings/localization_service.hpp"
#include "meta/economy/energy_service.hpp"
#include "meta/notifications/mobile_notifications.hpp"

namespace hexfold::meta {

// Plans the reminders: anew, and as a whole, at launch, on leaving the game and on coming back to it.
class NotificationScheduler : public Object {
 public:
  NotificationScheduler(MobileNotifications& notifications, const NotificationSettingsAndroid& android,
                        const NotificationSettingsIOS& ios, const NotificationCalendar& calendar,
                        IEnergyService& energy, const ILocalizationService& localization,
                        ApplicationLifecycleManager& lifecycle)
      : _notifications(notifications),
        _android(android),
        _ios(ios),
        _calendar(calendar),
        _energy(energy),
        _localization(localization),
        _lifecycle(lifecycle) {}

  void Initialize();
  // At once, or during start-up as soon as the energy has been read from the save.
  void ScheduleAll() { ScheduleAllAsync().Forget(); }

 private:
  void OnLeaving();
  void OnFocus(bool hasFocus);

  Task<> ScheduleAllAsync();
  void ScheduleEnergyReminders();
  void ScheduleByType(NotificationType type, std::chrono::seconds delay);

  MobileNotifications& _notifications;
  const NotificationSettingsAndroid& _android;
  const NotificationSettingsIOS& _ios;
  const NotificationCalendar& _calendar;
  IEnergyService& _energy;
  const ILocalizationService& _localization;
  ApplicationLifecycleManager& _lifecycle;
};

}  // namespace hexfold::meta
