#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/platform/local_notifications.hpp"

namespace hexfold::inline engine {

// The keeping of channels and fire times, for a platform whose system does not do it.
class NotificationTimetable : public ILocalNotifications {
 public:
  void RegisterChannel(const LocalNotificationChannel& channel) override { _channels[channel.Id] = channel; }
  void Send(const LocalNotification& notification, const std::string& channelId, int id) override;
  void Cancel(int id) override;
  void CancelAll() override;

  // Shows what has fallen due. In the foreground the game hears of each first, and may cancel it.
  void Deliver(std::int64_t nowUtcMilliseconds, bool isForeground);

  const std::map<std::string, LocalNotificationChannel>& Channels() const { return _channels; }
  // By id.
  const std::map<int, SentNotification>& Pending() const { return _pending; }

 protected:
  virtual void Show(const SentNotification& notification) = 0;

 private:
  std::optional<SentNotification> TakeDue(std::int64_t now);

  std::map<std::string, LocalNotificationChannel> _channels;
  std::map<int, SentNotification> _pending;
  // The one that the game is hearing of, until it is cancelled.
  std::optional<int> _arriving;
};

}  // namespace hexfold::inline engine
