/*
 * Schedules, cancels and receives local notifications through the platform's notification service,
 * and asks the framework directly where that service is not used, as for the enabled state.
 * `Configure` comes first, since it stores the defaults that `Schedule` and `Build` fall back on.
 * A request is cancelled under its old schedule, given its channel, built into a native
 * notification and sent under the number from `StableId`. Cancelling derives the same number
 * again, so no table of ids has to be kept.
 */
#include "meta/android/android_notification_backend.hpp"

#include <cstdint>
#include <utility>

#include "engine/base/unicode.hpp"
#include "engine/tasks/waits.hpp"
#include "meta/android/android_framework.hpp"

namespace hexfold::meta {
namespace {

ReceivedNotification ToReceived(const LocalNotification& notification) {
  return {.Id = notification.IntentData,
          .Title = notification.Title,
          .Body = notification.Text,
          .Data = notification.IntentData};
}

}  // namespace

// FNV-1a over the UTF-16 units, which is how the phone holds a text.
int StableId(std::string_view id) {
  // An empty id gets a fixed 0 instead of the masked starting value of the hash.
  if (id.empty()) return 0;
  std::uint32_t hash = 0x811C9DC5;
  // Unsigned arithmetic wraps by definition, which the hash relies on. If the result changed,
  // notifications scheduled before an update could no longer be cancelled by their id.
  for (const char16_t unit : Utf8ToUtf16(id)) hash = (hash ^ unit) * 0x01000193;
  // Clears the top bit so that the int is never negative: 0x811C9DC5 would become 0x011C9DC5.
  return static_cast<int>(hash & 0x7FFFFFFF);
}

void AndroidNotificationBackend::Configure(const NotificationSettingsAndroid& android,
                                           const NotificationSettingsIOS* /*ios*/) {
  // Copied, because later calls to `Schedule` read the default channel and accent colour from
  // here.
  _settings = android;

  NotificationChannel channel;
  channel.Id = android.DefaultChannelId;
  channel.Name = android.DefaultChannelName;
  channel.Description = android.DefaultChannelDescription;
  channel.HighImportance = android.ShowAsHeadsUp;
  channel.EnableVibration = android.EnableVibration;
  TryNative("[MobileNotifications] Default channel registration", [&] { RegisterChannel(channel); });
}

// Polls once a frame until the player has answered, then calls back once, with false if the
// service threw. The callback is taken by value because the coroutine goes on after the caller's
// argument may be gone.
Task<> AndroidNotificationBackend::RequestPermission(PermissionCallback callback) {
  bool granted = false;
  try {
    _service.RequestPermission();
    while (_service.Permission() == PermissionStatus::RequestPending) co_await NextFrame();

    const PermissionStatus status = _service.Permission();
    // Every status but the two denials counts as granted.
    granted = status != PermissionStatus::Denied && status != PermissionStatus::DeniedDontAskAgain;
    Log::Info("[MobileNotifications] Android permission status: {0}, granted={1}", status, granted);
  } catch (const std::exception& error) {
    Log::Warning("[MobileNotifications] RequestPermission failed: {0}", error.what());
  }
  callback(granted);
}

// Answers before it returns. The result stays false when the bridge throws.
void AndroidNotificationBackend::CheckPermission(const PermissionCallback& callback) {
  bool enabled = false;
  TryNative("[MobileNotifications] CheckPermission", [&] {
    const NativeValue manager =
        _bridge.CallStatic("androidx.core.app.NotificationManagerCompat", "from", {ApplicationContext(_bridge)});
    enabled = _bridge.Call(manager, "areNotificationsEnabled").As<bool>();
  });
  callback(enabled);
}

void AndroidNotificationBackend::RequestBatteryExemption() { AndroidBatteryHelper::RequestExemption(_bridge); }

void AndroidNotificationBackend::Schedule(const NotificationRequest& request, const ScheduleContext& context) {
  // Scheduling an id again replaces its earlier notification instead of adding to it.
  Cancel(request.Id);

  // The channel has to exist before the send, since Android 8 and later drop a notification whose
  // channel is unknown.
  if (request.Channel) RegisterChannel(*request.Channel);
  const std::string& channelId = request.Channel ? request.Channel->Id : _settings.DefaultChannelId;
  const int nativeId = StableId(request.Id);
  _service.Send(Build(request, context), channelId, nativeId);
  Log::Info("[MobileNotifications] Scheduled '{0}' nativeId={1} channel={2} fireTime={3} repeats={4}", request.Id,
            nativeId, channelId, context.FireTimeLocal, context.Repeats);
}

// The request's Android options win over its general fields, and those over the defaults. The
// intent data, for one, is that of the options, else the request's data, else its id, so it is
// there to be read back when the notification arrives.
LocalNotification AndroidNotificationBackend::Build(const NotificationRequest& request,
                                                    const ScheduleContext& context) const {
  const AndroidNotificationOptions options = request.Android.value_or(AndroidNotificationOptions{});
  LocalNotification notification{.Title = request.Title,
                                 .Text = request.Body,
                                 .SmallIcon = options.SmallIcon.empty() ? std::string(kSmallIcon) : options.SmallIcon,
                                 .LargeIcon = options.LargeIcon.empty() ? std::string(kLargeIcon) : options.LargeIcon,
                                 .FireTimeUtcMilliseconds = FireTimeUtc(request.Trigger.Kind, context.FireTimeLocal),
                                 .ShowTimestamp = true,
                                 .AutoCancel = options.AutoCancel,
                                 .GroupKey = options.GroupKey,
                                 .IntentData = options.IntentData.value_or(request.Data.value_or(request.Id)),
                                 .AccentColor = options.AccentColor};
  if (context.Repeats) notification.RepeatIntervalMilliseconds = context.Delay.count();
  // The colour from the settings only fills a gap, and never replaces one that the request chose.
  if (!notification.AccentColor && _settings.UseAccentColor) notification.AccentColor = _settings.AccentColor;

  // A picture in the options replaces the request's image even when it is empty, which is a way to
  // show none.
  const std::string picture = options.BigPicture.value_or(request.Image);
  // BigText wins over any picture. Otherwise a picture alone is enough to switch to the picture
  // style, whatever style was asked for.
  if (options.Style == AndroidNotificationStyle::BigText) {
    notification.Style = LocalNotificationStyle::BigText;
  } else if (options.Style == AndroidNotificationStyle::BigPicture || !picture.empty()) {
    notification.Style = LocalNotificationStyle::BigPicture;
    notification.BigPicture = {picture, notification.LargeIcon, request.Title, request.Body};
  }
  return notification;
}

// The clocks may change for summer in between: a delay keeps its length, and a time of day stays that time of day.
std::int64_t AndroidNotificationBackend::FireTimeUtc(NotificationTriggerKind kind, DateTime localTime) const {
  const std::int64_t atPresentOffset =
      localTime.Milliseconds - _clock.LocalOffsetMilliseconds(_clock.UtcMilliseconds());
  if (kind == NotificationTriggerKind::Delay) return atPresentOffset;
  // Looks the offset up again for the day of firing. Say it is UTC+1 now and will be UTC+2 by
  // then, and the local time is 09:00. The present offset gives 08:00 UTC. The offset at that
  // moment is two hours, so the result is 07:00 UTC, which is 09:00 on the player's clock. A delay
  // would keep 08:00 UTC.
  return localTime.Milliseconds - _clock.LocalOffsetMilliseconds(atPresentOffset);
}

void AndroidNotificationBackend::RegisterChannel(const NotificationChannel& channel) {
  _service.RegisterChannel({.Id = channel.Id,
                            .Name = channel.Name.empty() ? channel.Id : channel.Name,
                            .Description = channel.Description,
                            .Importance = channel.HighImportance ? LocalNotificationChannel::kHighImportance
                                                                 : LocalNotificationChannel::kDefaultImportance,
                            .EnableVibration = channel.EnableVibration,
                            .EnableLights = channel.EnableLights,
                            .ShowBadge = channel.ShowBadge});
}

void AndroidNotificationBackend::Cancel(const std::string& id) { _service.Cancel(StableId(id)); }

void AndroidNotificationBackend::CancelAll() { _service.CancelAll(); }

void AndroidNotificationBackend::SubscribeForeground(ForegroundHandler handler) {
  // Keeps a single handler: a new one takes the place of the last.
  UnsubscribeForeground();
  _service.Received.Add(this, [&service = _service, handler = std::move(handler)](const SentNotification& sent) {
    // A handler that returns true has dealt with the notification itself, so it is taken off the
    // phone.
    if (handler(ToReceived(sent.Notification))) service.Cancel(sent.Id);
  });
}

std::optional<ReceivedNotification> AndroidNotificationBackend::GetLaunchNotification() {
  // The first call uses up the answer, even if the game was not launched from a notification.
  // Later calls return nothing, so one tap is not handled twice.
  if (std::exchange(_isLaunchConsumed, true)) return std::nullopt;
  const auto sent = _service.LaunchNotification();
  if (!sent) return std::nullopt;
  return ToReceived(sent->Notification);
}

}  // namespace hexfold::meta
