/*
 * Turns a ring of tiles into a closed chain of measured segments, and then turns any distance
 * along it into a position, heading and alpha. Steps between tiles that are not neighbours are
 * gaps: they count towards the length, but arrows cross them unseen. EvaluateTrail relies on what
 * BuildTrailPath ensures, which is at least one segment and none of zero length.
 */
#include "mechanics/conveyors/trail_path.hpp"

#include <algorithm>
#include <ranges>

#include "board/model/board_model.hpp"

namespace hexfold::mechanics {

namespace {

// Rounding down also brings negative distances into range: -3 on a loop of 10 becomes 7. The clamp
// catches float error at the ends.
float WrapRound(const TrailPath& path, float distance) {
  return std::clamp(distance - path.Total * std::floor(distance / path.Total), 0.0F, path.Total);
}

// Measures ahead to the start of each gap and back to its end, both round the loop, so a gap near
// the seam fades arrows on either side of it. The result is smoothed: a quarter of the fade
// distance away gives about 0.16. Without gaps it is 1.
float AlphaBetweenGaps(const TrailPath& path, float distance, float fadeDistance) {
  float nearest = fadeDistance;
  for (const TrailSegment& segment : path.Segments) {
    if (!segment.IsGap) continue;
    nearest = std::min({nearest, WrapRound(path, segment.Start - distance),
                        WrapRound(path, distance - (segment.Start + segment.Length))});
  }
  constexpr float kLeastFadeDistance = 0.0001F;
  const float t = fadeDistance > kLeastFadeDistance ? nearest / fadeDistance : 1;
  return t * t * (3 - 2 * t);
}

}  // namespace

std::optional<TrailPath> BuildTrailPath(std::vector<OffsetCoord> ring, int direction) {
  if (direction < 0) std::ranges::reverse(ring);
  // Equal tiles in a row would make a segment of zero length, by which EvaluateTrail would divide.
  ring.erase(std::ranges::unique(ring).begin(), ring.end());
  if (ring.size() < 2) return std::nullopt;
  // Closes the loop, unless the ring already ends on its first tile.
  if (ring.back() != ring.front()) ring.push_back(ring.front());

  TrailPath path;
  for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
    const Vec2 step = board::BoardModel::OffsetToWorld(ring[i + 1]) - board::BoardModel::OffsetToWorld(ring[i]);
    path.Segments.push_back({.From = ring[i],
                             .To = ring[i + 1],
                             .Start = path.Total,
                             .Length = glm::length(step),
                             .Heading = ToDegrees(std::atan2(step.y, step.x)) - 90,
                             .IsGap = ring[i].ToCubeEvenQ().Distance(ring[i + 1].ToCubeEvenQ()) != 1});
    path.Total += glm::length(step);
  }

  // When every segment is a gap, there is no step to take a length or heading from, so the first
  // gap lends its length and the headings stay as they are.
  const auto firstStep = std::ranges::find(path.Segments, false, &TrailSegment::IsGap);
  if (firstStep == path.Segments.end()) {
    path.RefStep = path.Segments.front().Length;
    return path;
  }
  path.RefStep = firstStep->Length;
  float nextHeading = firstStep->Heading;
  // Going backwards hands each gap the heading of the next real step, even through several gaps in
  // a row. Gaps at the end of the list take that of the first step, as the loop goes on there.
  for (TrailSegment& segment : std::views::reverse(path.Segments)) {
    if (segment.IsGap) segment.Heading = nextHeading;
    nextHeading = segment.Heading;
  }
  return path;
}

// The result refers to a segment inside `path`, so it must not outlive the path.
TrailPoint EvaluateTrail(const TrailPath& path, float distance, float fadeDistance) {
  const float along = WrapRound(path, distance);
  // The last segment is left out of the search and serves as the fallback, so a rounding error at
  // the end of the loop still finds a segment.
  const TrailSegment& segment =
      *std::find_if(path.Segments.begin(), path.Segments.end() - 1,
                    [along](const TrailSegment& candidate) { return along <= candidate.Start + candidate.Length; });
  const float fraction = Clamp01((along - segment.Start) / segment.Length);
  return {.Position = Lerp(board::BoardModel::OffsetToWorld(segment.From), board::BoardModel::OffsetToWorld(segment.To),
                           fraction),
          .Alpha = segment.IsGap ? 0 : AlphaBetweenGaps(path, along, fadeDistance),
          .Segment = segment,
          .Fraction = fraction};
}

}  // namespace hexfold::mechanics
