#include "ui/hud/boosters/booster_selection_hint.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::ui {

namespace {

const char* SelectionHintText(BoosterType type) {
  switch (type) {
    case BoosterType::RemoveOne:
      return "Tap a cell to remove it";
    case BoosterType::RemoveAllOfType:
      return "Tap a cell to remove all of its type";
    case BoosterType::UpgradeSelected:
      return "Tap a cell to upgrade it";
    default:
      return "Tap a cell";
  }
}

}  // namespace

void BoosterSelectionHint::Construct(IEventManager& events) {
  events.AddEventListeners(CustomEventType::BoosterSelectionStarted, this, &BoosterSelectionHint::OnSelectionStarted);
  events.AddEventListeners(CustomEventType::BoosterSelectionCancelled, this, &BoosterSelectionHint::Hide);
  events.AddEventListeners(CustomEventType::BoosterUsed, this, &BoosterSelectionHint::OnBoosterUsed);
}

void BoosterSelectionHint::OnSelectionStarted(const BoosterSelectionStartedEvent& selection) {
  if (_hintText) _hintText->SetText(SelectionHintText(selection.Type));
  GetNode().SetActive(true);
}

void BoosterSelectionHint::Hide() { GetNode().SetActive(false); }

}  // namespace hexfold::ui
