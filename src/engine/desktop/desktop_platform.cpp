/*
 * Supplies what the engine needs from a Linux desktop: the save folder, the language, the clock,
 * sound and links. The constructor settles the folder and the device description and listens for
 * focus and pause; the sound device opens at the first call of Audio. Poll does nothing until the
 * launch is finished, then drives notifications, network and sound in turn.
 */
#include "engine/desktop/desktop_platform.hpp"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>

#include <SDL.h>

namespace hexfold::inline engine {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::filesystem::path FindDataFolder() {
  // A relative XDG_DATA_HOME is passed over as if it were unset, and HOME decides.
  if (const std::filesystem::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / "hexfold";
  if (const std::filesystem::path home = Environment("HOME"); !home.empty()) return home / ".local/share/hexfold";
  throw std::runtime_error("There is nowhere to keep the save: neither XDG_DATA_HOME nor HOME is set.");
}

std::string FindLanguage() {
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(name);
    if (locale.empty()) continue;
    // de_DE.UTF-8 gives de. C and POSIX start with a capital, so they leave nothing and count as
    // en, and no later variable is asked.
    const std::string language = locale.substr(0, locale.find_first_not_of("abcdefghijklmnopqrstuvwxyz"));
    return language.empty() ? "en" : language;
  }
  return "en";
}

// The machine's own id is not for programs to pass on, so the device has none.
DeviceInfo DescribeDevice() {
  std::string model;
  std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), model);
  return {.Model = model.empty() ? "Linux desktop" : model, .Language = FindLanguage()};
}

}  // namespace

std::int64_t SystemClock::UtcMilliseconds() const {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

std::int64_t SystemClock::LocalOffsetMilliseconds(std::int64_t utcMilliseconds) const {
  const std::time_t seconds = utcMilliseconds / 1000;
  std::tm local{};
  // The offset is the one in force at the given moment, summer time included: two hours ahead is
  // 7200 seconds, which gives 7200000.
  return localtime_r(&seconds, &local) != nullptr ? std::int64_t{local.tm_gmtoff} * 1000 : 0;
}

// _files and _dataFolder are declared before _preferences, so they exist when it is built from
// them.
DesktopPlatform::DesktopPlatform()
    : _dataFolder(FindDataFolder()), _device(DescribeDevice()), _preferences(_files, _dataFolder) {
  FocusChanged.Add(&_listener, [this](bool focused) { _isFocused = focused; });
  PauseChanged.Add(&_listener, [this](bool paused) {
    _isPaused = paused;
    if (_audio) _audio->SetSuspended(paused);
  });
}

OpenAlAudio& DesktopPlatform::Audio() {
  if (!_audio) _audio.emplace(alcOpenDevice(nullptr));
  return *_audio;
}

void DesktopPlatform::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("[Platform] The link did not open: {0}", SDL_GetError());
}

void DesktopPlatform::Poll() {
  if (!_isLaunched) return;
  // Deliver comes first, so that a call to the desktop it brings about can go out in the Poll
  // right after.
  _notifications.Deliver(_clock.UtcMilliseconds(), _isFocused && !_isPaused);
  _notifications.Poll();
  _http.Poll();
  Audio().Poll();
}

}  // namespace hexfold::inline engine
