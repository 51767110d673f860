#pragma once

// The device's local-notification service: it shows a notification at its time, on a phone also while the game is
// closed. Any operation may throw.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"
#include "engine/objects/signal.hpp"

namespace hexfold::inline engine {

BOOST_DEFINE_ENUM_CLASS(PermissionStatus, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending,
                        NotificationsBlockedForApp)
BOOST_DEFINE_ENUM_CLASS(LocalNotificationStyle, None, BigPicture, BigText)

// Private on the lock screen, in no group, and with the system's own vibration pattern.
struct LocalNotificationChannel {
  static constexpr int kDefaultImportance = 3;
  static constexpr int kHighImportance = 4;

  std::string Id;
  std::string Name;
  std::string Description;
  int Importance = kDefaultImportance;
  bool EnableVibration = false;
  bool EnableLights = false;
  bool ShowBadge = false;

  bool operator==(const LocalNotificationChannel&) const = default;
};

struct BigPictureBlock {
  std::string Picture;
  std::string LargeIcon;
  std::string ContentTitle;
  std::string ContentDescription;

  bool operator==(const BigPictureBlock&) const = default;
};

struct LocalNotification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  // On the device clock.
  std::int64_t FireTimeUtcMilliseconds = 0;
  std::optional<std::int64_t> RepeatIntervalMilliseconds;
  bool ShowTimestamp = false;
  bool AutoCancel = false;
  std::string GroupKey;
  // Comes back when the notification is received or opened.
  std::string IntentData;
  LocalNotificationStyle Style = LocalNotificationStyle::None;
  std::optional<Color> AccentColor;
  std::optional<BigPictureBlock> BigPicture;
};

struct SentNotification {
  int Id = 0;
  std::string ChannelId;
  LocalNotification Notification;
};

class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  // Asks the player where the system requires it. The status is `RequestPending` until there is an answer.
  virtual void RequestPermission() = 0;
  virtual PermissionStatus Permission() const = 0;

  // Creates or updates. A notification for a channel that was never registered is not shown.
  virtual void RegisterChannel(const LocalNotificationChannel& channel) = 0;
  // Replaces a notification of the same id.
  virtual void Send(const LocalNotification& notification, const std::string& channelId, int id) = 0;
  // Whether scheduled or shown.
  virtual void Cancel(int id) = 0;
  virtual void CancelAll() = 0;

  // The notification whose tap launched the game.
  virtual std::optional<SentNotification> LaunchNotification() = 0;

  // One fell due while the game was in the foreground. Cancelling it here keeps it from being shown.
  Signal<const SentNotification&> Received;
};

}  // namespace hexfold::inline engine
