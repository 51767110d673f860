/*
 * Finds a tight convex outline around the visible pixels of a picture. FindHull has Trimmed build
 * two candidates, each by starting from the full rectangle and cutting it with one line per
 * direction, and then compares their areas. ReachAlong says how far out a line must lie to spare
 * all visible pixels, and CutOff removes what is beyond it. Corners stay counterclockwise
 * throughout, which keeps the areas positive.
 */
#include "baker/hull.hpp"

#include <algorithm>
#include <initializer_list>

namespace hexfold::baker {

namespace {

using Polygon = std::vector<Vec2>;

// Filtering in the half-size atlas smears a pixel this far along each axis.
constexpr float kFilterMargin = 2.5F;
// The hexagon has to be smaller than 90 percent of the rectangle: at 85 it is taken, at 92 it is
// not.
constexpr float kWorthwhileShare = 0.9F;
constexpr float kSin60 = 0.8660254F;

// How far along a direction the pixels that show go.
float ReachAlong(const Bitmap& picture, Vec2 direction) {
  // With no visible pixel the reach stays so low that the cuts remove every corner and the hull is
  // empty.
  float reach = std::numeric_limits<float>::lowest();
  for (int y = 0; y < picture.Height; ++y) {
    for (int x = 0; x < picture.Width; ++x) {
      // Measures from pixel centres. If the rightmost visible pixel is at x = 4, the reach to the
      // right is 4.5 + 2.5 = 7.
      if (picture.At(x, y)[3] != 0) reach = std::max(reach, glm::dot(Vec2{x, y} + 0.5F, direction));
    }
  }
  return reach + kFilterMargin * (std::abs(direction.x) + std::abs(direction.y));
}

Polygon CutOff(const Polygon& polygon, Vec2 direction, float reach) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& from = polygon[i];
    const Vec2& to = polygon[(i + 1) % polygon.size()];
    const float fromExcess = glm::dot(from, direction) - reach;
    const float toExcess = glm::dot(to, direction) - reach;
    if (fromExcess <= 0) kept.push_back(from);
    // The edge crosses the line, so a corner is added there. With an excess of 3 at one end and -1
    // at the other, it lies 3 / 4 of the way along. A corner exactly on the line gives a product
    // of 0 and is not added twice.
    if (fromExcess * toExcess < 0) kept.push_back(Lerp(from, to, fromExcess / (fromExcess - toExcess)));
  }
  return kept;
}

Polygon Trimmed(const Bitmap& picture, std::initializer_list<Vec2> directions) {
  const Vec2 size{picture.Width, picture.Height};
  Polygon polygon{{0, 0}, {size.x, 0}, size, {0, size.y}};
  for (const Vec2& direction : directions) polygon = CutOff(polygon, direction, ReachAlong(picture, direction));
  for (Vec2& corner : polygon) corner /= size;
  return polygon;
}

// The shoelace formula; the sign is positive for counterclockwise corners.
float Area(const Polygon& polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& next = polygon[(i + 1) % polygon.size()];
    twice += polygon[i].x * next.y - next.x * polygon[i].y;
  }
  return twice / 2;
}

}  // namespace

std::vector<Vec2> FindHull(const Bitmap& picture) {
  const Polygon rectangle = Trimmed(picture, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
  const Polygon hexagon =
      Trimmed(picture, {{0, 1}, {0, -1}, {kSin60, 0.5F}, {kSin60, -0.5F}, {-kSin60, 0.5F}, {-kSin60, -0.5F}});
  return Area(hexagon) < Area(rectangle) * kWorthwhileShare ? hexagon : rectangle;
}

}  // namespace hexfold::baker
