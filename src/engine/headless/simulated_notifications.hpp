#pragma once

#include <vector>

#include "engine/platform/notification_timetable.hpp"

namespace hexfold::inline engine {

// A phone's notification service, and the player who answers its question.
class SimulatedNotifications final : public NotificationTimetable {
 public:
  void RequestPermission() override;
  PermissionStatus Permission() const override { return Status; }
  void Cancel(int id) override;
  void CancelAll() override;
  std::optional<SentNotification> LaunchNotification() override { return LaunchedBy; }

  // The player answers a pending request.
  void AnswerRequest();

  // Given in the frame after a request. `RequestPending` is a player who has not made up their mind.
  PermissionStatus Answer = PermissionStatus::Allowed;
  PermissionStatus Status = PermissionStatus::NotRequested;
  bool DoesRequestFail = false;
  int RequestCount = 0;
  std::optional<SentNotification> LaunchedBy;
  // What the player can see in the phone's tray.
  std::vector<SentNotification> Shown;

 private:
  void Show(const SentNotification& notification) override;
  void Hide(int id);
};

}  // namespace hexfold::inline engine
