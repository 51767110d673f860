#pragma once

#include "engine/objects/signal.hpp"
#include "engine/ui/touch_area.hpp"

namespace hexfold::inline engine {

// A button has no look of its own: its node's images give it one, and components beside it answer the press.
class Button : public TouchArea {
 public:
  // A fingertip, in reference units. A smaller button takes touches this far all the same.
  static constexpr float kMinTouchSize = 130;

  // The button's own flag and those of the groups above it.
  bool IsInteractable() const { return _interactable && GroupsAllowInteraction(); }
  void SetInteractable(bool interactable) { _interactable = interactable; }

  Rect TouchRect() const override;

  // These two are raised whether or not the button is interactable; a click only when it is, after the pointer-up.
  // A press begun while the button could not be used is no click, even when it can be by the time of the release.
  Signal<> OnPointerDown;
  Signal<> OnPointerUp;
  Signal<> OnClick;

 protected:
  void OnPress(Vec2 screenPoint) override;
  void OnRelease(bool isClick) override;

 private:
  bool _interactable = true;
  bool _isPressUsable = false;

  HEXFOLD_FIELDS(Button, _interactable)
};

}  // namespace hexfold::inline engine
