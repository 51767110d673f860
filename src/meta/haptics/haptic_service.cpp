/*
 * Plays a vibration only while both switches are on, and creates the vibrator once, on first use.
 */
#include "meta/haptics/haptic_service.hpp"

#include "engine/platform/platform.hpp"

namespace hexfold::meta {

void HapticService::Play(HapticType type) {
  if (!Enabled || !_settings.VibrationOn()) return;
  if (!_vibrator) _vibrator.emplace(IPlatform::Current().Bridge());
  _vibrator->Play(type);
}

}  // namespace hexfold::meta
