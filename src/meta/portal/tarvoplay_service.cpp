/*
 * Turns events on the bus into one flag that tells whether a round is being played. Level ready,
 * resume and a continued round set it; pause, game over, a lost round and a completed level clear
 * it. Without a portal nothing is subscribed, and the flag stays false.
 */
#include "meta/portal/tarvoplay_service.hpp"

namespace hexfold::meta {

void TarvoplayService::Initialize(bool hasPortal) {
  using enum CustomEventType;
  if (!hasPortal) return;
  for (const auto kind : {LevelReady, Resume}) {
    _events.AddEventListeners(kind, this, &TarvoplayService::OnGameplayStarted);
  }
  for (const auto kind : {Pause, GameOver}) _events.AddEventListeners(kind, this, &TarvoplayService::OnGameplayStopped);
  _events.AddEventListeners(RoundContinued, this, &TarvoplayService::OnRoundContinued);
  _events.AddEventListeners(RoundLost, this, &TarvoplayService::OnRoundLost);
  _events.AddEventListeners(LevelComplete, this, &TarvoplayService::OnLevelComplete);
}

}  // namespace hexfold::meta
