/*
 * Schedules notifications on a simulated platform and checks which ones the game hears, which are
 * shown and what stays pending. Send turns a delay into an absolute UTC time, RunSeconds plays the
 * game in the foreground, and Sleep lets time pass without it.
 */
#include "support/platform_test.hpp"

namespace hexfold {
namespace {

class TimetableTest : public PlatformTest {
 protected:
  TimetableTest() { _service.RegisterChannel({.Id = "news"}); }

  void Send(int id, std::int64_t inMilliseconds, std::optional<std::int64_t> repeat = {},
            const char* channel = "news") {
    _service.Send({.FireTimeUtcMilliseconds = _platform.Clock().UtcMilliseconds() + inMilliseconds,
                   .RepeatIntervalMilliseconds = repeat},
                  channel, id);
  }
  std::vector<int> Shown() const {
    std::vector<int> ids;
    ids.reserve(_service.Shown.size());
    for (const SentNotification& shown : _service.Shown) ids.push_back(shown.Id);
    return ids;
  }

  SimulatedNotifications& _service = _platform.Notifications();
  Object _listener;
};

TEST_F(TimetableTest, TheGameHearsOnlyInTheForegroundAndMayKeepOneFromShowing) {
  std::vector<int> heard;
  // Cancelling from inside the listener keeps notification 1 from being shown. Number 3 falls due
  // during the sleep, so it is shown but not heard, and number 4 is neither because its channel is
  // unknown.
  _service.Received.Add(&_listener, [&](const SentNotification& sent) {
    heard.push_back(sent.Id);
    if (sent.Id == 1) _service.Cancel(1);
  });
  Send(1, 500);
  Send(2, 400);
  Send(3, 5000);
  Send(4, 300, {}, "never registered");
  RunSeconds(1);
  _platform.Sleep(10'000);
  EXPECT_EQ(heard, (std::vector{2, 1}));
  EXPECT_EQ(Shown(), (std::vector{2, 3}));
}

TEST_F(TimetableTest, ARepeatKeepsItsBeatOverALongSleep) {
  const std::int64_t start = _platform.Clock().UtcMilliseconds();
  Send(1, 1000, 1000);
  // Ten beats pass, at 1000 to 10000 ms, yet one entry is shown. The next beat stays on the grid
  // at 11000, not one interval after waking.
  _platform.Sleep(10'500);
  EXPECT_EQ(Shown(), std::vector{1});
  EXPECT_EQ(_service.Pending().at(1).Notification.FireTimeUtcMilliseconds, start + 11'000);
}

}  // namespace
}  // namespace hexfold
