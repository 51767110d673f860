#pragma once

// The geometry of a ring's arrows, in board units. A heading is the rotation that turns an upward arrow that way.

#include <optional>
#include <vector>

#include "engine/base/math.hpp"
#include "foundation/values/coords.hpp"

namespace hexfold::mechanics {

struct TrailSegment {
  OffsetCoord From;
  OffsetCoord To;
  // The distance along the path at which it begins.
  float Start = 0;
  float Length = 0;
  // That of a gap is the heading with which the arrows come out of it.
  float Heading = 0;
  // The two tiles are not neighbours.
  bool IsGap = false;
};

// A closed loop through the centres of a ring's tiles.
struct TrailPath {
  std::vector<TrailSegment> Segments;
  float Total = 0;
  // The length of one ring step.
  float RefStep = 0;
};

struct TrailPoint {
  Vec2 Position;
  // 0 across a gap, and rising to 1 away from it.
  float Alpha;
  const TrailSegment& Segment;
  // How much of the segment lies behind.
  float Fraction;
};

// Backwards through the ring for a negative direction. None without two different tiles.
std::optional<TrailPath> BuildTrailPath(std::vector<OffsetCoord> ring, int direction);
// `distance` wraps round. The alpha fades over `fadeDistance` on both sides of a gap.
TrailPoint EvaluateTrail(const TrailPath& path, float distance, float fadeDistance);

}  // namespace hexfold::mechanics
