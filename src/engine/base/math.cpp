/*
 * Builds, applies and inverts plane transforms, and rounds floats to integers.
 */
#include "engine/base/math.hpp"

#include <glm/common.hpp>

namespace hexfold::inline engine {

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(ToRadians(degrees));
  const float sin = std::sin(ToRadians(degrees));
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.Center());
  // Half the extent of the image: a 4 by 2 rectangle turned by 90 degrees reaches 1 sideways and 2
  // up.
  const Vec2 reach = (glm::abs(XAxis * rect.Width) + glm::abs(YAxis * rect.Height)) / 2.0F;
  return Rect::FromCorners(center - reach, center + reach);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (IsFlat()) return {{0, 0}, {0, 0}, {0, 0}};
  Affine inverse{Vec2{YAxis.y, -XAxis.y} / determinant, Vec2{-YAxis.x, XAxis.x} / determinant, {0, 0}};
  // Needs the inverted axes, and makes `Origin` map back to zero.
  inverse.Origin = -inverse.ApplyToVector(Origin);
  return inverse;
}

int RoundToInt(float value) {
  if (std::isnan(value)) return 0;
  // Clamped before the cast, which is undefined for values beyond 64 bits.
  return Saturate(static_cast<std::int64_t>(std::nearbyint(std::clamp(value, -1e10F, 1e10F))));
}

}  // namespace hexfold::inline engine
