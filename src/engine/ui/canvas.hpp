#pragma once

#include <vector>

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

class Camera;
class ContentValue;

// Overlay: the world space below the canvas is screen pixels. Camera: it is the main camera's, whose view the canvas
// fills.
BOOST_DEFINE_ENUM_CLASS(RenderMode, Overlay, Camera)

// The top of a piece of interface: keeps its node's rectangle over the whole screen. Canvases do not nest.
class Canvas : public Component {
 public:
  // The running canvases from back to front: by sorting order, the camera's before the overlays.
  static std::vector<Canvas*> InDrawOrder();

  RenderMode Mode() const { return _renderMode; }
  int SortingOrder() const { return _sortingOrder; }
  // None for an overlay.
  Camera* WorldCamera() const;
  // Screen pixels per canvas unit.
  float ScaleFactor() const;

  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Apply(point); }

  // Runs by itself every frame.
  void FitToScreen();

 protected:
  void OnCreated() override { FitToScreen(); }
  void OnEnabled() override { FitToScreen(); }
  void OnUpdate() override { FitToScreen(); }

 private:
  RenderMode _renderMode = RenderMode::Overlay;
  int _sortingOrder = 0;
  mutable Ref<Camera> _camera;

  HEXFOLD_FIELDS(Canvas, _renderMode, _sortingOrder)
};

BOOST_DEFINE_ENUM_CLASS(ScaleMode, ScaleWithScreenSize, ConstantPixelSize)
// Expand: the canvas is never smaller than the reference. Shrink: never larger.
BOOST_DEFINE_ENUM_CLASS(ScreenMatchMode, Expand, Shrink, MatchWidthOrHeight)

// Beside a canvas: decides how many pixels a canvas unit has.
class CanvasScaler : public Component {
 public:
  float ScaleFactorFor(Vec2 screenSize) const;
  void Validate(const ContentValue& source) const;

  ScaleMode Mode = ScaleMode::ScaleWithScreenSize;
  Vec2 ReferenceResolution{1080, 1920};
  ScreenMatchMode MatchMode = ScreenMatchMode::Expand;
  // For MatchWidthOrHeight: 0 keeps the reference's width, 1 its height.
  float Match = 0;

  HEXFOLD_FIELDS(CanvasScaler, Mode, ReferenceResolution, MatchMode, Match)
};

// Where a point of a node lies on the screen, through the canvas above it, and the way back.
Vec2 LocalToScreen(const Node& node, Vec2 localPoint = Vec2{0});
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Rect ScreenRect(const Node& node);

}  // namespace hexfold::inline engine
