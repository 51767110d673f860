/*
 * Plays each haptic type as a single pulse or a short rhythm on the phone's vibrator. The
 * constructor finds the vibrator and whether strengths are supported, and the two vibrate methods
 * choose the matching framework call from that.
 */
#include "meta/android/haptic_android.hpp"

#include "meta/android/android_framework.hpp"

namespace hexfold::meta {
namespace {

constexpr std::string_view kVibrationEffect = "android.os.VibrationEffect";
// As the index to repeat from, -1 plays a pattern once.
constexpr int kNoRepeat = -1;

}  // namespace

HapticAndroid::HapticAndroid(INativeBridge& bridge) : _bridge(bridge) {
  TryNative("[HapticAndroid] Init", [this] {
    const NativeValue vibrator = _bridge.Call(_bridge.CurrentActivity(), "getSystemService", {"vibrator"});
    _hasAmplitudeControl = SdkLevel(_bridge) >= kSdkOreo;
    // Set last, so a failure above leaves it null and `Play` does nothing.
    _vibrator = vibrator;
  });
}

void HapticAndroid::Play(HapticType type) {
  if (_vibrator.IsNull()) return;

  switch (type) {
    case HapticType::Selection:
    case HapticType::Light:
      return Vibrate(20, 40);
    case HapticType::Medium:
      return Vibrate(40, 120);
    case HapticType::Heavy:
      return Vibrate(80, 255);
    case HapticType::Success:
      // Waits 0 ms, buzzes 20 ms at strength 40, pauses 20 ms, then buzzes 80 ms at 255. Both
      // lists must be equally long, with 0 for each pause.
      return VibratePattern({0, 20, 20, 80}, {0, 40, 0, 255});
    case HapticType::Warning:
      return VibratePattern({0, 80, 20, 40}, {0, 255, 0, 120});
    case HapticType::Failure:
      return VibratePattern({0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40});
  }
}

void HapticAndroid::Vibrate(std::int64_t milliseconds, int amplitude) {
  TryNative("[HapticAndroid] Vibrate", [&] {
    // VibrationEffect does not exist before Android 8.
    if (_hasAmplitudeControl) {
      const NativeValue effect = _bridge.CallStatic(kVibrationEffect, "createOneShot", {milliseconds, amplitude});
      _bridge.Call(_vibrator, "vibrate", {effect});
    } else {
      _bridge.Call(_vibrator, "vibrate", {milliseconds});
    }
  });
}

void HapticAndroid::VibratePattern(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes) {
  TryNative("[HapticAndroid] VibratePattern", [&] {
    if (_hasAmplitudeControl) {
      const NativeValue effect =
          _bridge.CallStatic(kVibrationEffect, "createWaveform", {pattern, amplitudes, kNoRepeat});
      _bridge.Call(_vibrator, "vibrate", {effect});
    } else {
      // The rhythm survives here, but the strengths are dropped.
      _bridge.Call(_vibrator, "vibrate", {pattern, kNoRepeat});
    }
  });
}

}  // namespace hexfold::meta
