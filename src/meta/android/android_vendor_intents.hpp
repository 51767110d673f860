#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/platform/native_bridge.hpp"

namespace hexfold::meta {

struct VendorIntent {
  std::string_view Package;
  std::string_view Activity;
};

// Many makers' power managers stop a game in the background, and its reminders with it. These open the system screens
// on which the player can allow it to run, and say whether one was opened.
class AndroidVendorIntents {
 public:
  explicit AndroidVendorIntents(INativeBridge& bridge) : _bridge(bridge) {}

  // The maker's own screen, else the app's details.
  bool OpenAutostartSettings();
  bool OpenBatterySettings();
  bool OpenAppDetailsSettings();

  // In lower case; empty when the phone will not say.
  std::string GetManufacturer();
  // The maker's screens, in the order in which they are tried.
  static std::span<const VendorIntent> GetVendorIntents(std::string_view manufacturer);

  bool TryStartComponent(const std::string& packageName, const std::string& className);
  // Throws as the bridge does.
  void StartActivity(const NativeValue& intent);

 private:
  INativeBridge& _bridge;
};

}  // namespace hexfold::meta
