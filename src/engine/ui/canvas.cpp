/*
 * Fits each canvas to the screen, orders canvases for drawing and converts between node and screen
 * coordinates. FitToScreen sets the node's size, scale and position from the scaler's factor and
 * the camera's transform, and the conversions at the end rely on that same transform.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>

#include "engine/content/content_value.hpp"
#include "engine/scene/world.hpp"
#include "engine/space/camera.hpp"
#include "engine/space/screen.hpp"

namespace hexfold::inline engine {

namespace {

void CollectCanvases(const Node& node, std::vector<Canvas*>& canvases) {
  if (!node.IsActive()) return;
  // The search ends at a canvas even when it is not running, so nothing below it is collected.
  if (auto* canvas = node.Find<Canvas>()) {
    if (canvas->IsRunning()) canvases.push_back(canvas);
    return;
  }
  for (const auto& child : node.Children()) CollectCanvases(*child, canvases);
}

Affine NodeToScreen(const Node& node) {
  const Canvas* canvas = node.FindInParents<Canvas>();
  // Without a canvas, world space counts as screen pixels.
  return canvas != nullptr ? canvas->WorldToScreen() * node.LocalToWorld() : node.LocalToWorld();
}

}  // namespace

std::vector<Canvas*> Canvas::InDrawOrder() {
  std::vector<Canvas*> canvases;
  for (const Node* root : World::Current().Roots()) CollectCanvases(*root, canvases);
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    // False sorts before true, so a camera canvas of order 10 still comes before an overlay of
    // order -5. Equal ones keep their order in the scene.
    return std::pair(canvas->_renderMode == RenderMode::Overlay, canvas->_sortingOrder);
  });
  return canvases;
}

Camera* Canvas::WorldCamera() const {
  if (_renderMode == RenderMode::Camera && !_camera) _camera = Camera::Main();
  return _camera.Get();
}

float Canvas::ScaleFactor() const {
  const auto* scaler = GetNode().Find<CanvasScaler>();
  return scaler != nullptr ? scaler->ScaleFactorFor(Screen::Current().Size) : 1;
}

Affine Canvas::WorldToScreen() const {
  const Camera* camera = WorldCamera();
  return camera != nullptr ? camera->WorldToScreen() : Affine{};
}

void Canvas::FitToScreen() {
  const Vec2 screen = Screen::Current().Size;
  const float factor = ScaleFactor();
  const Affine toWorld = WorldToScreen().Inverse();
  Node& node = GetNode();
  node.SetSize(screen / factor);
  // Size times scale gives the screen's width again, now in world units.
  node.SetScale(factor * toWorld.XAxis.x);
  node.SetWorldPosition(toWorld.Apply(screen * node.Pivot()));
}

float CanvasScaler::ScaleFactorFor(Vec2 screenSize) const {
  if (Mode == ScaleMode::ConstantPixelSize) return 1;
  const Vec2 ratio = screenSize / ReferenceResolution;
  // On a 1440 by 1920 screen the default reference gives ratios of 1.33 and 1: Expand takes 1, for
  // a canvas 1440 wide, and Shrink 1.33, for one 1440 high.
  if (MatchMode == ScreenMatchMode::Expand) return std::min(ratio.x, ratio.y);
  if (MatchMode == ScreenMatchMode::Shrink) return std::max(ratio.x, ratio.y);
  // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at a match of 0.5 give 1, not 1.25.
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Match));
}

void CanvasScaler::Validate(const ContentValue& source) const {
  // ScaleFactorFor divides by this size.
  source.Require(ReferenceResolution.x >= 1 && ReferenceResolution.y >= 1, "referenceResolution", "a size above 0");
  source.Require(Match >= 0 && Match <= 1, "match", "a number from 0 to 1");
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) { return NodeToScreen(node).Apply(localPoint); }
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) { return NodeToScreen(node).Inverse().Apply(screenPoint); }
Rect ScreenRect(const Node& node) { return NodeToScreen(node).Apply(node.LocalRect()); }

}  // namespace hexfold::inline engine
