/*
 * Shows a text about the cell to tap from the start of a booster's selection until it is cancelled
 * or the booster is used. The events drive it entirely, once `Construct` has added the listeners.
 */
#include "ui/hud/boosters/booster_selection_hint.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::ui {

namespace {

// The keys of the texts in the string table.
const char* SelectionHintKey(BoosterType type) {
  switch (type) {
    case BoosterType::RemoveOne:
      return "booster_hint_remove_one";
    case BoosterType::RemoveAllOfType:
      return "booster_hint_remove_all_of_type";
    case BoosterType::UpgradeSelected:
      return "booster_hint_upgrade";
    // Boosters without a text of their own, such as `Undo`, share the general one.
    default:
      return "booster_hint_any_cell";
  }
}

}  // namespace

void BoosterSelectionHint::Construct(IEventManager& events, ILocalizationService& localization) {
  _localization = &localization;
  events.AddEventListeners(CustomEventType::BoosterSelectionStarted, this, &BoosterSelectionHint::OnSelectionStarted);
  events.AddEventListeners(CustomEventType::BoosterSelectionCancelled, this, &BoosterSelectionHint::Hide);
  events.AddEventListeners(CustomEventType::BoosterUsed, this, &BoosterSelectionHint::OnBoosterUsed);
}

void BoosterSelectionHint::OnSelectionStarted(const BoosterSelectionStartedEvent& selection) {
  // Set before the node is shown, so the previous booster's text does not appear. Without a label
  // the node is still shown.
  if (_hintText) _hintText->SetText(_localization->Get(SelectionHintKey(selection.Type)));
  GetNode().SetActive(true);
}

void BoosterSelectionHint::Hide() { GetNode().SetActive(false); }

}  // namespace hexfold::ui
