/*
 * Takes the permission through three phases and lets requests reach the backend only once
 * initialized and permitted. `Initialize` creates the backend, asks the player, and ends in
 * `FinishInitializing` whether the answer comes, the platform has no backend or the settings are
 * absent. `Configure` therefore has to come first. `Schedule` turns a request into a fire time and
 * a delay, while notifications that arrive during play come back through `Intercept`. `Shutdown`
 * returns everything to the first phase.
 */
#include "meta/notifications/mobile_notifications.hpp"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/base/log.hpp"
#include "engine/platform/platform.hpp"
#include "foundation/clock/time_service.hpp"

namespace hexfold::meta {
namespace {

// As "2026-03-01T09:30:00.2500000+02:00".
std::string ToIso8601(DateTime localTime) {
  const IDeviceClock& clock = IPlatform::Current().Clock();
  const std::int64_t offsetMinutes = clock.LocalOffsetMilliseconds(clock.UtcMilliseconds()) / 60'000;
  // Three digits of milliseconds and four fixed zeros make seven decimals: 250 gives ".2500000".
  // The sign is written apart from the numbers because division and remainder of a negative offset
  // are both negative: -210 minutes becomes "-", 3 and 30, so "-03:30".
  return Format("{0:yyyy-MM-dd}T{0:HH:mm:ss}.{1:D3}0000{2}{3:D2}:{4:D2}", localTime, localTime.Milliseconds % 1000,
                offsetMinutes < 0 ? "-" : "+", std::abs(offsetMinutes) / 60, std::abs(offsetMinutes) % 60);
}

}  // namespace

DateTime DeviceTimeProvider::NowLocal() const { return TimeService::ToLocal(TimeService::DeviceNow()); }

void MobileNotifications::Configure(const NotificationSettingsAndroid* android, const NotificationSettingsIOS* ios) {
  _android = android;
  _ios = ios;
}

void MobileNotifications::SetTimeProvider(std::unique_ptr<ITimeProvider> provider) {
  if (!provider) throw std::invalid_argument("provider");
  _timeProvider = std::move(provider);
}

void MobileNotifications::Initialize(const PermissionCallback& onComplete) {
  if (IsInitialized()) {
    if (onComplete) onComplete(_isPermitted);
    return;
  }
  // Queued before the phase is checked, so a caller that comes while the player is still being
  // asked shares that answer instead of starting a second request.
  if (onComplete) _waiting.push_back(onComplete);
  if (_phase == Phase::Initializing) return;

  // Set before anything can answer. `FinishInitializing` may run within this very call, and
  // setting the phase after it would undo `Initialized`.
  _phase = Phase::Initializing;
  _backend = _createBackend();
  if (!_backend) {
    Log::Warning("[MobileNotifications] Unsupported platform — running as no-op");
    // Still counts as initialized, only without permission, so `CanSend` turns requests away
    // before the null `_backend` could be used.
    FinishInitializing(false);
  } else if (_android == nullptr) {
    Log::Error("[MobileNotifications] Settings not configured. Call Configure() before Initialize().");
    FinishInitializing(false);
  } else {
    INotificationBackend& backend = *_backend;
    backend.Configure(*_android, _ios);
    Log::Info("[MobileNotifications] Backend ready: {0}", ShortTypeName(typeid(backend)));
    backend.RequestPermission([this](bool granted) { OnPermissionAnswer(granted); }).Forget();
  }
}

void MobileNotifications::OnPermissionAnswer(bool granted) {
  if (granted) {
    // Subscribed before anyone learns the answer, so interception is already in place when the
    // callbacks and listeners run.
    _backend->SubscribeForeground([this](const ReceivedNotification& received) { return Intercept(received); });
    if (_android->RequestBatteryOptimizationExemption) _backend->RequestBatteryExemption();
  }
  FinishInitializing(granted);
  OnPermissionResult.Raise(granted);

  // Looked up even when permission was refused. The backend gives this at most once, so a later
  // `GetLaunchNotification` finds nothing, and a listener has to be on `OnNotificationTapped`
  // before the answer arrives.
  if (const auto launch = GetLaunchNotification()) {
    Log::Info("[MobileNotifications] App launched via notification tap: '{0}'", launch->Id);
    OnNotificationTapped.Raise(*launch);
  }
}

void MobileNotifications::FinishInitializing(bool granted) {
  _isPermitted = granted;
  _phase = Phase::Initialized;
  // The list is swapped out before the walk, so a callback that calls `Initialize` or `Shutdown`
  // can't change it underway. Phase and permission are already set, so such an `Initialize` is
  // answered directly.
  for (const PermissionCallback& callback : std::exchange(_waiting, {})) callback(granted);
}

void MobileNotifications::RecheckPermission(const PermissionCallback& onComplete) {
  if (!IsInitialized() || !_backend) {
    if (onComplete) onComplete(false);
    return;
  }
  _backend->CheckPermission([this, onComplete](bool granted) {
    // The new state is stored before the callback runs, because a callback that schedules goes
    // through `CanSend` and must be judged by the fresh answer. The old value is kept to raise the
    // signal only on a real change.
    const bool wasPermitted = std::exchange(_isPermitted, granted);
    if (onComplete) onComplete(granted);
    if (granted != wasPermitted) OnPermissionChanged.Raise(granted);
  });
}

// The settings, the time provider and the filter stay, so `Initialize` can run again without a new
// `Configure`.
void MobileNotifications::Shutdown() {
  if (_backend) _backend->UnsubscribeForeground();
  _backend.reset();
  _waiting.clear();
  _phase = Phase::NotInitialized;
  _isPermitted = false;
}

void MobileNotifications::Schedule(const NotificationRequest& request) {
  if (!CanSend()) return;
  if (request.Id.empty()) throw std::invalid_argument("Request.Id is required");

  const ScheduleContext context = ContextOf(request);
  // A delay of exactly zero is refused too.
  if (context.Delay.count() <= 0) {
    Log::Warning("[MobileNotifications] Skipping '{0}' — fire time is in the past", request.Id);
    return;
  }
  _backend->Schedule(request, context);
  Log::Info("[MobileNotifications] Scheduled '{0}' fireTime={1} repeats={2}", request.Id,
            ToIso8601(context.FireTimeLocal), context.Repeats);
}

bool MobileNotifications::CanSend() const {
  if (!IsInitialized()) {
    Log::Warning("[MobileNotifications] Not initialized. Call Initialize() first.");
  } else if (!_isPermitted) {
    Log::Warning("[MobileNotifications] Permission not granted.");
  }
  return IsInitialized() && _isPermitted;
}

// Brings both kinds of trigger to one form, reading the clock once so that time and delay agree.
// With now at 1,000,000 ms, a delay of 5,000 gives the fire time 1,005,000; an absolute time of
// 990,000 gives a delay of -10,000, which `Schedule` skips.
ScheduleContext MobileNotifications::ContextOf(const NotificationRequest& request) const {
  const NotificationTrigger& trigger = request.Trigger;
  const std::int64_t now = _timeProvider->NowLocal().Milliseconds;
  const DateTime fireTime =
      trigger.Kind == NotificationTriggerKind::Delay ? DateTime{now + trigger.Delay.count()} : trigger.FireTimeLocal;
  // An explicit choice in the request wins. Otherwise the filter decides: an id that it would
  // intercept is not shown, and without a filter everything is.
  const std::optional<bool> showInForeground = request.IOS ? request.IOS->ShowInForeground : std::nullopt;

  return {
      .FireTimeLocal = fireTime,
      .Delay = std::chrono::milliseconds(fireTime.Milliseconds - now),
      .ShowInForeground = showInForeground ? *showInForeground : !(_shouldIntercept && _shouldIntercept(request.Id)),
      .Repeats = trigger.Repeats};
}

void MobileNotifications::Cancel(const std::string& id) {
  if (_backend && !id.empty()) _backend->Cancel(id);
}

// Needs a backend but no permission, so pending notifications can be cleared after the player has
// withdrawn it.
void MobileNotifications::CancelAll() {
  if (_backend) _backend->CancelAll();
}

std::optional<ReceivedNotification> MobileNotifications::GetLaunchNotification() {
  return _backend ? _backend->GetLaunchNotification() : std::nullopt;
}

// True makes the backend remove the notification unseen, so it is returned only after the game's
// own listeners have been told.
bool MobileNotifications::Intercept(const ReceivedNotification& notification) {
  if (!_shouldIntercept || !_shouldIntercept(notification.Id)) return false;
  Log::Info("[MobileNotifications] Intercepted in foreground: '{0}'", notification.Id);
  OnForegroundReceived.Raise(notification);
  return true;
}

}  // namespace hexfold::meta
