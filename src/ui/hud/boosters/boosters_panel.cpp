/*
 * Lets round events switch the touch handling of the boosters' row: start and resume open it,
 * while a pause, a game over or a completed level closes it.
 */
#include "ui/hud/boosters/boosters_panel.hpp"

#include "foundation/scopes/injection.hpp"

namespace hexfold::ui {

void BoostersPanel::OnCreated() {
  // Looked up first, because `SetInteractable` uses the group unchecked.
  _canvasGroup = GetNode().Find<CanvasGroup>();
  Close();
}

void BoostersPanel::OnStarted() {
  if (RoundScope::Exists()) InjectFromRound(GetNode());
}

void BoostersPanel::Construct(IEventManager& events) {
  using enum CustomEventType;
  for (const auto kind : {Start, Resume}) events.AddEventListeners(kind, this, &BoostersPanel::Open);
  for (const auto kind : {Pause, GameOver, LevelComplete}) events.AddEventListeners(kind, this, &BoostersPanel::Close);
}

void BoostersPanel::SetInteractable(bool interactable) {
  _canvasGroup->Interactable = interactable;
  _canvasGroup->BlocksTouches = interactable;
}

}  // namespace hexfold::ui
