#pragma once

#include <cstdint>
#include <vector>

#include "engine/platform/native_bridge.hpp"
#include "foundation/values/haptics.hpp"

namespace hexfold::meta {

// The phone's vibrator. If it cannot be had when this is made, nothing ever plays.
class HapticAndroid {
 public:
  explicit HapticAndroid(INativeBridge& bridge);

  void Play(HapticType type);

  // Amplitudes run from 1 to 255. Older phones vibrate at one strength only.
  void Vibrate(std::int64_t milliseconds, int amplitude);
  // The milliseconds alternate between waiting and vibrating, beginning with a wait.
  void VibratePattern(const std::vector<std::int64_t>& pattern, const std::vector<int>& amplitudes);

 private:
  INativeBridge& _bridge;
  NativeValue _vibrator;
  bool _hasAmplitudeControl = false;
};

}  // namespace hexfold::meta
