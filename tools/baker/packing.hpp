#pragma once

#include <vector>

#include "baker/bitmap.hpp"
#include "engine/base/math.hpp"

namespace hexfold::baker {

struct PackingItem {
  const Bitmap* Picture;
  // Receives the picture's place, in texture coordinates.
  Rect* Region;
};

// Lays the pictures out in one atlas that can be halved without one bleeding into another.
Bitmap Pack(const std::vector<PackingItem>& items);
Bitmap Halve(const Bitmap& atlas);

}  // namespace hexfold::baker
