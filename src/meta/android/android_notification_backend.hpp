/*
 * Declares the Android side of the notification interface and the hash that gives each
 * notification its system number. The backend keeps little state: a copy of the settings and a
 * flag for the launch notification. The rest is asked of the platform at each call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/local_notifications.hpp"
#include "engine/platform/native_bridge.hpp"
#include "engine/platform/platform.hpp"
#include "meta/notifications/notification_backend.hpp"

namespace hexfold::meta {

// The number under which the system knows a notification: the same on every run and device, and never negative.
int StableId(std::string_view id);

class AndroidNotificationBackend final : public INotificationBackend, public Object {
 public:
  // Names of the icon resources used when a request brings none of its own.
  static constexpr std::string_view kSmallIcon = "icon_small";
  static constexpr std::string_view kLargeIcon = "icon_large";

  // Binds the backend to the platform that is current at the time of the call.
  static std::unique_ptr<INotificationBackend> Create() {
    return std::make_unique<AndroidNotificationBackend>(IPlatform::Current());
  }

  explicit AndroidNotificationBackend(IPlatform& platform)
      : _service(platform.Notifications()), _bridge(platform.Bridge()), _clock(platform.Clock()) {}

  void Configure(const NotificationSettingsAndroid& android, const NotificationSettingsIOS* ios) override;

  Task<> RequestPermission(PermissionCallback callback) override;
  void CheckPermission(const PermissionCallback& callback) override;
  void RequestBatteryExemption() override;

  void Schedule(const NotificationRequest& request, const ScheduleContext& context) override;
  void Cancel(const std::string& id) override;
  void CancelAll() override;

  void SubscribeForeground(ForegroundHandler handler) override;
  // The subscription is keyed by this object, so no handle has to be stored.
  void UnsubscribeForeground() override { _service.Received.Remove(this); }
  std::optional<ReceivedNotification> GetLaunchNotification() override;

 private:
  void RegisterChannel(const NotificationChannel& channel);
  LocalNotification Build(const NotificationRequest& request, const ScheduleContext& context) const;
  std::int64_t FireTimeUtc(NotificationTriggerKind kind, DateTime localTime) const;

  // Borrowed from the platform, which must outlive the backend.
  ILocalNotifications& _service;
  INativeBridge& _bridge;
  const IDeviceClock& _clock;
  NotificationSettingsAndroid _settings;
  // Held in memory only, so it counts per backend and not per installation.
  bool _isLaunchConsumed = false;
};

}  // namespace hexfold::meta
