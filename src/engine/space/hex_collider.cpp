/*
 * Finds the hexagon under a point by testing the colliders from the last in the tree to the first,
 * each in its node's local space.
 */
#include "engine/space/hex_collider.hpp"

#include <numbers>
#include <ranges>

#include "engine/scene/world.hpp"

namespace hexfold::inline engine {

HexCollider* HexCollider::At(Vec2 worldPoint) {
  const auto colliders = World::Current().FindAll<HexCollider>();
  for (HexCollider* collider : std::views::reverse(colliders)) {
    if (collider->IsRunning() && !collider->GetNode().IsDoomed() && collider->Contains(worldPoint)) return collider;
  }
  return nullptr;
}

bool HexCollider::Contains(Vec2 worldPoint) const {
  const Affine toWorld = GetNode().LocalToWorld();
  // A flat transform has no inverse, so it is ruled out first.
  return !toWorld.IsFlat() && IsInFlatTopHex(toWorld.Inverse().Apply(worldPoint), _radius);
}

bool IsInFlatTopHex(Vec2 offsetFromCenter, float radius) {
  constexpr float kRoot3 = std::numbers::sqrt3_v<float>;
  const float x = std::abs(offsetFromCenter.x);
  const float y = std::abs(offsetFromCenter.y);
  // For radius 1 the slanted edge runs from (1, 0) to (0.5, 0.866): both give 1.732.
  return y <= radius * kRoot3 / 2 && kRoot3 * x + y <= kRoot3 * radius;
}

}  // namespace hexfold::inline engine
