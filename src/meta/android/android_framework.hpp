#pragma once

// Calls into the Android framework. Phones differ in what they have and allow, so a failure here is only ever a
// warning.

#include <exception>
#include <string>
#include <string_view>

#include "engine/base/log.hpp"
#include "engine/platform/native_bridge.hpp"

namespace hexfold::meta {

// Android 8, which brought notification channels and vibration strengths.
inline constexpr int kSdkOreo = 26;

// False, with the warning "<what> failed: <why>", when the calls throw.
template <class Calls>
bool TryNative(std::string_view what, const Calls& calls) {
  try {
    calls();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{0} failed: {1}", what, error.what());
    return false;
  }
}

// These three throw as the bridge does.
int SdkLevel(INativeBridge& bridge);
NativeValue ApplicationContext(INativeBridge& bridge);
// An intent for a system screen that is about one app.
NativeValue NewPackageIntent(INativeBridge& bridge, const std::string& action, const std::string& packageName);

namespace AndroidBatteryHelper {
// Asks the player to exempt the game from battery optimisation, unless it is exempt already.
void RequestExemption(INativeBridge& bridge);
}  // namespace AndroidBatteryHelper

// Registers a channel with the framework itself, which unlike the notification service can make one silent.
namespace AndroidChannelRegistrar {
void Register(INativeBridge& bridge, const std::string& id, const std::string& name, const std::string& description,
              int importance, bool enableSound, bool enableVibration);
void SetSilent(INativeBridge& bridge, const NativeValue& channel);
}  // namespace AndroidChannelRegistrar

}  // namespace hexfold::meta
