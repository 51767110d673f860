/*
 * Checks the stored switches, the game clock and the localized texts on a simulated device.
 * Settings and the chosen locale go through the preferences, so a second object can read back what
 * the first one stored. The text service exists before any Localization and answers with the bare
 * key until one is created. The string tables come from two files that are merged under the name
 * UI.
 */
#include "engine/graphics/label.hpp"
#include "engine/localization/localization.hpp"
#include "foundation/clock/time_service.hpp"
#include "foundation/settings/game_settings.hpp"
#include "foundation/settings/localization_service.hpp"
#include "support/platform_test.hpp"

namespace hexfold {

namespace {

using namespace std::chrono_literals;

class SettingsTest : public PlatformTest {
 protected:
  SettingsTest()
      : PlatformTest({{"strings/UI/a.json", R"({"play": {"en": "Play", "uk": "Грати"}, "blank": {"en": ""}})"},
                      {"strings/UI/b.json", R"({"pair": {"en": "{0} of {1}"}})"}}) {
    _locales.Locales = {"en", "uk"};
  }

  LocalizationSettings _locales;
  LocalizationService _texts;
};

TEST_F(SettingsTest, ASwitchIsStoredAtOnceAndAnnouncedOnlyWhenItMoves) {
  GameSettings settings;
  const Object listener;
  int changes = 0;
  settings.Changed.Add(&listener, [&changes] { ++changes; });
  // A switch that was never stored is on, while the unexpected 2 reads as off. SetSoundOn(false)
  // below therefore moves nothing and is not announced.
  _platform.Prefs().SetInt("settings_sound", 2);
  EXPECT_TRUE(settings.MusicOn() && settings.VibrationOn() && !settings.SoundOn());

  settings.SetSoundOn(false);
  settings.SetMusicOn(false);
  settings.SetMusicOn(false);
  EXPECT_EQ(changes, 1);
  // A separate Preferences object reads the folder, and its default of 1 would show a value that
  // had not been written.
  EXPECT_EQ(Preferences(_platform.Files(), _data.Path()).GetInt("settings_music", 1), 0);

  _platform.Files().Fail(FileOperation::Write, std::errc::no_space_on_device);
  settings.SetMusicOn(true);
  _platform.Files().Fault = nullptr;
  // The failed write is logged, but the switch still moves and is announced.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(_log.TakeErrors("Saving the preferences"), 1);
}

TEST_F(SettingsTest, TheClockFollowsItsSourceAndShiftAndIgnoresTheTimeZone) {
  struct Ahead : ITimeSource {
    Instant Now() const override { return TimeService::DeviceNow() + 90s; }
  };
  // One day plus 5.999 seconds. The source adds 90 seconds and the shift 10, which makes
  // 86,505.999, cut to 86,505 whole seconds.
  _platform.Clock().Set(86'400'000 + 5'999);
  _platform.Clock().LocalOffset = -3'600'000;
  {
    const Ahead source;
    TimeService::Init(source);
    TimeService::AddTimeShift(10s);
    EXPECT_EQ(TimeService::UtcNowUnixSeconds(), 86'505);
    // The day starts by UTC; by local time, an hour behind, it would still be the day before.
    EXPECT_EQ(TimeService::TodayStartUnixSeconds(), 86'400);
    EXPECT_EQ(TimeService::Now().Milliseconds, 86'505'999 - 3'600'000);
    TimeService::ResetTimeShift();
  }
  // The source is gone with its scope and the shift is reset, so the device's clock counts again.
  EXPECT_EQ(TimeService::UtcNowUnixSeconds(), 86'405);
}

TEST_F(SettingsTest, TextsFallBackToTheFirstLocaleAndThenToTheKey) {
  EXPECT_EQ(_texts.Get("play"), "play");
  // Set before the Localization is built, because that is when the device's language is consulted.
  _platform.Info.Language = "uk";
  const Localization localization(_locales);
  EXPECT_EQ(_texts.Get("play"), "Грати");
  // "pair" has no uk text, so the one from the first locale, en, is used.
  EXPECT_EQ(_texts.Get("pair", 1, "two"), "1 of two");
  for (const char* key : {"", "blank", "unknown"}) EXPECT_EQ(_texts.Get(key), key);
  // With an argument missing, the pattern comes back unfilled and a warning is logged.
  EXPECT_EQ(_texts.Get("pair", 1), "{0} of {1}");
  EXPECT_EQ(_log.TakeWarnings("Невірний формат рядка для ключа 'pair': '{0} of {1}'."), 1);
}

TEST_F(SettingsTest, ABrokenTableGivesKeysAndAWarning) {
  _content.Write("strings/UI/b.json", R"({"pair": 5})");
  const Localization localization(_locales);
  // "play" stands in the intact a.json, yet one bad file makes the whole UI table unusable.
  EXPECT_EQ(_texts.Get("play"), "play");
  EXPECT_EQ(_log.TakeWarnings("Не вдалося дістати ключ 'play' з таблиці 'UI': strings/UI/b.json"), 1);
}

TEST_F(SettingsTest, LabelsFollowTheChosenLocaleWhichOutranksTheDevices) {
  _platform.Info.Language = "fr";
  Localization localization(_locales);
  const Label& label = *Spawn(R"({"Label": {}, "LocalizedText": {"key": "play"}})").Find<Label>();
  // The device's "fr" is not among the locales, so the first one is used.
  EXPECT_EQ(label.Text(), "Play");
  localization.SelectLocale("uk");
  EXPECT_EQ(label.Text(), "Грати");

  _platform.Info.Language = "en";
  // The new object finds the stored choice, which outranks the device's "en".
  EXPECT_EQ(Localization(_locales).SelectedLocale(), "uk");
}

}  // namespace

}  // namespace hexfold
