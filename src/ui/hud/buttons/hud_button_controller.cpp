/*
 * Turns each click on the node's `Button` into a dispatch of `EventType` with `EventParam`; before
 * `Construct` has supplied the event manager, a click does nothing.
 */
#include "ui/hud/buttons/hud_button_controller.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::ui {

void HUDButtonController::OnCreated() {
  if (auto* button = GetNode().Find<Button>()) {
    button->OnClick.Add(this, &HUDButtonController::DoJob);
  } else {
    Log::Error("HUDButtonController must have Button component");
  }
}

void HUDButtonController::DoJob() {
  if (_eventManager != nullptr) _eventManager->DispatchEvent(EventType, EventParam);
}

}  // namespace hexfold::ui
