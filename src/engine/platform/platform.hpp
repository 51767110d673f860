#pragma once

// The device that the game runs on. There are two: the desktop, with a window, and the headless one of playtest and
// the tests. A port implements `IPlatform` and the small interfaces that it hands out.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/ambient.hpp"
#include "engine/objects/signal.hpp"

namespace hexfold::inline engine {

class IAudioDevice;
class IFileSystem;
class IHttpClient;
class ILocalNotifications;
class INativeBridge;
class Preferences;

inline constexpr std::string_view kProductName = "Hexfold";
std::string_view ProductVersion();

// The device's wall clock, which the player can set forwards and back.
class IDeviceClock {
 public:
  virtual ~IDeviceClock() = default;

  // Since 1970.
  virtual std::int64_t UtcMilliseconds() const = 0;
  // Local time minus UTC at that instant.
  virtual std::int64_t LocalOffsetMilliseconds(std::int64_t utcMilliseconds) const = 0;
};

struct DeviceInfo {
  std::string Model;
  // Empty when the platform has none.
  std::string UniqueId;
  // The player's language as a lower-case code without a region, such as "en" or "uk".
  std::string Language = "en";
};

class IPlatform : public Ambient<IPlatform> {
 public:
  virtual ~IPlatform() = default;

  virtual IDeviceClock& Clock() = 0;
  virtual IFileSystem& Files() = 0;
  virtual Preferences& Prefs() = 0;
  virtual IHttpClient& Http() = 0;
  virtual ILocalNotifications& Notifications() = 0;
  virtual INativeBridge& Bridge() = 0;
  virtual IAudioDevice& Audio() = 0;

  virtual const DeviceInfo& Device() const = 0;
  // The player's private folder. It may not exist yet.
  virtual const std::filesystem::path& DataFolder() const = 0;
  // Hands a web or "mailto:" link to the system.
  virtual void OpenLink(const std::string& url) = 0;

  // Once a frame, before the game's own work: delivers replies and notifications, and keeps the music fed.
  virtual void Poll() = 0;

  // The lifecycle, raised between frames. Going to the background is focus lost and then paused; coming back is
  // unpaused and then focus gained. No frame runs while paused.
  Signal<bool> PauseChanged;
  Signal<bool> FocusChanged;
  // Raised once, while every scene and service still exists.
  Signal<> Quitting;
};

}  // namespace hexfold::inline engine
