#pragma once

#include "engine/graphics/image.hpp"
#include "engine/motion/tween.hpp"
#include "engine/ui/button.hpp"

namespace hexfold::ui {

// A switch whose knob slides. It only shows a state; its owner listens to the button.
class SettingsToggleView : public Component {
 public:
  const Ref<Button>& GetButton() const { return _button; }
  void SetState(bool isOn, bool animate);

 private:
  Ref<Button> _button;
  Ref<Image> _background;
  SpritePtr _onSprite;
  SpritePtr _offSprite;
  Ref<Node> _knob;
  float _knobOnX = 20;
  float _knobOffX = -20;

  TweenHandle _slide;

  HEXFOLD_FIELDS(SettingsToggleView, _button, _background, _onSprite, _offSprite, _knob, _knobOnX, _knobOffX)
};

}  // namespace hexfold::ui
