/*
 * A press that takes effect sets `_isSunk` and shrinks the target; the release clears the flag and
 * brings the target back. Disabling the component does the same at once, without a tween. `MoveTo`
 * plays both movements and adds the sound and vibration to the sinking one.
 */
#include "ui/widgets/button_click_animation.hpp"

#include <utility>

#include "engine/scene/node.hpp"
#include "foundation/values/haptics.hpp"

namespace hexfold::ui {

void UIButtonClickAnimation::Construct(IEventManager* events, meta::IAudioService* audio) {
  _events = events;
  _audio = audio;
}

void UIButtonClickAnimation::OnCreated() {
  if (!_target) _target = &GetNode();
  if (!_button) _button = GetNode().Find<Button>();
  // Read once, before any tween runs, so that a scale caught in mid-motion never becomes the
  // resting one.
  _restScale = _target->Scale();
  if (!_button) return;

  _button->OnPointerDown.Add(this, &UIButtonClickAnimation::OnPointerDown);
  // A button that is disabled under the finger must still come back up.
  _button->OnPointerUp.Add(this, [this] {
    if (std::exchange(_isSunk, false)) MoveTo(_restScale);
  });
}

void UIButtonClickAnimation::OnDisabled() {
  _motion.Cancel();
  _isSunk = false;
  if (_target) _target->SetScale(_restScale);
}

void UIButtonClickAnimation::OnPointerDown() {
  if (!_button->IsInteractable()) return;
  _isSunk = true;
  MoveTo(_restScale * _customScale);
}

void UIButtonClickAnimation::MoveTo(Vec2 scale) {
  constexpr float kDuration = 0.1F;
  // The caller computes the sunk scale from the same two values, so the comparison is exact.
  if (scale == _restScale * _customScale) {
    if (_events != nullptr) _events->DispatchEvent(CustomEventType::Vibrate, HapticType::Light);
    if (_audio != nullptr) _audio->PlaySound(meta::GameAudioEvent::ButtonClick);
  }
  _motion.Cancel();
  // Starting from the present scale keeps a quick release from making the target jump.
  _motion = Tween::Scale(*_target, _target->Scale(), scale, kDuration).Play();
}

}  // namespace hexfold::ui
