#pragma once

#include "engine/base/math.hpp"
#include "engine/scene/component.hpp"

namespace hexfold::inline engine {

class ContentValue;

// An orthographic view, centred on its node and filling the screen.
class Camera : public Component {
 public:
  // The running camera on a top node of the tree, if any.
  static Camera* Main();

  float Aspect() const;
  Rect View() const;

  Affine WorldToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return WorldToScreen().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse().Apply(point); }

  void Validate(const ContentValue& source) const;

 private:
  // Half the view's height, in world units.
  float _orthographicSize = 9.6F;

  HEXFOLD_FIELDS(Camera, _orthographicSize)
};

}  // namespace hexfold::inline engine
