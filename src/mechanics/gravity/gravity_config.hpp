#pragma once

#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"
#include "engine/content/asset.hpp"
#include "engine/content/content_value.hpp"

namespace hexfold::mechanics {

// Where a direction points, in degrees clockwise from the right.
constexpr float GravityDegrees(int direction) { return 60 * static_cast<float>(direction) + 30; }

inline Vec2 GravityVector(int direction) {
  const float radians = ToRadians(GravityDegrees(direction));
  return {std::cos(radians), -std::sin(radians)};
}

struct GravityConfig : Asset {
  void Validate(const ContentValue& source) const {
    source.Require(Direction >= 0 && Direction <= 5, "direction", "a direction from 0 to 5");
  }

  // A pass runs at the end of every so-many-th move.
  int FrequencyTurns = 3;
  // Clockwise on the screen: 0 down-right, 1 down, 2 down-left, 3 up-left, 4 up, 5 up-right.
  int Direction = 0;
  float AnimationDuration = 0.25F;

  HEXFOLD_FIELDS(GravityConfig, FrequencyTurns, Direction, AnimationDuration)
};

}  // namespace hexfold::mechanics
