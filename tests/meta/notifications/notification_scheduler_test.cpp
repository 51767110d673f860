/*
 * Checks which reminders the scheduler leaves pending, and for when. The fixture starts the
 * scheduler before the energy pool, so a test saves a pool if it needs one, initializes it, and
 * then moves the clock or raises a lifecycle event. Planned() reads the outcome from the simulated
 * system.
 */
#include "meta/notifications/notification_scheduler.hpp"

#include "engine/localization/localization.hpp"
#include "meta/android/android_notification_backend.hpp"
#include "meta/support/economy_test.hpp"

namespace hexfold::meta {
namespace {

using Plan = std::map<std::string, std::int64_t>;

class RemindersTest : public EconomyTest {
 protected:
  // Up to the permission's answer.
  RemindersTest() {
    _scheduler.Initialize();
    RunFrames(3);
  }

  // In how many seconds each pending reminder comes.
  Plan Planned() {
    Plan plan;
    for (const auto& [id, sent] : _platform.Notifications().Pending()) {
      // The system's own key is a number; the reminder's name travels in IntentData.
      plan[sent.Notification.IntentData] = sent.Notification.FireTimeUtcMilliseconds / 1000 - Now();
    }
    return plan;
  }

  static Plan WithAbsences(Plan plan) {
    plan.insert({{"notif_LongAbsence6h", 21600}, {"notif_LongAbsence12h", 43200}, {"notif_LongAbsence24h", 86400}});
    return plan;
  }

  Localization _languages{*LoadAsset<LocalizationSettings>("LocalizationSettings")};
  LocalizationService _texts;
  NotificationSettingsAndroid _android;
  NotificationSettingsIOS _ios;
  NotificationCalendar _calendar = *LoadAsset<NotificationCalendar>("NotificationCalendar");
  MobileNotifications _notifications{AndroidNotificationBackend::Create};
  NotificationScheduler _scheduler{_notifications, _android, _ios, _calendar, _energy, _texts, _lifecycle};
};

TEST_F(RemindersTest, TheFirstPlanWaitsForTheSavedEnergy) {
  EXPECT_EQ(Planned(), Plan{});
  SaveEnergy(2, 180);
  _energy.Initialize();
  // A pool is full at 5 and gains a unit in 300 s. With 2 units saved 180 s ago it is full in 3 ×
  // 300 − 180 = 720 s and nearly full, at 4, in 420. The third reminder follows 1800 s after the
  // full pool.
  EXPECT_EQ(
      Planned(),
      WithAbsences({{"notif_EnergyFull", 720}, {"notif_EnergyNearFull", 420}, {"notif_SoftMonetizationFree", 2520}}));
}

TEST_F(RemindersTest, ComingBackPlansFromTheEnergyThatHasGrownMeanwhile) {
  SaveEnergy(2, 0);
  _energy.Initialize();

  PassSeconds(700);
  _lifecycle.OnFocus(true);
  // Of the 900 s to a full pool 700 have passed, and the nearly full mark, at 600, is behind.
  // After 1400 s the pool is full and only the absences are planned.
  EXPECT_EQ(Planned(), WithAbsences({{"notif_EnergyFull", 200}, {"notif_SoftMonetizationFree", 2000}}));
  PassSeconds(700);
  _lifecycle.OnFocus(true);
  EXPECT_EQ(Planned(), WithAbsences({}));
}

TEST_F(RemindersTest, LeavingPlansAnewAndNearlyFullIsFourFifthsRoundedUp) {
  SaveEnergy(0, 0);
  _energy.Initialize();
  // Four fifths of 6 are 4.8, rounded up to 5; those of 15 and 35 are exactly 12 and 28 and must
  // not be pushed higher.
  for (const auto& [max, mark] : {std::pair{10, 8}, {6, 5}, {15, 12}, {35, 28}}) {
    _energyConfig.MaxEnergy = max;
    max == 10 ? _lifecycle.OnQuit() : _lifecycle.OnPause(true);
    EXPECT_EQ(Planned()["notif_EnergyNearFull"], mark * 300) << max;
  }
}

TEST_F(RemindersTest, ARevokedPermissionLeavesNothingPending) {
  _energy.Initialize();
  for (const bool isLeaving : {true, false}) {
    _platform.Bridge().AreNotificationsEnabled = true;
    _lifecycle.OnFocus(true);
    EXPECT_EQ(Planned(), WithAbsences({}));

    _platform.Bridge().AreNotificationsEnabled = false;
    isLeaving ? _lifecycle.OnPause(true) : _lifecycle.OnFocus(true);
    EXPECT_EQ(Planned(), Plan{});
  }
}

TEST_F(RemindersTest, AllSixSpeakEachLanguage) {
  SaveEnergy(0, 0);
  _energy.Initialize();
  std::set<std::string> texts;
  for (const char* locale : {"en", "uk"}) {
    _languages.SelectLocale(locale);
    _scheduler.ScheduleAll();
    for (const auto& [id, sent] : _platform.Notifications().Pending()) {
      texts.insert({sent.Notification.Title, sent.Notification.Text});
      EXPECT_TRUE(_platform.Notifications().Channels().contains(sent.ChannelId));
    }
  }
  // Six reminders with a title and a text each, in two languages, make 24. The set merges
  // duplicates, so a text left untranslated makes the count fall short.
  EXPECT_EQ(texts.size(), 6U * 2 * 2);
}

}  // namespace
}  // namespace hexfold::meta
