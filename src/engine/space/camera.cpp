/*
 * Derives the visible world rectangle from the node's position and the screen's shape, and from it
 * the mapping between world and pixels. The node's rotation and scale play no part.
 */
#include "engine/space/camera.hpp"

#include "engine/content/content_value.hpp"
#include "engine/scene/world.hpp"
#include "engine/space/screen.hpp"

namespace hexfold::inline engine {

Camera* Camera::Main() {
  for (const Node* root : World::Current().Roots()) {
    if (auto* camera = root->Find<Camera>(); camera != nullptr && camera->IsRunning()) return camera;
  }
  return nullptr;
}

float Camera::Aspect() const { return Screen::Current().Size.x / Screen::Current().Size.y; }

Rect Camera::View() const {
  const Vec2 center = GetNode().WorldPosition();
  const Vec2 reach = Vec2{Aspect(), 1} * _orthographicSize;
  return Rect::FromCorners(center - reach, center + reach);
}

Affine Camera::WorldToScreen() const {
  // With a size of 9.6 on 540x1080 this is 1080 / 19.2 = 56.25. The view's lower left corner lands
  // on pixel (0, 0).
  const float pixelsPerUnit = Screen::Current().Size.y / (2 * _orthographicSize);
  return Affine::FromPose(-View().Min() * pixelsPerUnit, 0, Vec2{pixelsPerUnit});
}

void Camera::Validate(const ContentValue& source) const {
  source.Require(_orthographicSize > 0, "orthographicSize", "a number above 0");
}

}  // namespace hexfold::inline engine
