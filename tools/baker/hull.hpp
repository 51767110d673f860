#pragma once

#include <vector>

#include "baker/bitmap.hpp"
#include "engine/base/math.hpp"

namespace hexfold::baker {

// A convex outline of at most eight corners around all that shows, in fractions of the picture: a flat-topped hexagon
// where that saves enough pixels to pay for its triangles, else a rectangle.
std::vector<Vec2> FindHull(const Bitmap& picture);

}  // namespace hexfold::baker
