#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/headless/faulty_files.hpp"
#include "engine/headless/recording_audio.hpp"
#include "engine/headless/scripted_http.hpp"
#include "engine/headless/simulated_notifications.hpp"
#include "engine/headless/simulated_phone.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/preferences.hpp"

namespace hexfold::inline engine {

// Goes on by a sixtieth of a second in each frame, and otherwise only when it is told to.
class ManualClock final : public IDeviceClock {
 public:
  // 2026-01-05 12:00:00 UTC.
  static constexpr std::int64_t kDefaultMilliseconds = 1'767'614'400'000;

  std::int64_t UtcMilliseconds() const override { return _base + _frames * 1000 / 60; }
  std::int64_t LocalOffsetMilliseconds(std::int64_t /*utcMilliseconds*/) const override { return LocalOffset; }

  void Set(std::int64_t utcMilliseconds) { Advance(utcMilliseconds - UtcMilliseconds()); }
  void Advance(std::int64_t milliseconds) { _base += milliseconds; }
  void AdvanceFrame() { ++_frames; }

  std::int64_t LocalOffset = 0;

 private:
  std::int64_t _base = kDefaultMilliseconds;
  std::int64_t _frames = 0;
};

// A phone with no screen, sound card or network, on which the same input always plays the same. Only its files are
// real.
class HeadlessPlatform final : public IPlatform {
 public:
  explicit HeadlessPlatform(std::filesystem::path dataFolder)
      : _dataFolder(std::move(dataFolder)), _preferences(_files, _dataFolder) {}

  ManualClock& Clock() override { return _clock; }
  FaultyFiles& Files() override { return _files; }
  Preferences& Prefs() override { return _preferences; }
  ScriptedHttp& Http() override { return _http; }
  SimulatedNotifications& Notifications() override { return _notifications; }
  SimulatedPhone& Bridge() override { return _phone; }
  RecordingAudio& Audio() override { return _audio; }

  const DeviceInfo& Device() const override { return Info; }
  const std::filesystem::path& DataFolder() const override { return _dataFolder; }
  void OpenLink(const std::string& url) override { OpenedLinks.push_back(url); }

  void Poll() override;
  // Moves the clock on while the game is in the background, where notifications are shown without its hearing of them.
  void Sleep(std::int64_t milliseconds);

  DeviceInfo Info{.Model = "Headless", .UniqueId = "headless-device"};
  std::vector<std::string> OpenedLinks;

 private:
  std::filesystem::path _dataFolder;
  ManualClock _clock;
  FaultyFiles _files;
  Preferences _preferences;
  ScriptedHttp _http;
  SimulatedNotifications _notifications;
  SimulatedPhone _phone;
  RecordingAudio _audio;
};

}  // namespace hexfold::inline engine
