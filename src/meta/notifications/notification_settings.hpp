#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"
#include "engine/content/asset.hpp"

namespace hexfold::meta {

struct NotificationChannel : Asset {
  std::string Id;
  std::string Name;
  std::string Description;
  bool HighImportance = false;
  bool EnableVibration = false;
  bool EnableLights = false;
  bool ShowBadge = false;

  HEXFOLD_FIELDS(NotificationChannel, Id, Name, Description, HighImportance, EnableVibration, EnableLights, ShowBadge)
};

using NotificationChannelPtr = std::shared_ptr<const NotificationChannel>;

// A reminder's id holds the name of its type.
BOOST_DEFINE_ENUM_CLASS(NotificationType, EnergyFull, EnergyNearFull, LongAbsence6h, LongAbsence12h, LongAbsence24h,
                        SoftMonetizationFree)

// What a reminder says. When it comes follows from its type alone.
struct Notification {
  NotificationType Type = NotificationType::EnergyFull;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  // Keys of the string table, or plain text.
  std::string Title;
  std::string Body;
  std::string Image;
  NotificationChannelPtr Channel;

  HEXFOLD_FIELDS(Notification, Type, Day, Hour, Minute, Title, Body, Image, Channel)
};

struct NotificationCalendar : Asset {
  // The first entry of a type counts, and a type without one is not sent.
  std::vector<Notification> Notifications;

  HEXFOLD_FIELDS(NotificationCalendar, Notifications)
};

struct NotificationSettingsAndroid : Asset {
  // The channel of the notifications that name none.
  std::string DefaultChannelId = "default";
  std::string DefaultChannelName = "General";
  std::string DefaultChannelDescription = "General notifications";
  bool UseAccentColor = false;
  Color AccentColor{0, 0, 0, 0};
  bool EnableSound = true;
  bool EnableVibration = true;
  bool ShowAsHeadsUp = false;
  bool RequestBatteryOptimizationExemption = true;

  HEXFOLD_FIELDS(NotificationSettingsAndroid, DefaultChannelId, DefaultChannelName, DefaultChannelDescription,
                 UseAccentColor, AccentColor, EnableSound, EnableVibration, ShowAsHeadsUp,
                 RequestBatteryOptimizationExemption)
};

struct NotificationSettingsIOS : Asset {
  bool ResetBadgeOnForeground = true;
  bool EnableSound = true;
  bool EnableHaptic = true;

  HEXFOLD_FIELDS(NotificationSettingsIOS, ResetBadgeOnForeground, EnableSound, EnableHaptic)
};

}  // namespace hexfold::meta
