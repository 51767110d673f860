/*
 * Places a node so that its content fits the part of the screen left by the safe area and the
 * obstacles. Refresh stores the node and its bounds and fits at once; later fits come from the
 * late update when the screen size differs from the one last seen. A change of insets zeroes that
 * size, which forces a new fit.
 */
#include "board/layout/field_safe_zone_fitter.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"

namespace hexfold::board {

namespace {

// By way of the screen, because the HUD lies on other canvases.
Rect GetLocalRect(const Node& target, const Node& source) {
  const Rect onScreen = ScreenRect(source);
  return Rect::FromCorners(ScreenToLocal(target, onScreen.Min()), ScreenToLocal(target, onScreen.Max()));
}

}  // namespace

void FieldSafeZoneFitter::Refresh(Node& target, const Rect& contentBounds) {
  _target = &target;
  _contentBounds = contentBounds;
  Apply();
}

void FieldSafeZoneFitter::Apply() {
  if (!_target) return;
  // The old fit is undone before measuring, because obstacles are converted into the target's own
  // space and would otherwise be distorted by the previous scale and position.
  _target->SetScale(1);
  _target->SetPosition(Vec2{0});
  const Rect available = AvailableRect();
  const float scale = RectFit::ContainScale(_contentBounds.Size(), available.Size(), 1);
  _target->SetScale(scale);
  // A content point p lands at position + scale * p. With a free centre of (0, 50), scale 0.5 and
  // a content centre of (20, 40), the position is (-10, 30).
  _target->SetPosition(available.Center() - scale * _contentBounds.Center());
}

Rect FieldSafeZoneFitter::AvailableRect() const {
  const Rect whole = _target->LocalRect();
  const Vec2 unitsPerPixel = whole.Size() / Screen::Current().Size;
  const SafeAreaInsets pixels = SafeAreaInfo::Insets();
  const EdgeInsets insets{pixels.Left * unitsPerPixel.x, pixels.Top * unitsPerPixel.y, pixels.Right * unitsPerPixel.x,
                          pixels.Bottom * unitsPerPixel.y};
  Rect available = RectFit::Inset(whole, _config ? insets + _config->SafeAreaMargin : insets);

  std::vector<Ref<Node>> obstacles = _excludedRects;
  if (_hudLayoutRegistry != nullptr) {
    std::ranges::copy(_hudLayoutRegistry->ExcludedRects(), std::back_inserter(obstacles));
  }
  const float margin = _config ? _config->ExcludedRectMargin : 0;
  for (const Ref<Node>& obstacle : obstacles) {
    if (obstacle) available = RectFit::ExcludeRect(available, GetLocalRect(*_target, *obstacle), margin);
  }
  return available;
}

// The fit waits for the late update, by which the canvases and the HUD have followed the same change.
void FieldSafeZoneFitter::OnEnabled() {
  _fittedScreenSize = Vec2{0};
  SafeAreaInfo::InsetsChanged.Add(this, [this](SafeAreaInsets, ScreenOrientation) { _fittedScreenSize = Vec2{0}; });
}

void FieldSafeZoneFitter::OnLateUpdate() {
  const Vec2 screenSize = Screen::Current().Size;
  // The new size is stored even when Apply has no target yet; Refresh fits by itself once there is
  // one.
  if (std::exchange(_fittedScreenSize, screenSize) != screenSize) Apply();
}

void FieldSafeZoneFitter::OnDisabled() { SafeAreaInfo::InsetsChanged.Remove(this); }

}  // namespace hexfold::board
