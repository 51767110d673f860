/*
 * Fits nodes to the size of a canvas or a parent, checking on every update. `ArtboardFitter` works
 * again only when the canvas size changes, while `CoverScaler` recomputes each time.
 */
#include "ui/widgets/fitters.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace hexfold::ui {

namespace {

bool HasArea(Vec2 size) { return size.x > 0 && size.y > 0; }

}  // namespace

void ArtboardFitter::OnEnabled() {
  // No size with an area equals zero, so the update below cannot skip the work as already done.
  _lastCanvasSize = Vec2{0};
  OnUpdate();
}

void ArtboardFitter::OnUpdate() {
  Node& node = GetNode();
  const auto* canvas = node.FindInParents<Canvas>();
  if (canvas == nullptr || !HasArea(_artboardSize)) return;
  const Vec2 canvasSize = canvas->GetNode().Size();
  if (canvasSize == _lastCanvasSize || !HasArea(canvasSize)) return;
  _lastCanvasSize = canvasSize;

  // A 2160x4800 canvas and a 1080x1920 artboard give min(2, 2.5) = 2, and so a node of 1080x2400.
  const float scale = std::min(canvasSize.x / _artboardSize.x, canvasSize.y / _artboardSize.y);
  node.SetAnchors(Vec2{0.5F}, Vec2{0.5F});
  node.SetPivot(Vec2{0.5F});
  node.SetAnchoredPosition(Vec2{0});
  node.SetSize(canvasSize / scale);
  node.SetScale(scale);
}

void CoverScaler::OnUpdate() {
  Node& node = GetNode();
  if (node.Parent() == nullptr || !HasArea(_designSize)) return;
  const Vec2 parentSize = node.Parent()->Size();
  const float scale = std::max(parentSize.x / _designSize.x, parentSize.y / _designSize.y);
  // A 1080x2400 parent scales a 1080x1920 design by 1.25 to 1350x2400, leaving 135 to shift
  // sideways and 0 vertically.
  const Vec2 slack = glm::max(Vec2{0}, (_designSize * scale - parentSize) / 2.0F);
  node.SetSize(_designSize);
  node.SetScale(scale);
  node.SetAnchoredPosition(glm::clamp(-_focus * scale, -slack, slack));
}

}  // namespace hexfold::ui
