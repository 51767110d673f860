#pragma once

#include "engine/motion/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "foundation/events/event_manager.hpp"
#include "foundation/values/hud_state.hpp"

namespace hexfold::ui {

// The root of one HUD. It fades in and out as the application's states announce `ShowHUD` and `HideHUD`.
class HUDController : public Component {
 public:
  void Construct(IEventManager& events);

 protected:
  void OnCreated() override;
  void OnStarted() override;

 private:
  bool FindCanvasGroup();
  void Show(HUDState state);
  void Hide(HUDState state);
  Tween FadeTo(float alpha);

  HUDState _state = HUDState::Core;
  float _duration = 0.25F;

  Ref<CanvasGroup> _canvasGroup;
  TweenHandle _motion;

  HEXFOLD_FIELDS(HUDController, _state, _duration)
};

}  // namespace hexfold::ui
