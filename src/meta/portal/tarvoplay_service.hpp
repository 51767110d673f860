#pragma once

#include "engine/objects/object.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/events/round_events.hpp"

namespace hexfold::meta {

// Keeps what a web portal asks of a game: whether a round is being played at this moment.
class TarvoplayService final : public Object {
 public:
  explicit TarvoplayService(IEventManager& events) : _events(events) {}

  // Follows the bus from here on, but only where the game runs inside a portal.
  void Initialize(bool hasPortal);

  bool IsGameplayActive() const { return _isGameplayActive; }

 private:
  void OnGameplayStarted() { _isGameplayActive = true; }
  void OnGameplayStopped() { _isGameplayActive = false; }
  void OnLevelComplete() { OnGameplayStopped(); }
  void OnRoundLost(const RoundLostEvent& /*loss*/) { OnGameplayStopped(); }
  void OnRoundContinued(const RoundContinuedEvent& /*purchase*/) { OnGameplayStarted(); }

  IEventManager& _events;
  bool _isGameplayActive = false;
};

}  // namespace hexfold::meta
