/*
 * Simulates the permission question and the tray: a request stays pending until AnswerRequest
 * gives it the prepared answer, and the tray holds at most one notification per id.
 */
#include "engine/headless/simulated_notifications.hpp"

#include <stdexcept>

namespace hexfold::inline engine {

void SimulatedNotifications::RequestPermission() {
  ++RequestCount;
  // A failed request is counted but leaves the status as it was.
  if (DoesRequestFail) throw std::runtime_error("simulated failure of the permission request");
  Status = PermissionStatus::RequestPending;
}

void SimulatedNotifications::AnswerRequest() {
  if (Status == PermissionStatus::RequestPending) Status = Answer;
}

void SimulatedNotifications::Cancel(int id) {
  NotificationTimetable::Cancel(id);
  Hide(id);
}

void SimulatedNotifications::CancelAll() {
  NotificationTimetable::CancelAll();
  Shown.clear();
}

void SimulatedNotifications::Show(const SentNotification& notification) {
  // A notification with the same id is replaced, and the new one goes to the end.
  Hide(notification.Id);
  Shown.push_back(notification);
}

void SimulatedNotifications::Hide(int id) {
  std::erase_if(Shown, [id](const SentNotification& shown) { return shown.Id == id; });
}

}  // namespace hexfold::inline engine
