#pragma once

#include <optional>

#include "engine/desktop/curl_http.hpp"
#include "engine/desktop/dbus_notifications.hpp"
#include "engine/desktop/desktop_bridge.hpp"
#include "engine/desktop/openal_audio.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/posix_files.hpp"
#include "engine/platform/preferences.hpp"

namespace hexfold::inline engine {

class SystemClock final : public IDeviceClock {
 public:
  std::int64_t UtcMilliseconds() const override;
  std::int64_t LocalOffsetMilliseconds(std::int64_t utcMilliseconds) const override;
};

// A Linux desktop. The player's files are in $XDG_DATA_HOME/hexfold.
class DesktopPlatform final : public IPlatform {
 public:
  DesktopPlatform();

  IDeviceClock& Clock() override { return _clock; }
  IFileSystem& Files() override { return _files; }
  Preferences& Prefs() override { return _preferences; }
  IHttpClient& Http() override { return _http; }
  ILocalNotifications& Notifications() override { return _notifications; }
  INativeBridge& Bridge() override { return _bridge; }
  OpenAlAudio& Audio() override;

  const DeviceInfo& Device() const override { return _device; }
  const std::filesystem::path& DataFolder() const override { return _dataFolder; }
  void OpenLink(const std::string& url) override;

  // Also to be called now and then while the game is paused.
  void Poll() override;
  // The sound card and the network are slow to open, so they wait until the player has something to look at.
  void FinishLaunch() { _isLaunched = true; }

 private:
  std::filesystem::path _dataFolder;
  DeviceInfo _device;
  SystemClock _clock;
  PosixFiles _files;
  Preferences _preferences;
  CurlHttp _http;
  DbusNotifications _notifications;
  DesktopBridge _bridge;
  std::optional<OpenAlAudio> _audio;
  Object _listener;
  bool _isLaunched = false;
  bool _isFocused = true;
  bool _isPaused = false;
};

}  // namespace hexfold::inline engine
