#pragma once

// The interface scene has a shadow and, in front of it, a container for each window layer.

#include "engine/motion/tween.hpp"
#include "engine/scene/component.hpp"
#include "engine/ui/canvas_group.hpp"
#include "meta/windows/window_request.hpp"

namespace hexfold::ui {

// The parent of a layer's windows.
class WindowsLayerContainer : public Component {
 public:
  // Searches the whole tree. None when the layer has no container.
  static WindowsLayerContainer* Get(meta::WindowLayer layer);

  meta::WindowLayer Layer = meta::WindowLayer::Main;

  HEXFOLD_FIELDS(WindowsLayerContainer, Layer)
};

// Dims what lies behind a layer's windows, through the canvas group beside it. A fade starts from the present alpha and
// ends the one before it; blocking changes when a fade starts.
class WindowsShadow : public Component {
 public:
  // Searches the whole tree. None when the layer has no shadow.
  static WindowsShadow* Get(meta::WindowLayer layer);

  Task<> PlayShowAsync(float opacity, float duration, bool blockTouches);
  Task<> PlayHideAsync(float duration, bool blockTouches) { return PlayShowAsync(0, duration, blockTouches); }

  meta::WindowLayer Layer = meta::WindowLayer::Main;

 protected:
  void OnCreated() override;

 private:
  Ref<CanvasGroup> _canvasGroup;
  TweenHandle _fade;

  HEXFOLD_FIELDS(WindowsShadow, Layer)
};

}  // namespace hexfold::ui
