/*
 * Finds the touch area under a screen point and ties one pointer's gesture to the area it began
 * on. Canvases are tried from the last drawn to the first, and children from last to first before
 * their parent, so the first hit is the top-most. The router keeps that area from the press until
 * End, where it hears of the release.
 */
#include "engine/ui/touch_area.hpp"

#include <ranges>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"

namespace hexfold::inline engine {

namespace {

TouchArea* HitTest(const Node& node, const Affine& parentToScreen, Vec2 point) {
  const auto* group = node.Find<CanvasGroup>();
  if (!node.IsActive() || (group != nullptr && !group->BlocksTouches)) return nullptr;

  const Affine toScreen = parentToScreen * node.LocalToParent();
  // A flat transform has no inverse to bring the point back into the node's space.
  if (toScreen.IsFlat()) return nullptr;
  for (const auto& child : std::views::reverse(node.Children())) {
    if (TouchArea* hit = HitTest(*child, toScreen, point)) return hit;
  }
  auto* area = node.Find<TouchArea>();
  const bool isHit = area != nullptr && area->IsRunning() && !node.IsDoomed() &&
                     area->TouchRect().Contains(toScreen.Inverse().Apply(point));
  return isHit ? area : nullptr;
}

}  // namespace

TouchArea* TouchArea::At(Vec2 screenPoint) {
  const auto canvases = Canvas::InDrawOrder();
  for (const Canvas* canvas : std::views::reverse(canvases)) {
    const Node& node = canvas->GetNode();
    // HitTest applies the canvas node's own transform, so it must start from the parent's.
    const Affine parentToWorld = node.Parent() != nullptr ? node.Parent()->LocalToWorld() : Affine{};
    if (TouchArea* hit = HitTest(node, canvas->WorldToScreen() * parentToWorld, screenPoint)) return hit;
  }
  return nullptr;
}

Rect TouchArea::TouchRect() const { return GetNode().LocalRect(); }

bool TouchArea::GroupsAllowInteraction() const {
  for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
    if (const auto* group = node->Find<CanvasGroup>(); group != nullptr && !group->Interactable) return false;
  }
  return true;
}

void PointerRouter::Press(Vec2 screenPoint) {
  // An area still held from an earlier press hears a release that is no click before the new one
  // begins.
  Cancel();
  _pressed = TouchArea::At(screenPoint);
  if (_pressed) _pressed->OnPress(screenPoint);
}

void PointerRouter::Move(Vec2 screenPoint) {
  if (_pressed && _pressed->IsRunning()) _pressed->OnDrag(screenPoint);
}

void PointerRouter::Release(Vec2 screenPoint) { End(_pressed && _pressed == TouchArea::At(screenPoint)); }

void PointerRouter::Cancel() { End(false); }

void PointerRouter::End(bool isClick) {
  // Emptied before the call, so an OnRelease that leads back to this router finds nothing pressed
  // and the release is not reported twice.
  if (const Ref<TouchArea> area = std::exchange(_pressed, {})) area->OnRelease(isClick);
}

}  // namespace hexfold::inline engine
