/*
 * Converts positions by way of the screen: the camera takes a world target there, and the canvas
 * takes one of its own positions there, before the second conversion. Pointers are checked before
 * use, so a null one gives no position.
 */
#include "foundation/utilities/ui_helpers.hpp"

#include "engine/graphics/graphic.hpp"
#include "engine/space/screen.hpp"

namespace hexfold::inline foundation::UIHelpers {

Vec2 GetVisualCenter(const Node& target) {
  const auto* graphic = target.FindInChildren<Graphic>();
  // The centre of the graphic's rectangle can differ from the position of its node.
  return graphic != nullptr ? graphic->GetNode().WorldRect().Center() : target.WorldPosition();
}

std::optional<Vec2> WorldToCanvasAnchoredPosition(const Node* worldTarget, const Canvas* canvas, const Camera* camera) {
  if (worldTarget == nullptr || canvas == nullptr || camera == nullptr) return std::nullopt;
  return ScreenToLocal(canvas->GetNode(), camera->WorldToScreen(GetVisualCenter(*worldTarget)));
}

std::optional<Vec2> WorldToViewportPoint(const Node* worldTarget, const Camera* camera) {
  if (worldTarget == nullptr || camera == nullptr) return std::nullopt;
  // Dividing by the screen's size makes (250, 250) on a 1000 by 500 screen (0.25, 0.5). Nothing is
  // clamped here, so a target outside the view can give values below 0 or above 1.
  return camera->WorldToScreen(GetVisualCenter(*worldTarget)) / Screen::Current().Size;
}

std::optional<Vec2> CanvasToWorldPosition(Vec2 position, const Canvas* canvas, const Camera* camera) {
  if (canvas == nullptr || camera == nullptr) return std::nullopt;
  return camera->ScreenToWorld(canvas->WorldToScreen(position));
}

}  // namespace hexfold::inline foundation::UIHelpers
