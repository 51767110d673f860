/*
 * Checks the notification service through its Android backend, on a simulated system. That
 * system's answer to the permission request is set first or left as it is; then the service is
 * initialized and frames run until the answer has arrived. From then on requests can be scheduled,
 * and the tests read what the system holds as pending or has shown. Expected warnings and errors
 * are taken from the shared log by count.
 */
#include "meta/notifications/mobile_notifications.hpp"

#include <gmock/gmock.h>

#include "meta/android/android_notification_backend.hpp"
#include "support/platform_test.hpp"

namespace hexfold::meta {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class MobileNotificationsTest : public PlatformTest {
 protected:
  // The settings go in by address, so a test may still change _android between construction and
  // Start(), as the one for the accent colour does.
  MobileNotificationsTest() { _notifications.Configure(&_android, nullptr); }

  void Start() {
    _notifications.Initialize();
    RunFrames(3);
  }

  // As the system got it.
  const SentNotification& Send(NotificationRequest request) {
    request.Id = "abc";
    if (request.Trigger.Delay == 0s) request.Trigger.Delay = 10s;
    _notifications.Schedule(request);
    return _system.Pending().at(440920331);
  }

  SimulatedNotifications& _system = _platform.Notifications();
  NotificationSettingsAndroid _android;
  MobileNotifications _notifications{AndroidNotificationBackend::Create};
  Object _listener;
};

TEST_F(MobileNotificationsTest, ThePlayerIsAskedOnceAndEveryCallerHearsTheAnswer) {
  std::vector<std::string> answers;
  const auto ask = [&](const char* caller) {
    _notifications.Initialize(
        [&answers, caller](bool granted) { answers.push_back(Format("{0} {1}", caller, granted)); });
  };
  _system.Answer = PermissionStatus::RequestPending;
  ask("first");
  RunFrames(10);
  ask("second");
  // Initialize() has been called twice by now, but until the player answers the service counts as
  // not initialized.
  _notifications.ScheduleIn("early", "", "", 5s);
  EXPECT_EQ(_log.TakeWarnings("Not initialized"), 1);
  EXPECT_THAT(answers, IsEmpty());

  _system.Answer = PermissionStatus::Allowed;
  RunFrames(2);
  // No frame runs between this call and the check, so a caller who comes after the answer must
  // hear it within the call.
  ask("late");
  EXPECT_THAT(answers, ElementsAre("first True", "second True", "late True"));
  EXPECT_EQ(_system.RequestCount, 1);
  EXPECT_EQ(_platform.Bridge().StartedActivities.size(), 1U) << "the battery exemption";
}

TEST_F(MobileNotificationsTest, OnlyARefusalOrAFailureDeniesThePermission) {
  const std::pair<PermissionStatus, bool> cases[] = {{PermissionStatus::NotRequested, true},
                                                     {PermissionStatus::NotificationsBlockedForApp, true},
                                                     {PermissionStatus::Denied, false},
                                                     {PermissionStatus::DeniedDontAskAgain, false}};
  for (const auto& [answer, isPermitted] : cases) {
    _system.Answer = answer;
    Start();
    EXPECT_EQ(_notifications.IsPermitted(), isPermitted) << ToString(answer);
    // Without the shutdown the next Start() would repeat the answer already known instead of
    // asking for the next one.
    _notifications.Shutdown();
  }

  _system.Answer = PermissionStatus::Allowed;
  // The answer would be yes, but the request itself fails. The service still ends up initialized,
  // only without permission, so nothing can be scheduled.
  _system.DoesRequestFail = true;
  Start();
  EXPECT_TRUE(_notifications.IsInitialized());
  _notifications.ScheduleIn("refused", "", "", 5s);
  EXPECT_EQ(_log.TakeWarnings("Permission not granted."), 1);
  EXPECT_THAT(_system.Pending(), IsEmpty());
}

TEST_F(MobileNotificationsTest, WithoutABackendOrSettingsNothingIsPermitted) {
  MobileNotifications unsupported([] { return nullptr; });
  MobileNotifications unconfigured(AndroidNotificationBackend::Create);
  for (MobileNotifications* notifications : {&unsupported, &unconfigured}) {
    // Optional, to tell a callback that has not run from one that ran with false. No frames run,
    // so the answer must come inside Initialize().
    std::optional<bool> answer;
    notifications->Initialize([&](bool granted) { answer = granted; });
    EXPECT_EQ(answer, false);
    EXPECT_TRUE(notifications->IsInitialized());
  }
  EXPECT_EQ(_log.TakeErrors("Settings not configured"), 1);
}

TEST_F(MobileNotificationsTest, ARecheckReportsChangesAndAFailedOneDenies) {
  Start();
  std::vector<bool> changes;
  _notifications.OnPermissionChanged.Add(&_listener, [&](bool granted) { changes.push_back(granted); });
  // Nothing has changed since the start, so this recheck is silent. The next one fails and counts
  // as a refusal, and the third finds the permission again: three rechecks, two reports.
  _notifications.RecheckPermission();
  _platform.Bridge().Failing = {"areNotificationsEnabled"};
  _notifications.RecheckPermission();
  _platform.Bridge().Failing.clear();
  _notifications.RecheckPermission();
  EXPECT_THAT(changes, ElementsAre(false, true));
  EXPECT_EQ(_log.TakeWarnings("CheckPermission failed: "), 1);
}

TEST_F(MobileNotificationsTest, ARequestWithoutAChannelIsShownOnTimeAndOnlyItsLatestForm) {
  // Local time and UTC lie two hours apart, so confusing them in ScheduleAt() would miss the 20 s
  // expected below by 7,200,000 ms.
  _platform.Clock().LocalOffset = 2 * 3'600'000;
  Start();
  const std::int64_t now = _notifications.TimeProvider().NowLocal().Milliseconds;
  _notifications.ScheduleIn("a", "first", "", 5s);
  _notifications.ScheduleAt("a", "second", "", {now + 20'000});
  _notifications.ScheduleAt("past", "", "", {now});
  _notifications.ScheduleIn("cancelled", "", "", 5s);
  _notifications.Cancel("cancelled");
  EXPECT_EQ(_log.TakeWarnings("Skipping 'past'"), 1);
  EXPECT_THROW(_notifications.ScheduleIn("", "", "", 5s), std::invalid_argument);

  // One millisecond short of 20,000. The replaced form and the cancelled request were both due at
  // 5 s and would have been shown by now.
  _platform.Sleep(19'999);
  EXPECT_THAT(_system.Shown, IsEmpty());
  _platform.Sleep(1);
  ASSERT_EQ(_system.Shown.size(), 1U);
  EXPECT_EQ(_system.Shown[0].Id, 1678518572);
  EXPECT_EQ(_system.Shown[0].ChannelId, "default");
  EXPECT_EQ(_system.Shown[0].Notification.Title, "second");
}

TEST_F(MobileNotificationsTest, OptionsHoldOverTheRequestAndThatOverTheDefaults) {
  using Options = AndroidNotificationOptions;
  _android.UseAccentColor = true;
  _android.AccentColor = {1, 0, 0, 1};
  Start();

  const LocalNotification plain = Send({}).Notification;
  EXPECT_EQ(plain.SmallIcon, "icon_small");
  EXPECT_EQ(plain.IntentData, "abc");
  EXPECT_EQ(plain.AccentColor, _android.AccentColor);
  EXPECT_EQ(plain.Style, LocalNotificationStyle::None);
  EXPECT_FALSE(plain.RepeatIntervalMilliseconds);

  EXPECT_EQ(Send({.Data = "data"}).Notification.IntentData, "data");
  // An option holds because it is set, whatever its value; Data comes second, and the id last.
  EXPECT_EQ(Send({.Data = "data", .Android = Options{.IntentData = ""}}).Notification.IntentData, "");
  EXPECT_EQ(Send({.Android = Options{.AccentColor = Color{}}}).Notification.AccentColor, Color{});
  EXPECT_EQ(Send({.Trigger = NotificationTrigger::Every(1min)}).Notification.RepeatIntervalMilliseconds, 60'000);
  // An image alone picks the big picture style and fills its block from the title and the body. A
  // style named in the options overrules that, as the next check shows.
  EXPECT_EQ(Send({.Title = "T", .Body = "B", .Image = "pic"}).Notification.BigPicture,
            (BigPictureBlock{"pic", "icon_large", "T", "B"}));
  EXPECT_EQ(Send({.Image = "pic", .Android = Options{.Style = AndroidNotificationStyle::BigText}}).Notification.Style,
            LocalNotificationStyle::BigText);

  const auto channel = FromJson<NotificationChannelPtr>(R"({"id": "c", "highImportance": true, "showBadge": true})");
  EXPECT_EQ(Send({.Channel = channel}).ChannelId, "c");
  EXPECT_EQ(_system.Channels().at("c"), (LocalNotificationChannel{"c", "c", "", 4, false, false, true}));
}

TEST_F(MobileNotificationsTest, TheGameHearsOfATapThatLaunchedItAndOfWhatItIntercepts) {
  std::vector<std::string> heard;
  const auto hear = [&](const ReceivedNotification& notification) { heard.push_back(notification.Id); };
  // Listeners must be in place before Start(), during which the tap that launched the app is
  // raised.
  _notifications.OnNotificationTapped.Add(&_listener, hear);
  _notifications.OnForegroundReceived.Add(&_listener, hear);
  // True from the filter hands the notification to the game: "quiet" is heard and not shown,
  // "loud" is shown and not heard.
  _notifications.SetForegroundFilter([](const std::string& id) { return id == "quiet"; });
  _system.LaunchedBy = SentNotification{.Notification = {.IntentData = "tapped"}};
  Start();
  EXPECT_FALSE(_notifications.GetLaunchNotification());

  _notifications.ScheduleIn("quiet", "", "", 1s);
  _notifications.ScheduleIn("loud", "", "", 1s);
  RunSeconds(2);
  EXPECT_THAT(heard, ElementsAre("tapped", "quiet"));
  ASSERT_EQ(_system.Shown.size(), 1U);
  EXPECT_EQ(_system.Shown[0].Notification.IntentData, "loud");
}

}  // namespace
}  // namespace hexfold::meta
