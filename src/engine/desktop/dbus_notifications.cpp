/*
 * Sends notifications over a private libdbus connection. Show opens the connection if need be and
 * queues a call, remembering its serial; a later Poll matches the reply to that serial and learns
 * the number the desktop gave. With that number a repeated Show replaces the notification, and
 * Cancel and CancelAll take it down.
 */
#include "engine/desktop/dbus_notifications.hpp"

#include <cstdlib>

#include <dbus/dbus.h>

#include "engine/base/c_handle.hpp"
#include "engine/platform/platform.hpp"

namespace hexfold::inline engine {

namespace {

using BusMessage = CHandle<DBusMessage, dbus_message_unref>;

BusMessage NotificationsCall(const char* method) {
  constexpr const char* kService = "org.freedesktop.Notifications";
  return BusMessage(dbus_message_new_method_call(kService, "/org/freedesktop/Notifications", kService, method));
}

// libdbus ends the process over a text that is not UTF-8.
void AppendText(DBusMessageIter& arguments, const std::string& text) {
  const char* checked = dbus_validate_utf8(text.c_str(), nullptr) != 0 ? text.c_str() : "";
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, static_cast<const void*>(&checked));
}

// The call has a fixed place for each argument, so an empty array still has to be written, with
// its element type.
void AppendEmptyList(DBusMessageIter& arguments, const char* signature) {
  DBusMessageIter items;
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, signature, &items);
  dbus_message_iter_close_container(&arguments, &items);
}

// Empty when neither variable is set; Connect then opens nothing and Show gives up quietly.
std::string SessionBusAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  return runtime != nullptr ? std::string("unix:path=") + runtime + "/bus" : "";
}

}  // namespace

// A private connection has to be closed by its owner before the last reference goes.
void DbusNotifications::Disconnect::operator()(DBusConnection* bus) const {
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
}

// The library's own way onto the bus waits for the answer to its greeting, so the greeting is queued by hand.
bool DbusNotifications::Connect() {
  if (_bus) return true;
  const std::string address = SessionBusAddress();
  if (address.starts_with("unix:")) _bus.reset(dbus_connection_open_private(address.c_str(), nullptr));
  if (!_bus) return false;
  // The bus expects Hello as the first message, so it is queued before Connect returns and thus
  // ahead of any Notify.
  const BusMessage hello(dbus_message_new_method_call(DBUS_SERVICE_DBUS, DBUS_PATH_DBUS, DBUS_INTERFACE_DBUS, "Hello"));
  dbus_connection_send(_bus.get(), hello.get(), nullptr);
  return true;
}

void DbusNotifications::Show(const SentNotification& notification) {
  if (!Connect()) return;
  const auto earlier = _shown.find(notification.Id);
  // The desktop takes 0 as a request for a new notification, and another number as the one to
  // replace.
  const std::uint32_t replaces = earlier != _shown.end() ? earlier->second : 0;
  const std::int32_t desktopsOwnTimeout = -1;

  const BusMessage call = NotificationsCall("Notify");
  DBusMessageIter arguments;
  dbus_message_iter_init_append(call.get(), &arguments);
  AppendText(arguments, std::string(kProductName));
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
  AppendText(arguments, "hexfold");
  AppendText(arguments, notification.Notification.Title);
  AppendText(arguments, notification.Notification.Text);
  AppendEmptyList(arguments, "s");
  AppendEmptyList(arguments, "{sv}");
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &desktopsOwnTimeout);

  std::uint32_t serial = 0;
  if (dbus_connection_send(_bus.get(), call.get(), &serial) != 0) _awaited[serial] = notification.Id;
}

// Needs an open bus. Both callers take the number from _shown, which Poll empties when it drops
// the connection.
void DbusNotifications::Withdraw(std::uint32_t desktopId) {
  const BusMessage call = NotificationsCall("CloseNotification");
  dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &desktopId, DBUS_TYPE_INVALID);
  dbus_connection_send(_bus.get(), call.get(), nullptr);
}

void DbusNotifications::Cancel(int id) {
  NotificationTimetable::Cancel(id);
  if (const auto shown = _shown.extract(id)) Withdraw(shown.mapped());
}

void DbusNotifications::CancelAll() {
  NotificationTimetable::CancelAll();
  for (const auto& [id, desktopId] : std::exchange(_shown, {})) Withdraw(desktopId);
}

void DbusNotifications::Poll() {
  if (!_bus) return;
  // The time limit of 0 keeps this from waiting. Once the connection is lost, its serials and
  // numbers are of no more use, so they go with it, and the next Show connects again.
  if (dbus_connection_read_write(_bus.get(), 0) == 0) {
    _bus.reset();
    _awaited.clear();
    _shown.clear();
    return;
  }
  while (const BusMessage reply{dbus_connection_pop_message(_bus.get())}) {
    // Signals carry no reply serial and match nothing. An error reply does match and so loses its
    // entry, but it fails the argument check and leaves _shown as it was.
    const auto call = _awaited.extract(dbus_message_get_reply_serial(reply.get()));
    std::uint32_t desktopId = 0;
    if (call && dbus_message_get_args(reply.get(), nullptr, DBUS_TYPE_UINT32, &desktopId, DBUS_TYPE_INVALID) != 0) {
      _shown[call.mapped()] = desktopId;
    }
  }
}

}  // namespace hexfold::inline engine
