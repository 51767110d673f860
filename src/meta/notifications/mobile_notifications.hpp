#pragma once

// Local notifications. `MobileNotifications` keeps the permission and hands requests to the operating system's backend;
// `NotificationScheduler` decides which reminders there are. All times here are on the device's own clock, since that
// is the one by which the system fires them.

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ambient.hpp"
#include "engine/objects/signal.hpp"
#include "meta/notifications/notification_backend.hpp"

namespace hexfold::meta {

class ITimeProvider {
 public:
  virtual ~ITimeProvider() = default;

  virtual DateTime NowLocal() const = 0;
};

class DeviceTimeProvider final : public ITimeProvider {
 public:
  DateTime NowLocal() const override;
};

class MobileNotifications : public Ambient<MobileNotifications> {
 public:
  // Gives none on a system without notifications.
  using BackendFactory = std::function<std::unique_ptr<INotificationBackend>()>;
  using ForegroundFilter = std::function<bool(const std::string& id)>;

  explicit MobileNotifications(BackendFactory createBackend) : _createBackend(std::move(createBackend)) {}

  // The settings must outlive this.
  void Configure(const NotificationSettingsAndroid* android, const NotificationSettingsIOS* ios);
  const ITimeProvider& TimeProvider() const { return *_timeProvider; }
  void SetTimeProvider(std::unique_ptr<ITimeProvider> provider);
  // A notification that arrives during play and passes the filter is not shown, but raises `OnForegroundReceived`.
  void SetForegroundFilter(ForegroundFilter shouldIntercept) { _shouldIntercept = std::move(shouldIntercept); }

  // Asks for the permission the first time. Every caller gets the answer once, now or later.
  void Initialize(const PermissionCallback& onComplete = {});
  // The player may have changed their mind in the system's settings.
  void RecheckPermission(const PermissionCallback& onComplete = {});
  void Shutdown();
  bool IsInitialized() const { return _phase == Phase::Initialized; }
  bool IsPermitted() const { return _isPermitted; }

  // Refused with a warning before initialization, without permission, and for a time that has passed.
  void Schedule(const NotificationRequest& request);
  void ScheduleIn(const std::string& id, const std::string& title, const std::string& body,
                  std::chrono::milliseconds delay, const NotificationChannelPtr& channel = {}) {
    Schedule({id, title, body, NotificationTrigger::In(delay), channel});
  }
  void ScheduleAt(const std::string& id, const std::string& title, const std::string& body, DateTime localTime,
                  const NotificationChannelPtr& channel = {}) {
    Schedule({id, title, body, NotificationTrigger::At(localTime), channel});
  }
  void ScheduleEvery(const std::string& id, const std::string& title, const std::string& body,
                     std::chrono::milliseconds interval, const NotificationChannelPtr& channel = {}) {
    Schedule({id, title, body, NotificationTrigger::Every(interval), channel});
  }
  void Cancel(const std::string& id);
  void CancelAll();

  std::optional<ReceivedNotification> GetLaunchNotification();

  Signal<bool> OnPermissionResult;
  Signal<bool> OnPermissionChanged;
  Signal<const ReceivedNotification&> OnForegroundReceived;
  Signal<const ReceivedNotification&> OnNotificationTapped;

 private:
  enum class Phase { NotInitialized, Initializing, Initialized };

  void OnPermissionAnswer(bool granted);
  void FinishInitializing(bool granted);
  bool Intercept(const ReceivedNotification& notification);
  bool CanSend() const;
  ScheduleContext ContextOf(const NotificationRequest& request) const;

  BackendFactory _createBackend;
  const NotificationSettingsAndroid* _android = nullptr;
  const NotificationSettingsIOS* _ios = nullptr;
  std::unique_ptr<ITimeProvider> _timeProvider = std::make_unique<DeviceTimeProvider>();
  ForegroundFilter _shouldIntercept;
  Phase _phase = Phase::NotInitialized;
  bool _isPermitted = false;
  std::vector<PermissionCallback> _waiting;
  std::unique_ptr<INotificationBackend> _backend;
};

}  // namespace hexfold::meta
