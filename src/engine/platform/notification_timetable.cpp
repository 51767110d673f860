/*
 * Keeps notifications by id until Deliver finds them due, earliest first. TakeDue removes each one
 * or moves it to its next repeat before the listeners hear of it, so they may send and cancel
 * freely.
 */
#include "engine/platform/notification_timetable.hpp"

#include <utility>

namespace hexfold::inline engine {

void NotificationTimetable::Send(const LocalNotification& notification, const std::string& channelId, int id) {
  _pending[id] = {id, channelId, notification};
}

void NotificationTimetable::Cancel(int id) {
  _pending.erase(id);
  if (_arriving == id) _arriving.reset();
}

void NotificationTimetable::CancelAll() {
  _pending.clear();
  _arriving.reset();
}

void NotificationTimetable::Deliver(std::int64_t nowUtcMilliseconds, bool isForeground) {
  // Bounded, because a listener may send another that is due at once.
  for (auto left = _pending.size(); left > 0; --left) {
    const auto due = TakeDue(nowUtcMilliseconds);
    if (!due) return;
    // Dropped unseen, though a repeating one stays pending for its next time.
    if (!_channels.contains(due->ChannelId)) continue;
    _arriving = due->Id;
    if (isForeground) Received.Raise(*due);
    // Cancel and CancelAll empty _arriving, so a listener that calls them for this notification
    // stops it here.
    if (std::exchange(_arriving, {})) Show(*due);
  }
}

std::optional<SentNotification> NotificationTimetable::TakeDue(std::int64_t now) {
  LocalNotification* earliest = nullptr;
  int id = 0;
  for (auto& [key, sent] : _pending) {
    const std::int64_t time = sent.Notification.FireTimeUtcMilliseconds;
    if (time > now || (earliest != nullptr && time >= earliest->FireTimeUtcMilliseconds)) continue;
    earliest = &sent.Notification;
    id = key;
  }
  if (earliest == nullptr) return std::nullopt;

  SentNotification due = _pending.at(id);
  // Fire time 1000, interval 300 and now 1700 give (700 / 300 + 1) * 300 = 900, so the next is at
  // 1900, strictly after now.
  if (const std::int64_t interval = earliest->RepeatIntervalMilliseconds.value_or(0); interval > 0) {
    // Repeats that were slept through are shown once.
    earliest->FireTimeUtcMilliseconds += ((now - earliest->FireTimeUtcMilliseconds) / interval + 1) * interval;
  } else {
    _pending.erase(id);
  }
  return due;
}

}  // namespace hexfold::inline engine
