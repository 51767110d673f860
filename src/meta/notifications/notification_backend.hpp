#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/task.hpp"
#include "meta/notifications/notification_request.hpp"

namespace hexfold::meta {

using PermissionCallback = std::function<void(bool granted)>;

// One operating system's way of showing local notifications.
class INotificationBackend {
 public:
  // Answers true to have the notification removed unseen.
  using ForegroundHandler = std::function<bool(const ReceivedNotification&)>;

  virtual ~INotificationBackend() = default;

  virtual void Configure(const NotificationSettingsAndroid& android, const NotificationSettingsIOS* ios) = 0;

  // Asks the player, and calls back exactly once.
  virtual Task<> RequestPermission(PermissionCallback callback) = 0;
  // Calls back with the present state before it returns, without asking.
  virtual void CheckPermission(const PermissionCallback& callback) = 0;
  // Asks the player to keep the system's power saving from holding notifications back.
  virtual void RequestBatteryExemption() = 0;

  virtual void Schedule(const NotificationRequest& request, const ScheduleContext& context) = 0;
  // These remove shown notifications as well as pending ones.
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;

  virtual void SubscribeForeground(ForegroundHandler handler) = 0;
  virtual void UnsubscribeForeground() = 0;
  // Given at most once.
  virtual std::optional<ReceivedNotification> GetLaunchNotification() = 0;
};

}  // namespace hexfold::meta
