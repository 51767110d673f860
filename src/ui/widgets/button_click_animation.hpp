#pragma once

#include "engine/motion/tween.hpp"
#include "engine/ui/button.hpp"
#include "foundation/events/event_manager.hpp"
#include "meta/audio/audio_service.hpp"

namespace hexfold::ui {

// Beside a button: sinks it under the finger, with a click and a light vibration.
class UIButtonClickAnimation : public Component {
 public:
  void Construct(IEventManager* events, meta::IAudioService* audio);

 protected:
  void OnCreated() override;
  void OnDisabled() override;

 private:
  void OnPointerDown();
  void MoveTo(Vec2 scale);

  // Both default to the component's own node.
  Ref<Node> _target;
  Ref<Button> _button;
  float _customScale = 0.95F;

  IEventManager* _events = nullptr;
  meta::IAudioService* _audio = nullptr;
  Vec2 _restScale{1};
  bool _isSunk = false;
  TweenHandle _motion;

  HEXFOLD_FIELDS(UIButtonClickAnimation, _target, _button, _customScale)
};

}  // namespace hexfold::ui
