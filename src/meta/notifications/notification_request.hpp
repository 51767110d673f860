#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/format.hpp"
#include "meta/notifications/notification_settings.hpp"

namespace hexfold::meta {

enum class NotificationTriggerKind { Delay, AbsoluteLocalTime };

struct NotificationTrigger {
  static NotificationTrigger In(std::chrono::milliseconds delay, bool repeats = false) {
    return {.Delay = delay, .Repeats = repeats};
  }
  static NotificationTrigger At(DateTime localTime) {
    return {.Kind = NotificationTriggerKind::AbsoluteLocalTime, .FireTimeLocal = localTime};
  }
  static NotificationTrigger Every(std::chrono::milliseconds interval) { return In(interval, true); }

  NotificationTriggerKind Kind = NotificationTriggerKind::Delay;
  std::chrono::milliseconds Delay{0};
  DateTime FireTimeLocal;
  bool Repeats = false;
};

enum class AndroidNotificationStyle { Default, BigText, BigPicture };

struct AndroidNotificationOptions {
  // Names of icon resources; empty for the game's own.
  std::string SmallIcon;
  std::string LargeIcon;
  std::optional<Color> AccentColor;
  AndroidNotificationStyle Style = AndroidNotificationStyle::Default;
  std::optional<std::string> BigPicture;
  std::string GroupKey;
  std::optional<std::string> IntentData;
  bool AutoCancel = true;
  bool ShouldVibrate = true;
};

struct IOSNotificationOptions {
  std::optional<int> Badge;
  std::string Subtitle;
  std::string CategoryIdentifier;
  std::string ThreadIdentifier;
  std::string AttachmentPath;
  std::optional<bool> ShowInForeground;
  std::string Data;
  std::string ImageName;
};

struct NotificationRequest {
  // Required. A request replaces the pending one of the same id.
  std::string Id;
  std::string Title;
  std::string Body;
  NotificationTrigger Trigger;
  NotificationChannelPtr Channel;
  std::string Image;
  // Comes back when the notification is opened.
  std::optional<std::string> Data;
  std::optional<AndroidNotificationOptions> Android;
  std::optional<IOSNotificationOptions> IOS;
};

// A trigger worked out against the clock.
struct ScheduleContext {
  DateTime FireTimeLocal;
  std::chrono::milliseconds Delay{0};
  bool ShowInForeground = true;
  bool Repeats = false;
};

// One that arrived while the game ran, or whose tap launched it.
struct ReceivedNotification {
  std::string Id;
  std::string Title;
  std::string Body;
  std::string Data;

  bool operator==(const ReceivedNotification&) const = default;
};

}  // namespace hexfold::meta
