/*
 * Runs the Android side of haptics, settings screens and notification channels against a simulated
 * phone. The phone records vibrations, started activities and channels, and can be told which
 * calls fail, so a test sets its state, triggers the code and compares the records. Haptics are
 * reached through the event manager, the screens and channels by direct calls. Failures are
 * expected to end as log warnings, not as exceptions.
 */
#include <gmock/gmock.h>

#include "meta/android/android_framework.hpp"
#include "meta/android/android_notification_backend.hpp"
#include "meta/android/android_vendor_intents.hpp"
#include "meta/haptics/haptic_service.hpp"
#include "support/platform_test.hpp"

namespace hexfold::meta {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AndroidTest : public PlatformTest {
 protected:
  // Android's FLAG_ACTIVITY_NEW_TASK.
  static constexpr int kNewTask = 0x10000000;

  AndroidTest() { _haptics.Initialize(); }

  void Vibrate(HapticType type) { _events.DispatchEvent(CustomEventType::Vibrate, type); }

  SimulatedPhone& _phone = _platform.Bridge();
  EventManager _events;
  GameSettings _settings;
  // Holds references to the events and settings, so it must stay declared after them.
  HapticService _haptics{_events, _settings};
  AndroidVendorIntents _screens{_phone};
};

TEST_F(AndroidTest, EachHapticTypeHasItsPatternWhileTheSwitchIsOn) {
  // Eight types are sent and seven vibrations expected: one type has no pattern, and the Medium
  // sent with the switch off adds nothing.
  for (int type = 0; type < 8; ++type) Vibrate(HapticType{type});
  _settings.SetVibrationOn(false);
  Vibrate(HapticType::Medium);

  // Timings in milliseconds, then amplitudes up to 255. A longer pattern alternates pause and
  // pulse, starting with a pause of 0: {0, 20, 20, 80} is 20 on, 20 off, 80 on, and the pauses
  // have amplitude 0.
  const std::deque<SimulatedVibration> expected{
      {{20}, {40}},
      {{20}, {40}},
      {{40}, {120}},
      {{80}, {255}},
      {{0, 20, 20, 80}, {0, 40, 0, 255}},
      {{0, 80, 20, 40}, {0, 255, 0, 120}},
      {{0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
  };
  EXPECT_EQ(_phone.Vibrations, expected);
}

TEST_F(AndroidTest, AnOldPhoneGetsTheTimingsAlone) {
  // Amplitudes need VibrationEffect, which came with API level 26, so level 25 gets durations
  // only.
  _phone.SdkLevel = 25;
  Vibrate(HapticType::Heavy);
  Vibrate(HapticType::Success);
  EXPECT_THAT(_phone.Vibrations, ElementsAre(SimulatedVibration{{80}}, SimulatedVibration{{0, 20, 20, 80}}));

  // Single pulses and patterns take separate paths, and each has to catch the failure and log it
  // under its own name.
  _phone.Failing = {"vibrate"};
  Vibrate(HapticType::Light);
  Vibrate(HapticType::Failure);
  EXPECT_EQ(_log.TakeWarnings("[HapticAndroid] Vibrate failed: "), 1);
  EXPECT_EQ(_log.TakeWarnings("[HapticAndroid] VibratePattern failed: "), 1);
}

TEST_F(AndroidTest, AVibratorThatCouldNotBeHadIsNotAskedForAgain) {
  _phone.Failing = {"SDK_INT"};
  Vibrate(HapticType::Light);
  // The phone works again from here, yet the second request neither vibrates nor warns: the failed
  // set-up is remembered and not retried.
  _phone.Failing.clear();
  Vibrate(HapticType::Light);
  EXPECT_EQ(_log.TakeWarnings("[HapticAndroid] Init failed: "), 1);
  EXPECT_THAT(_phone.Vibrations, IsEmpty());
}

TEST_F(AndroidTest, TheFirstOfTheMakersScreensThatOpensIsShown) {
  const std::string autostart = "com.miui.securitycenter/com.miui.permcenter.autostart.AutoStartManagementActivity";
  const std::string power = "com.miui.securitycenter/com.miui.powercenter.PowerSettings";
  const SimulatedIntent details{"android.settings.APPLICATION_DETAILS_SETTINGS", "package:org.hexfold.game", "",
                                kNewTask};
  struct Case {
    std::optional<std::string> Maker;
    std::set<std::string, std::less<>> Installed;
    std::set<std::string, std::less<>> Failing;
    SimulatedIntent Opened;
    int Warnings;
  };
  // Brand names in different letter case lead to the same two screens, autostart first. A screen
  // that is not installed is skipped silently, while one that fails to open costs a warning before
  // the next is tried. With no screen left, or an unknown or absent maker, the app's details page
  // opens with one warning.
  const Case cases[] = {
      {"Xiaomi", {autostart, power}, {}, {.Component = autostart, .Flags = kNewTask}, 0},
      {"POCO", {power}, {}, {.Component = power, .Flags = kNewTask}, 0},
      {"redmi", {autostart, power}, {autostart}, {.Component = power, .Flags = kNewTask}, 1},
      {"Xiaomi", {}, {}, details, 1},
      {"Unheard of", {autostart}, {}, details, 1},
      {std::nullopt, {autostart}, {}, details, 1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(&test - cases);
    _phone.Maker = test.Maker;
    _phone.InstalledActivities = test.Installed;
    _phone.Failing = test.Failing;
    // True also when only the details page could be opened.
    EXPECT_TRUE(_screens.OpenAutostartSettings());
    // Emptying the record keeps the activities of one case out of the next.
    EXPECT_THAT(std::exchange(_phone.StartedActivities, {}), ElementsAre(test.Opened));
    EXPECT_EQ(_log.TakeWarnings("[MobileNotifications]"), test.Warnings);
  }
}

TEST_F(AndroidTest, BatteryScreensOpenOrSayThatTheyDidNot) {
  EXPECT_TRUE(_screens.OpenBatterySettings());
  AndroidBatteryHelper::RequestExemption(_phone);
  _phone.IsIgnoringBatteryOptimizations = true;
  // Once the app is exempt, a request starts nothing, so two activities are expected from three
  // calls.
  AndroidBatteryHelper::RequestExemption(_phone);
  EXPECT_THAT(_phone.StartedActivities,
              ElementsAre(SimulatedIntent{"android.settings.IGNORE_BATTERY_OPTIMIZATION_SETTINGS", "", "", kNewTask},
                          SimulatedIntent{"android.settings.REQUEST_IGNORE_BATTERY_OPTIMIZATIONS",
                                          "package:org.hexfold.game"}));

  // Without a current activity none of the three calls can start a screen. Each leaves one
  // warning, and those with a result return false.
  _phone.Failing = {"currentActivity"};
  EXPECT_FALSE(_screens.OpenBatterySettings());
  EXPECT_FALSE(_screens.OpenAutostartSettings());
  AndroidBatteryHelper::RequestExemption(_phone);
  EXPECT_EQ(_log.TakeWarnings(" failed: "), 3);
}

TEST_F(AndroidTest, NativeChannelsExistFromAndroid8On) {
  _phone.SdkLevel = 25;
  // Channels do not exist before API level 26, so this call has to do nothing, without a warning.
  AndroidChannelRegistrar::Register(_phone, "old", "Old", "", 3, true, false);
  _phone.SdkLevel = 26;
  AndroidChannelRegistrar::Register(_phone, "loud", "Loud", "Rings", 4, true, false);
  AndroidChannelRegistrar::Register(_phone, "quiet", "Quiet", "", 2, false, true);

  // The two closing flags read the other way round here than in the call to Register.
  EXPECT_THAT(_phone.Channels, ElementsAre(SimulatedChannel{"loud", "Loud", "Rings", 4, false, true},
                                           SimulatedChannel{"quiet", "Quiet", "", 2, true, false}));
  EXPECT_THAT(_log.Lines(LogLevel::Warning), IsEmpty());
}

TEST(StableIdTest, HashesSixteenBitUnits) {
  EXPECT_EQ(StableId(""), 0);
  EXPECT_EQ(StableId("a"), 1678518572);
  EXPECT_EQ(StableId("abc"), 440920331);
  // These characters take two and three bytes in UTF-8 but one UTF-16 unit each. The die below
  // takes four bytes and two units, a surrogate pair, so hashing bytes or whole code points would
  // give other numbers.
  EXPECT_EQ(StableId("ї€"), 423649294);
  EXPECT_EQ(StableId("🎲"), 1060007403);
}

}  // namespace
}  // namespace hexfold::meta
