/*
 * Widens small touch areas about their centre, and turns presses and releases into signals.
 */
#include "engine/ui/button.hpp"

#include <utility>

#include <glm/common.hpp>

namespace hexfold::inline engine {

Rect Button::TouchRect() const {
  const Rect rect = TouchArea::TouchRect();
  // A button of 60 by 200 takes touches over 130 by 200.
  const Vec2 reach = glm::max(rect.Size(), Vec2{kMinTouchSize}) / 2.0F;
  return Rect::FromCorners(rect.Center() - reach, rect.Center() + reach);
}

void Button::OnPress(Vec2 /*screenPoint*/) {
  _isPressUsable = IsInteractable();
  OnPointerDown.Raise();
}

void Button::OnRelease(bool isClick) {
  OnPointerUp.Raise();
  // The exchange uses up the press, so it cannot click twice.
  if (isClick && std::exchange(_isPressUsable, false) && IsInteractable()) OnClick.Raise();
}

}  // namespace hexfold::inline engine
