#pragma once

// What the commands and the panel's tabs both do.

#include <chrono>
#include <string_view>

#include "meta/economy/currency_service.hpp"
#include "meta/notifications/mobile_notifications.hpp"

namespace hexfold::cheats {

inline void SetBalance(meta::ICurrencyService& currency, CurrencyType type, int amount) {
  currency.Add(type, Saturate(std::int64_t{amount} - currency.Get(type)));
}

// The body's {0} takes the present time.
inline void ScheduleTestNotification(meta::MobileNotifications& notifications, std::string_view body,
                                     std::chrono::seconds delay) {
  notifications.ScheduleIn("cheat_test", "Test Notification", Format(body, notifications.TimeProvider().NowLocal()),
                           delay);
}

}  // namespace hexfold::cheats
