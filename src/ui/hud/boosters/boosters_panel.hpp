#pragma once

#include "engine/ui/canvas_group.hpp"
#include "foundation/events/event_manager.hpp"

namespace hexfold::ui {

// Lets the booster buttons take touches only while a round is being played. Stands beside a `CanvasGroup`.
class BoostersPanel : public Component {
 public:
  void Construct(IEventManager& events);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  void Open() { SetInteractable(true); }
  void Close() { SetInteractable(false); }
  void SetInteractable(bool interactable);

  Ref<CanvasGroup> _canvasGroup;
};

}  // namespace hexfold::ui
