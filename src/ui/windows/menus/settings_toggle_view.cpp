/*
 * Draws a switch's state: the background sprite changes at once and the knob slides, or jumps, to
 * that state's x.
 */
#include "ui/windows/menus/settings_toggle_view.hpp"

#include "engine/scene/node.hpp"

namespace hexfold::ui {

void SettingsToggleView::SetState(bool isOn, bool animate) {
  constexpr float kSlideDuration = 0.12F;
  if (_background) _background->SetSprite(isOn ? _onSprite : _offSprite);
  if (!_knob) return;

  const Vec2 from = _knob->AnchoredPosition();
  const Vec2 to{isOn ? _knobOnX : _knobOffX, from.y};
  // Stopped first so that two tweens do not move the knob at once. The new slide starts from
  // wherever the old one left it.
  _slide.Cancel();
  _slide = Tween::Value(from, to, kSlideDuration, [knob = _knob](Vec2 at) { knob->SetAnchoredPosition(at); })
               .WithEase(Ease::OutQuad)
               .BoundTo(*_knob)
               .Play();
  if (!animate) _slide.Complete();
}

}  // namespace hexfold::ui
