/*
 * Keeps the clamped value and the anchors of the fill and handle in step, whether the value is set
 * by code or by a drag.
 */
#include "engine/ui/slider.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::inline engine {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueWithoutNotify(value);
  // Compared after clamping, so setting 1.5 on a slider already at 1 raises nothing.
  if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  _value = Clamp01(value);
  if (_fill) {
    _fill->SetAnchors({0, _fill->AnchorMin().y}, {_value, _fill->AnchorMax().y});
    _fill->SetActive(_value > 0);
  }
  if (_handle) _handle->SetAnchors({_value, _handle->AnchorMin().y}, {_value, _handle->AnchorMax().y});
}

void Slider::OnDrag(Vec2 screenPoint) {
  const Rect rect = GetNode().LocalRect();
  // A rect without width would make the division below meaningless.
  if (!_interactable || !GroupsAllowInteraction() || rect.Width <= 0) return;
  SetValue((ScreenToLocal(GetNode(), screenPoint).x - rect.X) / rect.Width);
}

}  // namespace hexfold::inline engine
