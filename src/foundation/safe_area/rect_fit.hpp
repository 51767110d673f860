#pragma once

#include "engine/base/describe.hpp"
#include "engine/base/math.hpp"

namespace hexfold::inline foundation {

struct EdgeInsets {
  EdgeInsets operator+(const EdgeInsets& other) const {
    return {Left + other.Left, Top + other.Top, Right + other.Right, Bottom + other.Bottom};
  }
  bool operator==(const EdgeInsets&) const = default;

  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;

  HEXFOLD_FIELDS(EdgeInsets, Left, Top, Right, Bottom)
};

namespace RectFit {

// Never of negative size.
Rect Inset(const Rect& outer, const EdgeInsets& insets);
// Cuts off the strip that an obstacle, grown by the margin, covers along one edge. One in the middle cuts nothing.
Rect ExcludeRect(const Rect& outer, const Rect& excluded, float margin);
// The largest scale, up to `maxScale`, at which the content fits.
float ContainScale(Vec2 contentSize, Vec2 availableSize, float maxScale);

}  // namespace RectFit

}  // namespace hexfold::inline foundation
