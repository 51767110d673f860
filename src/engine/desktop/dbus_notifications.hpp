#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/platform/notification_timetable.hpp"

struct DBusConnection;

namespace hexfold::inline engine {

// Shows what falls due while the game runs through the desktop's notification service, and nothing where there is
// none. It connects for the first notification, and never waits for the bus.
class DbusNotifications final : public NotificationTimetable {
 public:
  void RequestPermission() override {}
  PermissionStatus Permission() const override { return PermissionStatus::Allowed; }
  void Cancel(int id) override;
  void CancelAll() override;
  std::optional<SentNotification> LaunchNotification() override { return std::nullopt; }

  // Sends and reads as much as the socket allows at once.
  void Poll();

 private:
  struct Disconnect {
    void operator()(DBusConnection* bus) const;
  };

  void Show(const SentNotification& notification) override;
  bool Connect();
  void Withdraw(std::uint32_t desktopId);

  std::unique_ptr<DBusConnection, Disconnect> _bus;
  // Our ids by the serial of the call that shows them, until its reply brings the desktop's id.
  std::map<std::uint32_t, int> _awaited;
  std::map<int, std::uint32_t> _shown;
};

}  // namespace hexfold::inline engine
