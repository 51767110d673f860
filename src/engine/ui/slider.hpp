#pragma once

#include "engine/objects/signal.hpp"
#include "engine/ui/touch_area.hpp"

namespace hexfold::inline engine {

// A value from 0 to 1, shown by a fill that grows from the left and a handle that rides its end. Both are moved by
// their horizontal anchors, so each spans its own parent. An interactable slider follows the finger.
class Slider : public TouchArea {
 public:
  float Value() const { return _value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);

  Signal<float> OnValueChanged;

 protected:
  void OnCreated() override { SetValueWithoutNotify(_value); }
  void OnPress(Vec2 screenPoint) override { OnDrag(screenPoint); }
  void OnDrag(Vec2 screenPoint) override;

 private:
  float _value = 0;
  bool _interactable = true;
  Ref<Node> _fill;
  Ref<Node> _handle;

  HEXFOLD_FIELDS(Slider, _value, _interactable, _fill, _handle)
};

}  // namespace hexfold::inline engine
