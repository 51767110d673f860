/*
 * Reaches the Android framework by class and method name through the native bridge. The small
 * helpers let exceptions pass. The battery request and the channel registration run theirs inside
 * `TryNative`, so a failing step skips the steps after it and ends as a warning.
 */
#include "meta/android/android_framework.hpp"

namespace hexfold::meta {

int SdkLevel(INativeBridge& bridge) { return bridge.GetStatic("android.os.Build$VERSION", "SDK_INT").As<int>(); }

NativeValue ApplicationContext(INativeBridge& bridge) {
  return bridge.Call(bridge.CurrentActivity(), "getApplicationContext");
}

NativeValue NewPackageIntent(INativeBridge& bridge, const std::string& action, const std::string& packageName) {
  NativeValue intent = bridge.New("android.content.Intent", {action});
  // The screen learns which app is meant from a URI such as "package:com.example.game".
  bridge.Call(intent, "setData", {bridge.CallStatic("android.net.Uri", "parse", {"package:" + packageName})});
  return intent;
}

void AndroidBatteryHelper::RequestExemption(INativeBridge& bridge) {
  TryNative("[MobileNotifications] Battery optimization request", [&] {
    const NativeValue context = ApplicationContext(bridge);
    const std::string packageName = bridge.Call(context, "getPackageName").As<std::string>();
    const NativeValue power = bridge.Call(context, "getSystemService", {"power"});
    // Leaves only the lambda, so an app that is exempt already counts as success and no dialog
    // appears.
    if (bridge.Call(power, "isIgnoringBatteryOptimizations", {packageName}).As<bool>()) return;

    const NativeValue intent =
        NewPackageIntent(bridge, "android.settings.REQUEST_IGNORE_BATTERY_OPTIMIZATIONS", packageName);
    bridge.Call(bridge.CurrentActivity(), "startActivity", {intent});
  });
}

void AndroidChannelRegistrar::Register(INativeBridge& bridge, const std::string& id, const std::string& name,
                                       const std::string& description, int importance, bool enableSound,
                                       bool enableVibration) {
  TryNative("[MobileNotifications] Native channel registration", [&] {
    // Older systems have no NotificationChannel class to construct.
    if (SdkLevel(bridge) < kSdkOreo) return;

    const NativeValue channel = bridge.New("android.app.NotificationChannel", {id, name, importance});
    bridge.Call(channel, "setDescription", {description});
    bridge.Call(channel, "enableVibration", {enableVibration});
    // Sound and vibration must be set before the channel is created: afterwards Android leaves
    // them to the player and ignores changes from the app.
    if (!enableSound) SetSilent(bridge, channel);

    const NativeValue manager = bridge.Call(ApplicationContext(bridge), "getSystemService", {"notification"});
    bridge.Call(manager, "createNotificationChannel", {channel});
  });
}

void AndroidChannelRegistrar::SetSilent(INativeBridge& bridge, const NativeValue& channel) {
  // The signature is spelled out because two nulls carry no types to match a method by. A null
  // sound makes the channel silent.
  bridge.Call(channel, "setSound(Landroid/net/Uri;Landroid/media/AudioAttributes;)V", {NativeValue{}, NativeValue{}});
}

}  // namespace hexfold::meta
