/*
 * Finds the container and the shadow of a window layer in the current world, and fades the shadow.
 * Nothing is cached, so each Get searches again.
 */
#include "ui/windows/core/window_layers.hpp"

#include "engine/scene/world.hpp"
#include "ui/widgets/fade.hpp"

namespace hexfold::ui {

namespace {

template <class T>
T* FindOnLayer(meta::WindowLayer layer) {
  // With two on one layer, the first that the search yields wins.
  for (T* candidate : World::Current().FindAll<T>()) {
    if (candidate->Layer == layer) return candidate;
  }
  return nullptr;
}

}  // namespace

WindowsLayerContainer* WindowsLayerContainer::Get(meta::WindowLayer layer) {
  return FindOnLayer<WindowsLayerContainer>(layer);
}

WindowsShadow* WindowsShadow::Get(meta::WindowLayer layer) { return FindOnLayer<WindowsShadow>(layer); }

// PlayShowAsync uses the group without a test, so the shadow's node needs one.
void WindowsShadow::OnCreated() { _canvasGroup = GetNode().Find<CanvasGroup>(); }

Task<> WindowsShadow::PlayShowAsync(float opacity, float duration, bool blockTouches) {
  _fade.Cancel();
  _canvasGroup->BlocksTouches = blockTouches;
  _fade = FadeTo(*_canvasGroup, opacity, duration, Ease::OutCubic);
  return _fade.Ended();
}

}  // namespace hexfold::ui
