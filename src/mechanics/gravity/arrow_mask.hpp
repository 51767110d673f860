#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/math.hpp"

namespace hexfold::mechanics {

// How much of gravity's arrow field shows at each point of a view: 255 on the tiles, and fading outwards from them.
struct ArrowMask {
  static constexpr int kLeastResolution = 16;

  // The outermost pixels lie on the view's edges. `feather` is a blur radius in pixels.
  static ArrowMask Bake(std::span<const Vec2> hexCenters, float hexRadius, const Rect& view, int resolution,
                        int feather);

  // `part` is in fractions of the view, and may reach beyond it.
  bool ShowsAnythingIn(const Rect& part) const;

  int Side = 0;
  // Row by row from the bottom.
  std::vector<std::uint8_t> Values;
};

// Along the rows and then along the columns, with the window cut off at the borders. Costs the same at any radius.
void BoxBlur(std::span<std::uint8_t> data, int width, int height, int radius);

}  // namespace hexfold::mechanics
