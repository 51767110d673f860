#pragma once

#include <optional>

#include "foundation/events/event_manager.hpp"
#include "foundation/settings/game_settings.hpp"
#include "meta/android/haptic_android.hpp"

namespace hexfold::meta {

// Vibration. The game asks for it with `Vibrate` on the bus.
class IHapticService {
 public:
  virtual ~IHapticService() = default;

  virtual void Play(HapticType type) = 0;

  bool Enabled = true;
};

class HapticService final : public IHapticService, public Object {
 public:
  HapticService(IEventManager& events, const IGameSettings& settings) : _events(events), _settings(settings) {}

  void Initialize() { _events.AddEventListeners(CustomEventType::Vibrate, this, &HapticService::Play); }
  void Play(HapticType type) override;

 private:
  IEventManager& _events;
  const IGameSettings& _settings;
  // Looked up at the first vibration.
  std::optional<HapticAndroid> _vibrator;
};

}  // namespace hexfold::meta
