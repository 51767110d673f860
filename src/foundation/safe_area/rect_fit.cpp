/*
 * Stateless rectangle arithmetic, with y growing upwards, for keeping content inside the usable
 * part of a screen.
 */
#include "foundation/safe_area/rect_fit.hpp"

#include <glm/common.hpp>

namespace hexfold::inline foundation::RectFit {

Rect Inset(const Rect& outer, const EdgeInsets& insets) {
  const Vec2 min = outer.Min() + Vec2{insets.Left, insets.Bottom};
  // Insets wider than the rectangle collapse it: with width 100, left 70 and right 50, both edges
  // end at 70.
  return Rect::FromCorners(min, glm::max(min, outer.Max() - Vec2{insets.Right, insets.Top}));
}

Rect ExcludeRect(const Rect& outer, const Rect& excluded, float margin) {
  const Vec2 low = excluded.Min() - margin;
  const Vec2 high = excluded.Max() + margin;
  Vec2 min = outer.Min();
  Vec2 max = outer.Max();
  if (high.x <= min.x || low.x >= max.x || high.y <= min.y || low.y >= max.y) return outer;

  // The order decides for an obstacle in a corner: it touches two edges, and the bottom or top
  // strip is cut before a side is considered.
  if (low.y <= min.y && high.y < max.y) {
    min.y = high.y;
  } else if (high.y >= max.y && low.y > min.y) {
    max.y = low.y;
  } else if (low.x <= min.x && high.x < max.x) {
    min.x = high.x;
  } else if (high.x >= max.x && low.x > min.x) {
    max.x = low.x;
  }
  return Rect::FromCorners(min, glm::max(min, max));
}

float ContainScale(Vec2 contentSize, Vec2 availableSize, float maxScale) {
  // An empty size has no meaningful ratio, and returning here also avoids dividing by zero.
  if (std::min({contentSize.x, contentSize.y, availableSize.x, availableSize.y}) <= 0) return maxScale;
  return std::min({availableSize.x / contentSize.x, availableSize.y / contentSize.y, maxScale});
}

}  // namespace hexfold::inline foundation::RectFit
