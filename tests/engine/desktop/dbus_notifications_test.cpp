/*
 * Starts a private bus and answers on it as the desktop's notification service, to see what
 * DbusNotifications sends. Game and service share one thread: Poll moves both on, so PollUntil can
 * take the fixture itself as its device. That needs the connection that StartBus opens, so
 * StartBus has to come before it. What the service receives ends up in _shown and _closed.
 */
#include "engine/desktop/dbus_notifications.hpp"

#include <csignal>

#include <dbus/dbus.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "engine/base/c_handle.hpp"
#include "engine/desktop/poll_until.hpp"
#include "engine/headless/temp_folder.hpp"

namespace hexfold {
namespace {

// A private session bus, with the test as its notification service.
class DbusNotificationsTest : public testing::Test {
 public:
  void Poll() {
    _game.Poll();
    // The timeout of 0 keeps this from waiting, which would also hold up the game on the same
    // thread.
    dbus_connection_read_write(_service, 0);
    while (const CHandle<DBusMessage, dbus_message_unref> call{dbus_connection_pop_message(_service)}) Serve(*call);
  }

 protected:
  static constexpr std::uint32_t kDesktopId = 77;

  DbusNotificationsTest() {
    // libdbus looks up the session bus in this variable, so it must name the private bus before
    // the game connects.
    setenv("DBUS_SESSION_BUS_ADDRESS", _address.c_str(), 1);
    _game.RegisterChannel({.Id = "news"});
  }

  void TearDown() override {
    if (_service != nullptr) {
      // A private connection has to be closed before its last reference is dropped.
      dbus_connection_close(_service);
      dbus_connection_unref(_service);
    }
    if (_daemon != 0) {
      // SIGKILL ends the daemon even if a test has left it stopped. Waiting for it then leaves no
      // zombie process.
      kill(_daemon, SIGKILL);
      waitpid(_daemon, nullptr, 0);
    }
  }

  void StartBus() {
    std::string words[] = {"dbus-daemon", "--session", "--nofork", "--address=" + _address};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), words[3].data(), nullptr};
    ASSERT_EQ(posix_spawnp(&_daemon, arguments[0], nullptr, nullptr, arguments, environ), 0);
    // The daemon needs a moment before it listens, so opening is tried again until it works. The
    // game is polled here because the fixture's own Poll needs _service.
    ASSERT_TRUE(PollUntil(_game, [this] {
      _service = dbus_connection_open_private(_address.c_str(), nullptr);
      return _service != nullptr;
    }));
    // A connection opened by address is not yet known to the bus and must register before it may
    // ask for a name.
    dbus_bus_register(_service, nullptr);
    dbus_bus_request_name(_service, "org.freedesktop.Notifications", 0, nullptr);
  }

  void ShowReminder() {
    _game.Send({.Title = "Енергія", .Text = "Full"}, "news", 5);
    _game.Deliver(0, false);
  }

  void Serve(DBusMessage& call) {
    const char *app = nullptr, *icon = nullptr, *title = nullptr, *text = nullptr;
    std::uint32_t id = 0;
    if (dbus_message_has_member(&call, "CloseNotification") != 0) {
      dbus_message_get_args(&call, nullptr, DBUS_TYPE_UINT32, &_closed, DBUS_TYPE_INVALID);
    } else if (dbus_message_has_member(&call, "Notify") != 0) {
      // Reads only the leading arguments and leaves the actions, hints and timeout. The strings
      // belong to the message, so they are copied into _shown while it lives.
      dbus_message_get_args(&call, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &id, DBUS_TYPE_STRING, &icon,
                            DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
      _shown = Format("{0} {1}: {2}: {3}", dbus_message_get_signature(&call), app, title, text);
      const CHandle<DBusMessage, dbus_message_unref> reply(dbus_message_new_method_return(&call));
      // The game must remember this id: its own for the reminder is 5, but the desktop has to be
      // told to close 77.
      dbus_message_append_args(reply.get(), DBUS_TYPE_UINT32, &kDesktopId, DBUS_TYPE_INVALID);
      dbus_connection_send(_service, reply.get(), nullptr);
    }
  }

  TempFolder _folder;
  // Built from _folder, so it has to stay declared after it.
  std::string _address = "unix:path=" + (_folder.Path() / "bus").string();
  pid_t _daemon = 0;
  DBusConnection* _service = nullptr;
  DbusNotifications _game;
  std::string _shown;
  std::uint32_t _closed = 0;
};

TEST_F(DbusNotificationsTest, ADueReminderIsShownAndCancellingWithdrawsIt) {
  ShowReminder();  // Lost without a word: there is no bus yet.
  ASSERT_NO_FATAL_FAILURE(StartBus());
  ShowReminder();
  ASSERT_TRUE(PollUntil(*this, [this] { return !_shown.empty(); }));
  EXPECT_EQ(_shown, "susssasa{sv}i Hexfold: Енергія: Full");

  // The reply with the desktop's id may still be on its way, so Cancel is repeated until the
  // closing call arrives.
  EXPECT_TRUE(PollUntil(*this, [this] {
    _game.Cancel(5);
    return _closed == kDesktopId;
  }));
}

TEST_F(DbusNotificationsTest, ABusThatHangsHoldsNothingUp) {
  ASSERT_NO_FATAL_FAILURE(StartBus());
  // A stopped daemon keeps its socket open but reads nothing. Polling must still return, and the
  // reminder must come through once the daemon goes on.
  kill(_daemon, SIGSTOP);
  ShowReminder();
  for (int frame = 0; frame < 100; ++frame) _game.Poll();
  kill(_daemon, SIGCONT);
  EXPECT_TRUE(PollUntil(*this, [this] { return !_shown.empty(); }));
}

}  // namespace
}  // namespace hexfold
