/*
 * Opens the system screens on which a player can let the game run in the background. For
 * autostart, the phone's manufacturer is looked up in a fixed table and its screens are tried in
 * order until one starts. If none does, or the maker is not listed, the app's details page opens
 * instead. Each attempt is guarded by itself, so one failure does not stop the next.
 */
#include "meta/android/android_vendor_intents.hpp"

#include "foundation/utilities/text.hpp"
#include "meta/android/android_framework.hpp"

namespace hexfold::meta {
namespace {

// Opens the screen in a task of its own instead of on top of the game's.
constexpr int kFlagActivityNewTask = 0x10000000;

// In this table and those below, order is priority: the first screen that the phone has is opened,
// and the rest are not tried.
constexpr VendorIntent kXiaomi[] = {
    {"com.miui.securitycenter", "com.miui.permcenter.autostart.AutoStartManagementActivity"},
    {"com.miui.securitycenter", "com.miui.powercenter.PowerSettings"},
};
constexpr VendorIntent kHuawei[] = {
    {"com.huawei.systemmanager", "com.huawei.systemmanager.startupmgr.ui.StartupNormalAppListActivity"},
    {"com.huawei.systemmanager", "com.huawei.systemmanager.appcontrol.activity.StartupAppControlActivity"},
    {"com.huawei.systemmanager", "com.huawei.systemmanager.optimize.process.ProtectActivity"},
};
constexpr VendorIntent kSamsung[] = {
    {"com.samsung.android.lool", "com.samsung.android.sm.ui.battery.BatteryActivity"},
    {"com.samsung.android.lool", "com.samsung.android.sm.battery.ui.BatteryActivity"},
};
constexpr VendorIntent kOppo[] = {
    {"com.coloros.safecenter", "com.coloros.safecenter.permission.startup.StartupAppListActivity"},
    {"com.coloros.safecenter", "com.coloros.safecenter.startupapp.StartupAppListActivity"},
    {"com.oppo.safe", "com.oppo.safe.permission.startup.StartupAppListActivity"},
};
constexpr VendorIntent kVivo[] = {
    {"com.iqoo.secure", "com.iqoo.secure.ui.phoneoptimize.AddWhiteListActivity"},
    {"com.iqoo.secure", "com.iqoo.secure.ui.phoneoptimize.BgStartUpManager"},
    {"com.vivo.permissionmanager", "com.vivo.permissionmanager.activity.BgStartUpManagerActivity"},
};
constexpr VendorIntent kOnePlus[] = {
    {"com.oneplus.security", "com.oneplus.security.chainlaunch.view.ChainLaunchAppListActivity"},
};
constexpr VendorIntent kAsus[] = {
    {"com.asus.mobilemanager", "com.asus.mobilemanager.entry.FunctionActivity"},
    {"com.asus.mobilemanager", "com.asus.mobilemanager.autostart.AutoStartActivity"},
};
constexpr VendorIntent kLetv[] = {
    {"com.letv.android.letvsafe", "com.letv.android.letvsafe.AutobootManageActivity"},
};

// The name must be in lower case, since it is compared exactly with the lowered name from the
// phone. The screens are only viewed, so they must point to static arrays such as those above.
struct Maker {
  std::string_view Name;
  std::span<const VendorIntent> Screens;
};

// Sister brands share a table: "redmi" and "poco" use Xiaomi's screens, "honor" Huawei's and
// "realme" Oppo's.
constexpr Maker kMakers[] = {
    {"xiaomi", kXiaomi}, {"redmi", kXiaomi},    {"poco", kXiaomi}, {"huawei", kHuawei},
    {"honor", kHuawei},  {"samsung", kSamsung}, {"oppo", kOppo},   {"realme", kOppo},
    {"vivo", kVivo},     {"oneplus", kOnePlus}, {"asus", kAsus},   {"letv", kLetv},
};

}  // namespace

// A phone that reports "Redmi" is looked up as "redmi" and gets up to two attempts. The result
// tells that some screen was opened, but not whether it was the maker's or the fallback.
bool AndroidVendorIntents::OpenAutostartSettings() {
  const std::string maker = GetManufacturer();
  for (const auto& [package, activity] : GetVendorIntents(maker)) {
    if (TryStartComponent(std::string(package), std::string(activity))) {
      Log::Info("[MobileNotifications] Opened vendor autostart: {0}/{1}", package, activity);
      return true;
    }
  }
  Log::Warning("[MobileNotifications] No known autostart intent for '{0}', falling back to app details", maker);
  return OpenAppDetailsSettings();
}

bool AndroidVendorIntents::OpenBatterySettings() {
  return TryNative("[MobileNotifications] OpenBatterySettings", [this] {
    // This screen lists all apps, so unlike the details page it needs no package name.
    StartActivity(_bridge.New("android.content.Intent", {"android.settings.IGNORE_BATTERY_OPTIMIZATION_SETTINGS"}));
  });
}

bool AndroidVendorIntents::OpenAppDetailsSettings() {
  return TryNative("[MobileNotifications] OpenAppDetailsSettings", [this] {
    const std::string packageName = _bridge.Call(_bridge.CurrentActivity(), "getPackageName").As<std::string>();
    StartActivity(NewPackageIntent(_bridge, "android.settings.APPLICATION_DETAILS_SETTINGS", packageName));
  });
}

std::string AndroidVendorIntents::GetManufacturer() {
  try {
    return ToLowerAscii(_bridge.GetStatic("android.os.Build", "MANUFACTURER").As<std::string>());
  } catch (const std::exception&) {
    // An empty name matches no maker, so the caller ends at the app's details.
    return "";
  }
}

std::span<const VendorIntent> AndroidVendorIntents::GetVendorIntents(std::string_view manufacturer) {
  for (const Maker& maker : kMakers) {
    if (maker.Name == manufacturer) return maker.Screens;
  }
  // An empty span makes the caller's loop do nothing.
  return {};
}

bool AndroidVendorIntents::TryStartComponent(const std::string& packageName, const std::string& className) {
  // A flag of its own is needed because `TryNative` also returns true when the lambda leaves early
  // without starting anything.
  bool isStarted = false;
  TryNative(Format("[MobileNotifications] TryStartComponent {0}/{1}", packageName, className), [&] {
    const NativeValue activity = _bridge.CurrentActivity();
    const NativeValue packages = _bridge.Call(activity, "getPackageManager");
    const NativeValue intent = _bridge.New("android.content.Intent");
    _bridge.Call(intent, "setComponent", {_bridge.New("android.content.ComponentName", {packageName, className})});
    _bridge.Call(intent, "addFlags", {kFlagActivityNewTask});
    // Null means that the phone has no such screen, which is expected for most entries and so
    // raises no warning. From Android 11 on, it is also null for packages that the app's manifest
    // does not declare as visible.
    if (_bridge.Call(packages, "resolveActivity", {intent, 0}).IsNull()) return;

    // This can still throw, for instance when the maker keeps the screen to its own apps. The flag
    // then stays false and the next screen is tried.
    _bridge.Call(activity, "startActivity", {intent});
    isStarted = true;
  });
  return isStarted;
}

void AndroidVendorIntents::StartActivity(const NativeValue& intent) {
  _bridge.Call(intent, "addFlags", {kFlagActivityNewTask});
  _bridge.Call(_bridge.CurrentActivity(), "startActivity", {intent});
}

}  // namespace hexfold::meta
